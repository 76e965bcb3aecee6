// Point paths for the conversion of objects into other classes: copies of control points, needle points turned
// into control points, the outline and rails of a box, and runs of a two-list object.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "platform/base/types.h"

namespace kuv {

class CDrawObject;

// Appends the source's control points without those of kind 3; with `expand` a circle group (a point of kind 8
// with the two that follow it) becomes the points of the arc through those three.
void CopyPointPath(DesignPointList& target, const DesignPointList& source, bool expand);

// One control point per needle point: kind 7 for a stitch of kind 1, kind 6 for every other.
void StitchListToPointPath(const StitchPointList& stitches, DesignPointList& target);

// Mode 0: the box's outline (four corners) with one closed group record; mode 1 the top rail, mode 3 the bottom
// rail of a column across the box, each from left to right. Groups are recorded only when a list is given.
void ShapeBoxToPath(INT mode, DesignPointList& target, GroupIndexList* groups, const tagsu_dBOX& box);

// Appends run `side` of the object's input list (its second list names the runs); false when it has no such run.
bool SecondaryDataToPointPath(DesignPointList& target, CDrawObject& object, INT side);

// Appends the points as one run of the target and records a group for it (closed flag as given); nothing for an
// empty list.
void AppendPointRunWithGroup(DesignPointList& target, GroupIndexList& groups, const DesignPointList& run,
                             BYTE closed);

}  // namespace kuv
