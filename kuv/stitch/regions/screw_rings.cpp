#include "kuv/stitch/regions/screw_rings.h"

#include <algorithm>
#include <vector>

#include "kuv/cad/line_distance.h"
#include "kuv/cad/polyline_varying_offset.h"
#include "kuv/stitch/regions/screw_ring_division.h"

namespace kuv {

void ToIntPointList(const ScrewPointList& points, IntPointList& ints) {
  ints.RemoveAll();
  for (const CDBLPoint_My& p : points) ints.AddTail(TruncatePoint(p));
}

void ToDoublePointList(const IntPointList& ints, ScrewPointList& points) {
  points.RemoveAll();
  for (const CPoint& p : ints) points.AddTail(ToMyPoint(p));
}

namespace {

// (q - p) x (n - q): negative at a convex corner of an oriented ring.
double Turn(const CDBLPoint_My& p, const CDBLPoint_My& q, const CDBLPoint_My& n) {
  return (q.x - p.x) * (n.y - q.y) - (q.y - p.y) * (n.x - q.x);
}

bool SameTruncatedRing(const ScrewPointList& a, const ScrewPointList& b) {
  if (a.GetCount() != b.GetCount()) return false;
  auto q = b.begin();
  for (const CDBLPoint_My& p : a) {
    if (!SameTruncated(p, *q)) return false;
    ++q;
  }
  return true;
}

}  // namespace

bool OffsetRingInward(const ScrewPointList& ring, double step, ScrewPointList& result) {
  IntPointList closed, offset;
  ToIntPointList(ring, closed);
  if (!closed.IsEmpty()) closed.AddTail(closed.GetHead());
  OffsetPolylineVarying(closed, 1, offset, 1, step, step, 0.0);
  ToDoublePointList(offset, result);
  if (result.IsEmpty()) return false;
  result.RemoveHead();
  return result.GetCount() >= 3;
}

bool HasNegativeTurnAtLeftmost(const ScrewPointList& ring) {
  if (ring.IsEmpty()) return false;
  std::vector<CDBLPoint_My> points(ring.begin(), ring.end());
  std::size_t q = 0;
  // Among equal x the lowest: a vertex in the middle of a straight left side has no turn to tell by.
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (points[i].x < points[q].x || (points[i].x == points[q].x && points[i].y < points[q].y)) q = i;
  }
  const std::size_t p = q == 0 ? points.size() - 1 : q - 1;
  const std::size_t n = q + 1 == points.size() ? 0 : q + 1;
  return Turn(points[p], points[q], points[n]) < 0;
}

void OrientRing(ScrewPointList& ring) {
  if (ring.GetCount() < 3 || HasNegativeTurnAtLeftmost(ring)) return;
  // Reverse everything behind the first vertex.
  ScrewPointList reversed;
  reversed.AddTail(ring.GetHead());
  POSITION pos = ring.GetTailPosition();
  while (pos != ring.GetHeadPosition()) reversed.AddTail(ring.GetPrev(pos));
  ring = std::move(reversed);
}

void CollectConcavePoints(ConcaveCornerList& corners, const ScrewPointList& ring) {
  corners.RemoveAll();
  const std::vector<CDBLPoint_My> points(ring.begin(), ring.end());
  const std::size_t count = points.size();
  for (std::size_t i = 0; i < count; ++i) {
    const CDBLPoint_My& p = points[i == 0 ? count - 1 : i - 1];
    const CDBLPoint_My& n = points[i + 1 == count ? 0 : i + 1];
    if (Turn(p, points[i], n) >= 0) corners.AddTail(tagconcavePT{points[i], p, n});
  }
}

bool IsRingWideEnough(const ScrewPointList& ring, double step) {
  const std::vector<CPoint> points = TruncatedRingPoints(ring);
  if (points.empty()) return false;
  const auto lengthSquared = [](CPoint a, CPoint b) {
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    return dx * dx + dy * dy;
  };
  CPoint edgeStart = points.back(), edgeEnd = points.front();
  double longest = lengthSquared(edgeStart, edgeEnd);
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const double length = lengthSquared(points[i], points[i + 1]);
    if (length > longest) {
      longest = length;
      edgeStart = points[i];
      edgeEnd = points[i + 1];
    }
  }
  double widest = 0;
  for (const CPoint& p : points) widest = std::max(widest, DistancePointToSegmentInt(p, edgeStart, edgeEnd));
  return 4 * step <= widest;
}

void OffsetConvexRing(const ScrewPointList& polygon, ScrewRingArray& rings, double step, ScrewRingBudget& budget) {
  ScrewPointList current = polygon;
  while (IsRingWideEnough(current, step)) {
    if (!budget.Take()) return;
    ScrewPointList next;
    if (!OffsetRingInward(current, step, next)) return;
    rings.Add(next);
    current = std::move(next);
  }
}

