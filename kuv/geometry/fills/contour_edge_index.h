// The edges of a contour (vertex i - 1 to vertex i) binned by their y range, so that a scan line looks only at the
// edges near it instead of at every edge of the contour.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "kuv/geometry/points/design_point.h"

namespace kuv {

class ContourEdgeIndex {
 public:
  // Edge boxes are widened by this much, so that crossings reported on the hundredth grid are never missed.
  static constexpr double kSlack = 0.05;

  // The contour's points must outlive the index. About one bucket per `bucketHeight`, never many more than edges.
  ContourEdgeIndex(std::span<const tagsu_dPOINT* const> contour, double bucketHeight);

  // Calls visit(i), in increasing i, for every edge i - 1 -> i whose y range may meet that of segment p-q.
  template <class Visit>
  void ForEachNear(const tagsu_dPOINT& p, const tagsu_dPOINT& q, Visit&& visit) {
    for (const std::uint32_t i : Near(p, q)) visit(std::size_t(i));
  }

 private:
  const std::vector<std::uint32_t>& Near(const tagsu_dPOINT& p, const tagsu_dPOINT& q);
  std::size_t BucketOf(double y) const;
  std::pair<std::size_t, std::size_t> BucketsOf(double y0, double y1) const;

  double m_minY = 0;
  double m_height = 1;
  std::vector<std::uint32_t> m_start;  // per bucket, into m_edges (one extra at the end)
  std::vector<std::uint32_t> m_edges;
  std::vector<std::uint32_t> m_seen;  // per edge: the query that last found it
  std::uint32_t m_stamp = 0;
  std::vector<std::uint32_t> m_found;
};

}  // namespace kuv
