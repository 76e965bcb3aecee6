#include "kuv/geometry/fills/contour_edge_index.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kuv {

ContourEdgeIndex::ContourEdgeIndex(std::span<const tagsu_dPOINT* const> contour, double bucketHeight) {
  const std::size_t edges = contour.size() > 1 ? contour.size() - 1 : 0;
  if (edges == 0) return;
  double minY = std::numeric_limits<double>::infinity(), maxY = -minY;
  for (const tagsu_dPOINT* p : contour) {
    minY = std::min(minY, p->y);
    maxY = std::max(maxY, p->y);
  }
  m_minY = minY - kSlack;
  const double span = maxY - minY + 2 * kSlack;
  const double wanted = std::ceil(span / bucketHeight) + 1;
  const double buckets = std::clamp(std::isfinite(wanted) ? wanted : 1.0, 1.0, 2.0 * double(edges) + 1);
  m_height = span / buckets;
  if (!(m_height > 0)) m_height = 1;
  m_start.assign(std::size_t(buckets) + 1, 0);

  const auto range = [&](std::size_t i) {
    return BucketsOf(std::min(contour[i - 1]->y, contour[i]->y), std::max(contour[i - 1]->y, contour[i]->y));
  };
  for (std::size_t i = 1; i <= edges; ++i) {
    const auto [b0, b1] = range(i);
    for (std::size_t b = b0; b <= b1; ++b) ++m_start[b + 1];
  }
  for (std::size_t b = 0; b + 1 < m_start.size(); ++b) m_start[b + 1] += m_start[b];
  m_edges.resize(m_start.back());
  std::vector<std::uint32_t> fill(m_start.begin(), m_start.end() - 1);
  for (std::size_t i = 1; i <= edges; ++i) {
    const auto [b0, b1] = range(i);
    for (std::size_t b = b0; b <= b1; ++b) m_edges[fill[b]++] = std::uint32_t(i);
  }
  m_seen.assign(edges + 1, 0);
}

const std::vector<std::uint32_t>& ContourEdgeIndex::Near(const tagsu_dPOINT& p, const tagsu_dPOINT& q) {
  m_found.clear();
  if (m_start.empty()) return m_found;
  const double y0 = std::min(p.y, q.y), y1 = std::max(p.y, q.y);
  const double top = m_minY + m_height * double(m_start.size() - 1);
  if (y1 + kSlack < m_minY || y0 - kSlack > top) return m_found;
  const auto [b0, b1] = BucketsOf(y0, y1);
  ++m_stamp;
  for (std::size_t b = b0; b <= b1; ++b) {
    for (std::uint32_t k = m_start[b]; k < m_start[b + 1]; ++k) {
      const std::uint32_t edge = m_edges[k];
      if (m_seen[edge] == m_stamp) continue;
      m_seen[edge] = m_stamp;
      m_found.push_back(edge);
    }
  }
  // One bucket lists its edges in order already.
  if (b1 > b0) std::sort(m_found.begin(), m_found.end());
  return m_found;
}

std::size_t ContourEdgeIndex::BucketOf(double y) const {
  const double b = std::floor((y - m_minY) / m_height);
  const double last = double(m_start.size() - 2);
  return std::size_t(std::clamp(std::isfinite(b) ? b : 0.0, 0.0, last));
}

std::pair<std::size_t, std::size_t> ContourEdgeIndex::BucketsOf(double y0, double y1) const {
  return {BucketOf(y0 - kSlack), BucketOf(y1 + kSlack)};
}

}  // namespace kuv
