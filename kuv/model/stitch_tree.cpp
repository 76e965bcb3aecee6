#include "kuv/model/stitch_tree.h"

namespace kuv {
namespace {

void CloneChildren(StitchNodeList& target, const StitchNodeList& source) {
  for (POSITION pos = source.GetHeadPosition(); pos != nullptr;) {
    const CStitch* child = source.GetNext(pos);
    auto* copy = new CStitch;
    target.AddTail(copy);
    CloneStitchTree(*copy, *child);
  }
}

void FreeOwnedChildren(StitchNodeList& children) {
  for (POSITION pos = children.GetHeadPosition(); pos != nullptr;) {
    CStitch* child = children.GetNext(pos);
    if (child != nullptr && child->nObjectNo >= 0) FreeStitchTree(child);
  }
}

}  // namespace

void CloneStitchTree(CStitch& target, const CStitch& source) {
  target.nObjectNo = source.nObjectNo;
  target.pObject = source.pObject;
  target.nInsertIndex = source.nInsertIndex;
  target.ptInsert = source.ptInsert;
  CloneChildren(target.Sequence, source.Sequence);
  CloneChildren(target.InsertPoints, source.InsertPoints);
}

void FreeStitchTree(CStitch* node) {
  if (node == nullptr) return;
  FreeOwnedChildren(node->Sequence);
  FreeOwnedChildren(node->InsertPoints);
  if (node->nObjectNo >= 0) {
    delete node;
    return;
  }
  // The node stays: its lists would otherwise name freed children.
  node->Sequence.RemoveAll();
  node->InsertPoints.RemoveAll();
}

void FreeStitchTreeList(StitchNodeList& list) {
  FreeOwnedChildren(list);
  list.RemoveAll();
}

}  // namespace kuv
