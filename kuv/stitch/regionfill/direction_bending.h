// The tatami fill bent along the region's direction lines: each straight stretch of the finished fill between two
// row-end markers takes the shape of the direction path, scaled to the stretch's length.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv {
struct tagEffectParamBlock;
struct tagGroupParamBlock;
struct tagStitchParamBlock;
}  // namespace kuv

namespace kuv::regionfill {

// The plain tatami fill into the output, then bent along the path of all direction-line groups.
void FillTatamiAlongPath(DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& effects,
                         const tagStitchParamBlock& block, StitchPointList& output);

// Appends the direction-line group's points to the path, curve pieces flattened to within 0.1.
void FlattenDirectionLine(const DesignPointList& outline, const tagGROUP_INFO& group, DesignPointList& path);
// The point at the arc length along the polyline; `out` keeps its value when the length lies beyond the end.
void PointAtPathLength(const DesignPointList& path, double length, tagsu_dPOINT& out);

// Pairs the needle points of type 6 in order. Where a pair runs along the path's chord (a row), every point from
// the first of the pair through the second moves to the pair's first point plus the path's shape at the same share
// of its length, scaled by the pair's distance over the path's chord; a pair running against the chord takes the
// path from its end, so a straight path leaves every point where it is. Other pairs (from one row's end to the next
// row's start, or along travel), pairs of coincident points and a path whose ends coincide move nothing.
void BendStitchesAlongPath(const DesignPointList& path, StitchPointList& stitches);

}  // namespace kuv::regionfill
