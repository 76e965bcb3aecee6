// The paths that the column workers take from an object's input: a control-point path made flat, and the point
// runs of the two rail groups of a two-rail column.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "platform/base/types.h"

namespace kuv {

// Empties `out` and writes the path as a flat polyline: straight pieces, Bezier groups flattened within the
// tolerance, arcs and ellipses expanded, a vertex shared by two pieces written once and repeated line points
// dropped. With `closed` set the last piece runs back to the head.
void PathToFlatPolyline(DesignPointList& out, const DesignPointList& path, BYTE closed, double tolerance);

// The first two groups of the list whose kind is not a connection (kind 2), in list order, go to firstGroup and
// secondGroup, and the points of each group, from its first to its last position in `outline`, are appended to
// firstDerived and secondDerived. Answers 0 and writes nothing when there are fewer than two such groups, else 1.
// The outline is only read.
int DeriveRailCurves(const GroupIndexList& groups, const DesignPointList& outline, tagGROUP_INFO& firstGroup,
                     tagGROUP_INFO& secondGroup, DesignPointList& firstDerived, DesignPointList& secondDerived);

}  // namespace kuv
