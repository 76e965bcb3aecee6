#include "plintor/base/bounds.h"

#include <algorithm>
#include <vector>

#include "plintor/base/angles.h"
#include "plintor/base/arcs.h"
#include "plintor/base/curve_segments.h"
#include "plintor/base/matrix.h"
#include "plintor/base/numeric.h"
#include "plintor/base/rect_tests.h"
#include "plintor/base/units.h"
#include "plintor/base/view_xform.h"

namespace plintor {

namespace {

constexpr double kGoldenLow = 0.382;
constexpr double kGoldenHigh = 0.618;
constexpr double kGoldenStopWidth = 0.1;

void Normalize(RECT& r) {
  if (r.left > r.right) std::swap(r.left, r.right);
  if (r.top > r.bottom) std::swap(r.top, r.bottom);
}

RECT PointRect(int x, int y) { return RECT{x, y, x, y}; }

void MapCorners(RECT& r, const tagVIEW_XFORM* xform, int mode) {
  if (xform) {
    const POINT tl = mode ? MapPointToDevice(r.left, r.top, *xform) : ScalePointToDevice(r.left, r.top, *xform);
    const POINT br = mode ? MapPointToDevice(r.right, r.bottom, *xform) : ScalePointToDevice(r.right, r.bottom, *xform);
    r = RECT{tl.x, tl.y, br.x, br.y};
  }
  Normalize(r);
}

// The range of one coordinate of a quadratic piece.
void QuadRange(long long p0, long long p1, long long p2, LONG& lo, LONG& hi) {
  lo = static_cast<LONG>(std::min(p0, p2));
  hi = static_cast<LONG>(std::max(p0, p2));
  const long long c = p0 + p2 - 2 * p1;
  if (c == 0) return;
  const double t = static_cast<double>(p0 - p1) / static_cast<double>(c);
  if (!(t >= 0 && t <= 1)) return;
  // The vertex; long double keeps the products exact for every int coordinate.
  const long double d = 2.0L * static_cast<long double>(p1 - p0);
  const long double e = (4.0L * c * p0 - d * d) / (4.0L * c);
  if (c <= 0)
    hi = TruncToInt(static_cast<double>(e));
  else
    lo = TruncToInt(static_cast<double>(e));
}

// Least and greatest of A t^3 + B t^2 + C t + D on [0, 1] by golden-section search, truncated.
void CubicRange(double A, double B, double C, double D, int& min, int& max) {
  const auto f = [&](double t) { return ((A * t + B) * t + C) * t + D; };
  const auto search = [&](bool forMax) {
    double lo = 0, hi = 1;
    while (hi - lo > kGoldenStopWidth) {
      const double xa = lo + kGoldenLow * (hi - lo);
      const double xb = lo + kGoldenHigh * (hi - lo);
      const double fa = f(xa), fb = f(xb);
      if (forMax ? fb < fa : fb > fa)
        hi = xb;
      else
        lo = xa;
    }
    return TruncToInt(f((lo + hi) / 2));
  };
  min = search(false);
  max = search(true);
}

void CubicAxisRange(long long p0, long long p1, long long p2, long long p3, LONG& lo, LONG& hi) {
  int mn = 0, mx = 0;
  CubicRange(static_cast<double>(-p0 + 3 * p1 - 3 * p2 + p3), static_cast<double>(3 * p0 - 6 * p1 + 3 * p2),
             static_cast<double>(3 * (p1 - p0)), static_cast<double>(p0), mn, mx);
  lo = static_cast<LONG>(std::min({static_cast<long long>(mn), p0, p3}));
  hi = static_cast<LONG>(std::max({static_cast<long long>(mx), p0, p3}));
}

// Quadrants about the centre (1 holds the +x axis, 2 screen up, 3 -x, 4 screen down) and the circle extreme at
// the axis that starts each of them going round with growing angle.
enum Side { kRight, kTop, kLeft, kBottom };
Side EnteredGrowing(int quadrant) {
  switch (quadrant) {
    case 2: return kTop;
    case 3: return kLeft;
    case 4: return kBottom;
    default: return kRight;
  }
}

}  // namespace

void GetLineBoundsRect(int x1, int y1, int x2, int y2, RECT& out) {
  out = RECT{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

RECT GetLineBoundsRect(int x1, int y1, int x2, int y2) {
  RECT r;
  GetLineBoundsRect(x1, y1, x2, y2, r);
  return r;
}

int GetArcBoundsRect(int x1, int y1, int x2, int y2, int x3, int y3, RECT& out) {
  GetLineBoundsRect(x1, y1, x3, y3, out);
  const double pts[6] = {double(x1), double(y1), double(x2), double(y2), double(x3), double(y3)};
  double centre[2] = {0, 0};
  double r = 0;
  if (!CircleFrom3Points(pts, centre, r)) return 0;
  const double cx = centre[0], cy = centre[1];
  const double a1 = VectorAngleInModeD(x1 - cx, y1 - cy, 1);
  const double a2 = VectorAngleInModeD(x2 - cx, y2 - cy, 1);
  const double a3 = VectorAngleInModeD(x3 - cx, y3 - cy, 1);
  const int dir = IsAngleInArc(a1, a2, a3);
  if (dir == -1) return 0;

  const LONG extreme[4] = {RoundToInt(cx + r), RoundToInt(cy - r), RoundToInt(cx - r), RoundToInt(cy + r)};
  const int q1 = VectorQuadrantD(x1 - cx, -(y1 - cy));
  const int q3 = VectorQuadrantD(x3 - cx, -(y3 - cy));
  const auto extend = [&](Side side) {
    switch (side) {
      case kRight: out.right = extreme[kRight]; break;
      case kTop: out.top = extreme[kTop]; break;
      case kLeft: out.left = extreme[kLeft]; break;
      case kBottom: out.bottom = extreme[kBottom]; break;
    }
  };
  if (q1 == q3) {
    const bool staysInQuadrant = dir == DIR_DECREASING ? a3 <= a1 : a3 >= a1;
    if (!staysInQuadrant) out = RECT{extreme[kLeft], extreme[kTop], extreme[kRight], extreme[kBottom]};
    return 1;
  }
  // Every axis the arc crosses on its way from P1's quadrant to P3's.
  const auto next = [](int q) { return q % 4 + 1; };
  const auto previous = [](int q) { return (q + 2) % 4 + 1; };
  for (int q = q1; q != q3;) {
    if (dir == DIR_INCREASING) {
      q = next(q);
      extend(EnteredGrowing(q));
    } else {
      extend(EnteredGrowing(q));
      q = previous(q);
    }
  }
  return 1;
}

int GetArcBoundsRect(const POINT* pts, RECT& out) {
  return GetArcBoundsRect(pts[0].x, pts[0].y, pts[1].x, pts[1].y, pts[2].x, pts[2].y, out);
}

void GetQuadBoundsRect(int x0, int y0, int x1, int y1, int x2, int y2, RECT& out) {
  QuadRange(x0, x1, x2, out.left, out.right);
  QuadRange(y0, y1, y2, out.top, out.bottom);
}

void GetQuadBoundsRect(const POINT* pts, RECT& out) {
  GetQuadBoundsRect(pts[0].x, pts[0].y, pts[1].x, pts[1].y, pts[2].x, pts[2].y, out);
}

void GetCubicBoundsRect(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, RECT& out) {
  CubicAxisRange(x0, x1, x2, x3, out.left, out.right);
  CubicAxisRange(y0, y1, y2, y3, out.top, out.bottom);
}

void GetCubicBoundsRect(const POINT* pts, RECT& out) {
  GetCubicBoundsRect(pts[0].x, pts[0].y, pts[1].x, pts[1].y, pts[2].x, pts[2].y, pts[3].x, pts[3].y, out);
}

void FindCubicRange(int A, int B, int C, int D, int& min, int& max) { CubicRange(A, B, C, D, min, max); }

RECT GetQuadrilateralBounds(const POINT* pts) {
  RECT r = PointRect(pts[0].x, pts[0].y);
  for (int i = 1; i < 4; ++i) ExtendRectByPoint(r, pts[i].x, pts[i].y);
  return r;
}

void ExtendRectByPoint(RECT& r, int x, int y) {
  if (x < r.left) r.left = x;
  if (x > r.right) r.right = x;
  if (y < r.top) r.top = y;
  if (y > r.bottom) r.bottom = y;
}

void TransformRectBounds(RECT& r, const tagMATRIX3& m) {
  POINT corners[4] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
  for (POINT& p : corners) TransformPointByMatrix(p, m);
  r = GetQuadrilateralBounds(corners);
}

void GetCurveListBounds(const CList<CCurvePoint, CCurvePoint>& list, const tagVIEW_XFORM* xform, int mode,
                        RECT& out) {
  if (list.IsEmpty()) {
    out = RECT{0, 0, 0, 0};
    return;
  }
  const CCurvePoint& head = list.GetHead();
  RECT r = PointRect(head.x, head.y);
  std::vector<const CCurvePoint*> seg;
  POSITION start = list.GetHeadPosition();
  for (;;) {
    POSITION end = nullptr;
    int count = 0;
    const signed char kind = ClassifyCurveListSegment(list, start, end, count);
    if (kind < 0) break;
    seg.clear();
    for (POSITION pos = start; pos && static_cast<int>(seg.size()) < count;) seg.push_back(&list.GetNext(pos));
    const auto pt = [&](int i) { return POINT{seg[i]->x, seg[i]->y}; };
    const auto merge = [&](const RECT& s) { UnionBoundsRect(r, s); };

    // The first node not covered by a piece; every node from there on counts as a plain node.
    int rest = 1;
    if (kind == NODE_ARC && count >= 3) {
      const POINT arc[3] = {pt(0), pt(1), pt(2)};
      RECT s;
      GetArcBoundsRect(arc, s);
      merge(s);
      rest = 3;
    } else if (kind == NODE_QUADRATIC && count >= 3) {
      POINT p0 = pt(0);
      int i = 1;
      for (; i < count - 1 && seg[i]->byType == NODE_QUADRATIC; ++i) {
        const POINT control = pt(i);
        const bool last = seg[i + 1]->byType != NODE_QUADRATIC;
        const POINT to = last ? pt(i + 1) : POINT{(control.x + seg[i + 1]->x) / 2, (control.y + seg[i + 1]->y) / 2};
        const POINT piece[3] = {p0, control, to};
        RECT s;
        GetQuadBoundsRect(piece, s);
        merge(s);
        p0 = to;
        if (last) {
          i += 2;
          break;
        }
      }
      rest = i;
    } else if (kind == NODE_CUBIC && count >= 4) {
      const POINT cubic[4] = {pt(0), pt(1), pt(2), pt(3)};
      RECT s;
      GetCubicBoundsRect(cubic, s);
      merge(s);
      rest = 4;
    }
    for (int i = rest; i < count; ++i) ExtendRectByPoint(r, seg[i]->x, seg[i]->y);
    start = end;
  }
  MapCorners(r, xform, mode);
  out = r;
}

void GetPointArrayBounds(const POINT* pts, int count, const tagVIEW_XFORM* xform, int mode, RECT& out) {
  if (!pts || count <= 0) {
    out = RECT{0, 0, 0, 0};
    return;
  }
  RECT r = PointRect(pts[0].x, pts[0].y);
  for (int i = 1; i < count; ++i) ExtendRectByPoint(r, pts[i].x, pts[i].y);
  MapCorners(r, xform, mode);
  out = r;
}

}  // namespace plintor
