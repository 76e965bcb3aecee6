#include "kuv/geometry/offsets/grid_segment_index.h"

#include <algorithm>
#include <limits>

namespace kuv {

GridSegmentIndex::GridSegmentIndex(const CCurvePoint* points, INT count) : m_points(points), m_count(count) {
  while (m_leaves < m_count) m_leaves *= 2;
  m_nodes.assign(std::size_t(2 * m_leaves), EmptyBox());
}

GridSegmentIndex::Box GridSegmentIndex::EmptyBox() {
  constexpr long long kHigh = std::numeric_limits<long long>::max(), kLow = std::numeric_limits<long long>::min();
  return {kHigh, kHigh, kLow, kLow};
}

GridSegmentIndex::Box GridSegmentIndex::SegmentBox(const CCurvePoint& a, const CCurvePoint& b, long long widen) {
  return {std::min<long long>(a.x, b.x) - widen, std::min<long long>(a.y, b.y) - widen,
          std::max<long long>(a.x, b.x) + widen, std::max<long long>(a.y, b.y) + widen};
}

void GridSegmentIndex::Invalidate(INT index) { m_readUpTo = std::min(m_readUpTo, std::max<INT>(index - 1, 0)); }

void GridSegmentIndex::ReadThrough(INT segment) {
  for (INT k = m_readUpTo + 1; k <= segment; ++k) {
    std::size_t node = std::size_t(m_leaves + k);
    m_nodes[node] = SegmentBox(m_points[k - 1], m_points[k], 0);
    for (node /= 2; node >= 1; node /= 2) {
      const Box& left = m_nodes[2 * node];
      const Box& right = m_nodes[2 * node + 1];
      m_nodes[node] = {std::min(left.minX, right.minX), std::min(left.minY, right.minY),
                       std::max(left.maxX, right.maxX), std::max(left.maxY, right.maxY)};
    }
  }
  m_readUpTo = std::max(m_readUpTo, segment);
}

}  // namespace kuv
