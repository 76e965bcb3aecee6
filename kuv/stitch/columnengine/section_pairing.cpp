#include "kuv/stitch/columnengine/section_pairing.h"

#include <algorithm>
#include <cmath>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/stitch/columnengine/column_points.h"
#include "kuv/stitch/columnengine/path_pieces.h"
#include "kuv/stitch/columnengine/path_stepping.h"
#include "kuv/stitch/columnengine/rail_roles.h"
#include "kuv/stitch/columnengine/rail_searches.h"
#include "kuv/stitch/columnengine/run_limits.h"
#include "kuv/stitch/columnengine/rung_insertion.h"

namespace kuv::columnengine {

namespace {

LineEquation LineThrough(const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
  return GetLineCoefficients(a.x, a.y, b.x, b.y);
}

// How far a segment's end lies from the parallel to the reference through its start; the plain length for a
// reference without direction.
class ProgressMeasure {
 public:
  explicit ProgressMeasure(const LineEquation& reference)
      : m_reference(reference), m_norm(std::sqrt(reference.a * reference.a + reference.b * reference.b)) {}

  double operator()(const tagsu_dPOINT& u, const tagsu_dPOINT& v) const {
    if (!(m_norm > kPlanarEpsilon)) return PointDistance(u, v);
    return std::fabs(m_reference.a * (v.x - u.x) + m_reference.b * (v.y - u.y)) / m_norm;
  }

