// The object chain in the design file's content block: one record per node, each with its object's own data, its
// placement in the sewing order and the numbers of its branches. Also the move of a whole chain after a merge and
// the chain built from the older representation (the plain object list and the stitch order tree).
#pragma once

#include "platform/base/types.h"
#include "platform/io/archive.h"

namespace kuv {

class CDesignContent;
class CDrawObjectNew;
struct tagDocEditState;

// Stores the canvas's chain, or loads a chain and appends its nodes at the tail of the canvas's chain (callers that
// load a whole design empty the chain first). The objects are made for `state`. From 8.32 to below 20 a leading
// byte tells whether a node follows; an empty chain is that byte 0. A node without an object has no record and is
// left out. Loading checks every branch count against the bytes left before it reads the numbers, so a short block
// ends in the archive's end-of-file exception with the nodes read so far in the chain; a type code without a class
// ends the read quietly.
void SerializeObjectChain(CArchive& ar, CDesignContent& canvas, tagDocEditState& state, double version);

// Loads a chain without the leading byte, as a merged design stores it, appends its nodes and widens the bounds by
// every input point of each object read; `first` set means the bounds hold no point yet.
void ReadObjectChainWithBounds(CArchive& ar, CDesignContent& canvas, tagDocEditState& state, double version,
                               BYTE& first, double& minX, double& minY, double& maxX, double& maxY);

// Moves every object of the chain from `head` on by (dx, dy), with its insertion point, stitches and link lines.
void OffsetObjectChain(CDrawObjectNew* head, tagDocEditState& state, double dx, double dy);

// After an older design was read: replaces the canvas's chain by one made from its plain object list, giving the
// objects sewn inside others (by the stitch order tree) their parent, insertion point and place in its branch
// list. Nothing happens when the plain list is empty and the chain is not. The tree is freed and the plain list
// emptied; its objects now belong to the nodes.
void BuildChainFromObjectList(tagDocEditState& state);

}  // namespace kuv
