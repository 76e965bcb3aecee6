// The contour set an underlay layer is laid in: the region's groups rebuilt into a new point list, the outer
// contours inset and the holes outset by the underlay's distance, so that the layer keeps clear of the edges.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"

namespace kuv {
struct tagGroupParamBlock;
}

namespace kuv::regionfill {

// Appends to `points` and `groups`, in the region's group order: each outer contour inset and each hole outset by
// trunc(inset) (the side tested, as the gathering does), each direction line copied, or with `turnDirection` set
// replaced by its first point and its last point turned about the first by `degrees`; other groups copied. Each new
// group keeps its flags word; one whose offset came out empty is left out.
void CopyRegionContours(const DesignPointList& outline, const tagGroupParamBlock& region, DesignPointList& points,
                        GroupIndexList& groups, BYTE turnDirection, double inset, double degrees);
// The same without turning the direction lines.
void CopyRegionContoursInset(const DesignPointList& outline, const tagGroupParamBlock& region, DesignPointList& points,
                             GroupIndexList& groups, double inset);

}  // namespace kuv::regionfill
