// The knife of the selection tool: a closed outline divided along the straight chord between two points picked on
// it into two closed outlines.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"

namespace kuv {

// The path holds the closed outline followed by the two cut points (second-to-last and last); the outline runs
// from the head to the point before the first cut point and closes on the head. Arcs and ellipses of the path are
// first expanded into Bezier points in place (the groups serve only that). A cut point within 3.0 of a Bezier
// end is taken at that end, so the curve is not split there.
// Answers 0 after emptying the result path and writing the two outlines into it with a group each; -1 with
// nothing written when the chord is shorter than 3.0, both cut points lie on one straight piece, or either outline
// would have fewer than three points (a cut point that lies on no piece of the outline).
int SplitClosedContourByChord(DesignPointList& path, const GroupIndexList& groups, DesignPointList& result,
                              GroupIndexList& resultGroups);

// Appends copies of the first piece's points, then of the second's, and one closed group (flags word 1) for each.
void WriteTwoClosedContours(DesignPointList& result, const DesignPointList& first, const DesignPointList& second,
                            GroupIndexList& resultGroups);

}  // namespace kuv
