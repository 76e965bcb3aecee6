// The shaping commands on two outlines: union, intersection, exclusion and trim.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"

namespace kuv {

// Each takes the path holding both outlines and its groups (the first group is A, the second B; further groups are
// not looked at, fewer than two do nothing). Arcs and ellipses of the path are first rewritten in place as Bezier
// points. A result empties `resultPath` and appends the outlines and one group per outline; when A lies wholly
// inside B (or on its edge) there is no result and both result lists stay as they were. Outlines are read as closed.
// Outlines that touch, share edges or are listed from any point in either direction give the same result (see
// TraceOverlayOutlines for its form); an outline inside the other without meeting it is no hole of the result.

// A and B together; outlines apart give both. Two open paths are joined end to start instead, the joint point kept
// once when the ends lie closer than 1.0; the joined path takes A's flags and value.
void ShapeUnion(DesignPointList& path, const GroupIndexList& groups, GroupIndexList& resultGroups,
                DesignPointList& resultPath);
// What A and B share; nothing when B lies inside A without meeting its outline.
void ShapeIntersect(DesignPointList& path, const GroupIndexList& groups, GroupIndexList& resultGroups,
                    DesignPointList& resultPath);
// A without B, then B without A, as separate outlines.
void ShapeExclude(DesignPointList& path, const GroupIndexList& groups, GroupIndexList& resultGroups,
                  DesignPointList& resultPath);
// A without B, followed by B unchanged.
void ShapeTrim(DesignPointList& path, const GroupIndexList& groups, GroupIndexList& resultGroups,
               DesignPointList& resultPath);

}  // namespace kuv
