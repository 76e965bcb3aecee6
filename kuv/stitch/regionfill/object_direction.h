// The direction line of a region object turned for another layer: the grid fill's second layer runs across the
// first, and the underlay's tatami layer runs at its own angle to the fill. Angles are in radians; a turn by a
// moves a point's direction angle by -a, as RotatePointAboutCentre does.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/stitch/regionfill/calc_list.h"

namespace kuv {
struct tagGroupParamBlock;
struct tagStitchParamBlock;
}  // namespace kuv

namespace kuv::regionfill {

// Appends the points (coordinates and both bytes) of every direction-line group of the region, in group order.
void CopyDirectionPoints(const DesignPointList& outline, const tagGroupParamBlock& region, su_CalcList& points);

// Appends the list's first point and its second turned about the first, both with their bytes. Nothing when the
// list holds fewer than two points.
void TurnDirectionLine(const su_CalcList& points, su_CalcList& out, double angle);

// Turns the second point of the region's first direction-line group about its first; nothing without such a group
// of two points.
void TurnObjectDirection(DesignPointList& outline, const tagGroupParamBlock& region, double angle);
// The same, and the tatami record of `block` takes the tip type, the row spacing and the stitch length.
void TurnObjectDirectionSetParams(DesignPointList& outline, const tagGroupParamBlock& region, double angle,
                                  tagStitchParamBlock& block, BYTE tipType, double rowSpacing, double stitchLength);

}  // namespace kuv::regionfill
