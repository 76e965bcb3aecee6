// Moving a point onto the ray from an anchor through it, at a given distance from the anchor.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "platform/base/geometry.h"

namespace kuv {

// B becomes the point at distance d from A on the ray from A through B. Points within 0.01 of one y (or x) move
// along the axis, B snapping to A's y (x); coincident points put B at (A.x + d, A.y). Only x and y change; the
// distance arrives in single precision.
void PlacePointAtDistance(const tagxypoint& anchor, tagxypoint& point, float distance);
void PlaceDPointAtDistance(const tagsu_dPOINT& anchor, tagsu_dPOINT& point, float distance);

// The same on integer points, with exact axis tests; the result is rounded half away from zero.
void PlaceIntPointAtDistance(CPoint& point, const CPoint& anchor, int distance);
// The point at distance d from `start` in the direction of `target`, unrounded; coincident points give
// (start.x + d, start.y). (The design-point form of this name, on doubles, is in design_distances.h.)
void PointTowardsAtDistance(int distance, const CPoint& target, const CPoint& start, double& outX, double& outY);

}  // namespace kuv
