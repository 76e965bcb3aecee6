// The largest distance from the vertices of one polyline to another (MaxDeviationFromPolyline), for a target that
// changes a little at a time, as a spline fitted again after a change near one of its keys.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/base/geometry.h"

namespace kuv {

class PolylineDeviation {
 public:
  explicit PolylineDeviation(std::span<const CPoint> vertices) : m_vertices(vertices.begin(), vertices.end()) {}

  // The largest distance of a vertex from `target`, exactly as MaxDeviationFromPolyline measures it. What was found
  // for the previous target is used again: its answer when the target is the same, and the nearest segment of
  // each vertex where that segment is still part of the target.
  double To(std::span<const CPoint> target);

 private:
  std::vector<CPoint> m_vertices;
  std::vector<CPoint> m_target;   // the previous target, when m_known
  std::vector<double> m_bound;    // per vertex: its distance from segment m_near of m_target, at least its distance
  std::vector<std::size_t> m_near;
  double m_deviation = 0;
  bool m_known = false;
};

}  // namespace kuv
