#include "kuv/cad/circle_from_points.h"

#include <cmath>

#include "kuv/cad/angles.h"
#include "kuv/cad/round.h"
#include "kuv/cad/solvers.h"

namespace kuv {

namespace {

// The centre is where the perpendicular bisectors of AB and CB meet.
int SolveBisectors(double ax, double ay, double bx, double by, double cx, double cy, double& x, double& y) {
  const double a1 = ax - bx, b1 = ay - by;
  const double c1 = -(ax - bx) * (ax + bx) / 2.0 - (ay - by) * (ay + by) / 2.0;
  const double a2 = cx - bx, b2 = cy - by;
  const double c2 = -(cx - bx) * (cx + bx) / 2.0 - (cy - by) * (cy + by) / 2.0;
  return SolveLinear2x2(a1, b1, c1, a2, b2, c2, x, y);
}

}  // namespace

int CircleFrom3Points(const CDBLPoint& a, const CDBLPoint& b, const CDBLPoint& c, CDBLPoint& centre, double& radius) {
  if (a == b || a == c || b == c) return 0;
  double x = 0, y = 0;
  if (SolveBisectors(a.x, a.y, b.x, b.y, c.x, c.y, x, y) != 1) return 0;
  const double r = std::sqrt((a.x - x) * (a.x - x) + (a.y - y) * (a.y - y));
  if (!(r > 0)) return 0;
  centre = CDBLPoint(x, y);
  radius = IsArcClockwise(a, b, c, centre) == 0 ? -r : r;
  return 1;
}

int CircleFrom3PointsInt(CPoint a, CPoint b, CPoint c, CPoint& centre, int& radius) {
  if (a == b || a == c || b == c) return 0;
  double x = 0, y = 0;
  if (SolveBisectors(a.x, a.y, b.x, b.y, c.x, c.y, x, y) != 1) return 0;
  const double dx = a.x - x, dy = a.y - y;
  const double r = std::sqrt(dx * dx + dy * dy);
  if (!(r >= 1.0 && r < 2147483646.0 && std::fabs(x) < 2147483646.0 && std::fabs(y) < 2147483646.0)) return 0;
  const CPoint rounded(RoundToInt(x), RoundToInt(y));
  centre = rounded;
  radius = RoundToInt(r);
  if (IsArcClockwiseInt(a, b, c, rounded) == 0) radius = -radius;
  return 1;
}

}  // namespace kuv
