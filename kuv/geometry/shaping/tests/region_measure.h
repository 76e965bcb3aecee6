// Areas for checking the shaping operations, measured without them: outlines flattened finely, and regions
// combined from polygons by integrating over horizontal slabs, cut at every vertex height and every height where
// two edges cross, so that inside each slab the covered width is linear in y and its middle width is exact.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"

namespace kuv::test {

struct Vec {
  double x, y;
};
using Polygon = std::vector<Vec>;

// The points of a closed outline with its curves sampled: `perCurve` chords per Bezier piece.
inline Polygon FlattenOutline(const std::vector<tagsu_dPOINT>& points, int perCurve = 128) {
  Polygon polygon;
  const std::size_t n = points.size();
  for (std::size_t i = 0; i < n; ++i) {
    const tagsu_dPOINT& p = points[i];
    if (p.kind == kPointBezierControl) continue;
    if (p.kind != kPointBezier && p.kind != kPointBezierInRun) {
      polygon.push_back({p.x, p.y});
      continue;
    }
    const tagsu_dPOINT& c1 = points[(i + 1) % n];
    const tagsu_dPOINT& c2 = points[(i + 2) % n];
    const tagsu_dPOINT& e = points[(i + 3) % n];
    for (int k = 0; k < perCurve; ++k) {
      const double t = double(k) / perCurve, u = 1 - t;
      polygon.push_back({u * u * u * p.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * e.x,
                         u * u * u * p.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * e.y});
    }
  }
  return polygon;
}

inline double SignedArea(const Polygon& polygon) {
  double twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec& p = polygon[i];
    const Vec& q = polygon[(i + 1) % polygon.size()];
    twice += p.x * q.y - q.x * p.y;
  }
  return twice / 2;
}

// The area of the points for which `inside` holds, given for each set of polygons whether the point lies inside
// an odd number of them.
inline double CombinedArea(const std::vector<std::vector<Polygon>>& sets,
                           const std::function<bool(const std::vector<bool>&)>& inside) {
  struct Edge {
    Vec a, b;
    std::size_t set;
  };
  std::vector<Edge> edges;
  std::vector<double> heights;
  for (std::size_t s = 0; s < sets.size(); ++s) {
    for (const Polygon& polygon : sets[s]) {
      for (std::size_t i = 0; i < polygon.size(); ++i) {
        edges.push_back({polygon[i], polygon[(i + 1) % polygon.size()], s});
        heights.push_back(polygon[i].y);
      }
    }
  }
  for (std::size_t i = 0; i < edges.size(); ++i) {
    for (std::size_t j = i + 1; j < edges.size(); ++j) {
      const Vec &p = edges[i].a, &q = edges[i].b, &r = edges[j].a, &s = edges[j].b;
      const double d = (q.x - p.x) * (s.y - r.y) - (q.y - p.y) * (s.x - r.x);
      if (d == 0) continue;
      const double t = ((r.x - p.x) * (s.y - r.y) - (r.y - p.y) * (s.x - r.x)) / d;
      const double u = ((r.x - p.x) * (q.y - p.y) - (r.y - p.y) * (q.x - p.x)) / d;
      if (t > 0 && t < 1 && u > 0 && u < 1) heights.push_back(p.y + (q.y - p.y) * t);
    }
  }
  std::sort(heights.begin(), heights.end());
  heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
  double area = 0;
  std::vector<std::pair<double, std::size_t>> xs;
  std::vector<bool> parity(sets.size());
  for (std::size_t h = 0; h + 1 < heights.size(); ++h) {
    const double y = (heights[h] + heights[h + 1]) / 2;
    xs.clear();
    for (const Edge& e : edges) {
      if ((e.a.y > y) == (e.b.y > y)) continue;
      xs.push_back({e.a.x + (y - e.a.y) * (e.b.x - e.a.x) / (e.b.y - e.a.y), e.set});
    }
    std::sort(xs.begin(), xs.end());
    std::fill(parity.begin(), parity.end(), false);
    double width = 0;
    for (std::size_t k = 0; k + 1 < xs.size(); ++k) {
      parity[xs[k].second] = !parity[xs[k].second];
      if (inside(parity)) width += xs[k + 1].first - xs[k].first;
    }
    area += width * (heights[h + 1] - heights[h]);
  }
  return area;
}

// The area inside an odd number of the polygons.
inline double EvenOddArea(const std::vector<Polygon>& polygons) {
  return CombinedArea({polygons}, [](const std::vector<bool>& in) { return bool(in[0]); });
}

}  // namespace kuv::test
