#include "kuv/geometry/points/design_distances.h"

#include "kuv/geometry/points/segment_tests.h"

namespace kuv {

namespace {

// Nearest point of segment s1-s2 to p: the foot of the perpendicular when it falls on the segment, else the nearer
// end (the first on a tie).
tagxypoint NearestOnSegment(const tagsu_dPOINT& p, const tagsu_dPOINT& s1, const tagsu_dPOINT& s2) {
  const double dx = s2.x - s1.x;
  const double dy = s2.y - s1.y;
  const double lengthSquared = dx * dx + dy * dy;
  if (lengthSquared > 0) {
    const double t = ((p.x - s1.x) * dx + (p.y - s1.y) * dy) / lengthSquared;
    if (t >= 0 && t <= 1) return {s1.x + t * dx, s1.y + t * dy};
  }
  return PointDistance(p, s2) < PointDistance(p, s1) ? tagxypoint{s2.x, s2.y} : tagxypoint{s1.x, s1.y};
}

// Moves base by distance along the unit vector (dx, dy) / length; false when that vector or the distance is 0.
bool MoveAlong(tagsu_dPOINT& out, const tagsu_dPOINT& base, double dx, double dy, double distance) {
  const double baseX = base.x, baseY = base.y;
  if ((dx == 0 && dy == 0) || distance == 0) {
    out.x = baseX;
    out.y = baseY;
    return false;
  }
  const double length = std::sqrt(dx * dx + dy * dy);
  out.x = baseX + distance * dx / length;
  out.y = baseY + distance * dy / length;
  return true;
}

}  // namespace

double PolylineLength(const DesignPointList& list) {
  double length = 0;
  const tagsu_dPOINT* previous = nullptr;
  for (const tagsu_dPOINT& point : list) {
    if (previous) length += PointDistance(*previous, point);
    previous = &point;
  }
  return length;
}

double PointToLineDistance(const tagsu_dPOINT& point, const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
  const LineEquation line = GetLineCoefficients(a.x, a.y, b.x, b.y);
  return std::fabs(line.a * point.x + line.b * point.y + line.c) / std::sqrt(line.a * line.a + line.b * line.b);
}

bool IsPointOnSegmentAt(const tagsu_dPOINT& point, const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
  return IsPointOnSegment(a.x, a.y, b.x, b.y, point.x, point.y) != 0;
}

double SegmentClosestPoints(const tagsu_dPOINT& a1, const tagsu_dPOINT& a2, const tagsu_dPOINT& b1,
                            const tagsu_dPOINT& b2, tagsu_dPOINT& onA, tagsu_dPOINT& onB) {
  tagxypoint crossing;
  if (SolveLineIntersection(GetLineCoefficients(a1.x, a1.y, a2.x, a2.y), GetLineCoefficients(b1.x, b1.y, b2.x, b2.y),
                            crossing) == 1 &&
      IsPointOnSegment(a1.x, a1.y, a2.x, a2.y, crossing.x, crossing.y) &&
      IsPointOnSegment(b1.x, b1.y, b2.x, b2.y, crossing.x, crossing.y)) {
    for (tagsu_dPOINT* out : {&onA, &onB}) {
      out->x = crossing.x;
      out->y = crossing.y;
      out->mark = 0;
      out->kind = 0;
    }
    return 0;
  }

  struct Candidate {
    const tagsu_dPOINT* end;  // an end point of one segment
    const tagsu_dPOINT* s1;   // the other segment
    const tagsu_dPOINT* s2;
    bool endOnA;
  };
  const Candidate candidates[] = {
      {&a1, &b1, &b2, true}, {&a2, &b1, &b2, true}, {&b1, &a1, &a2, false}, {&b2, &a1, &a2, false}};
  double best = 0;
  const Candidate* bestCandidate = nullptr;
  tagxypoint bestNearest;
  for (const Candidate& c : candidates) {
    const tagxypoint nearest = NearestOnSegment(*c.end, *c.s1, *c.s2);
    const double distance = PointDistance(*c.end, nearest);
    if (!bestCandidate || distance < best) {
      best = distance;
      bestCandidate = &c;
      bestNearest = nearest;
    }
  }
  // Copy before writing: an output may be one of the inputs.
  const tagsu_dPOINT end = *bestCandidate->end;
  tagsu_dPOINT& endOut = bestCandidate->endOnA ? onA : onB;
  tagsu_dPOINT& nearestOut = bestCandidate->endOnA ? onB : onA;
  endOut.x = end.x;
  endOut.y = end.y;
  endOut.mark = end.mark;
  endOut.kind = end.kind;
  nearestOut.x = bestNearest.x;
  nearestOut.y = bestNearest.y;
  nearestOut.mark = 0;
  nearestOut.kind = 0;
  return best;
}

bool PointTowardsAtDistance(const tagsu_dPOINT& towards, const tagsu_dPOINT& base, tagsu_dPOINT& out, double distance) {
  return MoveAlong(out, base, towards.x - base.x, towards.y - base.y, distance);
}

bool PointBeyondOnLine(tagsu_dPOINT& out, const tagsu_dPOINT& base, const tagsu_dPOINT& from, double distance) {
  return MoveAlong(out, base, base.x - from.x, base.y - from.y, distance);
}

}  // namespace kuv
