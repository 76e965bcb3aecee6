#include "kuv/stitch/columnengine/corner_fans.h"

#include <cmath>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/stitch/columnengine/column_points.h"
#include "kuv/stitch/columnengine/rail_searches.h"
#include "kuv/stitch/columnengine/run_limits.h"

namespace kuv::columnengine {

namespace {

constexpr double kHalfPi = 1.5707963267948966;
// How far the cross lines reach past the corner's width.
constexpr double kCrossLineMargin = 5.0;

}  // namespace

void BuildCornerFan(const tagsu_dPOINT& a, const DesignPointList& facingRail, POSITION facingSectionStart,
                    const tagsu_dPOINT& b, double spacing, DesignPointList& fan1, DesignPointList& fan2) {
  if (!IsUsableLength(spacing)) return;
  const CornerPieces pieces = FindCornerPieces(facingRail, facingSectionStart);
  const double d = PointDistance(a, b);
  const double n = std::floor(d / spacing + 0.5);
  if (!(n >= 1 && n <= kMaxRunStitches)) return;
  const double e = d / n;
  const double t = GetVectorAngleAcos(b.x, b.y, a.x, a.y);
  const double reach = d + kCrossLineMargin;
  for (double i = 0; i <= n; ++i) {
    const tagsu_dPOINT station = PointInDirection(b, t, i * e);
    const tagsu_dPOINT lineStart = PointInDirection(station, t + kHalfPi, reach);
    const tagsu_dPOINT lineEnd = PointInDirection(station, t + kHalfPi, -reach);
    POSITION node = nullptr;
    tagsu_dPOINT before, after;
    if (FindRailCrossingUpToCut(facingRail, pieces.incomingEnd, pieces.incomingStart, false, true, lineStart, lineEnd,
                                node, before) &&
        FindRailCrossingUpToCut(facingRail, pieces.outgoingStart, pieces.outgoingEnd, true, true, lineStart, lineEnd,
                                node, after)) {
      fan1.AddTail(before);
      fan2.AddTail(after);
    }
  }
}

}  // namespace kuv::columnengine
