// The control points of a single-path column's outline turned into the vertex-marked path its rails are offset
// from. Every outline point that the path passes through is a vertex (role byte 1); curves stay chains of small
// cubic Bezier groups (kinds 1, 3, 3, 2) or become point runs, whose inner points have role 0.
#pragma once

#include "kuv/geometry/points/design_point.h"

namespace kuv::columnengine {

// The tolerance at which the outline's Bezier groups are subdivided (0.4 mm).
inline constexpr double kOutlineGroupTolerance = 4.0;

// Appends the path of the outline (closed when `closed` is set): lines as vertices, Bezier groups and three-point
// arcs as small Bezier groups, ellipses, spline runs and four-point curves as point runs. Groups that run past the
// last point of a closed outline continue from the first. Where the path loops round a vertex and crosses its own
// incoming piece, the loop is cut off and the vertex moves to the crossing; repeated line points are dropped, and a
// closed path does not repeat its first point at its end.
void ExpandOutlineToPath(const DesignPointList& outline, DesignPointList& path, BYTE closed);

// Appends the groups (P0..P3, then P3..P6, ...; a rest of fewer than four points is left) to `out`, halving each
// group until it is small. A group that starts where `out` ends is joined on; otherwise its start is put out first
// with kind 1. Each small group (IsBezierPieceShort: both handles and the chord within the tolerance) adds its two
// control points with kind 3 and its end with kind 2.
void FlattenBezierGroups(const DesignPointList& groups, DesignPointList& out, double tolerance);

}  // namespace kuv::columnengine
