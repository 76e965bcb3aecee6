#include "kuv/geometry/columns/rail_curve_flattening.h"

#include <cstddef>
#include <utility>

#include "kuv/formats/arc_points.h"
#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/geometry/columns/rail_pairing.h"

namespace kuv {
namespace {

using railgeom::DesignPointVector;

// The arc from the last point of `polyline` through `middle` to `end`. The arc is worked out on a grid of tenths, so
// its ends are put back on the exact points the neighbouring pieces share.
void AppendArc(DesignPointVector& polyline, const tagsu_dPOINT& middle, const tagsu_dPOINT& end) {
  DesignPointList arc;
  FlattenQuadraticBezier(polyline.back(), middle, end, arc, tagsu_dPOINT{});
  POSITION pos = arc.GetHeadPosition();
  if (pos != nullptr) arc.GetNext(pos);  // the start is already there
  while (pos != nullptr) {
    const tagsu_dPOINT& p = arc.GetNext(pos);
    if (pos != nullptr) polyline.push_back(p);  // the end is replaced by the exact one below
  }
  tagsu_dPOINT last = tagsu_dPOINT{};
  last.x = end.x;
  last.y = end.y;
  polyline.push_back(last);
}

}  // namespace

void FlattenCurvePiece(railgeom::tagPathPiece& piece, double flatness) {
  const DesignPointVector& points = piece.points;
  if (points.size() < 3) return;  // nothing but a straight step
  const std::size_t groups = (points.size() - 1) / 3;
  const std::size_t prefix = groups * 3 + 1;
  DesignPointVector polyline;
  if (groups > 0) {
    DesignPointList chain;
    DesignPointList flat;
    for (std::size_t i = 0; i < prefix; ++i) chain.AddTail(points[i]);
    FlattenBezierPath(chain, flatness, flat);
    railgeom::AppendListToPointVector(flat, polyline);
  } else {
    polyline.push_back(points.front());
  }
  const std::size_t left = points.size() - prefix;
  if (left == 1) polyline.push_back(points.back());
  if (left == 2) AppendArc(polyline, points[prefix], points[prefix + 1]);
  piece.points = std::move(polyline);
}

}  // namespace kuv
