// Branched paths (geometry kind 10): a main path with side branches, each branch sewn out and back.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv {
struct tagGroupParamBlock;
struct tagStitchParamBlock;
}  // namespace kuv

namespace kuv::columnengine {

// A branch's link to the branch it hangs from: that branch's entry in the group list and the junction point on
// it, both positions (no parent for the main path).
using tagBranchLink = tagGroupPair;

// Appends the stitches of the branched path given by the geometry's groups over `points`: one route from the point
// nearest the object's start point to the one nearest its end point through every branch, side branches sewn out
// and back, the stretches towards the end repeated by the running stitch's passes (3, 5, 7, 9).
void GenerateStitchesKind10(tagGroupParamBlock& geometry, StitchPointList& stitches, const DesignPointList& points,
                            const tagStitchParamBlock& parameters);

// Copies the points and the branch groups: every working group gets a new link to the working parent and junction
// (the junction copy marked 1), and a closed branch ends on a copy of its first point (kind 0). Groups whose ends
// are not points of the list are left out. Clear `workGroups` with ClearGroupIndexList.
void CopyBranchGroups(const DesignPointList& points, const tagGroupParamBlock& geometry, DesignPointList& workPoints,
                      GroupIndexList& workGroups);

// Replaces the control points of every branch by its running-stitch positions, piece by piece; the pieces' end
// points (junctions among them) keep their list nodes.
void RestepBranchGroups(DesignPointList& workPoints, const GroupIndexList& workGroups,
                        const tagStitchParamBlock& parameters);

// The working point nearest to (x, y) (the first of equally near ones) into `found`; appends copies of its branch's
// group and of its ancestors' up to the main path to `routeGroups`.
void FindNearestBranchPoint(const DesignPointList& workPoints, const GroupIndexList& workGroups, POSITION& found,
                            GroupIndexList& routeGroups, double x, double y);

}  // namespace kuv::columnengine
