#include "kuv/model/link_marks.h"

#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/store.h"
#include "kuv/model/store_walks.h"

namespace kuv {
namespace {

// Sets the flag bit of the object's kind; true when it has stitch data.
bool FlagObject(tagDocEditState& state, CDrawObject& object) {
  if (!HasStitchDataAndList(object)) {
    state.m_nLinkMarkFlags |= kLinkMarkWithoutStitches;
    return false;
  }
  state.m_nLinkMarkFlags |= kLinkMarkWithStitches;
  return true;
}

bool IsMarked(const tagDocEditState& state, CDrawObjectNew* node) { return state.m_LinkMarkSet.contains(node); }

bool ListsBranch(const CDrawObjectNew* node, CDrawObjectNew* branch) {
  return node->pBranches != nullptr && node->pBranches->Find(branch) != nullptr;
}

// The previous stitched node, or its parent when it is a branch; then the next stitched node.
CDrawObjectNew* MarkSurroundings(tagDocEditState& state, CDrawObjectNew* node) {
  CDrawObjectNew* marked = nullptr;
  if (CDrawObjectNew* prev = PrevObjectWithStitches(node)) {
    if (prev->nInsertIndex <= 0) {
      MarkNodeForLinks(prev, state);
      marked = prev;
    } else {
      for (CDrawObjectNew* walk = prev; walk != nullptr; walk = walk->pPrev) {
        if (!ListsBranch(walk, prev)) continue;
        MarkNodeForLinks(walk, state);
        if (CDrawObjectNew* next = NextObjectWithStitches(node)) MarkNodeForLinks(next, state);
        return walk;
      }
    }
  }
  if (CDrawObjectNew* next = NextObjectWithStitches(node)) MarkNodeForLinks(next, state);
  return marked;
}

}  // namespace

BYTE* MarkNodeForLinks(CDrawObjectNew* node, tagDocEditState& state) {
  if (node == nullptr) return nullptr;
  const auto [entry, added] = state.m_LinkMarkSet.try_emplace(node, BYTE(0));
  if (added) state.m_LinkMarkOrder.Add(node);
  return &entry->second;
}

void MarkObjectAndChildren(CDrawObjectNew* node, tagDocEditState& state) {
  if (node == nullptr || IsMarked(state, node)) return;
  MarkNodeForLinks(node, state);
  if (node->pBranches == nullptr) return;
  for (CDrawObjectNew* branch : *node->pBranches) {
    if (!IsMarked(state, branch)) MarkNodeForLinks(branch, state);
  }
}

INT MarkObjectForLinks(CDrawObjectNew* node, CDrawObject* object, tagDocEditState& state, INT kind) {
  if (object == nullptr || !FlagObject(state, *object)) return 0;
  if (node == nullptr) node = object->ChainEntry;
  if (node == nullptr) return 0;
  if (kind == kMarkRemovedNode) {
    MarkSurroundings(state, node);
  } else {
    MarkNodeForLinks(node, state);
  }
  return 1;
}

CDrawObjectNew* MarkNeighboursForLinks(tagDocEditState& state, CDrawObjectNew* node) {
  if (node == nullptr || node->pObject == nullptr || !FlagObject(state, *node->pObject)) return nullptr;
  return MarkSurroundings(state, node);
}

INT MarkObjectNode(CDrawObject* object, tagDocEditState& state, CDrawObjectNew* head) {
  if (object == nullptr) return 0;
  FlagObject(state, *object);
  if (object->ChainEntry == nullptr) {
    for (CDrawObjectNew* node = head; node != nullptr; node = node->pNext) {
      if (node->pObject == object) {
        object->ChainEntry = node;
        break;
      }
    }
  }
  if (object->ChainEntry == nullptr) return 0;
  state.m_LinkMarkSet.try_emplace(object->ChainEntry, BYTE(0));
  return 1;
}

}  // namespace kuv
