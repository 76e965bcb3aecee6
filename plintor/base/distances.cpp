#include "plintor/base/distances.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "plintor/base/units.h"

namespace plintor {

double DPointDistance(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  return std::sqrt(dx * dx + dy * dy);
}

double IntPointDistanceXY(int x1, int y1, int x2, int y2) { return DPointDistance(x1, y1, x2, y2); }

double IntPointDistance(POINT p, int x, int y) { return DPointDistance(p.x, p.y, x, y); }

double PointLineDistanceD(double px, double py, double x1, double y1, double x2, double y2) {
  const double g = (x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2);
  if (g < 1) return DPointDistance(px, py, x2, y2);
  return std::fabs((x2 - x1) * (py - y1) - (px - x1) * (y2 - y1)) / std::sqrt(g);
}

double PointLineDistance(int px, int py, int x1, int y1, int x2, int y2) {
  return PointLineDistanceD(px, py, x1, y1, x2, y2);
}

POINT PointLineFoot(int px, int py, int x1, int y1, int x2, int y2) {
  if (y1 != y2 && x1 != x2) {
    const double b = (static_cast<double>(y2) - y1) / (static_cast<double>(x2) - x1);
    const double k = -1 / b;
    const double d = y1 - b * x1;
    const int fx = RoundToInt(((py - px * k) - d) / (b - k));
    return POINT{fx, RoundToInt(d + b * fx)};
  }
  if (y1 != y2) return POINT{x1, py};
  return POINT{px, y1};
}

tagDPOINT PointLineFootD(double px, double py, double x1, double y1, double x2, double y2) {
  if (y1 != y2 && x1 != x2) {
    const double b = (y2 - y1) / (x2 - x1);
    const double k = -1 / b;
    const double d = y1 - b * x1;
    const double fx = ((py - px * k) - d) / (b - k);
    return tagDPOINT{fx, d + b * fx};
  }
  if (y1 != y2) return tagDPOINT{x1, py};
  return tagDPOINT{px, y1};
}

double PointLineFootDistance(int px, int py, int x1, int y1, int x2, int y2, int& fx, int& fy) {
  const POINT foot = PointLineFoot(px, py, x1, y1, x2, y2);
  fx = foot.x;
  fy = foot.y;
  return IntPointDistanceXY(px, py, fx, fy);
}

void PointToSegmentDistances(int px, int py, int x1, int y1, int x2, int y2, double& minDist, double& maxDist,
                             POINT& nearest, POINT& farthest) {
  const double dA = IntPointDistanceXY(px, py, x1, y1);
  const double dB = IntPointDistanceXY(px, py, x2, y2);
  if (dB <= dA) {
    maxDist = dA;
    farthest = POINT{x1, y1};
  } else {
    maxDist = dB;
    farthest = POINT{x2, y2};
  }

  if (y1 == y2) {
    if (std::min(x1, x2) <= px && px <= std::max(x1, x2)) {
      minDist = std::fabs(static_cast<double>(py) - y1);
      nearest = POINT{px, y1};
      return;
    }
  } else if (x1 == x2) {
    if (std::min(y1, y2) <= py && py <= std::max(y1, y2)) {
      minDist = std::fabs(static_cast<double>(px) - x1);
      nearest = POINT{x1, py};
      return;
    }
  } else {
    // Foot of the perpendicular, measured unrounded and handed out rounded.
    const double w = (static_cast<double>(y2) - y1) / (static_cast<double>(x2) - x1);
    const double a = -1 / w;
    const double b = y1 - x1 * w;
    const double u = ((py - px * a) - b) / (w - a);
    const double t = b + w * u;
    if (std::min(x1, x2) <= u && u <= std::max(x1, x2)) {
      minDist = DPointDistance(px, py, u, t);
      nearest = POINT{RoundToInt(u), RoundToInt(t)};
      return;
    }
  }

  if (dB >= dA) {
    minDist = dA;
    nearest = POINT{x1, y1};
  } else {
    minDist = dB;
    nearest = POINT{x2, y2};
  }
}

void PointToSegmentDistances(int px, int py, int x1, int y1, int x2, int y2, double& minDist, double& maxDist) {
  POINT nearest, farthest;
  PointToSegmentDistances(px, py, x1, y1, x2, y2, minDist, maxDist, nearest, farthest);
}

double PointSegmentDistance(int px, int py, int x1, int y1, int x2, int y2, int& nx, int& ny) {
  double minDist = 0, maxDist = 0;
  POINT nearest, farthest;
  PointToSegmentDistances(px, py, x1, y1, x2, y2, minDist, maxDist, nearest, farthest);
  nx = nearest.x;
  ny = nearest.y;
  return minDist;
}

int IsPointOnSegment(int px, int py, int x1, int y1, int x2, int y2) {
  int nx = 0, ny = 0;
  return PointSegmentDistance(px, py, x1, y1, x2, y2, nx, ny) < 0.01 ? 1 : 0;
}

void PointRectDistances(int px, int py, const RECT& rect, double& minDist, double& maxDist) {
  minDist = maxDist = IntPointDistanceXY(px, py, rect.left, rect.top);
  // Top, right, bottom, left.
  const POINT corners[5] = {{rect.left, rect.top},
                            {rect.right, rect.top},
                            {rect.right, rect.bottom},
                            {rect.left, rect.bottom},
                            {rect.left, rect.top}};
  for (int i = 0; i < 4; ++i) {
    double lo = 0, hi = 0;
    PointToSegmentDistances(px, py, corners[i].x, corners[i].y, corners[i + 1].x, corners[i + 1].y, lo, hi);
    minDist = std::min(minDist, lo);
    maxDist = std::max(maxDist, hi);
  }
}

int PointToPolylineDistances(const POINT* points, int count, int px, int py, double& minDist, double& maxDist,
                             POINT& nearest, POINT& farthest) {
  if (!points || count <= 0) return 0;
  nearest = farthest = points[0];
  minDist = maxDist = IntPointDistance(points[0], px, py);
  for (int i = 1; i < count; ++i) {
    double lo = 0, hi = 0;
    POINT n, f;
    PointToSegmentDistances(px, py, points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, lo, hi, n, f);
    if (lo < minDist) {
      minDist = lo;
      nearest = n;
    }
    if (hi > maxDist) {
      maxDist = hi;
      farthest = f;
    }
  }
  return 1;
}

int PointToPolylineDistances(const POINT* points, int count, int px, int py, double& minDist, double& maxDist) {
  POINT nearest, farthest;
  return PointToPolylineDistances(points, count, px, py, minDist, maxDist, nearest, farthest);
}

POINT& InterpolatePoint(POINT& out, int x1, int y1, int x2, int y2, double t) {
  out = POINT{RoundToInt(x1 + (static_cast<double>(x2) - x1) * t), RoundToInt(y1 + t * (static_cast<double>(y2) - y1))};
  return out;
}

POINT& PointAtDistance(POINT& out, int x1, int y1, int x2, int y2, double d) {
  if (x1 == x2 && y1 == y2) return out = POINT{x1, y1};
  return InterpolatePoint(out, x1, y1, x2, y2, d / IntPointDistanceXY(x1, y1, x2, y2));
}

void ExtendSegment(POINT& p1, POINT& p2, double a, double b) {
  if (p1.x == p2.x && p1.y == p2.y) return;
  if (p1.x != p2.x && p1.y != p2.y) {
    const double len = IntPointDistanceXY(p1.x, p1.y, p2.x, p2.y);
    POINT n1, n2;
    PointAtDistance(n1, p2.x, p2.y, p1.x, p1.y, len + a);
    PointAtDistance(n2, p1.x, p1.y, p2.x, p2.y, len + b);
    p1 = n1;
    p2 = n2;
    return;
  }
  // Along the axis the segment lies on.
  LONG& first = p1.y == p2.y ? p1.x : p1.y;
  LONG& second = p1.y == p2.y ? p2.x : p2.y;
  if (first < second) {
    first = RoundToInt(first - a);
    second = RoundToInt(second + b);
  } else {
    first = RoundToInt(first + a);
    second = RoundToInt(second - b);
  }
}

void SegmentOutlineCorners(POINT& p1, POINT& p2, int w, POINT corners[4]) {
  const int x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y;
  if (x1 == x2 && y1 == y2) {
    corners[0] = POINT{x1 - w, y1 - w};
    corners[1] = POINT{x1 + w, y1 - w};
    corners[2] = POINT{x1 + w, y1 + w};
    corners[3] = POINT{x1 - w, y1 + w};
    return;
  }
  if (x1 == x2) {
    const int e = y2 >= y1 ? w : -w;
    corners[0] = POINT{x1 - w, y1 - e};
    corners[1] = POINT{x1 + w, y1 - e};
    corners[2] = POINT{x1 + w, y2 + e};
    corners[3] = POINT{x1 - w, y2 + e};
    return;
  }
  if (y1 == y2) {
    const int e = x2 >= x1 ? w : -w;
    corners[0] = POINT{x1 - e, y1 - w};
    corners[1] = POINT{x2 + e, y1 - w};
    corners[2] = POINT{x2 + e, y1 + w};
    corners[3] = POINT{x1 - e, y1 + w};
    return;
  }
  ExtendSegment(p1, p2, w, w);
  // The move of P1 is w along the segment; turned a quarter it is the band's half-width.
  const int g = std::abs(p1.y - y1);
  const int h = std::abs(p1.x - x1);
  const int ox = y2 > y1 ? g : -g;
  const int oy = x2 > x1 ? -h : h;
  corners[0] = POINT{p1.x + ox, p1.y + oy};
  corners[1] = POINT{p2.x + ox, p2.y + oy};
  corners[2] = POINT{p2.x - ox, p2.y - oy};
  corners[3] = POINT{p1.x - ox, p1.y - oy};
}

}  // namespace plintor
