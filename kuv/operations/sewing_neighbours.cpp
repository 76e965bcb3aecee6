#include "kuv/operations/sewing_neighbours.h"

#include "kuv/model/content.h"
#include "kuv/model/editstate.h"
#include "kuv/model/sewing_parts.h"
#include "kuv/model/store.h"

namespace kuv {
namespace {

// Deeper nesting than this only comes from a broken chain.
constexpr int kMaxDepth = 256;

bool IsSewn(CDrawObject* object) {
  return object != nullptr && object->HasStitches() && object->GetStitchList() != nullptr;
}

// The object sewn last (first) inside the node: the node's own object when it is sewn, else the last (first) one
// of its branches.
CDrawObject* LastSewnWithin(CDrawObjectNew* node, int depth) {
  if (node == nullptr || depth > kMaxDepth) return nullptr;
  if (IsSewn(node->pObject)) return node->pObject;
  if (node->pBranches == nullptr) return nullptr;
  for (POSITION pos = node->pBranches->GetTailPosition(); pos != nullptr;) {
    if (CDrawObject* found = LastSewnWithin(node->pBranches->GetPrev(pos), depth + 1)) return found;
  }
  return nullptr;
}

CDrawObject* FirstSewnWithin(CDrawObjectNew* node, int depth) {
  if (node == nullptr || depth > kMaxDepth) return nullptr;
  if (IsSewn(node->pObject)) return node->pObject;
  if (node->pBranches == nullptr) return nullptr;
  for (CDrawObjectNew* branch : *node->pBranches) {
    if (CDrawObject* found = FirstSewnWithin(branch, depth + 1)) return found;
  }
  return nullptr;
}

// The parent a branch node is sewn inside: it lies before the branch in the chain.
CDrawObjectNew* ParentOf(CDrawObjectNew* node) {
  if (node->nParentNo == -1) return nullptr;
  for (CDrawObjectNew* n = node->pPrev; n != nullptr; n = n->pPrev) {
    if (n->pObject != nullptr && n->pObject->ObjectNumber == node->nParentNo) {
      return n->pBranches != nullptr && n->pBranches->Find(node) != nullptr ? n : nullptr;
    }
  }
  return nullptr;
}

void Found(tagSewingNeighbour& result, CDrawObject* object, INT index) {
  result.nState = 2;
  result.pObject = object;
  result.nIndex = index;
}

void Neighbour(CDrawObjectNew* node, tagSewingNeighbour& result, bool forward, int depth) {
  if (depth > kMaxDepth) return;
  if (CDrawObjectNew* parent = ParentOf(node)) {
    const bool parentSewn = IsSewn(parent->pObject);
    POSITION pos = parent->pBranches->Find(node);
    forward ? parent->pBranches->GetNext(pos) : parent->pBranches->GetPrev(pos);
    while (pos != nullptr) {
      CDrawObjectNew* sibling = forward ? parent->pBranches->GetNext(pos) : parent->pBranches->GetPrev(pos);
      // A parent with stitches sews some of its own between branches at different stitches.
      if (parentSewn && sibling->nInsertIndex != node->nInsertIndex) break;
      if (CDrawObject* found = forward ? FirstSewnWithin(sibling, 0) : LastSewnWithin(sibling, 0)) {
        Found(result, found, -1);
        return;
      }
    }
    if (parentSewn) {
      Found(result, parent->pObject, node->nInsertIndex);
      return;
    }
    Neighbour(parent, result, forward, depth + 1);
    return;
  }
  for (CDrawObjectNew* n = forward ? node->pNext : node->pPrev; n != nullptr; n = forward ? n->pNext : n->pPrev) {
    if (n->nParentNo != -1) continue;  // sewn inside its parent
    if (CDrawObject* found = forward ? FirstSewnWithin(n, 0) : LastSewnWithin(n, 0)) {
      Found(result, found, -1);
      return;
    }
  }
}

void Search(CDrawObjectNew* start, INT number, tagSewingNeighbour& result, bool forward) {
  result.nForNumber = number;
  result.nState = 1;
  result.nIndex = -1;
  result.pObject = nullptr;
  for (CDrawObjectNew* node = start; node != nullptr; node = forward ? node->pNext : node->pPrev) {
    if (node->pObject != nullptr && node->pObject->ObjectNumber == number) {
      Neighbour(node, result, forward, 0);
      return;
    }
  }
}

}  // namespace

bool FindFirstStitchedObject(CDrawObjectNew* head, CDrawObject** object, INT* number) {
  for (CDrawObjectNew* node = head; node != nullptr; node = node->pNext) {
    if (!HasStitchesInList(node->pObject)) continue;
    if (object != nullptr) *object = node->pObject;
    if (number != nullptr) *number = node->pObject->ObjectNumber;
    return true;
  }
  return false;
}

void FindSewingPredecessor(CDrawObjectNew* start, INT number, tagSewingNeighbour& result) {
  Search(start, number, result, false);
}

void FindSewingSuccessor(CDrawObjectNew* start, INT number, tagSewingNeighbour& result) {
  Search(start, number, result, true);
}

void RunLinkPass(CDrawObjectNew* head, tagDocEditState& state, BYTE& changed) {
  for (CDrawObjectNew* node = head; node != nullptr; node = node->pNext) {
    CDrawObject* object = node->pObject;
    if (object == nullptr || object->GetStitchList() == nullptr) continue;
    if (!object->IsEntryLinkOutdated() && !object->IsExitLinkOutdated()) continue;
    object->UpdateEntryLink(state);
    object->UpdateExitLink(state);
    changed = 1;
    if (state.m_pCanvas != nullptr && state.m_pCanvas->m_pCurStitchObj == object) state.m_pCanvas->m_bOrderDirty = 1;
  }
}

}  // namespace kuv
