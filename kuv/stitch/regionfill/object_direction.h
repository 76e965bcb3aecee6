// The direction line of a region object turned for another layer: the grid fill's second layer runs across the
// first, and the underlay's tatami layer runs at its own angle to the fill. Angles are in radians; a turn by a
// moves a point's direction angle by -a, as RotatePointAboutCentre does.
#pragma once

#include <cmath>

#include "kuv/geometry/points/design_point.h"
#include "kuv/stitch/regionfill/calc_list.h"

namespace kuv {
struct tagGroupParamBlock;
struct tagStitchParamBlock;
}  // namespace kuv

namespace kuv::regionfill {

// The point turned about the centre by the angle: (cx + cos a dx + sin a dy, cy - sin a dx + cos a dy), the turn of
// RotatePointAboutCentre written so that a turn by 0 leaves the point exactly where it is.
template <class P, class C>
void TurnPointAbout(P& point, const C& centre, double angle) {
  const double dx = point.x - centre.x;
  const double dy = point.y - centre.y;
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  point.x = centre.x + c * dx + s * dy;
  point.y = centre.y - s * dx + c * dy;
}

// Appends the points (coordinates and both bytes) of every direction-line group of the region, in group order.
void CopyDirectionPoints(const DesignPointList& outline, const tagGroupParamBlock& region, su_CalcList& points);

// Appends the list's first point and its second turned about the first, both with their bytes. Nothing when the
// list holds fewer than two points.
void TurnDirectionLine(const su_CalcList& points, su_CalcList& out, double angle);

// The second point of the region's first direction-line group, the one a turn moves; null without such a group of
// two points.
POSITION ObjectDirectionEnd(const DesignPointList& outline, const tagGroupParamBlock& region);
// Turns that point about the group's first; nothing without it.
void TurnObjectDirection(DesignPointList& outline, const tagGroupParamBlock& region, double angle);
// The same, and the tatami record of `block` takes the tip type, the row spacing and the stitch length.
void TurnObjectDirectionSetParams(DesignPointList& outline, const tagGroupParamBlock& region, double angle,
                                  tagStitchParamBlock& block, BYTE tipType, double rowSpacing, double stitchLength);

}  // namespace kuv::regionfill
