#include "kuv/model/chain_splice.h"

#include <vector>

#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/link_bookkeeping.h"
#include "kuv/model/link_lines.h"
#include "kuv/model/link_marks.h"
#include "kuv/model/store_walks.h"
#include "kuv/objects/adjust/link_line.h"

namespace kuv {
namespace {

constexpr INT kPartLeadIn = 0;
constexpr INT kPartOwn = 1;
constexpr INT kPartLeadOut = 2;

INT NumberOf(const CDrawObjectNew* node) {
  return node != nullptr && node->pObject != nullptr ? node->pObject->ObjectNumber : -1;
}

template <class Visit>
void ForEachRunNode(const tagChainInsertRecord& record, Visit visit) {
  for (CDrawObjectNew* node = record.pFirst; node != nullptr; node = node->pNext) {
    visit(node);
    if (node == record.pLast) break;
  }
}

// The run goes between `anchor` and its next node; the tail follows when the anchor was the last node.
void SpliceAfter(CDesignContent& canvas, CDrawObjectNew* anchor, CDrawObjectNew* first, CDrawObjectNew* last) {
  CDrawObjectNew* next = anchor->pNext;
  last->pNext = next;
  if (next != nullptr) {
    next->pPrev = last;
  } else {
    canvas.m_pTail = last;
  }
  anchor->pNext = first;
  first->pPrev = anchor;
}

// The run goes right before `node`; the head follows when the node was the first.
void SpliceBefore(CDesignContent& canvas, CDrawObjectNew* node, CDrawObjectNew* first, CDrawObjectNew* last) {
  CDrawObjectNew* prev = node->pPrev;
  if (prev != nullptr) {
    prev->pNext = first;
  } else {
    canvas.m_pHead = first;
  }
  first->pPrev = prev;
  node->pPrev = last;
  last->pNext = node;
}

void RefreshStitchExtents(const BackUpArray& records, INT count) {
  for (INT i = 0; i < count; ++i) {
    if (CDrawObject* object = records.GetAt(i)->pObject) {
      object->GetStitchExtent();
      object->ComputeStitchExtent();
    }
  }
}

bool IsLinkBearing(CDrawObject* object) {
  return object != nullptr && !object->IsOutlineOnly() && object->HasStitches();
}

// Index 0 of the lead-in or own part goes before the chain's first node, of the lead-out after it.
void AttachAtDesignStart(tagChainInsertRecord& record, CDesignContent& canvas) {
  CDrawObjectNew* head = canvas.m_pHead;
  record.pAnchor = head;
  if (canvas.m_nCurStitchPart != kPartLeadOut) {
    record.nCase = kSpliceBeforeFirst;
    SpliceBefore(canvas, head, record.pFirst, record.pLast);
  } else {
    record.nCase = kSpliceAfterFirst;
    SpliceAfter(canvas, head, record.pFirst, record.pLast);
  }
}

// The run's first node becomes a branch of the object at the current stitch.
void AttachAsBranch(tagChainInsertRecord& record, CDesignContent& canvas, CDrawObjectNew* node) {
  CDrawObjectNew* first = record.pFirst;
  first->nInsertIndex = canvas.m_nCurStitch;
  first->ptInsert = canvas.m_ptCurStitch;
  first->nParentNo = node->pObject->ObjectNumber;
  record.nInsertIndex = first->nInsertIndex;
  record.ptInsert = first->ptInsert;
  record.nParentNo = first->nParentNo;
  record.pAnchor = node;
  if (node->pBranches == nullptr) node->pBranches = new NodeList(10);
  NodeList& branches = *node->pBranches;
  for (POSITION pos = branches.GetHeadPosition(); pos != nullptr; branches.GetNext(pos)) {
    CDrawObjectNew* branch = branches.GetAt(pos);
    if (branch->nInsertIndex < first->nInsertIndex) continue;
    branches.InsertBefore(pos, first);
    record.nCase = kSpliceBranchBefore;
    record.pSaved1 = branch;
    record.pSaved2 = first;
    record.pSaved3 = branch->pPrev;
    if (branch->pPrev == nullptr) record.pSaved4 = canvas.m_pHead;
    SpliceBefore(canvas, branch, first, record.pLast);
    return;
  }
  CDrawObjectNew* after = branches.IsEmpty() ? node : branches.GetTail();
  branches.AddTail(first);
  record.nAfterNo = NumberOf(after);
  record.pSaved1 = after;
  record.pSaved2 = after->pNext;
  if (after == canvas.m_pTail) {
    record.nCase = kSpliceBranchAtEnd;
    record.pSaved3 = canvas.m_pTail;
  } else {
    record.nCase = kSpliceBranchInside;
  }
  SpliceAfter(canvas, after, first, record.pLast);
}

// Steps 3 and 4 of an insertion: at the current stitch unless told not to, else after the chain's last node.
void PlaceRun(tagChainInsertRecord& record, CDesignContent& canvas, tagDocEditState& state, BYTE noAttach) {
  if (noAttach == 0 && state.m_nCurStitch != state.m_nStitchCount && canvas.m_pCurStitchObj != nullptr) {
    record.bAttached = BYTE(AttachRunAtCurrentStitch(record, canvas));
  }
  if (record.bAttached != 0) return;
  if (canvas.m_pTail != nullptr) {
    record.nCase = kSpliceAppended;
    record.pAnchor = canvas.m_pTail;
    SpliceAfter(canvas, canvas.m_pTail, record.pFirst, record.pLast);
  } else {
    record.nCase = kSpliceIntoEmpty;
    canvas.m_pHead = record.pFirst;
    canvas.m_pTail = record.pLast;
  }
}

// The links around the run and of its ends are to be recomputed; the first object's entry link first of all.
void MarkRunLinks(tagChainInsertRecord& record, CDesignContent& canvas) {
  CDrawObjectNew* before = PrevObjectWithStitches(record.pFirst);
  CDrawObjectNew* after = NextObjectWithStitches(record.pLast);
  for (CDrawObjectNew* node : {before, after, record.pFirst, record.pLast}) {
    if (node != nullptr && IsLinkBearing(node->pObject)) LinkMarkObject(1, canvas, *node->pObject);
  }
  if (CDrawObject* first = record.pFirst->pObject) {
    first->MarkEntryLinkOutdated(1);
    if (CLinkLine* entry = first->GetEntryLink()) entry->SetLinkMark(1);
  }
}

// Cases 17 to 21 and the empty chain: the run after the anchor, or before the chain's first node without one.
void SpliceRunAfterNode(CDesignContent& canvas, tagChainInsertRecord& record, CDrawObjectNew* anchor,
                        const ObjectNodeMap* nodeMap) {
  CDrawObjectNew* first = record.pFirst;
  CDrawObjectNew* last = record.pLast;
  record.pAnchor = anchor;
  if (canvas.m_pHead == nullptr) {
    record.nCase = kSpliceIntoEmpty;
    first->pPrev = nullptr;
    last->pNext = nullptr;
    canvas.m_pHead = first;
    canvas.m_pTail = last;
    return;
  }
  if (anchor == nullptr) {
    record.nCase = kSpliceNoAnchor;
    record.pSaved2 = canvas.m_pHead;
    record.pSaved3 = first->pPrev;
    record.pSaved4 = last->pNext;
    first->pPrev = nullptr;
    SpliceBefore(canvas, canvas.m_pHead, first, last);
    return;
  }
  const bool isHead = anchor == canvas.m_pHead;
  const bool isTail = anchor == canvas.m_pTail;
  record.nCase = isHead && isTail ? kSpliceAfterOnly
                 : isHead         ? kSpliceAfterHead
                 : isTail         ? kSpliceAfterTail
                                  : kSpliceAfterMiddle;
  if (isTail) record.pSaved2 = canvas.m_pTail;
  record.pSaved3 = anchor->pPrev;
  if (nodeMap != nullptr && anchor->pObject != nullptr) {
    if (const auto found = nodeMap->find(anchor->pObject); found != nodeMap->end()) record.pSaved3 = found->second;
  }
  record.pSaved4 = anchor->pNext;
  SpliceAfter(canvas, anchor, first, last);
}

// Every node of the run joins the main sequence; where it was a branch is kept in the record.
void SaveBranchPositions(tagChainInsertRecord& record) {
  if (record.pBranchPos == nullptr) record.pBranchPos = new CArray<tagBranchPosition*, tagBranchPosition*>;
  ForEachRunNode(record, [&record](CDrawObjectNew* node) {
    auto* saved = new tagBranchPosition;
    saved->nInsertIndex = node->nInsertIndex;
    saved->nParentNo = node->nParentNo;
    saved->x = node->ptInsert.x;
    saved->y = node->ptInsert.y;
    saved->pNode = node;
    record.pBranchPos->Add(saved);
    node->nParentNo = -1;
    node->nInsertIndex = 0;
  });
}

void FinishAfterNode(CDesignContent& canvas, tagDocEditState& state, INT counter, tagChainInsertRecord& record,
                     CDrawObjectNew* anchor, const ObjectNodeMap* nodeMap, bool saveBranches, bool mark) {
  if (mark) MarkRunForRecompute(record, state);
  if (saveBranches) SaveBranchPositions(record);
  record.nCounterBefore = counter;
  record.nCounterAfter = state.m_nNextNumber;
  SpliceRunAfterNode(canvas, record, anchor, nodeMap);
  if (nodeMap != nullptr) return;
  MarkNodeObjectForRecompute(anchor);
  ForEachRunNode(record, [](CDrawObjectNew* node) { MarkNodeObjectForRecompute(node); });
}

bool RunHasStitchList(const tagChainInsertRecord& record) {
  bool any = false;
  ForEachRunNode(record, [&any](CDrawObjectNew* node) {
    any = any || (node->pObject != nullptr && node->pObject->GetStitchList() != nullptr);
  });
  return any;
}

// Files the atom with the record as one step; without an undo store the record is freed and the atom left empty.
bool FileInsertAtom(tagDocEditState& state, tagUNREDO_ATOM* atom, tagChainInsertRecord* record, INT kind) {
  if (state.m_pBackUp == nullptr || atom == nullptr) {
    FreeChainInsertRecord(record, false);
    if (atom != nullptr) atom->pPayload = nullptr;
    return false;
  }
  atom->nOperation = kUndoInsertRecord;
  atom->pPayload = record;
  state.m_pBackUp->AddUndoItem(kind, atom, nullptr);
  return true;
}

}  // namespace

INT BuildNodesFromBackUps(const BackUpArray& records, INT count, const BackUpNumberMap& byNumber,
                          CDrawObjectNew** first, CDrawObjectNew** last, const ObjectNodeMap* nodeMap) {
  *first = nullptr;
  *last = nullptr;
  std::unordered_map<const CDrawObjectNew_Back*, CDrawObjectNew*> nodeOfRecord;
  INT made = 0;
  for (INT i = 0; i < count; ++i) {
    const CDrawObjectNew_Back* record = records.GetAt(i);
    if (record == nullptr || record->pObject == nullptr) continue;
    CDrawObjectNew* node = nullptr;
    if (nodeMap != nullptr) {
      if (const auto found = nodeMap->find(record->pObject); found != nodeMap->end()) node = found->second;
    }
    if (node == nullptr) node = new CDrawObjectNew;
    node->nInsertIndex = record->nInsertIndex;
    node->nParentNo = record->nParentNo;
    node->ptInsert.x = record->ptInsert.x;
    node->ptInsert.y = record->ptInsert.y;
    node->pObject = record->pObject;
    node->pObject->ChainEntry = node;
    node->pPrev = *last;
    node->pNext = nullptr;
    if (*last != nullptr) (*last)->pNext = node;
    if (*first == nullptr) *first = node;
    *last = node;
    nodeOfRecord[record] = node;
    ++made;
  }
  for (const auto& [record, node] : nodeOfRecord) {
    if (record->pBranchNos == nullptr) continue;
    for (const long number : *record->pBranchNos) {
      CDrawObjectNew_Back* branchRecord = nullptr;
      if (!byNumber.Lookup(number, branchRecord)) continue;
      const auto branch = nodeOfRecord.find(branchRecord);
      if (branch == nodeOfRecord.end()) continue;
      if (node->pBranches == nullptr) node->pBranches = new NodeList(10);
      node->pBranches->AddTail(branch->second);
    }
  }
  return made;
}

INT AttachRunAtCurrentStitch(tagChainInsertRecord& record, CDesignContent& canvas) {
  CDrawObject* current = canvas.m_pCurStitchObj;
  if (current == nullptr || record.pFirst == nullptr) return 0;
  if (canvas.m_nCurStitch == 0 && canvas.m_pHead != nullptr) {
    AttachAtDesignStart(record, canvas);
    return 1;
  }
  CDrawObjectNew* node = nullptr;
  if (!FindNodeByNumber(canvas.m_pHead, current->ObjectNumber, &node)) return 0;
  INT placement = canvas.m_nCurStitchPart;
  if (placement == kPartOwn && canvas.m_nCurStitch > current->GetStitchCount() - 2) placement = kPartLeadOut;
  if (current->DocState != nullptr && current->DocState->m_bFlatOrder != 0) placement = kPartLeadOut;
  if (placement == kPartLeadIn) {
    record.nCase = kSpliceBeforeObject;
    record.pAnchor = node;
    SpliceBefore(canvas, node, record.pFirst, record.pLast);
  } else if (placement == kPartOwn) {
    AttachAsBranch(record, canvas, node);
  } else {
    CDrawObjectNew* after = node->pBranches != nullptr && !node->pBranches->IsEmpty() ? node->pBranches->GetTail()
                                                                                       : node;
    record.nCase = kSpliceAfterObject;
    record.pAnchor = after;
    if (after == canvas.m_pTail) record.pSaved1 = canvas.m_pTail;
    SpliceAfter(canvas, after, record.pFirst, record.pLast);
  }
  return 1;
}

tagChainInsertRecord* InsertBackUpsAtPosition(CDesignContent& canvas, tagDocEditState& state, INT counter,
                                              const BackUpArray& records, INT count, const BackUpNumberMap& byNumber,
                                              BYTE noAttach) {
  CDrawObjectNew* first = nullptr;
  CDrawObjectNew* last = nullptr;
  if (BuildNodesFromBackUps(records, count, byNumber, &first, &last, nullptr) == 0) return nullptr;
  auto* record = new tagChainInsertRecord;
  record->nCase = kSpliceAppended;
  record->pFirst = first;
  record->pLast = last;
  record->nCounterBefore = counter;
  record->nCounterAfter = state.m_nNextNumber;
  PlaceRun(*record, canvas, state, noAttach);
  MarkRunLinks(*record, canvas);
  if (record->pAnchor != nullptr) MarkNodeObjectForRecompute(record->pAnchor);
  return record;
}

void MarkRunForRecompute(tagChainInsertRecord& record, tagDocEditState& state) {
  ForEachRunNode(record, [&state](CDrawObjectNew* node) {
    if (node->pObject != nullptr) node->pObject->ChainEntry = node;
    CollectLinkNeighbours(state, node, 0);
    state.m_ChangedObjects.try_emplace(node, BYTE(0));
  });
}

void MarkNodeObjectForRecompute(CDrawObjectNew* node) {
  if (node == nullptr) return;
  CDrawObject* object = node->pObject;
  if (node->nParentNo != -1) {
    for (CDrawObjectNew* walk = node->pPrev; walk != nullptr; walk = walk->pPrev) {
      if (walk->pObject != nullptr && walk->pObject->ObjectNumber == node->nParentNo) {
        object = walk->pObject;
        break;
      }
    }
  }
  if (object == nullptr) return;
  object->SetStitchesOutdated(0);
  object->SetHasStoredStitches(1);
  object->MarkEntryLinkOutdated(1);
  object->MarkExitLinkOutdated(1);
}

INT InsertBackUpSet(CDesignContent& canvas, tagDocEditState& state, const BackUpNumberMap& byNumber,
                    tagUNREDO_ATOM* atom, INT count, INT undoMode, BYTE markFlag, const BackUpArray& records,
                    const INT* counter, BYTE append) {
  tagChainInsertRecord* record = InsertBackUpsAtPosition(canvas, state, counter != nullptr ? *counter : -1,
                                                         records, count, byNumber, append);
  if (record == nullptr) return 0;
  if (markFlag != 0) MarkRunForRecompute(*record, state);
  INT result = 0;
  if (undoMode == 0) {
    FreeChainInsertRecord(record, false);
  } else if (undoMode == 10 && atom != nullptr) {
    atom->nOperation = kUndoInsertRecord;
    atom->pPayload = record;
    result = 10;
  } else {
    INT kind = kEditKindWithoutStitchLists;
    if (RunHasStitchList(*record)) {
      kind = markFlag != 0 && (state.m_nLinkMarkFlags & kLinkMarkWithStitches) ? kEditKindMarkedLinks
                                                                               : kEditKindPlain;
    }
    result = FileInsertAtom(state, atom, record, kind) ? 1 : 0;
  }
  RefreshStitchExtents(records, count);
  return result;
}

void InsertBackUpsAfterNode(CDesignContent& canvas, tagDocEditState& state, INT counter, const BackUpArray& records,
                            const BackUpNumberMap& byNumber, tagChainInsertRecord& record, CDrawObjectNew* anchor,
                            const ObjectNodeMap* nodeMap, BYTE saveBranches, BYTE markFlag) {
  const INT count = INT(records.GetSize());
  if (BuildNodesFromBackUps(records, count, byNumber, &record.pFirst, &record.pLast, nodeMap) == 0) return;
  FinishAfterNode(canvas, state, counter, record, anchor, nodeMap, saveBranches != 0, markFlag != 0);
  RefreshStitchExtents(records, count);
}

void InsertNodeArrayAfterNode(CDesignContent& canvas, tagDocEditState& state, INT counter, const NodeArray& nodes,
                              tagChainInsertRecord& record, CDrawObjectNew* anchor, BYTE skipMarking) {
  CDrawObjectNew* previous = nullptr;
  if (record.pRunNodes == nullptr) record.pRunNodes = new NodeArray;
  for (INT_PTR i = 0; i < nodes.GetSize(); ++i) {
    CDrawObjectNew* node = nodes.GetAt(i);
    if (node == nullptr) continue;
    node->pPrev = previous;
    node->pNext = nullptr;
    if (previous != nullptr) previous->pNext = node;
    if (record.pFirst == nullptr) record.pFirst = node;
    record.pRunNodes->Add(node);
    previous = node;
  }
  record.pLast = previous;
  if (record.pFirst == nullptr) return;
  FinishAfterNode(canvas, state, counter, record, anchor, nullptr, true, skipMarking == 0);
  ForEachRunNode(record, [](CDrawObjectNew* node) {
    if (node->pObject != nullptr) {
      node->pObject->GetStitchExtent();
      node->pObject->ComputeStitchExtent();
    }
  });
}

INT InsertBackUpArray(const BackUpNumberMap& byNumber, CDesignContent& canvas, tagDocEditState& state, INT counter,
                      const BackUpArray& records, tagUNREDO_ATOM* atom, INT count, INT mode) {
  if (mode == 1 && atom == nullptr) return 0;  // nothing to gather into
  CDrawObjectNew* first = nullptr;
  CDrawObjectNew* last = nullptr;
  if (BuildNodesFromBackUps(records, count, byNumber, &first, &last, nullptr) == 0) return 0;
  auto* record = atom != nullptr ? static_cast<tagChainInsertRecord*>(atom->pPayload) : nullptr;
  if (record != nullptr) {
    // The run joins the one gathered so far.
    record->pLast->pNext = first;
    first->pPrev = record->pLast;
    record->pLast = last;
  } else {
    record = new tagChainInsertRecord;
    record->nCase = kSpliceAppended;
    record->nCounterBefore = counter;
    record->pFirst = first;
    record->pLast = last;
    if (atom != nullptr) {
      atom->nOperation = kUndoInsertRecord;
      atom->pPayload = record;
    }
  }
  if (mode == 1) return 0;
  record->nCounterAfter = state.m_nNextNumber;
  record->pFirst->pPrev = nullptr;
  record->pLast->pNext = nullptr;
  PlaceRun(*record, canvas, state, 0);
  if (record->pAnchor != nullptr) MarkNodeObjectForRecompute(record->pAnchor);
  if (mode == 2) {
    std::vector<CDrawObjectNew*> touched;
    touched.reserve(state.m_ChangedObjects.size());
    for (const auto& [node, value] : state.m_ChangedObjects) touched.push_back(node);
    for (CDrawObjectNew* node : touched) MarkObjectForLinks(node, node->pObject, state, 0);
  }
  const INT kind = (state.m_nLinkMarkFlags & kLinkMarkWithStitches) ? kEditKindMarkedLinks : kEditKindPlain;
  const bool filed = FileInsertAtom(state, atom, record, kind);
  RefreshStitchExtents(records, count);
  return filed ? 1 : 0;
}

}  // namespace kuv