bool OffsetConcaveRing(const ScrewPointList& polygon, ScrewRingArray& workStack, ScrewRingArray& rings,
                       double step, ScrewRingBudget& budget) {
  ScrewPointList current = polygon;
  ConcaveCornerList corners;
  for (;;) {
    CollectConcavePoints(corners, current);
    if (corners.IsEmpty()) {
      // The offsets have made it convex: it goes on as a convex ring.
      OffsetConvexRing(current, rings, step, budget);
      return false;
    }
    tagdividePT division;
    // Without a candidate the chord counts as long.
    if (FindRingDivision(current, corners, division, step)) {
      const CPoint from = TruncatePoint(division.ptFrom), to = TruncatePoint(division.ptTo);
      if (DistanceInt(from, to) < 3 * step) {
        SplitRingAtDivision(current, workStack, rings, division);
        return true;
      }
    }
    // Too narrow for another row, like a convex ring.
    if (!IsRingWideEnough(current, step)) return false;
    if (!budget.Take()) return true;
    ScrewPointList next;
    if (!OffsetRingInward(current, step, next)) return false;
    rings.Add(next);
    current = std::move(next);
  }
}

namespace {

// Appends the vertices from index `from` forward (cyclically) up to but not including index `to`.
void AppendCyclicRun(const std::vector<CPoint>& points, int from, int to, IntPointList& out) {
  const int count = int(points.size());
  for (int i = from; i != to; i = (i + 1) % count) out.AddTail(points[std::size_t(i)]);
}

}  // namespace

void SplitRingAtDivision(const ScrewPointList& polygon, ScrewRingArray& workStack, ScrewRingArray& rings,
                         const tagdividePT& division) {
  const std::vector<CPoint> points = TruncatedRingPoints(polygon);
  const CPoint from = TruncatePoint(division.ptFrom), to = TruncatePoint(division.ptTo);
  const int fromIndex = FindTruncatedVertex(points, from);
  const int endIndex = FindTruncatedVertex(points, TruncatePoint(division.nKind == 0 ? division.ptEdgeEnd : division.ptTo));
  if (fromIndex < 0 || endIndex < 0) return;  // not a chord of this ring

  IntPointList partA, partB;
  AppendCyclicRun(points, fromIndex, endIndex, partA);
  partA.AddTail(to);
  if (division.nKind == 0) partB.AddTail(to);
  AppendCyclicRun(points, endIndex, fromIndex, partB);
  partB.AddTail(from);

  ScrewPointList first, second;
  ToDoublePointList(partA, first);
  ToDoublePointList(partB, second);
  if (!workStack.IsEmpty()) {
    workStack[workStack.GetUpperBound()] = std::move(second);
  } else {
    workStack.Add(second);
  }
  workStack.Add(first);
  if (!rings.IsEmpty()) rings.RemoveAt(rings.GetUpperBound());
}

void ProcessRingWorkItem(const ScrewPointList& polygon, ScrewRingArray& workStack, ScrewRingArray& rings,
                         double step, ScrewRingBudget& budget) {
  ConcaveCornerList corners;
  CollectConcavePoints(corners, polygon);
  if (rings.IsEmpty() || !SameTruncatedRing(polygon, rings[rings.GetUpperBound()])) rings.Add(polygon);
  if (corners.IsEmpty()) {
    OffsetConvexRing(polygon, rings, step, budget);
    workStack.RemoveAt(workStack.GetUpperBound());
    return;
  }
  if (!OffsetConcaveRing(polygon, workStack, rings, step, budget)) workStack.RemoveAt(workStack.GetUpperBound());
}

void BuildScrewRings(const DesignPointList& outline, ScrewRingArray& rings, double dThreadHeight, double dOverlap) {
  rings.RemoveAll();
  ScrewPointList ring;
  for (const tagsu_dPOINT& p : outline) ring.AddTail(CDBLPoint_My{p.x, p.y});
  if (ring.IsEmpty()) return;
  OrientRing(ring);
  rings.Add(ring);

  ScrewPointList first;
  if (!OffsetRingInward(ring, dThreadHeight - 2 * dOverlap, first)) return;
  rings.Add(first);

  const double step = dThreadHeight - dOverlap;
  ScrewRingArray workStack;
  workStack.Add(first);
  ScrewRingBudget budget;
  while (!workStack.IsEmpty() && budget.Take()) {
    // A copy: the pass replaces and pushes stack elements.
    ScrewPointList top = workStack[workStack.GetUpperBound()];
    OrientRing(top);
    workStack[workStack.GetUpperBound()] = top;
    ProcessRingWorkItem(top, workStack, rings, step, budget);
  }
}

}  // namespace kuv