 private:
  LineEquation m_reference;
  double m_norm;
};

void CopySection(const DesignPointList& rail, POSITION from, POSITION to, DesignPointList& out) {
  for (POSITION pos = from; pos != nullptr;) {
    const POSITION here = pos;
    out.AddTail(rail.GetNext(pos));
    if (here == to) return;
  }
}

// The next rung point after `from`, or the list's last point.
POSITION NextRung(const DesignPointList& list, POSITION from) {
  tagsu_dPOINT point;
  const POSITION rung = FindRungPoint(list, StepAlong(list, from, true), list.GetTailPosition(), true, point);
  return rung != nullptr ? rung : list.GetTailPosition();
}

// Puts the rung's start over the output's last point (or first into an empty output) and appends its end; answers
// the two positions in the output.
std::pair<POSITION, POSITION> PlaceRung(DesignPointList& out, const tagsu_dPOINT& start, const tagsu_dPOINT& end) {
  POSITION at = nullptr;
  if (out.IsEmpty()) {
    at = out.AddTail(start);
  } else {
    at = out.GetTailPosition();
    out.SetAt(at, start);
  }
  return {at, out.AddTail(end)};
}

// One round on one side: both spans advance by their share of the larger progress. False when the spans are done.
bool AdvanceRound(RungSpan& first, RungSpan& second, double spacing, bool fromStart) {
  const tagsu_dPOINT& a = first.rail.GetAt(fromStart ? first.start : first.end);
  const tagsu_dPOINT& b = second.rail.GetAt(fromStart ? second.start : second.end);
  const LineEquation reference = LineThrough(a, b);
  const double p1 = SpanCrossProgress(reference, first.rail, first.start, first.end);
  const double p2 = SpanCrossProgress(reference, second.rail, second.start, second.end);
  const double n = std::floor(std::max(p1, p2) / spacing + 0.5);
  if (!(n > 1)) return false;
  for (RungSpan* span : {&first, &second}) {
    const double required = (span == &first ? p1 : p2) / n;
    tagsu_dPOINT point;
    if (fromStart) {
      const POSITION node =
          AdvanceByCrossProgress(span->rail, span->start, span->end, true, reference, required, point);
      span->start = span->rail.InsertBefore(node, point);
      span->outStart = span->out.InsertAfter(span->outStart, point);
    } else {
      const POSITION node =
          AdvanceByCrossProgress(span->rail, span->end, span->start, false, reference, required, point);
      span->end = span->rail.InsertAfter(node, point);
      span->outEnd = span->out.InsertBefore(span->outEnd, point);
    }
  }
  return true;
}

}  // namespace

void PairRailSections(const DesignPointList& first, double spacing, DesignPointList& firstOut,
                      DesignPointList& secondOut, const DesignPointList& second, int* rounds) {
  POSITION firstCursor = first.GetHeadPosition();
  POSITION secondCursor = second.GetHeadPosition();
  DesignPointList firstPart, secondPart;
  for (;;) {
    SectionPair sections;
    FindRailSection(first, firstCursor, sections.firstStart, sections.firstEnd);
    FindRailSection(second, secondCursor, sections.secondStart, sections.secondEnd);
    if (sections.firstStart == nullptr || sections.secondStart == nullptr) return;
    firstPart.RemoveAll();
    secondPart.RemoveAll();
    PairSectionPoints(first, sections.firstStart, sections.firstEnd, second, sections.secondStart, sections.secondEnd,
                      spacing, firstPart, secondPart, rounds);
    if (!firstOut.IsEmpty() || !secondOut.IsEmpty()) {
      if (!firstPart.IsEmpty()) firstPart.RemoveHead();
      if (!secondPart.IsEmpty()) secondPart.RemoveHead();
    }
    firstOut.AddTail(&firstPart);
    secondOut.AddTail(&secondPart);
    firstCursor = StepAlong(first, sections.firstEnd, true);
    secondCursor = StepAlong(second, sections.secondEnd, true);
  }
}

void PairSectionPoints(const DesignPointList& first, POSITION firstStart, POSITION firstEnd,
                       const DesignPointList& second, POSITION secondStart, POSITION secondEnd, double spacing,
                       DesignPointList& firstOut, DesignPointList& secondOut, int* rounds) {
  if (firstStart == nullptr || firstEnd == nullptr || secondStart == nullptr || secondEnd == nullptr) return;
  SectionPair sections{firstStart, firstEnd, secondStart, secondEnd};
  ResolveCornerMarkers(first, second, sections);
  DesignPointList firstWork, secondWork;
  CopySection(first, sections.firstStart, sections.firstEnd, firstWork);
  CopySection(second, sections.secondStart, sections.secondEnd, secondWork);
  if (rounds != nullptr) *rounds = 0;

  POSITION c1 = firstWork.GetHeadPosition();
  POSITION c2 = secondWork.GetHeadPosition();
  for (;;) {
    const POSITION r1 = NextRung(firstWork, c1);
    const POSITION r2 = NextRung(secondWork, c2);
    if (PointDistance(firstWork.GetAt(c1), secondWork.GetAt(c2)) < kPlanarEpsilon) {
      c2 = InsertPointAtRadius(secondWork, c2, r2, true, spacing);
    }
    const auto [firstFrom, firstTo] = PlaceRung(firstOut, firstWork.GetAt(c1), firstWork.GetAt(r1));
    const auto [secondFrom, secondTo] = PlaceRung(secondOut, secondWork.GetAt(c2), secondWork.GetAt(r2));
    RungSpan firstSpan{firstWork, c1, r1, firstOut, firstFrom, firstTo};
    RungSpan secondSpan{secondWork, c2, r2, secondOut, secondFrom, secondTo};
    RungSide side = RungSide::kStart;
    DistributeRungs(firstSpan, secondSpan, spacing, side, rounds);
    if (r1 == firstWork.GetTailPosition() || r2 == secondWork.GetTailPosition()) return;
    c1 = r1;
    c2 = r2;
  }
}

int DistributeRungs(RungSpan& first, RungSpan& second, double spacing, RungSide& side, int* rounds) {
  if (!IsUsableLength(spacing)) return 1;
  int ownRounds = 0;
  int& count = rounds != nullptr ? *rounds : ownRounds;
  count = 0;
  for (;;) {
    if (++count > kMaxRungRounds) return 0;
    const bool fromStart = side == RungSide::kStart;
    if (!AdvanceRound(first, second, spacing, fromStart)) return 1;
    side = fromStart ? RungSide::kEnd : RungSide::kStart;
  }
}

double SpanCrossProgress(const LineEquation& reference, const DesignPointList& rail, POSITION from, POSITION to) {
  const ProgressMeasure measure(reference);
  double progress = 0;
  WalkRailSegments(rail, from, to, true, [&](POSITION u, POSITION v) {
    progress += measure(rail.GetAt(u), rail.GetAt(v));
    return false;
  });
  return progress;
}

POSITION AdvanceByCrossProgress(const DesignPointList& rail, POSITION from, POSITION limit, bool forwards,
                                const LineEquation& reference, double required, tagsu_dPOINT& point) {
  const ProgressMeasure measure(reference);
  double remaining = required;
  const POSITION found = WalkRailSegments(rail, from, limit, forwards, [&](POSITION u, POSITION v) {
    const tagsu_dPOINT& a = rail.GetAt(u);
    const tagsu_dPOINT& b = rail.GetAt(v);
    if (a.x == b.x && a.y == b.y) return false;  // a repeated point is no segment
    const double progress = measure(a, b);
    if (remaining > progress) {
      remaining -= progress;
      return false;
    }
    point = PlainPoint(a.x, a.y);
    if (progress > 0) PointAtDistanceTowards(a, b, PointDistance(a, b) * remaining / progress, point);
    return true;
  });
  if (found != nullptr) return found;
  const tagsu_dPOINT& end = rail.GetAt(limit != nullptr ? limit : from);
  point = PlainPoint(end.x, end.y);
  return limit;
}

}  // namespace kuv::columnengine
