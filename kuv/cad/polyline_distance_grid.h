// Distances from many points to one integer polyline without testing every segment for every point: the segments
// are binned in a uniform grid by their boxes. Answers equal those of testing every segment (the minimum of the
// same per-segment distances), so it may stand in wherever every segment would be tested.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "kuv/cad/int_point_list.h"
#include "kuv/cad/line_distance.h"
#include "kuv/cad/point_math.h"
#include "platform/base/geometry.h"

namespace kuv {

// The distance of P from segment AB as the polyline distances measure it: to the rounded foot of the perpendicular
// when that foot falls on the segment, else to the nearer end.
inline double DistanceToPolylineSegment(CPoint p, CPoint a, CPoint b) {
  if (a == b) return cadmath::Distance(p, a);
  const CPoint foot = ProjectPointOnLineInt(p, a, b);
  const double t = ParamAlongSegmentInt(foot, a, b);
  if (t >= 0.0 && t <= 1.0) return cadmath::Distance(p, foot);
  return std::min(cadmath::Distance(p, a), cadmath::Distance(p, b));
}

class PolylineDistanceGrid {
 public:
  explicit PolylineDistanceGrid(const IntPointList& polyline);
  explicit PolylineDistanceGrid(std::vector<CPoint> polyline);

  // The smallest distance from P to the polyline (to its point when it has one; the largest double when empty).
  double Distance(CPoint p) const;
  // Whether that distance is at most `tolerance`.
  bool IsWithin(CPoint p, double tolerance) const;

 private:
  struct Box {
    double left, top, right, bottom;
  };
  void Build();
  // Calls visit(segment index) once for every segment that could lie within Chebyshev distance `reach` of P, until
  // visit answers true; answers whether it did.
  template <class Visit>
  bool VisitNear(CPoint p, double reach, Visit&& visit) const;
  // Chebyshev distance of P from a box (0 inside).
  static double BoxDistance(CPoint p, const Box& box);
  // Whether the query square around P with half side `reach` covers the whole grid.
  bool CoversAll(CPoint p, double reach) const;

  std::vector<CPoint> m_points;
  std::vector<Box> m_boxes;                    // one per segment
  double m_left = 0, m_top = 0, m_cell = 1;    // grid origin and cell size
  long long m_columns = 0, m_rows = 0;
  std::vector<std::uint32_t> m_cellStart;      // per cell, into m_cellSegments (one extra at the end)
  std::vector<std::uint32_t> m_cellSegments;
  std::vector<std::uint32_t> m_wide;           // segments spanning too many cells, tested for every query
  mutable std::vector<std::uint32_t> m_seen;   // per segment: the query that last visited it
  mutable std::uint32_t m_query = 0;
};

}  // namespace kuv
