// The object store chain: release of nodes and back-up records, node <-> back-up conversion, and unlinking and
// relinking nodes by object number.
#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/link_bookkeeping.h"
#include "kuv/model/link_marks.h"
#include "kuv/model/store.h"
#include "kuv/model/store_walks.h"

namespace kuv {
namespace {

INT NumberOf(const CDrawObjectNew* node) {
  return node != nullptr && node->pObject != nullptr ? node->pObject->ObjectNumber : 0;
}

bool IsStitchBearing(const CDrawObject& object) { return !object.IsOutlineOnly() && object.HasStitches(); }

// Splices the node out of the chain and records where it stood.
void SpliceOut(CDrawObjectNew* node, tagObjectNew_DelInfo& info, CDrawObjectNew** head, CDrawObjectNew** tail) {
  CDrawObjectNew* prev = node->pPrev;
  CDrawObjectNew* next = node->pNext;
  if (prev != nullptr && next != nullptr) {
    info.nPosition = 2;
    info.pPrevNode = prev;
    info.pNextNode = next;
    prev->pNext = next;
    next->pPrev = prev;
    info.nPrevNo = NumberOf(prev);
  } else if (prev != nullptr) {
    info.nPosition = 3;
    info.nPrevNo = NumberOf(prev);
    *tail = prev;
    prev->pNext = nullptr;
  } else if (next != nullptr) {
    info.nPosition = 1;
    *head = next;
    next->pPrev = nullptr;
  } else {
    info.nPosition = 0;
    *head = nullptr;
    *tail = nullptr;
  }
}

// Splices the node out without a record (head and tail kept right).
void SpliceOutPlain(CDrawObjectNew* node, CDrawObjectNew** head, CDrawObjectNew** tail) {
  tagObjectNew_DelInfo ignored;
  SpliceOut(node, ignored, head, tail);
}

}  // namespace

void FreeChainNode(CDrawObjectNew* node) {
  if (node == nullptr) return;
  delete node->pBranches;
  delete node->pObject;
  delete node;
}

void FreeObjectChain(CDrawObjectNew* first) {
  NodeList nodes;
  for (CDrawObjectNew* node = first; node != nullptr; node = node->pNext) {
    delete node->pBranches;
    node->pBranches = nullptr;
    delete node->pObject;
    node->pObject = nullptr;
    nodes.AddTail(node);
  }
  for (CDrawObjectNew* node : nodes) delete node;
}

void FreeObjectChainUpTo(CDrawObjectNew* first, CDrawObjectNew* last) {
  if (last == nullptr) {
    FreeChainNode(first);
    return;
  }
  for (CDrawObjectNew* node = first; node != nullptr;) {
    CDrawObjectNew* next = node->pNext;
    const bool atLast = node == last;
    FreeChainNode(node);
    if (atLast) break;
    node = next;
  }
}

void FreeBackUpRecord(CDrawObjectNew_Back* record) {
  if (record == nullptr) return;
  delete record->pBranchNos;
  delete record->pObject;
  delete record;
}

void FreeBackUpList(BackUpList* list) {
  if (list == nullptr) return;
  for (CDrawObjectNew_Back* record : *list) FreeBackUpRecord(record);
  list->RemoveAll();
}

void MakeBackUpRecord(const CDrawObjectNew* node, CDrawObjectNew_Back* back) {
  back->nInsertIndex = node->nInsertIndex;
  back->ptInsert.x = node->ptInsert.x;
  back->ptInsert.y = node->ptInsert.y;
  back->nParentNo = node->nParentNo;
  if (node->pPrev != nullptr && node->pPrev->pObject != nullptr) back->nPrevNo = NumberOf(node->pPrev);
  if (node->pNext != nullptr && node->pNext->pObject != nullptr) back->nNextNo = NumberOf(node->pNext);
  if (node->pBranches == nullptr) return;
  for (const CDrawObjectNew* branch : *node->pBranches) {
    if (branch == nullptr || branch->pObject == nullptr) continue;
    if (back->pBranchNos == nullptr) back->pBranchNos = new CList<long, long>(10);
    back->pBranchNos->AddTail(branch->pObject->ObjectNumber);
  }
}

void CopyBackUpRecord(const CDrawObjectNew_Back* src, CDrawObjectNew_Back* dst) {
  dst->nInsertIndex = src->nInsertIndex;
  dst->ptInsert = src->ptInsert;
  dst->nParentNo = src->nParentNo;
  dst->nPrevNo = src->nPrevNo;
  dst->nNextNo = src->nNextNo;
  delete dst->pBranchNos;
  dst->pBranchNos = nullptr;
  if (src->pBranchNos == nullptr) return;
  dst->pBranchNos = new CList<long, long>(10);
  for (const long number : *src->pBranchNos) dst->pBranchNos->AddTail(number);
}

bool HasSelectedObject(CDrawObjectNew* head, bool* found) {
  for (CDrawObjectNew* node = head; node != nullptr; node = node->pNext) {
    if (node->pObject != nullptr && node->pObject->IsSelected()) {
      if (found != nullptr) *found = true;
      return true;
    }
  }
  return false;
}

INT FindNodeByNumber(CDrawObjectNew* head, INT number, CDrawObjectNew** out) {
  for (CDrawObjectNew* node = head; node != nullptr; node = node->pNext) {
    if (node->pObject != nullptr && node->pObject->ObjectNumber == number) {
      if (out != nullptr) *out = node;
      return 1;
    }
  }
  return 0;
}

void RemoveFromGroups(CDrawObjectNew* node, CDesignContent* canvas, tagObjectNew_DelInfo* info) {
  if (node == nullptr || node->pObject == nullptr || canvas == nullptr) return;
  const long number = node->pObject->ObjectNumber;
  for (CCombine* group : canvas->m_Groups) {
    const POSITION at = group->Members.Find(number);
    if (at == nullptr) continue;
    group->Members.RemoveAt(at);
    if (group->Members.IsEmpty()) group->Members.RemoveAll();
    if (info != nullptr) info->pGroup = group;
    return;
  }
}

void UnlinkNode(CDesignContent* canvas, tagDocEditState* state, DeleteInfoList* infos, CDrawObjectNew** nodeRef,
                CDrawObjectNew** head, CDrawObjectNew** tail, bool removeFromGroups) {
  CDrawObjectNew* node = *nodeRef;
  if (node == nullptr || node->pObject == nullptr) return;
  if (state != nullptr) MarkNeighboursForLinks(*state, node);

  auto* info = new tagObjectNew_DelInfo;
  infos->AddTail(info);
  info->pNode = node;
  info->bValid = 1;

  // Where the node stands in its predecessor's branch list is read before the parent step can take it out, so
  // that a first branch spliced in by its parent is put back first.
  CDrawObjectNew* prev = node->pPrev;
  if (prev != nullptr && prev->pBranches != nullptr) {
    if (const POSITION at = prev->pBranches->Find(node)) {
      info->bInPrevBranches = 1;
      POSITION before = at;
      prev->pBranches->GetPrev(before);
      info->nPrevBranchNo = before != nullptr ? NumberOf(prev->pBranches->GetAt(before)) : -1;
    }
  }
  // Objects keep no branch lookup table of their own, so leaving the lists is all the refresh there is.
  if (node->nParentNo != -1) {
    CDrawObjectNew* parent = nullptr;
    if (FindNodeByNumber(*head, node->nParentNo, &parent) && parent->pBranches != nullptr &&
        !parent->pBranches->IsEmpty()) {
      info->pParentNode = parent;
      if (const POSITION at = parent->pBranches->Find(node)) parent->pBranches->RemoveAt(at);
    }
  }
  if (removeFromGroups) RemoveFromGroups(node, canvas, info);
  if (info->bInPrevBranches) {
    if (const POSITION at = prev->pBranches->Find(node)) prev->pBranches->RemoveAt(at);
  }
  SpliceOut(node, *info, head, tail);
}

void UnlinkNodeWithMark(CDesignContent* canvas, tagDocEditState* state, DeleteInfoList* infos,
                        CDrawObjectNew** node, CDrawObjectNew** head, CDrawObjectNew** tail, bool removeFromGroups,
                        bool markNeighbours) {
  if (markNeighbours && state != nullptr && *node != nullptr) CollectLinkNeighbours(*state, *node, 1);
  UnlinkNode(canvas, state, infos, node, head, tail, removeFromGroups);
}

void UnlinkSelectedNodes(CDesignContent* canvas, tagDocEditState* state, DeleteInfoList* infos,
                         CDrawObjectNew** head, CDrawObjectNew** tail) {
  for (CDrawObjectNew* node = *head; node != nullptr;) {
    CDrawObjectNew* next = node->pNext;
    if (node->pObject != nullptr && node->pObject->IsSelected()) {
      UnlinkNode(canvas, state, infos, &node, head, tail, true);
    }
    node = next;
  }
}

INT UnlinkNodeByNumber(CDrawObjectNew* head, INT* number, tagDocEditState* state, CDrawObjectNew** headOut,
                       CDrawObjectNew** tailOut) {
  CDrawObjectNew* node = nullptr;
  if (!FindNodeByNumber(head, *number, &node)) return 0;
  CDrawObjectNew* prev = node->pPrev;
  if (prev != nullptr && prev->pBranches != nullptr) {
    if (const POSITION at = prev->pBranches->Find(node)) prev->pBranches->RemoveAt(at);
  }
  if (state != nullptr && IsStitchBearing(*node->pObject)) MarkObjectForLinks(node, node->pObject, *state, 100);
  SpliceOutPlain(node, headOut, tailOut);
  return 1;
}

INT UnlinkNodeByNumberMarked(CDrawObjectNew* head, INT* number, std::unordered_map<CDrawObjectNew*, BYTE>& marks,
                             CDrawObjectNew** headOut, CDrawObjectNew** tailOut) {
  CDrawObjectNew* node = nullptr;
  if (!FindNodeByNumber(head, *number, &node)) return 0;
  CDrawObjectNew* prev = node->pPrev;
  if (prev != nullptr && prev->pBranches != nullptr) {
    if (const POSITION at = prev->pBranches->Find(node)) prev->pBranches->RemoveAt(at);
  }
  if (IsStitchBearing(*node->pObject)) {
    marks.try_emplace(node, BYTE(0));
    if (CDrawObjectNew* before = PrevObjectWithStitches(node)) marks.try_emplace(before, BYTE(0));
    if (CDrawObjectNew* after = NextObjectWithStitches(node)) marks.try_emplace(after, BYTE(0));
  }
  SpliceOutPlain(node, headOut, tailOut);
  return 1;
}

INT RelinkNodeAfter(CDrawObjectNew** head, const tagObjectNew_DelInfo* info, CDesignContent* canvas,
                    CDrawObjectNew** nodeRef, CDrawObjectNew** tail) {
  (void)canvas;
  CDrawObjectNew* anchor = nullptr;
  if (!FindNodeByNumber(*head, info->nPrevNo, &anchor)) return 0;
  CDrawObjectNew* node = *nodeRef;
  if (info->bInPrevBranches) {
    if (anchor->pBranches == nullptr) anchor->pBranches = new NodeList(10);
    if (info->nPrevBranchNo == -1) {
      anchor->pBranches->AddHead(node);
    } else {
      for (POSITION at = anchor->pBranches->GetHeadPosition(); at != nullptr;) {
        const POSITION here = at;
        if (NumberOf(anchor->pBranches->GetNext(at)) == info->nPrevBranchNo) {
          anchor->pBranches->InsertAfter(here, node);
          break;
        }
      }
    }
  }
  CDrawObjectNew* next = anchor->pNext;
  node->pPrev = anchor;
  node->pNext = next;
  if (next != nullptr) {
    next->pPrev = node;
  } else {
    *tail = node;
  }
  anchor->pNext = node;
  if (node->pObject != nullptr) node->pObject->ChainEntry = node;
  return 1;
}

}  // namespace kuv
