// Feet of perpendiculars, distances to lines and segments, and interpolation along a segment, on integer points.
// Intermediate values are doubles; integer results are rounded with RoundToInt.
#pragma once

#include <cmath>

#include "kuv/cad/dblpoint.h"
#include "kuv/cad/round.h"
#include "platform/base/geometry.h"

namespace kuv {

// Foot of the perpendicular from P on the line a*x + b*y + c = 0; P itself when the line is degenerate.
CPoint FootOnLineInt(CPoint p, double a, double b, double c);
// Distance from P to the infinite line AB; 0 when A = B.
double DistancePointToLineInt(CPoint p, CPoint a, CPoint b);
// Distance from P to the segment AB.
double DistancePointToSegmentInt(CPoint p, CPoint a, CPoint b);
// Rounded distance between A and B.
int DistanceInt(CPoint a, CPoint b);
// 1 when P lies on the line AB within a cross product of 1, else 0.
inline int IsPointOnLineInt(CPoint p, CPoint a, CPoint b) {
  if (a == b || p == b) return 1;
  const double cross = (double(a.y) - b.y) * (double(p.x) - b.x) - (double(p.y) - b.y) * (double(a.x) - b.x);
  return std::fabs(cross) < 1.0 ? 1 : 0;
}
// Foot of the perpendicular from P on the line AB (P when A = B or P lies on the line). Inline, as the distance
// searches measure against many segments.
inline CPoint ProjectPointOnLineInt(CPoint p, CPoint a, CPoint b) {
  if (a == b || IsPointOnLineInt(p, a, b)) return p;
  const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
  const double t = ((double(p.x) - a.x) * dx + (double(p.y) - a.y) * dy) / (dx * dx + dy * dy);
  return CPoint(RoundToInt(a.x + dx * t), RoundToInt(a.y + dy * t));
}
CDBLPoint ProjectPointOnLine(const CDBLPoint& a, const CDBLPoint& b, const CDBLPoint& p);
// Parameter of P along A->B, measured on the axis where AB is longer; P need not lie on the segment.
inline double ParamAlongSegmentInt(CPoint p, CPoint a, CPoint b) {
  if (a == b) return 0.0;
  const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
  if (std::fabs(dx) < std::fabs(dy)) return (double(p.y) - a.y) / dy;
  return (double(p.x) - a.x) / dx;
}
// A + t*(B - A), rounded.
CPoint LerpPointInt(CPoint a, CPoint b, double t);
// The point at distance d from P towards Q (P when P = Q).
CPoint PointTowardsAtDistance(CPoint p, CPoint q, double d);

}  // namespace kuv
