#include "kuv/stitch/regions/screw_ring_division.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kuv/cad/angles.h"
#include "kuv/cad/cad_constants.h"
#include "kuv/cad/line_distance.h"
#include "kuv/cad/round.h"
#include "kuv/cad/segment_intersection.h"

namespace kuv {

namespace {

// Line through P and C as a*x + b*y + c = 0, positive on the interior side of the directed edge P -> C.
struct EdgeLine {
  double a, b, c;
  double At(double x, double y) const { return a * x + b * y + c; }
};
EdgeLine InteriorLine(CPoint p, CPoint c) {
  const double a = double(c.y) - p.y, b = double(p.x) - c.x;
  return {a, b, -a * p.x - b * p.y};
}

double Angle(CPoint from, CPoint to) { return AngleOfVectorInt(from.x, from.y, to.x, to.y); }

}  // namespace

CDBLPoint_My CornerBisectorPoint(const CDBLPoint_My& corner, const CDBLPoint_My& prev, const CDBLPoint_My& next) {
  const CPoint c = TruncatePoint(corner), p = TruncatePoint(prev), n = TruncatePoint(next);
  const CDBLPoint_My above{double(c.x), double(c.y) + 1};
  const EdgeLine first = InteriorLine(p, c);
  // Through C and N, positive on the exterior side of C -> N.
  const double a2 = double(c.y) - n.y, b2 = double(n.x) - c.x;
  const EdgeLine second{a2, b2, -a2 * c.x - b2 * c.y};
  const double toNext = std::hypot(double(n.x) - c.x, double(n.y) - c.y);
  if (toNext == 0) return above;
  // On a straight run the two edge lines are one and their sum vanishes: the bisector is the edge's normal.
  if ((double(c.x) - p.x) * (double(n.y) - c.y) - (double(c.y) - p.y) * (double(n.x) - c.x) == 0) {
    return CDBLPoint_My{c.x + first.a, c.y + first.b};
  }
  const double r = std::hypot(double(c.x) - p.x, double(c.y) - p.y) / toNext;
  const double denominator = first.b + r * second.b;
  // A vertical bisector has no point at another x.
  if (std::fabs(denominator) < 1e-9) return above;
  const auto pointAt = [&](double x) {
    const double y = -((first.a + r * second.a) * x + first.c + r * second.c) / denominator;
    return CDBLPoint_My{x, double(TruncateCoordinate(y))};
  };
  const CDBLPoint_My point = pointAt(RoundToInt((double(p.x) + n.x) / 2));
  // Midway x may be the corner's own x; the line needs a second point.
  if (TruncatePoint(point) == c) return pointAt(double(c.x) + 100);
  return point;
}

RingLineCrossing NearestCrossingOnLine(const ScrewPointList& ring, const CDBLPoint_My& throughPoint,
                                       const CDBLPoint_My& corner, const CDBLPoint_My& prev) {
  RingLineCrossing best;
  if (ring.IsEmpty()) return best;
  const CPoint b = TruncatePoint(throughPoint), c = TruncatePoint(corner);
  const EdgeLine interior = InteriorLine(TruncatePoint(prev), c);
  int bestDistance = 0;
  const auto tryEdge = [&](const CDBLPoint_My& start, const CDBLPoint_My& end) {
    const CPoint s = TruncatePoint(start), e = TruncatePoint(end);
    if (s == c || e == c) return;
    CPoint crossing;
    if (IntersectSegmentWithSegmentLine(b, c, s, e, crossing) != 1) return;
    // The half of the bisector line behind the corner runs outside the ring.
    if (interior.At(crossing.x, crossing.y) <= 0) return;
    const int distance = DistanceInt(crossing, c);
    if (best.found && distance >= bestDistance) return;
    best = RingLineCrossing{true, crossing, start, end};
    bestDistance = distance;
  };
  POSITION pos = ring.GetHeadPosition();
  const CDBLPoint_My* previous = &ring.GetNext(pos);
  while (pos != nullptr) {
    const CDBLPoint_My* current = &ring.GetNext(pos);
    tryEdge(*previous, *current);
    previous = current;
  }
  tryEdge(ring.GetTail(), ring.GetHead());
  return best;
}

CDBLPoint_My FarthestCrossingEndVertex(const ScrewPointList& ring, const CDBLPoint_My& lineStart,
                                       const CDBLPoint_My& corner) {
  CDBLPoint_My result;
  if (ring.IsEmpty()) return result;
  const CPoint a = TruncatePoint(lineStart), c = TruncatePoint(corner);
  bool found = false;
  int farthest = 0;
  const auto tryEdge = [&](const CDBLPoint_My& start, const CDBLPoint_My& end) {
    CPoint crossing;
    if (IntersectSegmentWithSegmentLine(a, c, TruncatePoint(start), TruncatePoint(end), crossing) != 1) return;
    if (crossing == a || crossing == c) return;
    const int distance = DistanceInt(crossing, c);
    if (found && distance <= farthest) return;
    found = true;
    farthest = distance;
    result = ToMyPoint(TruncatePoint(end));
  };
  POSITION pos = ring.GetHeadPosition();
  const CDBLPoint_My* previous = &ring.GetNext(pos);
  while (pos != nullptr) {
    const CDBLPoint_My* current = &ring.GetNext(pos);
    tryEdge(*previous, *current);
    previous = current;
  }
  tryEdge(ring.GetTail(), ring.GetHead());
  return result;
}

int FindConcaveVertexDivision(const ScrewPointList& ring, const ConcaveCornerList& corners, tagdividePT& candidate,
                              const CDBLPoint_My& corner, CPoint crossing, const CDBLPoint_My& prevHit,
                              const CDBLPoint_My& nextHit) {
  const std::vector<CPoint> points = TruncatedRingPoints(ring);
  const int prevIndex = FindTruncatedVertex(points, TruncatePoint(prevHit));
  const int nextIndex = FindTruncatedVertex(points, TruncatePoint(nextHit));
  if (prevIndex < 0 || nextIndex < 0) return 0;
  std::vector<CPoint> concave;
  concave.reserve(std::size_t(corners.GetCount()));
  for (const tagconcavePT& k : corners) concave.push_back(TruncatePoint(k.ptCorner));
  std::sort(concave.begin(), concave.end(), [](CPoint l, CPoint r) { return l.x != r.x ? l.x < r.x : l.y < r.y; });
  const auto isConcave = [&](CPoint v) {
    return std::binary_search(concave.begin(), concave.end(), v,
                              [](CPoint l, CPoint r) { return l.x != r.x ? l.x < r.x : l.y < r.y; });
  };

  // The far side of the ring, from the hit of the next edge's line round to the hit of the previous edge's line.
  // Neither the corner nor its neighbours end a chord: that chord would be no chord or a ring edge.
  const CPoint c = TruncatePoint(corner);
  const double base = Angle(c, crossing);
  const int count = int(points.size());
  const int cornerIndex = FindTruncatedVertex(points, c);
  const CPoint before = cornerIndex < 0 ? c : points[std::size_t((cornerIndex + count - 1) % count)];
  const CPoint after = cornerIndex < 0 ? c : points[std::size_t((cornerIndex + 1) % count)];
  int best = -1;
  double bestTurn = 0;
  for (int i = nextIndex;;) {
    const CPoint v = points[std::size_t(i)];
    if (v != c && v != before && v != after && isConcave(v)) {
      double turn = Angle(c, v) - base;
      if (turn < 0) turn += kCadTwoPi;
      if (best < 0 || turn < bestTurn) {
        best = i;
        bestTurn = turn;
      }
    }
    i = (i + 1) % count;
    if (i == prevIndex) break;
  }
  if (best < 0) return 0;
  candidate = tagdividePT{};
  candidate.ptFrom = corner;
  candidate.ptTo = ring.GetAt(ring.FindIndex(best));
  candidate.nKind = 2;
  candidate.dAngle = bestTurn;
  return 1;
}

void AddDivisionCandidate(const ScrewPointList& ring, const ConcaveCornerList& corners,
                          DivisionCandidateList& candidates, const CDBLPoint_My& corner,
                          const RingLineCrossing& crossing, const CDBLPoint_My& prevHit, const CDBLPoint_My& nextHit) {
  const std::vector<CPoint> points = TruncatedRingPoints(ring);
  const int prevIndex = FindTruncatedVertex(points, TruncatePoint(prevHit));
  const int nextIndex = FindTruncatedVertex(points, TruncatePoint(nextHit));
  if (prevIndex < 0 || nextIndex < 0) return;
  tagdividePT candidate;
  if (prevIndex == nextIndex ||
      FindConcaveVertexDivision(ring, corners, candidate, corner, crossing.crossing, prevHit, nextHit) == 0) {
    candidate = tagdividePT{};
    candidate.ptFrom = corner;
    candidate.ptTo = ToMyPoint(crossing.crossing);
    candidate.nKind = 0;
    candidate.dAngle = 0.0;
    candidate.ptEdgeStart = crossing.edgeStart;
    candidate.ptEdgeEnd = crossing.edgeEnd;
  }
  candidates.AddTail(candidate);
}

bool ChooseRingDivision(const ScrewPointList& ring, const DivisionCandidateList& candidates, double step,
                        tagdividePT& division) {
  if (candidates.IsEmpty()) return false;
  const double limit = 3 * step;
  const auto chord = [](const tagdividePT& d) {
    return double(DistanceInt(TruncatePoint(d.ptFrom), TruncatePoint(d.ptTo)));
  };
  tagdividePT choice = candidates.GetHead();
  for (const tagdividePT& candidate : candidates) {
    if (!(chord(candidate) < limit)) continue;
    if (!(chord(choice) < limit) || candidate.nKind > choice.nKind ||
        (candidate.nKind == choice.nKind && candidate.dAngle < choice.dAngle)) {
      choice = candidate;
    }
  }
  if (choice.nKind == 2) {
    const std::vector<CPoint> points = TruncatedRingPoints(ring);
    const CPoint from = TruncatePoint(choice.ptFrom), to = TruncatePoint(choice.ptTo);
    const int fromIndex = FindTruncatedVertex(points, from), toIndex = FindTruncatedVertex(points, to);
    if (toIndex >= 0 && fromIndex >= 0 && toIndex < fromIndex) {
      choice.ptFrom = ToMyPoint(to);
      choice.ptTo = ToMyPoint(from);
    }
  }
  division = choice;
  return true;
}

bool FindRingDivision(const ScrewPointList& ring, const ConcaveCornerList& corners, tagdividePT& division,
                      double step) {
  DivisionCandidateList candidates(10);
  for (const tagconcavePT& k : corners) {
    const CDBLPoint_My through = CornerBisectorPoint(k.ptCorner, k.ptPrev, k.ptNext);
    const RingLineCrossing crossing = NearestCrossingOnLine(ring, through, k.ptCorner, k.ptPrev);
    if (!crossing.found) continue;
    const CDBLPoint_My prevHit = FarthestCrossingEndVertex(ring, k.ptPrev, k.ptCorner);
    const CDBLPoint_My nextHit = FarthestCrossingEndVertex(ring, k.ptNext, k.ptCorner);
    AddDivisionCandidate(ring, corners, candidates, k.ptCorner, crossing, prevHit, nextHit);
  }
  return ChooseRingDivision(ring, candidates, step, division);
}

}  // namespace kuv
