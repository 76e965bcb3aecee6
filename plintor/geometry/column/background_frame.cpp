// The frame every background kind shares: the lead-in begins at the entry point with the tie-in and ends where
// the column's own stitching takes over; pointed turns close the edge runs at the column's ends.
#include <algorithm>
#include <cmath>

#include "plintor/base/angles.h"
#include "plintor/geometry/column/background_kit.h"

namespace plintor {

namespace {

constexpr double kOpenApex = 350.0;   // degrees: rail A turns away from the rung by pi or more
constexpr double kClosedApex = 10.0;  // degrees
constexpr double kSlantAngle = 30.0;  // degrees: the lines of the slanted fills against the inset lines

bool Same(tagPOINT a, tagPOINT b) { return a.x == b.x && a.y == b.y; }

}  // namespace

tagPOINT CRegionKernel::TurnApexPoint(tagPOINT p, tagPOINT q, double angle) {
  const double theta = PointAngle(p.x, p.y, q.x, q.y);
  const double c = std::fabs(std::cos(angle));
  const double half = PointDistance(p, q) * 0.5;
  return PolarPoint(p, theta + angle, c > 0 ? half / c : half / 0.8);
}

double CRegionKernel::TurnApexAngle(int atEnd) const {
  const int n = m_nStitchPairs;
  if (n < 1 || !m_pStitchA || !m_pStitchB) return kClosedApex * g_RadPerDegree;
  const int at = atEnd ? n - 1 : 0;
  const int k = NextDistinctRailPoint(atEnd, 0, n, at);
  const tagPOINT pivot = m_pStitchA[at];
  const double turn = SweptAngle(m_pStitchB[at], m_pStitchA[k], pivot.x, pivot.y, 1);
  return (turn >= g_Pi ? kOpenApex : kClosedApex) * g_RadPerDegree;
}

TopLine::TopLine(CRegionKernel& k, const ColumnShape& shape, int capacity)
    : m_k(k), m_shape(shape), m_mark(k.m_pHigh), m_capacity(capacity) {
  m_points = reinterpret_cast<tagPOINT*>(k.AllocTop(static_cast<UINT>(capacity), sizeof(tagPOINT)));
}

TopLine& TopLine::Add(tagPOINT p) {
  if (m_count < m_capacity) m_points[m_count++] = p;
  return *this;
}

TopLine& TopLine::AddFractions(int first, int last, double t) {
  const int dir = last >= first ? 1 : -1;
  for (int i = first;; i += dir) {
    Add(m_shape.R(i, t));
    if (i == last) break;
  }
  return *this;
}

TopLine& TopLine::AddInsets(int first, int last, double d, int fromB) {
  const int dir = last >= first ? 1 : -1;
  for (int i = first;; i += dir) {
    Add(m_shape.InsetLine(i, d, fromB));
    if (i == last) break;
  }
  return *this;
}

bool BeginBackground(CRegionKernel& k, const tagCOLUMN_ROUTE& plan) {
  k.ResetColumnPieces();
  return plan.nRungs > 1 && k.m_pStitchA && k.m_pStitchB;
}

BackgroundBuilder::BackgroundBuilder(CRegionKernel& k, tagCOLUMN_ROUTE& plan, const tagKERNEL_RUN_PARA& background)
    : m_k(k),
      m_plan(plan),
      m_bg(background),
      m_shape(k.m_pStitchA, k.m_pStitchB, plan.nRungs),
      m_step(background.dRunStep),
      m_lead(k) {}

void BackgroundBuilder::StartLead(double travelFraction, double splitFraction, tagPOINT plainStart, RungMove move) {
  const tagCAP_PARA& cap = m_k.m_capPara;
  const int n = m_shape.N();
  m_lead.Append(m_plan.ptEntry);
  if (cap.nStartKind == 1) {
    // The travel walks in from the entry rung toward the plan's turn side.
    m_lead.Took(m_k.StartCapPointed(m_plan, cap, m_p1, m_p2, m_f, travelFraction, m_h, m_plan.nEntryRung,
                                    m_plan.nTurnDir == 1 ? 1 : 0));
    m_bTravelled = true;
    return;
  }
  if (!m_plan.bSplit) {
    if (cap.nStartKind != 0) m_lead.Took(m_k.StartCapAcross(m_plan, cap));
    m_f = plainStart;
    m_h = 1;
    return;
  }
  int h = m_plan.nTurnRung;
  if (move == RungMove::kOnWhenForward) {
    if (m_plan.bForward == 1 && h < n - 1) ++h;
  } else if (m_plan.bForward == 0 && h > 1) {
    --h;
  }
  m_h = std::clamp(h, 0, n - 1);
  if (cap.nStartKind != 0) {
    // The lock ends on the entry rail; the background takes over from there.
    const int appended = m_k.StartCapAcross(m_plan, cap);
    m_lead.Took(appended);
    if (appended > 0) m_lead.DropLast();
    m_f = m_shape.R(m_h, splitFraction);
  } else {
    m_f = CRegionKernel::Lerp(m_plan.ptEntryFootA, m_plan.ptEntryFootB, splitFraction);
  }
}

void BackgroundBuilder::InnerRun(double t, tagPOINT end) {
  const int n = m_shape.N();
  TopLine run = Line();
  run.Add(m_f);
  if (m_h > 0 && m_h < n - 1) run.AddFractions(m_h, n - 2, t);
  run.Add(end);
  Stitch(run);
}

void BackgroundBuilder::StartPlainLead() {
  m_lead.Append(m_plan.ptEntry);
  if (m_k.m_capPara.nStartKind != 0) m_lead.Took(m_k.StartCapAcross(m_plan, m_k.m_capPara));
}

void BackgroundBuilder::UprightFill(double inset, tagPOINT fromB, tagPOINT toB, tagPOINT fromA, tagPOINT toA) {
  const int n = m_shape.N();
  TopLine lineB = Line();
  lineB.Add(fromB);
  if (n > 2) lineB.AddInsets(n - 2, 1, inset, 1);
  lineB.Add(toB);
  TopLine lineA = Line();
  lineA.Add(fromA);
  if (n > 2) lineA.AddInsets(n - 2, 1, inset, 0);
  lineA.Add(toA);
  m_lead.Took(m_k.FillBetweenEdgeLines(lineB.Points(), lineB.Count(), lineA.Points(), lineA.Count(), m_bg));
}

void BackgroundBuilder::SlantedFill(double inset, bool mirrored) {
  const int n = m_shape.N();
  const double angle = kSlantAngle * g_RadPerDegree;
  // Rail A is searched from the end (from the start when mirrored), rail B from the other end.
  const int aAtEnd = mirrored ? 0 : 1, bAtEnd = 1 - aAtEnd;
  const double tA = mirrored ? 0.25 : 0.75, tB = mirrored ? 0.75 : 0.25;
  int ra = 0, rb = 0, xa = 0, xb = 0;
  const tagPOINT ca = m_k.FindEdgeCrossing(tA, aAtEnd, 0, angle, inset, ra);
  const tagPOINT cb = m_k.FindEdgeCrossing(tB, bAtEnd, 1, angle, inset, rb);
  // The slant: how far the crossings on the rails themselves lie from the column's ends.
  const tagPOINT railA = m_k.FindEdgeCrossing(tA, aAtEnd, 0, angle, 0, xa);
  const tagPOINT railB = m_k.FindEdgeCrossing(tB, bAtEnd, 1, angle, 0, xb);
  const double lengthA = m_k.EdgeLineLength(railA, aAtEnd, 0, 0, xa);
  const double lengthB = m_k.EdgeLineLength(railB, bAtEnd, 1, 0, xb);
  const double shiftA = aAtEnd ? -lengthA : lengthA;
  const double shiftB = bAtEnd ? -lengthB : lengthB;

  TopLine lineA = Line();
  TopLine lineB = Line();
  lineA.Add(ca);
  if (!mirrored) {
    if (ra > 0) lineA.AddInsets(ra, 1, inset, 0);
    lineA.Add(m_shape.StartInsetA(inset));
    lineB.Add(m_shape.EndInsetB(inset));
    if (n - 2 >= rb) lineB.AddInsets(n - 2, rb, inset, 1);
  } else {
    if (n - 2 >= ra) lineA.AddInsets(ra, n - 2, inset, 0);
    lineA.Add(m_shape.EndInsetA(inset));
    lineB.Add(m_shape.StartInsetB(inset));
    if (rb > 0) lineB.AddInsets(1, rb, inset, 1);
  }
  lineB.Add(cb);
  m_lead.Took(m_k.FillBetweenEdgeLinesSlanted(lineA.Points(), lineA.Count(), lineB.Points(), lineB.Count(), m_bg,
                                              shiftA, shiftB));
}

void BackgroundBuilder::Finish(bool swap) {
  m_k.m_pLeadIn = m_lead.Points();
  m_k.m_nLeadIn = m_lead.Count();
  if (m_plan.bSplit) {
    m_k.FinishEdgeBackground(m_plan, m_bg, swap ? 1 : 0);
    return;
  }
  // The plain column's lead-out: from the column's end when the rails are to be exchanged, the tie-off, the exit.
  m_k.m_bSwapRails = swap ? 1 : 0;
  const tagCAP_PARA& cap = m_k.m_capPara;
  const tagPOINT last = m_shape.B(m_shape.N() - 1);
  RouteList tail(m_k);
  if (swap) tail.Append(last);
  if (cap.nEndKind != 0) tail.Took(m_k.EndCap(m_plan, cap));
  if (cap.nEndKind != 3 && !Same(m_plan.ptExit, last)) tail.Append(m_plan.ptExit);
  m_k.m_pLeadOut = tail.Points();
  m_k.m_nLeadOut = tail.Count();
}

}  // namespace plintor
