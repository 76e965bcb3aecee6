#include "plintor/objects/shapes/trapezia.h"

#include <algorithm>
#include <cmath>

#include "platform/gfx/dc.h"
#include "platform/io/archive.h"
#include "plintor/base/distances.h"
#include "plintor/base/numeric.h"
#include "plintor/base/record_version.h"
#include "plintor/base/strings.h"
#include "plintor/base/view_xform.h"
#include "plintor/objects/common/object_progress.h"
#include "plintor/stitch/design_stats.h"

namespace plintor {

PLAT_IMPLEMENT_SERIAL(CTrapezia, "CTrapezia", CRectShape, VERSIONABLE_SCHEMA | 0)

namespace {

constexpr int kTrapeziaKind = 20;
constexpr double kTiny = 0.0001;
const double kPi = 2.0 * std::asin(1.0);

tagDPOINT D(POINT p) { return tagDPOINT{double(p.x), double(p.y)}; }

double Dist(tagDPOINT a, tagDPOINT b) { return std::hypot(b.x - a.x, b.y - a.y); }

tagDPOINT Mid(tagDPOINT a, tagDPOINT b) { return tagDPOINT{(a.x + b.x) / 2.0, (a.y + b.y) / 2.0}; }

// The point on the ray from O through P at distance `length` from O; false when P lies on O.
bool PointOnRay(tagDPOINT o, tagDPOINT p, double length, tagDPOINT& out) {
  const double a = Dist(o, p);
  if (a < kTiny) return false;
  out = tagDPOINT{o.x + (p.x - o.x) * length / a, o.y + (p.y - o.y) * length / a};
  return true;
}

// The slant of the cone and the angle that places its chords, or false for the cap values of no cone.
bool ConeAngles(double r1, double r2, double h, double& slant, double& apexToTop, double& phi) {
  const double delta = r2 - r1;
  if (delta < kTiny || r1 < kTiny) return false;
  slant = std::sqrt(h * h + delta * delta);
  apexToTop = r1 * slant / delta;
  phi = (0.5 - r1 / apexToTop) * kPi;
  return true;
}

POINT TruncPoint(double x, double y) { return POINT{TruncToInt(x), TruncToInt(y)}; }

}  // namespace

CTrapezia::CTrapezia() : CRectShape(kTrapeziaKind) {}

CTrapezia::CTrapezia(const CTrapezia* pTemplate) : CRectShape(kTrapeziaKind) {
  if (pTemplate) CopyAttributesFrom(pTemplate, 0);
}

CTrapezia::CTrapezia(int left, int top, int right, int bottom) : CRectShape(kTrapeziaKind) {
  InitFromRect(left, top, right, bottom);
}

CTrapezia::CTrapezia(int left, int top, int right, int bottom, const tagOBJ_ATTR& attr)
    : CRectShape(kTrapeziaKind) {
  m_attr = attr;
  InitFromRect(left, top, right, bottom);
}

void CTrapezia::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << INT(0);
    SerializeObjectHead(ar, m_head);
    SerializeObjectAttr(ar, m_attr);
    ar << m_rcBase.left << m_rcBase.top << m_rcBase.right << m_rcBase.bottom << INT(m_nRounding);
    ar << m_dTopRadius << m_dBottomRadius << m_dCapHeight << INT(m_arc.m_bValid);
    SerializeMatrix3(ar, m_matrix);
    ar << m_byLinkLine;
  } else {
    ReadRecordVersion(ar, u"CTrapezia");
    SerializeObjectHead(ar, m_head);
    SerializeObjectAttr(ar, m_attr);
    INT rounding = 0;
    INT valid = 0;
    ar >> m_rcBase.left >> m_rcBase.top >> m_rcBase.right >> m_rcBase.bottom >> rounding;
    ar >> m_dTopRadius >> m_dBottomRadius >> m_dCapHeight >> valid;
    m_nRounding = rounding;
    m_arc.m_bValid = valid;
    SerializeMatrix3(ar, m_matrix);
    ar >> m_byLinkLine;
    Update();
  }
  ReportObjectSerialized(ar, m_head.m_nKind);
}

