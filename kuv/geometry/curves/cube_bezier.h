// Cubic Bezier chains flattened by halving until every piece's inner points lie near its chord; the refined control
// polygon itself is the polyline.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/list.h"
#include "platform/base/types.h"
#include "platform/io/wire.h"

namespace kuv {

struct dBPoint {
  double x = 0;
  double y = 0;
  std::int32_t flag = 0;
  bool operator==(const dBPoint&) const = default;
};

// Archives as the count, then 24 bytes per point: x, y, the flag and four bytes without meaning.
using dBPointList = CList<dBPoint, dBPoint>;

// Distance of P from the line through A and B; -1 when A and B coincide.
double DistanceToChord(const dBPoint& a, const dBPoint& b, const dBPoint& p);

class CubeBezier {
 public:
  CubeBezier(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x3, std::int32_t y3, double tolerance);

  // 1 with the points replaced by the refined polygon; 0 when the chain is not 3k + 1 points or the tolerance is
  // not positive (left as it was).
  int Flatten();
  bool IsSegmentFlat(const dBPoint& p0, const dBPoint& p1, const dBPoint& p2, const dBPoint& p3) const;

  const std::vector<dBPoint>& Points() const { return points_; }

 private:
  // Appends the refined inner points and end of one piece; after 16 halvings a piece counts as flat, far below any
  // tolerance the callers pass, so that a tiny tolerance cannot run away.
  void Refine(const dBPoint& p0, const dBPoint& p1, const dBPoint& p2, const dBPoint& p3, int depth,
              std::vector<dBPoint>& out) const;

  std::vector<dBPoint> points_;
  double tolerance_;
};

}  // namespace kuv

template <>
struct plat::WireTraits<kuv::dBPoint>
    : plat::wire::Layout<kuv::dBPoint, 24, plat::wire::Field<&kuv::dBPoint::x, 0>, plat::wire::Field<&kuv::dBPoint::y, 8>,
                         plat::wire::Field<&kuv::dBPoint::flag, 16>, plat::wire::Pad<20, 4>> {};
