#include "kuv/cad/segment_intersection.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "kuv/cad/line_distance.h"
#include "kuv/cad/point_math.h"
#include "kuv/cad/round.h"
#include "kuv/cad/solvers.h"

namespace kuv {

namespace {

// The line through two points as a*x + b*y + c = 0.
struct LineCoefficients {
  double a, b, c;
};

LineCoefficients LineThrough(CPoint p1, CPoint p2) {
  const double a = double(p2.y) - p1.y;
  const double b = double(p1.x) - p2.x;
  return {a, b, -a * p1.x - p1.y * b};
}

bool InBox(CPoint p, CPoint a, CPoint b) { return cadmath::WithinBox(p, a, b, 1.0); }

// A point segment Q against segment AB.
int ClassifyPointAgainstSegment(CPoint q, CPoint a, CPoint b, CPoint& crossing) {
  if (DistancePointToLineInt(q, a, b) >= 1.5) return 0;
  crossing = q;
  return InBox(q, a, b) ? 1 : 2;
}

// Coordinate of a point along the axis on which collinear segments are ordered.
long long AlongAxis(CPoint p, bool alongY) { return alongY ? p.y : p.x; }

// Both segments lie on one line and their widened x ranges overlap.
int ClassifyCollinear(CPoint p1, CPoint p2, CPoint p3, CPoint p4, CPoint& crossing) {
  const bool alongY = p1.x == p2.x && p2.x == p3.x && p3.x == p4.x;
  if (AlongAxis(p1, alongY) > AlongAxis(p2, alongY)) std::swap(p1, p2);
  if (AlongAxis(p3, alongY) > AlongAxis(p4, alongY)) std::swap(p3, p4);
  // p1, p3 are the first ends now, p2, p4 the last.
  if (p2 == p3) {
    crossing = p2;
    return 4;
  }
  if (p1 == p4) {
    crossing = p1;
    return 4;
  }
  if (p1 == p3) {
    crossing = AlongAxis(p2, alongY) <= AlongAxis(p4, alongY) ? p2 : p4;
    return 5;
  }
  if (p2 == p4) {
    crossing = AlongAxis(p1, alongY) >= AlongAxis(p3, alongY) ? p1 : p3;
    return 5;
  }
  const long long s1 = AlongAxis(p1, alongY), s2 = AlongAxis(p2, alongY);
  const long long t1 = AlongAxis(p3, alongY), t2 = AlongAxis(p4, alongY);
  const auto strictlyInside = [](long long v, long long lo, long long hi) { return v > lo && v < hi; };
  if (strictlyInside(t1, s1, s2) || strictlyInside(t2, s1, s2) || strictlyInside(s1, t1, t2) ||
      strictlyInside(s2, t1, t2)) {
    return 3;
  }
  return 0;
}

}  // namespace

int IntersectLinesInt(CPoint p1, CPoint p2, CPoint p3, CPoint p4, CPoint& crossing) {
  const LineCoefficients first = LineThrough(p1, p2);
  const LineCoefficients second = LineThrough(p3, p4);
  int x = 0, y = 0;
  const int result = SolveLinear2x2Int(first.a, first.b, first.c, second.a, second.b, second.c, x, y);
  if (result == 1) crossing = CPoint(x, y);
  return result;
}

int ClassifySegmentIntersection(CPoint p1, CPoint p2, CPoint p3, CPoint p4, CPoint& crossing) {
  if (p1 == p2) {
    if (p3 == p4) {
      if (p1 != p3) return 0;
      crossing = p1;
      return 1;
    }
    return ClassifyPointAgainstSegment(p1, p3, p4, crossing);
  }
  if (p3 == p4) return ClassifyPointAgainstSegment(p3, p1, p2, crossing);
  if ((p1 == p3 && p2 == p4) || (p1 == p4 && p2 == p3)) {
    crossing = p1;
    return 5;
  }

  // Each segment's line as dy*x - dx*y = k, solved by Cramer's rule.
  const double dx1 = double(p2.x) - p1.x, dy1 = double(p2.y) - p1.y;
  const double dx2 = double(p4.x) - p3.x, dy2 = double(p4.y) - p3.y;
  const double k1 = dy1 * p1.x - dx1 * p1.y;
  const double k2 = dy2 * p3.x - dx2 * p3.y;
  const double det = dx1 * dy2 - dy1 * dx2;
  const double numeratorX = k2 * dx1 - k1 * dx2;
  if (std::fabs(det) >= 1.0) {
    const double numeratorY = dy1 * k2 - dy2 * k1;
    crossing = CPoint(RoundToInt(numeratorX / det), RoundToInt(numeratorY / det));
    return InBox(crossing, p1, p2) && InBox(crossing, p3, p4) ? 1 : 2;
  }

  // Parallel: only coinciding lines whose widened x ranges overlap can share points.
  if (std::fabs(numeratorX) >= 1.0) return 0;
  const long long loS = std::min(p1.x, p2.x) - 1LL, hiS = std::max(p1.x, p2.x) + 1LL;
  const long long loT = std::min(p3.x, p4.x) - 1LL, hiT = std::max(p3.x, p4.x) + 1LL;
  if (hiS < loT || hiT < loS) return 0;
  return ClassifyCollinear(p1, p2, p3, p4, crossing);
}

int IntersectSegmentWithLine(CPoint p1, CPoint p2, double a, double b, double c, CPoint& crossing) {
  const double dy = double(p2.y) - p1.y;
  const double dxNeg = double(p1.x) - p2.x;
  const double k = -dy * p1.x - p1.y * dxNeg;
  const double det = dy * b - dxNeg * a;
  const double numeratorX = dxNeg * c - k * b;
  if (std::fabs(det) < 1.0) return std::fabs(numeratorX) < 1.0 ? 3 : 0;
  crossing = CPoint(RoundToInt(numeratorX / det), RoundToInt((a * k - c * dy) / det));
  return InBox(crossing, p1, p2) ? 1 : 2;
}

int IntersectSegmentWithSegmentLine(CPoint p1, CPoint p2, CPoint p3, CPoint p4, CPoint& crossing) {
  const LineCoefficients line = LineThrough(p1, p2);
  return IntersectSegmentWithLine(p3, p4, line.a, line.b, line.c, crossing);
}

CPoint IntersectLinesThroughPointsInt(CPoint a, CPoint b, CPoint c, CPoint d) {
  const double ux = double(a.x) - c.x, uy = double(a.y) - c.y;
  const double vx = double(b.x) - d.x, vy = double(b.y) - d.y;
  const double g = ux * vy - uy * vx;
  if (std::fabs(g) < 1.0) return a;
  // C + s*u = D + r*v, crossed with v.
  const double s = ((double(d.x) - c.x) * vy - (double(d.y) - c.y) * vx) / g;
  return CPoint(RoundToInt(c.x + s * ux), RoundToInt(c.y + s * uy));
}

}  // namespace kuv
