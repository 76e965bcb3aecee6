// The small run routines of the inlay passes: a stitch list sewn as a ring from a chosen node, travel points between
// two places, the nearest needle point of a stretch, a closed design path as running stitches, and design points
// turned into needle points. The motif fill uses the plain conversion too.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv::regionfill {

// The sub-kind of the inlay's travel points.
inline constexpr int kInlayTravelSubKind = 1;

// Appends copies of the source from `start` to its last point, then from its head up to and including `start`:
// the start point stands at both ends. Without a start node, the whole source once from its head.
void AppendStitchRing(StitchPointList& destination, const StitchPointList& source, POSITION start);

// Divides the straight line from `from` to `to` at about `step` (the owner's count: floor(d / step + 0.6667), at
// least 1) and appends the inner division points as travel points; neither end is appended. A line shorter than
// 4/3 of the step, of no length, or a step that is not positive and finite adds nothing.
void AppendTravelPoints(const tagsu_dPOINT& from, const tagsu_dPOINT& to, StitchPointList& out, double step);
void AppendTravelPoints(const tagSTITCH_PT& from, const tagSTITCH_PT& to, StitchPointList& out, double step);

// The needle point of the stretch first..last (to the list's end when last is never met) nearest to (x, y); the
// first met wins ties. Null for an empty list, a null end or first equal to last.
POSITION FindNearestStitch(const StitchPointList& list, POSITION first, POSITION last, double x, double y);

// Running stitches at about `step` along the path first..last, closed back to `first`: straight pieces, spline
// runs, Bezier groups and three-point curves, each divided on its own and appended without repeating a joint
// already in the output. Nothing for an empty path, a null end, first equal to last or a step that is not
// positive and finite. Answers the output's last position.
POSITION PathToRunningStitches(const DesignPointList& path, POSITION first, POSITION last, double step,
                               StitchPointList& out);

// Appends the points as plain needle points, the first only when the output is empty. Answers the output's last
// position.
POSITION AppendPointsAsStitches(const DesignPointList& points, StitchPointList& out);
// Appends one parallel copy of the path at the distance on side 0 or side 1 (the sides of its direction of travel),
// point for point. A closed path's last point repeating its first is left out of the copy.
void AppendOffsetCopy(const DesignPointList& path, BYTE closed, int side, double distance, DesignPointList& out);

// Appends every point as a plain needle point.
void AppendAllPointsAsStitches(const DesignPointList& points, StitchPointList& out);
// Appends every point but the first and the last as a travel point.
void AppendInteriorTravelPoints(const DesignPointList& points, StitchPointList& out);

}  // namespace kuv::regionfill