void CTrapezia::SetFromPoints(int x0, int y0, int x1, int y1, int square) {
  CRectShape::SetFromPoints(x0, y0, x1, y1, square);
  Update();
}

void CTrapezia::RecalcHandles() {
  CRectShape::RecalcHandles();
  // Rounded corners on a side shorter than one unit are taken sharp, and the arch stays as it was.
  if (m_nRounding > 0 && !IsRounded()) return;
  RecalcArch();
}

int CTrapezia::Update() {
  RecalcHandles();
  RecalcArchRecord();
  return 1;
}

void CTrapezia::RecalcArch() {
  const POINT h0 = m_ptHandles[0];
  const POINT h1 = m_ptHandles[1];
  const double d = IntPointDistanceXY(h0.x, h0.y, h1.x, h1.y);
  if (!m_arc.m_bValid) {
    // The cap is derived from the shape: the top arc spans the middle half of the top edge.
    const long long mx = (static_cast<long long>(h0.x) + h1.x) / 2;
    const long long my = (static_cast<long long>(h0.y) + h1.y) / 2;
    m_ptArch[0] = POINT{static_cast<LONG>((h0.x + mx) / 2), static_cast<LONG>((h0.y + my) / 2)};
    m_ptArch[1] = POINT{static_cast<LONG>((mx + h1.x) / 2), static_cast<LONG>((my + h1.y) / 2)};
    const POINT a = m_ptArch[0];
    const POINT b = m_ptArch[1];
    const POINT h6 = m_ptHandles[6];
    const double h = IntPointDistanceXY(h0.x, h0.y, h6.x, h6.y);
    const double e = IntPointDistanceXY(a.x, a.y, b.x, b.y);
    const double f = IntPointDistanceXY(a.x, a.y, h6.x, h6.y);
    const double g = (d - e) / 2.0;
    const double beta = AngleFromSides(f, h, g);
    const double cosBeta = std::cos(beta);
    m_dCapHeight = h;
    if (std::fabs(cosBeta) < 1e-12) return;  // sides that meet no apex: the radii stay
    const double rho = (e / 2.0) / cosBeta;
    const double theta = 2.0 * (kPi / 2.0 - beta);
    m_dTopRadius = theta * rho / (2.0 * kPi);
    m_dBottomRadius = theta * (rho + f) / (2.0 * kPi);
    return;
  }
  // The top chord is placed from the cap values, centred on the top edge.
  if (d < kTiny) {
    m_ptArch[0] = m_ptArch[1] = h0;
    return;
  }
  double c1 = 0.0;
  double c2 = 0.0;
  // Cap values of no cone leave A and B where they were.
  if (!CapChords(m_dTopRadius, m_dBottomRadius, m_dCapHeight, c1, c2)) return;
  const double s = (d - c1) / 2.0;
  const double dx = static_cast<double>(h1.x) - h0.x;
  const double dy = static_cast<double>(h1.y) - h0.y;
  m_ptArch[0] = TruncPoint(h0.x + dx * s / d, h0.y + dy * s / d);
  m_ptArch[1] = TruncPoint(h0.x + dx * (s + c1) / d, h0.y + dy * (s + c1) / d);
}

