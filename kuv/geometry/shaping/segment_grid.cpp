#include "kuv/geometry/shaping/segment_grid.h"

#include <cmath>
#include <limits>

namespace kuv {

namespace {

// About one cell per segment, but never a grid so wide that its empty cells cost more than the segments.
constexpr double kMaxCellsPerSide = 2048;

}  // namespace

SegmentGrid::SegmentGrid(std::vector<Segment> segments, double slack)
    : segments_(std::move(segments)), slack_(slack), seen_(segments_.size(), 0) {
  double minX = std::numeric_limits<double>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
  for (const Segment& s : segments_) {
    for (const tagxypoint& p : {s.a, s.b}) {
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
  }
  if (segments_.empty() || !std::isfinite(maxX - minX) || !std::isfinite(maxY - minY)) {
    minX = minY = 0;
    maxX = maxY = 1;
  }
  minX_ = minX - slack_;
  minY_ = minY - slack_;
  const double width = maxX - minX + 2 * slack_, height = maxY - minY + 2 * slack_;
  const double count = std::max<double>(1, double(segments_.size()));
  double side = std::sqrt(width * height / count);
  if (!(side > 0)) side = std::max(width, height) / count;
  if (!(side > 0)) side = 1;
  columns_ = std::size_t(std::clamp(std::ceil(width / side), 1.0, kMaxCellsPerSide));
  rows_ = std::size_t(std::clamp(std::ceil(height / side), 1.0, kMaxCellsPerSide));
  cellWidth_ = width > 0 ? width / double(columns_) : 1;
  cellHeight_ = height > 0 ? height / double(rows_) : 1;

  // Counting pass, then filling pass.
  start_.assign(columns_ * rows_ + 1, 0);
  for (const Segment& s : segments_) ForEachCell(s.a, s.b, [&](std::size_t cell) { ++start_[cell + 1]; });
  for (std::size_t c = 0; c + 1 < start_.size(); ++c) start_[c + 1] += start_[c];
  entries_.resize(start_.back());
  std::vector<std::uint32_t> fill(start_.begin(), start_.end() - 1);
  for (std::size_t i = 0; i < segments_.size(); ++i) {
    ForEachCell(segments_[i].a, segments_[i].b, [&](std::size_t cell) { entries_[fill[cell]++] = std::uint32_t(i); });
  }
}

std::size_t SegmentGrid::ColumnOf(double x) const {
  const double c = std::floor((x - minX_) / cellWidth_);
  return std::size_t(std::clamp(std::isfinite(c) ? c : 0.0, 0.0, double(columns_ - 1)));
}

std::size_t SegmentGrid::RowOf(double y) const {
  const double r = std::floor((y - minY_) / cellHeight_);
  return std::size_t(std::clamp(std::isfinite(r) ? r : 0.0, 0.0, double(rows_ - 1)));
}

bool SegmentGrid::IsInside(const tagxypoint& p, int owner) {
  if (p.y < minY_ || p.y > minY_ + cellHeight_ * double(rows_)) return false;
  ++stamp_;
  bool inside = false;
  const std::size_t row = RowOf(p.y);
  for (std::size_t c = ColumnOf(p.x - slack_); c < columns_; ++c) {
    const std::size_t cell = row * columns_ + c;
    for (std::uint32_t k = start_[cell]; k < start_[cell + 1]; ++k) {
      const std::uint32_t i = entries_[k];
      const Segment& s = segments_[i];
      if (s.owner != owner || seen_[i] == stamp_) continue;
      seen_[i] = stamp_;
      if ((s.a.y > p.y) == (s.b.y > p.y)) continue;
      const double x = s.a.x + (p.y - s.a.y) * (s.b.x - s.a.x) / (s.b.y - s.a.y);
      if (x > p.x) inside = !inside;
    }
  }
  return inside;
}

}  // namespace kuv
