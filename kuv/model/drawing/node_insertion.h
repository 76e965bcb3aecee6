// Inserting a node into an outline while the user reshapes an object: the piece keeps its shape where it can, or
// takes the curve type of the editing state.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// Inserts a node at parameter `t` (0 to 1) of the piece that starts at `piece`; the piece's following points run
// from it to `tail` and on from `head`. A straight piece (kinds 0, 12, 16) with `convert` becomes the editing
// state's curve type through the new node (1 two Beziers, 2 an arc, 3 and 5 a spline point at the cursor; any
// other type changes nothing), without it takes the cursor point as a corner. A Bezier (kinds 1, 2) or an arc
// (kind 4) is split at t; without `convert` a split that starts a run turns its first part into a straight line,
// which is drawn. The new node's mark is drawn; other kinds change nothing.
void InsertOutlineNode(DesignPointList& outline, POSITION tail, POSITION piece, BYTE convert, double t, POSITION head,
                       tagDocEditState& state);

}  // namespace kuv