void CTrapezia::RecalcArchRecord() {
  tagTRAPEZIA_ARC& arc = m_arc;
  arc.m_pt[0] = m_ptArch[0];
  arc.m_pt[1] = m_ptArch[1];
  arc.m_pt[2] = m_ptHandles[6];
  arc.m_pt[3] = m_ptHandles[5];
  const double r1 = m_dTopRadius;
  const double r2 = m_dBottomRadius;
  const double h = m_dCapHeight;
  CapChords(r1, r2, h, arc.m_dTopChord, arc.m_dBottomChord);
  CapChordDistance(r1, r2, h, arc.m_dChordDistance);
  const double slant = std::sqrt(h * h + (r2 - r1) * (r2 - r1));
  arc.m_dSlant = slant;
  if (slant > kTiny) {
    const double c = std::clamp((arc.m_dBottomChord - arc.m_dTopChord) / (2.0 * slant), -1.0, 1.0);
    arc.m_dSideAngle = std::fabs(std::acos(c));
  }
  // Equal radii make no cone: apex and arc midpoints stay.
  if (std::fabs(r2 - r1) >= kTiny) {
    const tagDPOINT a = D(m_ptArch[0]);
    const tagDPOINT h6 = D(m_ptHandles[6]);
    tagDPOINT apex;
    if (ExtendSegment(h6, a, r1 * slant / (r2 - r1), apex)) {
      arc.m_apex = apex;
      const tagDPOINT n = Mid(a, D(m_ptArch[1]));
      PointOnRay(apex, n, Dist(apex, a), arc.m_topMid);
      PointOnRay(apex, n, Dist(apex, h6), arc.m_bottomMid);
    }
  }
  arc.m_bValid = 1;
}

double CTrapezia::AngleFromSides(double p, double q, double r) {
  if (r < kTiny || p < kTiny) return 0.00005;
  return std::acos(std::clamp((p * p + r * r - q * q) / (2.0 * p * r), -1.0, 1.0));
}

int CTrapezia::CapChords(double r1, double r2, double h, double& c1, double& c2) {
  double slant = 0.0;
  double f = 0.0;
  double phi = 0.0;
  if (!ConeAngles(r1, r2, h, slant, f, phi)) return 0;
  c1 = std::fabs(std::cos(phi) * 2.0 * f);
  c2 = std::fabs(std::cos(phi) * 2.0 * (slant + f));
  return 1;
}

int CTrapezia::CapChordDistance(double r1, double r2, double h, double& distance) {
  double slant = 0.0;
  double f = 0.0;
  double phi = 0.0;
  if (!ConeAngles(r1, r2, h, slant, f, phi)) return 0;
  distance = std::fabs(slant * std::sin(phi));
  return 1;
}

int CTrapezia::ExtendSegment(tagDPOINT from, tagDPOINT through, double x, tagDPOINT& out) {
  const double a = Dist(from, through);
  if (a < kTiny) return 0;
  out = tagDPOINT{from.x + (through.x - from.x) * (a + x) / a, from.y + (through.y - from.y) * (a + x) / a};
  return 1;
}

tagDPOINT CTrapezia::RotateAbout(tagDPOINT o, tagDPOINT p, double phi, tagDPOINT ref, int closer) {
  const auto turn = [&](double angle) {
    const double dx = p.x - o.x;
    const double dy = p.y - o.y;
    return tagDPOINT{o.x + dx * std::cos(angle) - dy * std::sin(angle),
                     o.y + dx * std::sin(angle) + dy * std::cos(angle)};
  };
  const tagDPOINT turned = turn(phi);
  const double before = Dist(p, ref);
  const double after = Dist(turned, ref);
  if ((closer == 0 && after > before) || (closer == 1 && after < before)) return turned;
  return turn(2.0 * kPi - phi);
}

