// The pieces of a control-point path (straight segment, cubic Bezier, arc through three points) evaluated at a
// parameter and split, and the nearest point of a cubic Bezier found by halving. The parameter t runs from 0 at a
// piece's start to 1 at its end: the curve parameter of a Bezier, the fraction of the swept angle of an arc, the
// fraction of a segment's length.
#pragma once

#include <span>

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"

namespace kuv {

// Halvings after which the Bezier searches take a piece as flat, so that huge, degenerate or non-finite input
// cannot recurse without end.
inline constexpr int kMaxBezierHalvings = 40;

// 0 inside the box or on its border; otherwise the distance to the nearest edge or corner.
double PointToBoxDistance(const tagsu_dPOINT& point, const tagsu_dBOX& box);

// The angle from origin->a to origin->b, positive when the turn goes the way direction angles grow (from +x towards
// +y); 0 for parallel vectors, whether they point the same way or opposite ways.
double SignedAngleBetweenVectors(const tagsu_dPOINT& origin, const tagsu_dPOINT& a, const tagsu_dPOINT& b);
// Whether SignedAngleBetweenVectors(origin, a, b1) * SignedAngleBetweenVectors(origin, a, b2) < 0, without the
// arc cosines: the answer is always the same.
bool TurnOppositeWays(const tagsu_dPOINT& origin, const tagsu_dPOINT& a, const tagsu_dPOINT& b1,
                      const tagsu_dPOINT& b2);

// The curve point at t (de Casteljau). Only x and y of out are written.
void BezierPointAt(double t, tagsu_dPOINT& out, std::span<const tagsu_dPOINT, 4> piece);

// The point at the fraction t of the arc's sweep from start through middle to end; points in a line give
// start + (end - start) t. Only x and y of out are written.
void ArcPointAt(std::span<const tagsu_dPOINT, 3> piece, double t, tagsu_dPOINT& out);

// The point at t of the piece that starts at `position` in the path range from ends.first to ends.last; the piece
// that ends past the range's last point ends on its first. Straight kinds (0, 12, 16), Beziers (1, 2) and arcs
// (4) are evaluated; any other kind, or a piece whose inner points run past the range, leaves out unchanged. Only x
// and y of out are written.
void PathPiecePointAt(const DesignPointList& path, const tagGROUP_INFO& ends, tagsu_dPOINT& out, POSITION position,
                      double t);

// Searches the Bezier piece for the point nearest to `point` by halving it; a top-level call passes depth 1, the
// distance it wants to beat as best and receives the parameter of the nearest point found. True when the search
// found a distance no larger than best; best and parameter are then updated.
bool NearestPointOnBezier(std::span<const tagsu_dPOINT, 4> piece, const tagsu_dPOINT& point, int depth, double& best,
                          double& parameter);

// Appends the two halves of the piece split at 0.5 as seven points: the start as it is, five new points of mark 0
// and kinds 3, 3, 2, 3, 3, and the end as it is.
void SplitBezierAtMiddle(std::span<const tagsu_dPOINT, 4> piece, DesignPointList& out);
// The same seven points into an array.
void SplitBezierAtMiddle(std::span<const tagsu_dPOINT, 4> piece, std::span<tagsu_dPOINT, 7> out);

// The two part arcs of the arc split at t: start, middle of the first part (kind 5), split point (kind 4), middle
// of the second part (kind 5), end; start and end keep their bytes, the new points have mark 0. Points in a line
// split the chord.
void SplitArcAt(std::span<const tagsu_dPOINT, 3> piece, double t, std::span<tagsu_dPOINT, 5> out);

// Replaces the list's content by the five points of the arc split at 0.5, the last given kind 0.
void SplitArcAtMiddleToList(DesignPointList& list, std::span<const tagsu_dPOINT, 3> piece);

}  // namespace kuv
