#include "kuv/cad/polyline_distance_grid.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "kuv/cad/cad_constants.h"
#include "kuv/cad/line_distance.h"
#include "kuv/cad/point_math.h"

namespace kuv {

namespace {

// A segment whose box spans more cells than this is tested for every query instead of being binned.
constexpr long long kMostCellsPerSegment = 64;

// How far a segment's distance can fall below the distance of P from the segment's box: the rounded foot lies
// within one unit of the box on each axis, so by at most the diagonal of one unit (rounded up).
constexpr double kFootSlack = 1.5;

}  // namespace

PolylineDistanceGrid::PolylineDistanceGrid(const IntPointList& polyline) {
  m_points.reserve(std::size_t(polyline.GetCount()));
  for (const CPoint& point : polyline) m_points.push_back(point);
  Build();
}

PolylineDistanceGrid::PolylineDistanceGrid(std::vector<CPoint> polyline) : m_points(std::move(polyline)) { Build(); }

void PolylineDistanceGrid::Build() {
  if (m_points.size() < 2) return;
  const std::size_t segments = m_points.size() - 1;
  m_boxes.reserve(segments);
  double right = m_points[0].x, bottom = m_points[0].y;
  m_left = right;
  m_top = bottom;
  for (std::size_t i = 0; i < segments; ++i) {
    const CPoint a = m_points[i], b = m_points[i + 1];
    const Box box{double(std::min(a.x, b.x)), double(std::min(a.y, b.y)), double(std::max(a.x, b.x)),
                  double(std::max(a.y, b.y))};
    m_boxes.push_back(box);
    m_left = std::min(m_left, box.left);
    m_top = std::min(m_top, box.top);
    right = std::max(right, box.right);
    bottom = std::max(bottom, box.bottom);
  }
  // Cells about as long as a segment, so that a query near the polyline meets few segments; at most about four
  // cells per segment, whatever the shape of the extent.
  const double width = std::max(right - m_left, 1.0), height = std::max(bottom - m_top, 1.0);
  const double count = double(segments);
  double totalLength = 0.0;
  for (std::size_t i = 0; i < segments; ++i) totalLength += cadmath::Distance(m_points[i], m_points[i + 1]);
  m_cell = std::max({totalLength / count, std::sqrt(width * height / (4.0 * count)), std::max(width, height) / count,
                     1.0});
  m_columns = (long long)(width / m_cell) + 1;
  m_rows = (long long)(height / m_cell) + 1;

  const auto cellRange = [&](const Box& box, long long& c0, long long& c1, long long& r0, long long& r1) {
    c0 = (long long)((box.left - m_left) / m_cell);
    c1 = (long long)((box.right - m_left) / m_cell);
    r0 = (long long)((box.top - m_top) / m_cell);
    r1 = (long long)((box.bottom - m_top) / m_cell);
  };
  // Count per cell, then place (a compact bucket layout).
  std::vector<std::uint32_t> counts(std::size_t(m_columns * m_rows) + 1, 0);
  for (std::size_t i = 0; i < segments; ++i) {
    long long c0, c1, r0, r1;
    cellRange(m_boxes[i], c0, c1, r0, r1);
    if ((c1 - c0 + 1) * (r1 - r0 + 1) > kMostCellsPerSegment) {
      m_wide.push_back(std::uint32_t(i));
      continue;
    }
    for (long long r = r0; r <= r1; ++r) {
      for (long long c = c0; c <= c1; ++c) ++counts[std::size_t(r * m_columns + c)];
    }
  }
  m_cellStart.assign(counts.size(), 0);
  std::uint32_t total = 0;
  for (std::size_t cell = 0; cell < counts.size(); ++cell) {
    m_cellStart[cell] = total;
    total += counts[cell];
  }
  m_cellSegments.resize(total);
  std::vector<std::uint32_t> fill(m_cellStart);
  for (std::size_t i = 0; i < segments; ++i) {
    long long c0, c1, r0, r1;
    cellRange(m_boxes[i], c0, c1, r0, r1);
    if ((c1 - c0 + 1) * (r1 - r0 + 1) > kMostCellsPerSegment) continue;
    for (long long r = r0; r <= r1; ++r) {
      for (long long c = c0; c <= c1; ++c) m_cellSegments[fill[std::size_t(r * m_columns + c)]++] = std::uint32_t(i);
    }
  }
  m_seen.assign(segments, 0);
}

double PolylineDistanceGrid::BoxDistance(CPoint p, const Box& box) {
  return std::max({box.left - p.x, p.x - box.right, box.top - p.y, p.y - box.bottom, 0.0});
}

bool PolylineDistanceGrid::CoversAll(CPoint p, double reach) const {
  return p.x - reach <= m_left && p.y - reach <= m_top && p.x + reach >= m_left + double(m_columns) * m_cell &&
         p.y + reach >= m_top + double(m_rows) * m_cell;
}

template <class Visit>
bool PolylineDistanceGrid::VisitNear(CPoint p, double reach, Visit&& visit) const {
  if (++m_query == 0) {  // the stamps wrapped: start them again
    std::fill(m_seen.begin(), m_seen.end(), 0);
    m_query = 1;
  }
  const auto near = [&](std::uint32_t segment) {
    const Box& box = m_boxes[segment];
    return p.x >= box.left - reach && p.x <= box.right + reach && p.y >= box.top - reach && p.y <= box.bottom + reach;
  };
  for (std::uint32_t segment : m_wide) {
    if (near(segment) && visit(segment)) return true;
  }
  const auto clampTo = [](double v, long long limit) {
    return v < 0 ? 0LL : (v > double(limit - 1) ? limit - 1 : (long long)v);
  };
  const double cx0 = (p.x - reach - m_left) / m_cell, cx1 = (p.x + reach - m_left) / m_cell;
  const double cy0 = (p.y - reach - m_top) / m_cell, cy1 = (p.y + reach - m_top) / m_cell;
  if (cx1 < 0 || cy1 < 0 || cx0 > double(m_columns - 1) + 1 || cy0 > double(m_rows - 1) + 1) return false;
  const long long c0 = clampTo(cx0, m_columns), c1 = clampTo(cx1, m_columns);
  const long long r0 = clampTo(cy0, m_rows), r1 = clampTo(cy1, m_rows);
  for (long long r = r0; r <= r1; ++r) {
    for (long long c = c0; c <= c1; ++c) {
      const std::size_t cell = std::size_t(r * m_columns + c);
      for (std::uint32_t at = m_cellStart[cell]; at < m_cellStart[cell + 1]; ++at) {
        const std::uint32_t segment = m_cellSegments[at];
        if (m_seen[segment] == m_query) continue;
        m_seen[segment] = m_query;
        if (near(segment) && visit(segment)) return true;
      }
    }
  }
  return false;
}

double PolylineDistanceGrid::Distance(CPoint p) const {
  if (m_points.empty()) return kCadNoDistance;
  if (m_points.size() == 1) return cadmath::Distance(p, m_points[0]);
  // Widen the search until the best distance found is certainly smaller than any segment outside it.
  const double outside = std::max({m_left - p.x, p.x - (m_left + double(m_columns) * m_cell), m_top - p.y,
                                   p.y - (m_top + double(m_rows) * m_cell), 0.0});
  double reach = outside + m_cell;
  double best = kCadNoDistance;
  for (;;) {
    VisitNear(p, reach, [&](std::uint32_t segment) {
      // A segment cannot come nearer than its box less the foot's rounding: skip those that cannot win.
      if (BoxDistance(p, m_boxes[segment]) - 1.0 > best) return false;
      best = std::min(best, DistanceToPolylineSegment(p, m_points[segment], m_points[segment + 1]));
      return false;
    });
    if (best <= reach - kFootSlack || CoversAll(p, reach)) return best;
    reach *= 2.0;
  }
}

bool PolylineDistanceGrid::IsWithin(CPoint p, double tolerance) const {
  if (m_points.size() < 2) return Distance(p) <= tolerance;
  if (!(tolerance >= 0.0)) return false;  // no distance is negative
  return VisitNear(p, tolerance + kFootSlack, [&](std::uint32_t segment) {
    if (BoxDistance(p, m_boxes[segment]) - 1.0 > tolerance) return false;
    return DistanceToPolylineSegment(p, m_points[segment], m_points[segment + 1]) <= tolerance;
  });
}

}  // namespace kuv