int CTrapezia::GetArcRects(POINT a, POINT b, POINT h6, POINT h5, RECT& top, RECT& bottom) {
  const tagDPOINT pa = D(a);
  const tagDPOINT pb = D(b);
  const double side = Dist(pb, D(h5));
  const double topChord = Dist(pa, pb);
  const double bottomChord = Dist(D(h6), D(h5));
  if (side < kTiny) return 0;
  const double alpha = kPi / 2.0 - std::acos(std::clamp((bottomChord - topChord) / 2.0 / side, -1.0, 1.0));
  if (std::fabs(std::sin(alpha)) < 1e-12) return 0;
  const double rho = (topChord / 2.0) / std::sin(alpha);
  const double outer = rho + side;
  const double diagonal = std::sin(kPi / 4.0);
  tagDPOINT apex;
  if (!ExtendSegment(D(h5), pb, rho, apex)) return 0;
  // The corners of each circle's bounding square on the side away from A, then the ones opposite through O.
  tagDPOINT u1;
  tagDPOINT u2;
  if (!PointOnRay(apex, Mid(pa, pb), rho / diagonal, u1) || !PointOnRay(apex, u1, outer / diagonal, u2)) return 0;
  const tagDPOINT v1 = RotateAbout(apex, u1, kPi / 4.0, pa, 0);
  const tagDPOINT v2 = RotateAbout(apex, u2, kPi / 4.0, pa, 0);
  tagDPOINT w1;
  tagDPOINT w2;
  if (!ExtendSegment(v1, apex, rho / diagonal, w1) || !ExtendSegment(v2, apex, outer / diagonal, w2)) return 0;
  top = RECT{TruncToInt(w1.x), TruncToInt(w1.y), TruncToInt(v1.x), TruncToInt(v1.y)};
  bottom = RECT{TruncToInt(w2.x), TruncToInt(w2.y), TruncToInt(v2.x), TruncToInt(v2.y)};
  return 1;
}

void CTrapezia::ArchPointsToScreen(const tagDRAW_CONTEXT& ctx) {
  for (int i = 0; i < 2; ++i) m_ptArchScreen[i] = MapPointToDevice(m_ptArch[i].x, m_ptArch[i].y, ctx.m_xform);
}

int CTrapezia::IsDrawingSuppressed() const { return g_bLibraryBuild ? 1 : 0; }

void CTrapezia::DrawPath(tagDRAW_CONTEXT& ctx) {
  if (m_nRounding > 0 || !ctx.m_pDrawDC) {
    DrawRectPath(ctx);
    return;
  }
  CDC& dc = *ctx.m_pDrawDC;
  ArchPointsToScreen(ctx);
  const POINT a = m_ptArchScreen[0];
  const POINT b = m_ptArchScreen[1];
  const POINT h6 = MapPointToDevice(m_ptHandles[6].x, m_ptHandles[6].y, ctx.m_xform);
  const POINT h5 = MapPointToDevice(m_ptHandles[5].x, m_ptHandles[5].y, ctx.m_xform);
  RECT top;
  RECT bottom;
  const int arcs = GetArcRects(a, b, h6, h5, top, bottom);
  dc.MoveTo(a);
  dc.LineTo(h6);
  if (arcs) dc.Arc(&top, a, b);
  dc.MoveTo(b);
  dc.LineTo(h5);
  if (arcs) dc.Arc(&bottom, h6, h5);
}

void CTrapezia::Transform(const tagMATRIX3& m, int xRef, int yRef, int setRef) {
  CRectShape::Transform(m, xRef, yRef, setRef);
  Update();
}

void CTrapezia::Move(int dx, int dy) {
  CRectShape::Move(dx, dy);
  Update();
}

void CTrapezia::CopyFrom(const CObject* source) {
  const CTrapezia* src = DYNAMIC_DOWNCAST(CTrapezia, source);
  if (!src || src == this) return;
  CopyShapeFrom(*src);
  m_ptArch[0] = src->m_ptArch[0];
  m_ptArch[1] = src->m_ptArch[1];
  m_dTopRadius = src->m_dTopRadius;
  m_dBottomRadius = src->m_dBottomRadius;
  m_dCapHeight = src->m_dCapHeight;
  // The flag is stored with the cap values: without it a copy would derive its cap anew and lose a typed one.
  m_arc.m_bValid = src->m_arc.m_bValid;
}

CTrapezia* CTrapezia::Clone() const {
  auto* copy = new CTrapezia;
  copy->CopyFrom(this);
  return copy;
}

void CTrapezia::AddStatistics(tagDESIGN_STATS* stats) const {
  AddStatisticsAs(stats, STATS_RECTANGLE);
  ++stats->nShapeKind[STATS_TRAPEZIA];
}

}  // namespace plintor
