#include "kuv/geometry/curves/cube_bezier.h"

#include <cmath>
#include <cstddef>

namespace kuv {

namespace {

constexpr int kMaxHalvings = 16;

dBPoint Mid(const dBPoint& a, const dBPoint& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2, 0}; }

}  // namespace

double DistanceToChord(const dBPoint& a, const dBPoint& b, const dBPoint& p) {
  const double length = std::sqrt((a.y - b.y) * (a.y - b.y) + (a.x - b.x) * (a.x - b.x));
  if (length == 0) return -1.0;
  return std::fabs((a.x - p.x) * (b.y - p.y) - (b.x - p.x) * (a.y - p.y)) * 0.5 * 2 / length;
}

CubeBezier::CubeBezier(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x3, std::int32_t y3,
                       double tolerance)
    : points_{{double(x0), double(y0), 0}, {double(x1), double(y1), 0}, {double(x2), double(y2), 0},
              {double(x3), double(y3), 0}},
      tolerance_(tolerance) {}

bool CubeBezier::IsSegmentFlat(const dBPoint& p0, const dBPoint& p1, const dBPoint& p2, const dBPoint& p3) const {
  return DistanceToChord(p0, p3, p1) <= tolerance_ && DistanceToChord(p0, p3, p2) <= tolerance_;
}

void CubeBezier::Refine(const dBPoint& p0, const dBPoint& p1, const dBPoint& p2, const dBPoint& p3, int depth,
                        std::vector<dBPoint>& out) const {
  const dBPoint h = Mid(p1, p2), l1 = Mid(p0, p1), r2 = Mid(p2, p3);
  const dBPoint l2 = Mid(l1, h), r1 = Mid(h, r2), m = Mid(l2, r1);
  const auto half = [&](const dBPoint& a, const dBPoint& b, const dBPoint& c, const dBPoint& d) {
    if (depth >= kMaxHalvings || IsSegmentFlat(a, b, c, d)) {
      out.push_back(b);
      out.push_back(c);
      out.push_back(d);
    } else {
      Refine(a, b, c, d, depth + 1, out);
    }
  };
  half(p0, l1, l2, m);
  half(m, r1, r2, p3);
}

int CubeBezier::Flatten() {
  const size_t n = points_.size();
  // Halving ends only for a positive tolerance: anything else is refused like a malformed chain.
  if (n < 4 || (n - 1) % 3 != 0 || !(tolerance_ > 0)) return 0;
  std::vector<dBPoint> result{points_.front()};
  std::vector<dBPoint> refined;
  for (size_t i = 0; i + 3 < n; i += 3) {
    const dBPoint &p0 = points_[i], &p1 = points_[i + 1], &p2 = points_[i + 2], &p3 = points_[i + 3];
    if (IsSegmentFlat(p0, p1, p2, p3)) {
      result.insert(result.end(), {p1, p2, p3});
      continue;
    }
    // A piece is always halved once; halving points that fall on the piece's ends are dropped.
    refined.clear();
    Refine(p0, p1, p2, p3, 1, refined);
    refined.pop_back();  // the end is appended below
    for (const dBPoint& p : refined)
      if (!(p == p0) && !(p == p3)) result.push_back(p);
    result.push_back(p3);
  }
  points_ = std::move(result);
  return (points_.size() - 1) % 3 == 0 ? 1 : 0;
}

}  // namespace kuv
