// Marking the object store's nodes whose link lines an edit makes stale: the editing state keeps the marked nodes,
// the order they were marked in and a flag word (bit 0: an object without stitch data was touched; bit 1: one
// with stitch data). The link recalculation consumes the marks.
#pragma once

#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
class CDrawObjectNew;
struct tagDocEditState;

inline constexpr INT kLinkMarkWithoutStitches = 1;
inline constexpr INT kLinkMarkWithStitches = 2;
// The marking kind of a node that is being removed: its neighbours are marked instead of itself.
inline constexpr INT kMarkRemovedNode = 100;

// Marks the node unless it is marked already (appending it to the mark order). Answers its entry in the mark set;
// null for a null node.
BYTE* MarkNodeForLinks(CDrawObjectNew* node, tagDocEditState& state);

// Marks the node unless it is marked already, then every node of its branch list that is not. A node already marked
// changes nothing.
void MarkObjectAndChildren(CDrawObjectNew* node, tagDocEditState& state);

// 0 for a null object. An object without stitch data sets bit 0 of the flags and answers 0. Otherwise bit 1 is set
// and the node (the object's own node when null) is marked; kind 100 marks its stitched neighbours instead (the
// node is being removed). Answers 1 when a node was marked.
INT MarkObjectForLinks(CDrawObjectNew* node, CDrawObject* object, tagDocEditState& state, INT kind);

// Sets the flag bits for the node's object and marks its surroundings: the previous stitched node (its parent when
// that node is a branch) and the next stitched node. Answers the node marked on the previous side; null for a
// null node, a node without object or an object without stitch data.
CDrawObjectNew* MarkNeighboursForLinks(tagDocEditState& state, CDrawObjectNew* node);

// Sets the flag bits, finds the object's node when it does not know it, and enters the node in the mark set
// without appending it to the mark order. Answers 1 when a node was marked.
INT MarkObjectNode(CDrawObject* object, tagDocEditState& state, CDrawObjectNew* head);

}  // namespace kuv
