// The edges of two polygons binned in a uniform grid, so that the edges which may meet a segment, and the edges
// a ray from a point can cross, are found among a few cells instead of among all edges.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "kuv/geometry/points/planar_primitives.h"

namespace kuv {

class SegmentGrid {
 public:
  struct Segment {
    tagxypoint a;
    tagxypoint b;
    int owner = 0;  // the polygon the edge belongs to
  };

  // Each segment goes into every cell that its stretch, widened by `slack`, passes through.
  SegmentGrid(std::vector<Segment> segments, double slack);

  const Segment& operator[](std::size_t i) const { return segments_[i]; }
  std::size_t Size() const { return segments_.size(); }

  // Calls visit(i) once for every segment that shares a cell with the segment a-b widened by the slack.
  template <class Visit>
  void ForEachNear(const tagxypoint& a, const tagxypoint& b, Visit&& visit) {
    ++stamp_;
    ForEachCell(a, b, [&](std::size_t cell) {
      for (std::uint32_t k = start_[cell]; k < start_[cell + 1]; ++k) {
        const std::uint32_t i = entries_[k];
        if (seen_[i] == stamp_) continue;
        seen_[i] = stamp_;
        visit(std::size_t(i));
      }
    });
  }

  // Even-odd test of p against the polygon of the owner: the number of its edges that a ray from p towards +x
  // crosses, counting an edge when p's y lies in its half-open y range.
  bool IsInside(const tagxypoint& p, int owner);

 private:
  template <class Cell>
  void ForEachCell(const tagxypoint& a, const tagxypoint& b, Cell&& cell) const;
  std::size_t ColumnOf(double x) const;
  std::size_t RowOf(double y) const;

  std::vector<Segment> segments_;
  double slack_ = 0;
  double minX_ = 0, minY_ = 0, cellWidth_ = 1, cellHeight_ = 1;
  std::size_t columns_ = 1, rows_ = 1;
  std::vector<std::uint32_t> start_;    // per cell, into entries_ (one more at the end)
  std::vector<std::uint32_t> entries_;  // segment indexes
  std::vector<std::uint32_t> seen_;     // per segment: the query that last met it
  std::uint32_t stamp_ = 0;
};

template <class Cell>
void SegmentGrid::ForEachCell(const tagxypoint& a, const tagxypoint& b, Cell&& cell) const {
  const double y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
  const std::size_t r0 = RowOf(y0 - slack_), r1 = RowOf(y1 + slack_);
  const double dy = b.y - a.y;
  for (std::size_t r = r0; r <= r1; ++r) {
    // The part of the segment within the row's band gives the columns.
    double x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
    if (dy != 0 && r0 != r1) {
      const double bandLow = std::clamp(minY_ + cellHeight_ * double(r), y0, y1);
      const double bandHigh = std::clamp(minY_ + cellHeight_ * double(r + 1), y0, y1);
      const double xl = a.x + (b.x - a.x) * ((bandLow - a.y) / dy);
      const double xh = a.x + (b.x - a.x) * ((bandHigh - a.y) / dy);
      x0 = std::min(xl, xh);
      x1 = std::max(xl, xh);
    }
    const std::size_t c0 = ColumnOf(x0 - slack_), c1 = ColumnOf(x1 + slack_);
    for (std::size_t c = c0; c <= c1; ++c) cell(r * columns_ + c);
  }
}

}  // namespace kuv
