// Rails of a column found in imported stitches. Each edge (the stitch ends on one side, in stitch order) is fitted
// with line points and cubic Bezier pieces; the two rails are then made to agree at the stitch ends where either
// has a control point, and curve pieces too short for the column's spacing, or straight, become lines.
#pragma once

#include <span>
#include <vector>

#include "kuv/geometry/points/design_point.h"

namespace kuv {

// An edge whose first step is longer than this keeps its first point as a separate line point.
inline constexpr double kRailFirstStepLimit = 20.0;
// How far an edge point may lie off the circle of its run and still count as on it.
inline constexpr double kRailCircleTolerance = 2.0;

// 0 when (x, y) lies on the circle through the three points within the tolerance (its distance from the centre
// differs from the radius by at most the tolerance), 1 when it does not, 2 when the three points define no circle
// (their perpendicular bisectors do not meet in one point: points in a line, or repeated points).
int IsPointNearCircle(std::span<const tagsu_dPOINT, 3> points, double tolerance, double x, double y);

// Appends to `rail` the control points (mark 0; kinds 0, 1, 2, 3) fitted to the edge: runs of points that lie on
// a circle become two Bezier pieces of the arc through the run's start, middle and end, other points line points.
// `nodes` receives the edge's list positions in order.
void FitRailCurves(const DesignPointList& edge, std::vector<POSITION>& nodes, DesignPointList& rail);

// Walks the two edges stitch by stitch. Where one end of a stitch is the next control point of its rail and the
// other end is not, the other rail receives a point where the stitch line crosses the piece that leads to its next
// control point. Nothing happens when a rail is empty or the edges differ in length.
void PairRailPoints(const DesignPointList& edgeA, const DesignPointList& edgeB, DesignPointList& railA,
                    DesignPointList& railB);

// Inserts into the piece that starts at `position` (a control point there stands for the piece's first point two
// points back) the point where the stitch line from `opposite` through `edgePoint` crosses it: a line point on a
// line piece; a curve piece is split there (kinds 3, 3, 2, 3, 3). Where the crossing cannot be placed the edge
// point itself goes in as a line point. Other kinds, a null position or a piece without its end insert nothing.
void InsertRailPointAtStitch(DesignPointList& rail, POSITION position, const tagsu_dPOINT& edgePoint,
                             const tagsu_dPOINT& opposite);

// Turns into a straight line (the first point kind 0, its control points removed) every curve piece whose ends lie
// at most 20 x spacing apart or whose control points both lie within 1e-6 of its chord's line.
void FlattenShortRailCurves(DesignPointList& rail, double spacing);

}  // namespace kuv
