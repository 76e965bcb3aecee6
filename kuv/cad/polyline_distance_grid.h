// Distances from many points to one integer polyline without testing every segment for every point: the segments
// are binned in a uniform grid by their boxes. Answers equal those of testing every segment (the minimum of the
// same per-segment distances), so it may stand in wherever every segment would be tested.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "kuv/cad/int_point_list.h"
#include "kuv/cad/line_distance.h"
#include "kuv/cad/point_math.h"
#include "platform/base/geometry.h"

namespace kuv {

// The square of the distance of P from segment AB as the polyline distances measure it: to the rounded foot of the
// perpendicular when that foot falls on the segment, else to the nearer end. The foot falls on the segment when
// its parameter along the longer axis (ParamAlongSegmentInt) lies in [0, 1]; on integer points that is the foot's
// coordinate on that axis lying between the ends', which needs no division.
inline double SquaredDistanceToPolylineSegment(CPoint p, CPoint a, CPoint b) {
  if (a == b) return cadmath::DistanceSquared(p, a);
  const CPoint foot = ProjectPointOnLineInt(p, a, b);
  const bool alongY = std::fabs(double(b.x) - a.x) < std::fabs(double(b.y) - a.y);
  const int at = alongY ? foot.y : foot.x, from = alongY ? a.y : a.x, to = alongY ? b.y : b.x;
  if (std::min(from, to) <= at && at <= std::max(from, to)) return cadmath::DistanceSquared(p, foot);
  return std::min(cadmath::DistanceSquared(p, a), cadmath::DistanceSquared(p, b));
}

// That distance itself (the square root is monotonic, so it is the smaller of the distances to the ends).
inline double DistanceToPolylineSegment(CPoint p, CPoint a, CPoint b) {
  return std::sqrt(SquaredDistanceToPolylineSegment(p, a, b));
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
