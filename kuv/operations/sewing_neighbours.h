// The object operations' view of the sewing order: the first stitched object, the sewing neighbours of an object
// with the stitch at which the connection joins them, and the passes over the chain that follow an edit.
#pragma once

#include "platform/base/types.h"

namespace kuv {

class CDesignContent;
class CDrawObject;
class CDrawObjectNew;
struct tagDocEditState;
struct tagSewingNeighbour;

// The first node from `head` whose object has stitches and at least one stitch in its list; false for none.
bool FindFirstStitchedObject(CDrawObjectNew* head, CDrawObject** object, INT* number);

// The stitched object sewn just before (after) the object numbered `number`, searched from `start` (the object's
// node, or a node after (before) it). State 2: found, with the index of the neighbour's stitch where the
// connection joins it: the insertion index when the neighbour is the parent the object is sewn inside, -1 for the
// neighbour's end (its last stitch backwards, its first stitch forwards). State 1: none.
void FindSewingPredecessor(CDrawObjectNew* start, INT number, tagSewingNeighbour& result);
void FindSewingSuccessor(CDrawObjectNew* start, INT number, tagSewingNeighbour& result);

// The link pass: every object with a stitch list gets its entry and exit links recomputed from its neighbours
// unless both are up to date; `changed` is set when a link was recomputed.
void RunLinkPass(CDrawObjectNew* head, tagDocEditState& state, BYTE& changed);
// Refreshes the stitch attribute bits that depend on the function codes of earlier stitches.
void RunAttributePass(CDesignContent& canvas, CDrawObjectNew* head, BYTE flag, BYTE first, BYTE second);
// Recomputes the design frame rectangle from the objects' extents.
void UpdateDesignFrameFromExtents(tagDocEditState& state);

}  // namespace kuv
