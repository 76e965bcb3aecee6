#include "kuv/cad/polyline_loops.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "kuv/cad/line_distance.h"
#include "kuv/cad/polyline_cleanup.h"
#include "kuv/cad/polyline_measure.h"
#include "kuv/cad/segment_intersection.h"

namespace kuv {

namespace {

double Cross(CPoint a1, CPoint a2, CPoint b1, CPoint b2) {
  return (double(a2.x) - a1.x) * (double(b2.y) - b1.y) - (double(a2.y) - a1.y) * (double(b2.x) - b1.x);
}

// X lies on the segment: at one of its ends or at a parameter in [0, 1].
bool OnSegment(CPoint x, CPoint a, CPoint b) {
  if (x == a || x == b) return true;
  const double t = ParamAlongSegmentInt(x, a, b);
  return t >= 0 && t <= 1;
}

// A crossing that passes the test below lies within one unit (rounding) of both segments' boxes, so segments whose
// boxes lie more than two units apart are passed over without computing it.
constexpr long long kBoxSlack = 2;

// Whether the ranges [a, b] and [c, d] (ends in any order) lie within kBoxSlack of each other.
bool RangesNear(LONG a, LONG b, LONG c, LONG d) {
  return std::min<long long>(a, b) <= std::max<long long>(c, d) + kBoxSlack &&
         std::min<long long>(c, d) <= std::max<long long>(a, b) + kBoxSlack;
}

bool BoxesNear(CPoint a1, CPoint a2, CPoint b1, CPoint b2) {
  return RangesNear(a1.x, a2.x, b1.x, b2.x) && RangesNear(a1.y, a2.y, b1.y, b2.y);
}

struct Crossing {
  INT_PTR i;  // segment P_i -> P_(i+1)
  INT_PTR h;  // segment P_(h-1) -> P_h
  CPoint at;
};

std::optional<Crossing> FirstCrossing(const std::vector<CPoint>& p) {
  const INT_PTR n = INT_PTR(p.size());
  for (INT_PTR i = 0; i + 3 < n; ++i) {
    const CPoint a1 = p[i], a2 = p[i + 1];
    if (a1 == a2) continue;
    for (INT_PTR h = n - 1; h >= i + 3; --h) {
      const CPoint b1 = p[h - 1], b2 = p[h];
      if (b1 == b2 || !BoxesNear(a1, a2, b1, b2) || std::fabs(Cross(a1, a2, b1, b2)) < 1) continue;
      const CPoint x = IntersectLinesThroughPointsInt(a2, b2, a1, b1);
      if (i == 0 && h == n - 1 && x == p[0] && x == p[n - 1]) continue;  // the closing vertex of an outline
      if (OnSegment(x, a1, a2) && OnSegment(x, b1, b2)) return Crossing{i, h, x};
    }
  }
  return std::nullopt;
}

}  // namespace

void RemovePolylineLoops(IntPointList& polyline, int closed) {
  for (;;) {
    RemoveDuplicatePoints(polyline);
    if (polyline.GetCount() <= 3) return;
    const std::vector<CPoint> p(polyline.begin(), polyline.end());
    const std::optional<Crossing> crossing = FirstCrossing(p);
    if (!crossing) return;
    const auto [i, h, x] = *crossing;

    IntPointList rest;
    for (INT_PTR k = 0; k <= i; ++k) rest.AddTail(p[k]);
    rest.AddTail(x);
    for (INT_PTR k = h; k < INT_PTR(p.size()); ++k) rest.AddTail(p[k]);
    if (closed) {
      IntPointList loop;
      loop.AddTail(x);
      for (INT_PTR k = i + 1; k <= h - 1; ++k) loop.AddTail(p[k]);
      loop.AddTail(x);
      if (std::fabs(PolygonSignedArea(rest)) < std::fabs(PolygonSignedArea(loop))) {
        polyline = std::move(loop);
        continue;
      }
    }
    polyline = std::move(rest);
  }
}

}  // namespace kuv
