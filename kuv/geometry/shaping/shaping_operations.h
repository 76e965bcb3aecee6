// The shaping commands on two outlines: union, intersection, exclusion and trim.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"

namespace kuv {

// Each takes the path holding both outlines and its groups (the first group is A, the second B; further groups are
// not looked at, fewer than two do nothing). Arcs and ellipses of the path are first rewritten in place as Bezier
// points. A result empties `resultPath` and appends the outlines and one group per outline; when A lies wholly
// inside B (or on its edge) there is no result and both result lists stay as they were.

// A and B together. Two open paths are joined end to start instead, the joint point kept once when the ends lie
// closer than 1.0; the joined path takes A's flags and value.
void ShapeUnion(DesignPointList& path, const GroupIndexList& groups, GroupIndexList& resultGroups,
                DesignPointList& resultPath);
// What A and B share.
void ShapeIntersect(DesignPointList& path, const GroupIndexList& groups, GroupIndexList& resultGroups,
                    DesignPointList& resultPath);
// A without B, then B without A, as separate outlines.
void ShapeExclude(DesignPointList& path, const GroupIndexList& groups, GroupIndexList& resultGroups,
                  DesignPointList& resultPath);
// A without B, followed by B unchanged.
void ShapeTrim(DesignPointList& path, const GroupIndexList& groups, GroupIndexList& resultGroups,
               DesignPointList& resultPath);

}  // namespace kuv
