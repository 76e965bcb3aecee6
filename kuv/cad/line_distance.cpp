#include "kuv/cad/line_distance.h"

#include <algorithm>
#include <cmath>

#include "kuv/cad/cad_constants.h"
#include "kuv/cad/point_math.h"
#include "kuv/cad/round.h"
#include "kuv/cad/solvers.h"

namespace kuv {

CPoint FootOnLineInt(CPoint p, double a, double b, double c) {
  int x = 0, y = 0;
  if (SolveLinear2x2Int(a, b, c, b, -a, -b * p.x + a * p.y, x, y) != 1) return p;
  return CPoint(x, y);
}

double DistancePointToLineInt(CPoint p, CPoint a, CPoint b) {
  const double ex = double(b.x) - a.x, ey = double(b.y) - a.y;
  const double length2 = ex * ex + ey * ey;
  if (length2 <= kCadTinyDouble) return 0.0;
  return std::fabs(ey * (double(p.x) - a.x) - ex * (double(p.y) - a.y)) / std::sqrt(length2);
}

double DistancePointToSegmentInt(CPoint p, CPoint a, CPoint b) {
  // The line through A and B as (yB - yA) x + (xA - xB) y + c = 0.
  const double la = double(b.y) - a.y, lb = double(a.x) - b.x;
  const CPoint foot = FootOnLineInt(p, la, lb, -la * a.x - lb * a.y);
  if (cadmath::WithinBox(foot, a, b, 0.0)) return DistancePointToLineInt(p, a, b);
  return std::min(cadmath::Distance(p, a), cadmath::Distance(p, b));
}

int DistanceInt(CPoint a, CPoint b) { return RoundToInt(cadmath::Distance(a, b)); }

CDBLPoint ProjectPointOnLine(const CDBLPoint& a, const CDBLPoint& b, const CDBLPoint& p) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  if (length2 < kCadTinyDouble) return p;
  const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2;
  return CDBLPoint(a.x + dx * t, a.y + dy * t);
}

CPoint LerpPointInt(CPoint a, CPoint b, double t) {
  if (a == b) return a;
  return CPoint(RoundToInt(a.x + (double(b.x) - a.x) * t), RoundToInt(a.y + (double(b.y) - a.y) * t));
}

CPoint PointTowardsAtDistance(CPoint p, CPoint q, double d) {
  if (p == q) return p;
  return LerpPointInt(p, q, d / cadmath::Distance(p, q));
}

}  // namespace kuv
