#include "kuv/stitch/regionfill/point_geometry.h"

#include <algorithm>
#include <cmath>

#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/points/segment_tests.h"

namespace kuv::regionfill {

namespace {

LineEquation LineThrough(const su_CalcPoint& a, const su_CalcPoint& b) {
  return GetLineCoefficients(a.x, a.y, b.x, b.y);
}

bool IsDegenerate(const LineEquation& line) { return line.a == 0 && line.b == 0; }

void MoveTo(su_CalcPoint& out, const tagxypoint& p) {
  out.x = p.x;
  out.y = p.y;
}

}  // namespace

int DistancePointToLine(const su_CalcPoint& a, const su_CalcPoint& b, const su_CalcPoint& p, double& distance) {
  const LineEquation line = LineThrough(a, b);
  if (IsDegenerate(line))
    distance = std::hypot(p.x - a.x, p.y - a.y);
  else
    distance = std::fabs(line.a * p.x + line.b * p.y + line.c) / std::sqrt(line.a * line.a + line.b * line.b);
  return 0;
}

int PolylineLengthTo(const su_CalcList& list, const su_CalcNode* end, double& length) {
  length = 0;
  for (const su_CalcNode* node = list.head; node && node->next && node != end; node = node->next)
    length += std::hypot(PointOf(node->next)->x - PointOf(node)->x, PointOf(node->next)->y - PointOf(node)->y);
  return 0;
}

void FootOfPerpendicular(su_CalcPoint& out, const su_CalcPoint& a, const su_CalcPoint& b, const su_CalcPoint& p) {
  const LineEquation line = LineThrough(a, b);
  if (IsDegenerate(line)) {
    MoveTo(out, {a.x, a.y});
    return;
  }
  MoveTo(out, GetPerpendicularFoot(p.x, p.y, line));
}

void PerpendicularMeetsLine(su_CalcPoint& out, const su_CalcPoint& a, const su_CalcPoint& b, const su_CalcPoint& p,
                            const su_CalcPoint& c, const su_CalcPoint& d) {
  const LineEquation line = LineThrough(a, b);
  tagxypoint meeting;
  if (SolveLineIntersection(GetPerpendicularLineThroughPoint(p.x, p.y, line.a, line.b), LineThrough(c, d), meeting) ==
      1) {
    MoveTo(out, meeting);
  }
}

double CrossProduct3(const su_CalcPoint& p0, const su_CalcPoint& p1, const su_CalcPoint& p2) {
  return (p2.y - p0.y) * (p1.x - p0.x) - (p1.y - p0.y) * (p2.x - p0.x);
}

int ClassifyCollinearPoint(const su_CalcPoint& p, const su_CalcPoint& a, const su_CalcPoint& b) {
  if (std::fabs((p.y - b.y) * (a.x - b.x) - (a.y - b.y) * (p.x - b.x)) >= kPlanarEpsilon) return 2;
  if (IsPointOnSegment(b.x, b.y, a.x, a.y, p.x, p.y)) return 0;
  return std::hypot(p.x - b.x, p.y - b.y) < std::hypot(p.x - a.x, p.y - a.y) ? 1 : -1;
}

void ProjectSegmentToParallel(const su_CalcPoint& p, const su_CalcPoint& a, const su_CalcPoint& b, su_CalcPoint& outA,
                              su_CalcPoint& outB) {
  const LineEquation direction = LineThrough(a, b);
  const LineEquation parallel = GetParallelLineThroughPoint(p.x, p.y, direction.a, direction.b);
  const tagxypoint footA = GetPerpendicularFoot(a.x, a.y, parallel);
  const tagxypoint footB = GetPerpendicularFoot(b.x, b.y, parallel);
  CopyCalcPoint(outA, a);
  CopyCalcPoint(outB, b);
  MoveTo(outA, footA);
  MoveTo(outB, footB);
}

int GetPointListBox(const su_CalcList& list, su_CalcBox& box) {
  if (!list.head) return 0;
  double minX = PointOf(list.head)->x, maxX = minX;
  double minY = PointOf(list.head)->y, maxY = minY;
  for (const su_CalcNode* node = list.head->next; node; node = node->next) {
    minX = std::min(minX, PointOf(node)->x);
    maxX = std::max(maxX, PointOf(node)->x);
    minY = std::min(minY, PointOf(node)->y);
    maxY = std::max(maxY, PointOf(node)->y);
  }
  MoveTo(box.min, {minX, minY});
  MoveTo(box.max, {maxX, maxY});
  MoveTo(box.centre, {(minX + maxX) / 2, (minY + maxY) / 2});
  return 0;
}

void RotatePointListBySegment(su_CalcList& list, const su_CalcPoint& a, const su_CalcPoint& b) {
  const double angle = GetSegmentAngle(a.x, a.y, b.x, b.y);
  if (angle < 0) return;  // no direction
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  for (su_CalcNode* node = list.head; node; node = node->next) {
    su_CalcPoint& p = *PointOf(node);
    const double x = p.x;
    p.x = x * c - p.y * s;
    p.y = x * s + p.y * c;
  }
}

int PointAtDistance(su_CalcPoint& out, const su_CalcPoint& a, const su_CalcPoint& b, double distance) {
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  if (length == 0)
    MoveTo(out, {a.x, a.y});
  else
    MoveTo(out, {a.x + (b.x - a.x) * distance / length, a.y + (b.y - a.y) * distance / length});
  return 1;
}

int IntersectSegments(const su_CalcPoint& a1, const su_CalcPoint& a2, const su_CalcPoint& b1, const su_CalcPoint& b2,
                      su_CalcPoint& out) {
  if (!DoSegmentsIntersect(a1.x, a1.y, a2.x, a2.y, b1.x, b1.y, b2.x, b2.y)) return 0;
  tagxypoint meeting;
  if (SolveLineIntersection(LineThrough(a1, a2), LineThrough(b1, b2), meeting) != 1) return 0;
  out = CalcPointAt(meeting.x, meeting.y);
  return 1;
}

double DirectionAngle(const su_CalcPoint& p, const su_CalcPoint& q) { return GetVectorAngleAcos(q.x, q.y, p.x, p.y); }

}  // namespace kuv::regionfill
