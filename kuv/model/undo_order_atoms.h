// The routines of the undo atoms that restore the order of the design's object list and stitch order tree, put
// replaced objects back, and add or remove the pieces objects were split into. Each appends exactly one inverse
// atom of its code to `inverse`; a payload that moves leaves the atom's pointer null. Positions are 0-based list
// indexes; an index outside an array raises the invalid-argument exception.
#pragma once

#include "kuv/model/undo.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// Code 12: the inverse records the present order; the second pass restores the recorded one, unless the first
// display switch is set, the object count changed or a number names no object.
void ApplyObjectOrder(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state);
void FinishObjectOrder(tagDocEditState& state, tagUNREDO_ATOM& atom);
// Code 14: the inverse is a copy with the flag inverted; the second pass lets the objects enter and leave.
void ApplyObjectExchange(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state);
void FinishObjectExchange(tagDocEditState& state, tagUNREDO_ATOM& atom);
// Code 15: the stored nodes become the stitch order tree; the tree's nodes become the inverse.
void ApplyStitchOrderSwap(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state);
// Code 18: the stored instances become the object list; the present ones go to the inverse.
void ApplyListOrder(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state);
// Codes 20 and 21: each copy takes the list entry of the object with its number; 21 renumbers the stitches.
void ApplyReplaceByNumber(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state);
// Code 22: the pieces enter behind their object (flag set) or leave (flag clear).
void ApplyObjectPieces(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state);
// Code 26: a range of the list and of the tree reordered, with the stored end points of the objects in it.
void ApplyRangeOrderAndPoints(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state);
// Code 27: undo deletes the pieces, redo puts fresh copies of them behind their anchors.
void ApplyAnchoredPieces(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state, BYTE direction);
// Code 31: a set of objects replaced by another.
void ApplyObjectSetReplace(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state);

}  // namespace kuv
