// The design's object store: a doubly linked chain of nodes in sewing and drawing order (the head is drawn
// first, the tail is topmost). The canvas owns the chain and keeps its head and tail.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/list.h"
#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
struct tagDocEditState;

// One node of the chain. The chain's free routines delete the object and the branch list; the node itself does
// not.
class CDrawObjectNew {
 public:
  CDrawObject* pObject = nullptr;  // owned by the node
  INT nInsertIndex = 0;            // branch: the parent's stitch after which the branch is sewn
  tagsu_dPOINT ptInsert;           // branch: where it was inserted
  INT nParentNo = -1;              // number of the object whose stitch run this node is spliced into; -1 none
  INT nDrawSeq = -1;               // sequence number given while drawing the chain
  CDrawObjectNew* pPrev = nullptr;
  CDrawObjectNew* pNext = nullptr;
  CList<CDrawObjectNew*, CDrawObjectNew*>* pBranches = nullptr;  // branches in sewing order; null while none
};

// The link bookkeeping knows a node of the chain by this name.
using tagLinkNode = CDrawObjectNew;

// Removes the object from the design (with its undo step) and deletes it.
void RemoveObjectFromDesign(tagDocEditState& state, CDrawObject& object);

}  // namespace kuv
