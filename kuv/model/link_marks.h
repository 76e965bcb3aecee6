// Marking the object store's nodes whose link lines an edit makes stale: the editing state keeps the marked nodes,
// the order they were marked in and a flag word (bit 0: an object without stitch data was touched; bit 1: one
// with stitch data). The link recalculation consumes the marks.
#pragma once

#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
class CDrawObjectNew;
struct tagDocEditState;

// Marks the node unless it is marked already, then every node of its branch list that is not.
void MarkObjectAndChildren(CDrawObjectNew* node, tagDocEditState& state);

// 0 for a null object. An object without stitch data sets bit 0 of the flags and answers 0. Otherwise bit 1 is set
// and the node (the object's own node when null) is marked; kind 100 marks its stitched neighbours instead (the
// node is being removed). Answers 1 when a node was marked.
INT MarkObjectForLinks(CDrawObjectNew* node, CDrawObject* object, tagDocEditState& state, INT kind);

}  // namespace kuv
