// What the object classes record after an edit so that the link lines around the edited objects are rebuilt: which
// ends of an object were touched, the undo step of a point edit with the relinking after it, and the neighbours of
// a store node queued for relinking. The queue is the editing state's link marks (each node once, in order).
#pragma once

#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
class CDrawObjectNew;
struct tagDocEditState;

// The object's start (end 1) or end (end 2) was touched: the link end flags get 2 / 8 for an object with stitch
// data, which also marks its node with its branches, and 1 / 4 for one without. Other ends change nothing.
void MarkObjectLinkFlags(tagDocEditState& state, BYTE end, CDrawObject& object);

// Files the point edit of the selected objects for undo (edit kind 26) with the link-mark flags cleared first;
// when a step was filed, the links around the object are rebuilt at once if the step marked nodes with stitch
// data, else every link is recalculated.
void RecordLinkEdit(tagDocEditState& state, CDrawObject& object);

// Queues the nearest node before and the nearest node after `node` whose objects have stitch data, and the node
// itself unless `skipNode` is 1, marking their objects for relinking. A node already queued is not queued again.
void CollectLinkNeighbours(tagDocEditState& state, CDrawObjectNew* node, BYTE skipNode);

}  // namespace kuv
