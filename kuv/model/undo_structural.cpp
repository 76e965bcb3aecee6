// Structural undo atoms: runs spliced into the chain and taken out again, deleted nodes put back where they stood,
// nodes moved, objects re-created by number, and the pairs of an insert and a delete part that grouping, shaping
// and reordering file. Each routine moves its record to the inverse atom, so one record serves undo and redo in
// turn.
#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "kuv/model/chain_splice.h"
#include "kuv/model/content.h"
#include "kuv/model/design_notifications.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/link_lines.h"
#include "kuv/model/link_marks.h"
#include "kuv/model/link_recalc.h"
#include "kuv/model/store.h"
#include "kuv/model/store_walks.h"
#include "kuv/model/ui_hooks.h"
#include "kuv/model/undo.h"
#include "kuv/model/undo_apply.h"
#include "kuv/objects/adjust/link_line.h"

namespace kuv {
namespace {

constexpr INT kKindWithoutLinks = 86;
constexpr INT kKindMarkedOnly = 87;
constexpr INT kKeepMarksMode = 100;
constexpr BYTE kNumberedAppend = 3;

INT NumberOf(const CDrawObjectNew* node) {
  return node != nullptr && node->pObject != nullptr ? node->pObject->ObjectNumber : 0;
}

bool IsStitchBearing(CDrawObject* object) {
  return object != nullptr && !object->IsOutlineOnly() && object->HasStitches();
}

void ClearMarks(tagDocEditState& state) {
  state.m_LinkMarkSet.clear();
  state.m_LinkMarkOrder.RemoveAll();
}

// The stitched nodes on either side of the run.
void MarkAroundRun(tagDocEditState& state, CDrawObjectNew* first, CDrawObjectNew* last) {
  if (CDrawObjectNew* before = PrevObjectWithStitches(first)) MarkNodeForLinks(before, state);
  if (CDrawObjectNew* after = NextObjectWithStitches(last)) MarkNodeForLinks(after, state);
}

// --- Chain surgery; head and tail are kept right ---

void LinkRunBetween(CDesignContent& canvas, CDrawObjectNew* prev, CDrawObjectNew* next, CDrawObjectNew* first,
                    CDrawObjectNew* last) {
  first->pPrev = prev;
  last->pNext = next;
  if (prev != nullptr) {
    prev->pNext = first;
  } else {
    canvas.m_pHead = first;
  }
  if (next != nullptr) {
    next->pPrev = last;
  } else {
    canvas.m_pTail = last;
  }
}

void SpliceRunAfter(CDesignContent& canvas, CDrawObjectNew* anchor, CDrawObjectNew* first, CDrawObjectNew* last) {
  if (anchor == nullptr) anchor = canvas.m_pTail;
  LinkRunBetween(canvas, anchor, anchor != nullptr ? anchor->pNext : nullptr, first, last);
}

void SpliceRunBefore(CDesignContent& canvas, CDrawObjectNew* node, CDrawObjectNew* first, CDrawObjectNew* last) {
  if (node == nullptr) node = canvas.m_pHead;
  LinkRunBetween(canvas, node != nullptr ? node->pPrev : nullptr, node, first, last);
}

void CutRun(CDesignContent& canvas, CDrawObjectNew* first, CDrawObjectNew* last) {
  CDrawObjectNew* prev = first->pPrev;
  CDrawObjectNew* next = last->pNext;
  if (prev != nullptr) {
    prev->pNext = next;
  } else if (canvas.m_pHead == first) {
    canvas.m_pHead = next;
  }
  if (next != nullptr) {
    next->pPrev = prev;
  } else if (canvas.m_pTail == last) {
    canvas.m_pTail = prev;
  }
  first->pPrev = nullptr;
  last->pNext = nullptr;
}

bool IsInChain(const CDesignContent& canvas, const CDrawObjectNew* node) {
  for (const CDrawObjectNew* walk = canvas.m_pHead; walk != nullptr; walk = walk->pNext) {
    if (walk == node) return true;
  }
  return false;
}

void RemoveFromBranches(CDrawObjectNew* parent, CDrawObjectNew* node) {
  if (parent == nullptr || parent->pBranches == nullptr) return;
  if (const POSITION at = parent->pBranches->Find(node)) parent->pBranches->RemoveAt(at);
}

NodeList& BranchesOf(CDrawObjectNew* parent) {
  if (parent->pBranches == nullptr) parent->pBranches = new NodeList(10);
  return *parent->pBranches;
}

CDrawObjectNew* ParentOf(CDesignContent& canvas, INT parentNo) {
  CDrawObjectNew* parent = nullptr;
  if (parentNo == -1 || !FindNodeByNumber(canvas.m_pHead, parentNo, &parent)) return nullptr;
  return parent;
}

// Stable exchange sort of the branch list by insertion stitch index.
void SortBranches(NodeList& branches) {
  std::vector<CDrawObjectNew*> nodes;
  for (CDrawObjectNew* branch : branches) nodes.push_back(branch);
  std::stable_sort(nodes.begin(), nodes.end(), [](const CDrawObjectNew* a, const CDrawObjectNew* b) {
    return a->nInsertIndex < b->nInsertIndex;
  });
  branches.RemoveAll();
  for (CDrawObjectNew* branch : nodes) branches.AddTail(branch);
}

// An object whose place changed: its links and stitches are brought up to date by the next recalculation.
void TouchObject(tagDocEditState& state, CDrawObject* object) {
  if (object == nullptr || state.m_pCanvas == nullptr) return;
  LinkMarkObject(1, *state.m_pCanvas, *object);
  object->SetGenerateMode(1);
  object->SetStitchesOutdated(1);
  object->SetHasStoredStitches(1);
  if (state.m_pCanvas->m_pCurStitchObj == object) {
    state.m_pCanvas->m_pCurStitchObj = nullptr;
    state.m_pCanvas->m_nCurStitchAux = nullptr;
  }
}

void TouchNode(tagDocEditState& state, CDrawObjectNew* node) {
  if (node != nullptr) TouchObject(state, node->pObject);
}

void TouchWithNeighbours(tagDocEditState& state, CDrawObjectNew* node) {
  if (node == nullptr) return;
  TouchNode(state, node->pPrev);
  TouchNode(state, node);
  TouchNode(state, node->pNext);
}

// --- Chain insert records ---

void CutRecordRun(CDesignContent& canvas, tagChainInsertRecord& record) {
  if (record.pFirst == nullptr) return;
  CDrawObjectNew* last = record.pLast != nullptr ? record.pLast : record.pFirst;
  if (record.nCase == kSpliceBranchBefore || record.nCase == kSpliceBranchAtEnd ||
      record.nCase == kSpliceBranchInside) {
    RemoveFromBranches(ParentOf(canvas, record.nParentNo), record.pFirst);
  }
  CutRun(canvas, record.pFirst, last);
}

void SpliceRecordRun(CDesignContent& canvas, tagChainInsertRecord& record) {
  if (record.pFirst == nullptr) return;
  CDrawObjectNew* first = record.pFirst;
  CDrawObjectNew* last = record.pLast != nullptr ? record.pLast : record.pFirst;
  if (canvas.m_pHead == nullptr) {
    LinkRunBetween(canvas, nullptr, nullptr, first, last);
    return;
  }
  // A saved neighbour that left the chain meanwhile cannot place the run: it goes to the end.
  auto usable = [&canvas](CDrawObjectNew* node) { return node != nullptr && IsInChain(canvas, node); };
  switch (record.nCase) {
    case kSpliceBeforeFirst:
    case kSpliceNoAnchor:
      SpliceRunBefore(canvas, canvas.m_pHead, first, last);
      return;
    case kSpliceAfterFirst:
      SpliceRunAfter(canvas, canvas.m_pHead, first, last);
      return;
    case kSpliceBeforeObject:
      if (usable(record.pAnchor)) {
        SpliceRunBefore(canvas, record.pAnchor, first, last);
        return;
      }
      break;
    case kSpliceBranchBefore:
      if (usable(record.pSaved1)) {
        SpliceRunBefore(canvas, record.pSaved1, first, last);
        if (CDrawObjectNew* parent = ParentOf(canvas, record.nParentNo)) {
          NodeList& branches = BranchesOf(parent);
          if (const POSITION at = branches.Find(record.pSaved1)) {
            branches.InsertBefore(at, first);
          } else {
            branches.AddTail(first);
          }
        }
        return;
      }
      break;
    case kSpliceBranchAtEnd:
    case kSpliceBranchInside:
      if (usable(record.pSaved1)) {
        SpliceRunAfter(canvas, record.pSaved1, first, last);
        if (CDrawObjectNew* parent = ParentOf(canvas, record.nParentNo)) BranchesOf(parent).AddTail(first);
        return;
      }
      break;
    case kSpliceAfterObject:
    case kSpliceAfterOnly:
    case kSpliceAfterHead:
    case kSpliceAfterMiddle:
    case kSpliceAfterTail:
      if (usable(record.pAnchor)) {
        SpliceRunAfter(canvas, record.pAnchor, first, last);
        return;
      }
      break;
    default:
      break;
  }
  // The appended case: after the chain's present tail, which becomes the anchor.
  record.pAnchor = canvas.m_pTail;
  SpliceRunAfter(canvas, canvas.m_pTail, first, last);
}

template <class Visit>
void ForEachRunNode(tagChainInsertRecord& record, Visit visit) {
  for (CDrawObjectNew* node = record.pFirst; node != nullptr; node = node->pNext) {
    visit(node);
    if (node == record.pLast) break;
  }
}

// --- Delete information lists ---

// Takes the node out again, recording where it stood now.
void SpliceOutRecorded(CDesignContent& canvas, tagObjectNew_DelInfo& info) {
  CDrawObjectNew* node = info.pNode;
  CDrawObjectNew* prev = node->pPrev;
  CDrawObjectNew* next = node->pNext;
  info.pPrevNode = nullptr;
  info.pNextNode = nullptr;
  info.nPrevNo = prev != nullptr ? NumberOf(prev) : -1;
  if (prev != nullptr && next != nullptr) {
    info.nPosition = 2;
    info.pPrevNode = prev;
    info.pNextNode = next;
  } else if (prev != nullptr) {
    info.nPosition = 3;
  } else if (next != nullptr) {
    info.nPosition = 1;
  } else {
    info.nPosition = 0;
  }
  CutRun(canvas, node, node);
}

void MarkVisibleNeighbourLinks(CDesignContent& canvas, CDrawObjectNew* node) {
  for (CDrawObjectNew* neighbour : {node->pPrev, node->pNext}) {
    if (neighbour != nullptr && IsStitchBearing(neighbour->pObject) && !neighbour->pObject->IsObjHidden()) {
      LinkMarkObject(1, canvas, *neighbour->pObject);
    }
  }
}

void PutNodeBack(CDesignContent& canvas, tagObjectNew_DelInfo& info, CDrawObjectNew*& lastPutBack,
                 bool chainWasEmpty) {
  CDrawObjectNew* node = info.pNode;
  if (chainWasEmpty) {
    // The list is walked from the last removal back, so each node goes before the one put back before it: the
    // former order returns head first.
    if (lastPutBack == nullptr) {
      LinkRunBetween(canvas, nullptr, nullptr, node, node);
    } else {
      SpliceRunBefore(canvas, lastPutBack, node, node);
    }
    lastPutBack = node;
    return;
  }
  switch (info.nPosition) {
    case 1:
      SpliceRunBefore(canvas, canvas.m_pHead, node, node);
      return;
    case 3:
      SpliceRunAfter(canvas, canvas.m_pTail, node, node);
      if (IsStitchBearing(node->pObject)) LinkMarkObject(1, canvas, *node->pObject);
      return;
    case 2:
      if (info.pPrevNode != nullptr) {
        SpliceRunAfter(canvas, info.pPrevNode, node, node);
        return;
      }
      if (info.pNextNode != nullptr) {
        SpliceRunBefore(canvas, info.pNextNode, node, node);
        return;
      }
      break;
    default:
      break;
  }
  if (info.nPrevNo != -1 && RelinkNodeAfter(&canvas.m_pHead, &info, &canvas, &node, &canvas.m_pTail)) return;
  SpliceRunBefore(canvas, canvas.m_pHead, node, node);
}

// --- The pair of an insert and a delete part ---

tagChainInsertRecord* InsertPart(tagEditPair& pair) {
  return pair.pInsert != nullptr ? static_cast<tagChainInsertRecord*>(pair.pInsert->pPayload) : nullptr;
}
DeleteInfoList* DeletePart(tagEditPair& pair) {
  return pair.pDelete != nullptr ? static_cast<DeleteInfoList*>(pair.pDelete->pPayload) : nullptr;
}
ChainInsertArray* InsertArrayPart(tagEditPair& pair) {
  return pair.pInsert != nullptr ? static_cast<ChainInsertArray*>(pair.pInsert->pPayload) : nullptr;
}

void ApplyI(tagDocEditState& state, tagEditPair& pair, BYTE direction, INT kind, INT mode = 0) {
  if (tagChainInsertRecord* record = InsertPart(pair)) ApplyInsertRecord(state, *record, direction, kind, mode);
}
void ApplyD(tagDocEditState& state, tagEditPair& pair, BYTE direction, INT kind) {
  if (DeleteInfoList* list = DeletePart(pair)) ApplyDeleteInfoList(state, direction, kind, *list);
}
void ApplyIArray(tagDocEditState& state, tagEditPair& pair, BYTE direction, INT kind, bool backwards) {
  ChainInsertArray* records = InsertArrayPart(pair);
  if (records == nullptr) return;
  const INT_PTR count = records->GetSize();
  for (INT_PTR k = 0; k < count; ++k) {
    tagChainInsertRecord* record = records->GetAt(backwards ? count - 1 - k : k);
    if (record != nullptr) ApplyInsertRecord(state, *record, direction, kind, 0);
  }
}

void FullRecalc(tagDocEditState& state) { RecalcObjectLinks(state, 1, 0); }

void NotifyNoRepaint(tagDocEditState& state, BYTE code) {
  if (state.m_pCanvas != nullptr) OnDesignChangedNoRepaint(code, state, *state.m_pCanvas);
}

// --- Operation 100 ---

void RemoveNumberedObjects(tagDocEditState& state, NumberedObjectList& list) {
  CDesignContent& canvas = *state.m_pCanvas;
  std::unordered_set<INT> numbers;
  for (const tagNumberedObject* entry : list) {
    if (entry->pObject != nullptr) numbers.insert(entry->pObject->ObjectNumber);
  }
  for (CDrawObjectNew* node = canvas.m_pHead; node != nullptr && !numbers.empty();) {
    CDrawObjectNew* next = node->pNext;
    if (node->pObject != nullptr && numbers.erase(node->pObject->ObjectNumber) > 0) {
      if (node->nParentNo != -1) {
        for (CDrawObjectNew* walk = node->pPrev; walk != nullptr; walk = walk->pPrev) {
          if (NumberOf(walk) == node->nParentNo) {
            RemoveFromBranches(walk, node);
            break;
          }
        }
      }
      if (canvas.m_pCurStitchObj == node->pObject) {
        canvas.m_pCurStitchObj = nullptr;
        canvas.m_nCurStitchAux = nullptr;
      }
      CutRun(canvas, node, node);
      FreeChainNode(node);
    }
    node = next;
  }
}

CDrawObjectNew* NodeFor(tagDocEditState& state, const tagNumberedObject& entry) {
  CDrawObject* copy = nullptr;
  entry.pObject->CloneForBackUp(state, copy);
  if (copy == nullptr) return nullptr;
  auto* node = new CDrawObjectNew;
  node->pObject = copy;
  copy->ChainEntry = node;
  node->nInsertIndex = entry.nInsertIndex;
  node->ptInsert.x = entry.x;
  node->ptInsert.y = entry.y;
  node->ptInsert.mark = entry.byMark;
  node->ptInsert.kind = entry.byKind;
  node->nParentNo = entry.nParentNo;
  return node;
}

void EnterAsBranch(CDesignContent& canvas, CDrawObjectNew* node, INT afterNo) {
  CDrawObjectNew* parent = ParentOf(canvas, node->nParentNo);
  if (parent == nullptr) return;
  NodeList& branches = BranchesOf(parent);
  if (afterNo == node->nParentNo) {
    branches.AddHead(node);
    return;
  }
  for (POSITION at = branches.GetHeadPosition(); at != nullptr;) {
    const POSITION here = at;
    if (NumberOf(branches.GetNext(at)) == afterNo) {
      branches.InsertAfter(here, node);
      return;
    }
  }
  branches.AddTail(node);
}

void RecreateNumberedObjects(tagDocEditState& state, NumberedObjectList& list) {
  CDesignContent& canvas = *state.m_pCanvas;
  std::unordered_map<INT, std::vector<const tagNumberedObject*>> byAfter;
  for (const tagNumberedObject* entry : list) {
    if (entry->pObject == nullptr) continue;
    if (entry->nKind == kNumberedAppend) {
      if (CDrawObjectNew* node = NodeFor(state, *entry)) SpliceRunAfter(canvas, canvas.m_pTail, node, node);
    } else {
      byAfter[entry->nAfterNo].push_back(entry);
    }
  }
  for (CDrawObjectNew* node = canvas.m_pHead; node != nullptr && !byAfter.empty(); node = node->pNext) {
    const auto found = byAfter.find(NumberOf(node));
    if (found == byAfter.end()) continue;
    const INT afterNo = found->first;
    const std::vector<const tagNumberedObject*> entries = std::move(found->second);
    byAfter.erase(found);
    for (const tagNumberedObject* entry : entries) {
      CDrawObjectNew* made = NodeFor(state, *entry);
      if (made == nullptr) continue;
      SpliceRunAfter(canvas, node, made, made);
      if (made->nParentNo != -1) EnterAsBranch(canvas, made, afterNo);
      node = made;
    }
  }
}

// --- The routines by operation code ---

void ApplyPairOperation(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state, BYTE direction,
                        INT kind) {
  auto& pair = *static_cast<tagEditPair*>(atom.pPayload);
  const bool undo = direction == kApplyUndo;
  pair.bApplied = undo ? 0 : 1;
  switch (atom.nOperation) {
    case kUndoShapingPair:  // the delete part first on undo
      if (undo) {
        ApplyD(state, pair, direction, kind);
        ApplyI(state, pair, direction, kind);
      } else {
        ApplyI(state, pair, direction, kind);
        ApplyD(state, pair, direction, kind);
      }
      break;
    case kUndoUngroupPair:
      if (undo) {
        ApplyIArray(state, pair, direction, kind, true);
        ApplyD(state, pair, direction, kind);
      } else {
        ApplyD(state, pair, direction, kind);
        ApplyIArray(state, pair, direction, kind, false);
      }
      break;
    case kUndoReorderPair:
      ClearMarks(state);
      if (undo) {
        ApplyI(state, pair, direction, 0);
        ApplyD(state, pair, direction, kind);
      } else {
        ApplyD(state, pair, direction, 0);
        ApplyI(state, pair, direction, kind, state.m_LinkMarkOrder.IsEmpty() ? 0 : kKeepMarksMode);
      }
      break;
    default:  // 116, 123, 124: the insert part first on undo
      if (undo) {
        ApplyI(state, pair, direction, kind);
        ApplyD(state, pair, direction, kind);
      } else {
        ApplyD(state, pair, direction, kind);
        ApplyI(state, pair, direction, kind);
      }
      break;
  }
  MovePayloadToInverse(atom, inverse);
  switch (atom.nOperation) {
    case kUndoReorderPair:
      if (state.m_nLinkMarkFlags & kLinkMarkWithStitches) {
        RecalcMarkedLinks(state);
      } else if (state.m_nLinkMarkFlags != kLinkMarkWithoutStitches) {
        FullRecalc(state);
      }
      NotifyNoRepaint(state, kDesignColorsChanged);
      break;
    case kUndoGroupPair:
    case kUndoUngroupPair:
      FullRecalc(state);
      NotifyNoRepaint(state, kDesignColorsChanged);
      break;
    default:
      FullRecalc(state);
      NotifyNoRepaint(state, kDesignEdited);
      break;
  }
}

void ApplyPairList(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state, BYTE direction,
                   INT kind) {
  auto& pairs = *static_cast<AtomList*>(atom.pPayload);
  const bool undo = direction == kApplyUndo;
  std::vector<tagEditPair*> order;
  for (tagUNREDO_ATOM* sub : pairs) {
    if (sub != nullptr && sub->pPayload != nullptr) order.push_back(static_cast<tagEditPair*>(sub->pPayload));
  }
  if (undo) std::reverse(order.begin(), order.end());
  for (tagEditPair* pair : order) {
    pair->bApplied = undo ? 0 : 1;
    if (undo) {
      ApplyI(state, *pair, direction, kind);
      ApplyD(state, *pair, direction, kind);
    } else {
      ApplyD(state, *pair, direction, kind);
      ApplyI(state, *pair, direction, kind);
    }
  }
  MovePayloadToInverse(atom, inverse);
  if (kind != kEditKindTracked) {
    RecalcObjectLinks(state, 1, 0);
    NotifyNoRepaint(state, kDesignColorsChanged);
    return;
  }
  // The tracked form: every object the pairs moved keeps its stitches, stale, and only the links are redone.
  std::unordered_set<CDrawObject*> touched;
  for (tagEditPair* pair : order) {
    if (tagChainInsertRecord* record = InsertPart(*pair)) {
      ForEachRunNode(*record, [&touched](CDrawObjectNew* node) { touched.insert(node->pObject); });
    }
    if (DeleteInfoList* list = DeletePart(*pair)) {
      for (const tagObjectNew_DelInfo* info : *list) {
        if (info->pNode != nullptr) touched.insert(info->pNode->pObject);
      }
    }
  }
  for (CDrawObject* object : touched) {
    if (object == nullptr) continue;
    object->SetGenerateMode(1);
    object->SetStitchesOutdated(1);
    object->SetHasStoredStitches(0);
  }
  RecalcObjectLinks(state, 1, 10);
  NotifyNoRepaint(state, kDesignColorsChanged);
}

}  // namespace

void ApplyInsertRecord(tagDocEditState& state, tagChainInsertRecord& record, BYTE direction, INT kind, INT mode) {
  CDesignContent* canvas = state.m_pCanvas;
  if (canvas == nullptr) return;
  const bool undo = direction == kApplyUndo;
  record.bApplied = record.bApplied != 0 ? 0 : 1;
  // The counter follows the record, so numbers given after an undone insertion are given again.
  const INT counter = undo ? record.nCounterBefore : record.nCounterAfter;
  if (counter >= 0) state.m_nNextNumber = counter;
  if (kind == kKindMarkedOnly && mode != kKeepMarksMode) ClearMarks(state);
  CDrawObjectNew* last = record.pLast != nullptr ? record.pLast : record.pFirst;
  if (undo) {
    if (kind == kKindMarkedOnly && record.pFirst != nullptr) MarkAroundRun(state, record.pFirst, last);
    CutRecordRun(*canvas, record);
  } else {
    ForEachRunNode(record, [](CDrawObjectNew* node) {
      CDrawObject* object = node->pObject;
      if (object == nullptr) return;
      object->SetStitchesOutdated(0);
      object->SetHasStoredStitches(1);
      if (CDrawObject* link = object->GetEntryLink()) link->SetStitchesOutdated(1);
      if (CDrawObject* link = object->GetExitLink()) link->SetStitchesOutdated(1);
    });
    SpliceRecordRun(*canvas, record);
    if (kind == kKindMarkedOnly && record.pFirst != nullptr) MarkAroundRun(state, record.pFirst, last);
  }
  if (record.pBranchPos != nullptr) {
    for (INT_PTR i = 0; i < record.pBranchPos->GetSize(); ++i) {
      tagBranchPosition* saved = record.pBranchPos->GetAt(i);
      CDrawObjectNew* node = saved->pNode;
      if (node == nullptr) continue;
      if (undo) {
        node->ptInsert.x = saved->x;
        node->ptInsert.y = saved->y;
        node->nInsertIndex = saved->nInsertIndex;
        node->nParentNo = saved->nParentNo;
      } else {
        node->nParentNo = -1;
        node->nInsertIndex = 0;
      }
      if (kind == kKindMarkedOnly) MarkObjectForLinks(node, node->pObject, state, 0);
    }
  }
  if (record.pAnchor != nullptr && record.pAnchor->pObject != nullptr) MarkNodeObjectForRecompute(record.pAnchor);
}

void ApplyDeleteInfoList(tagDocEditState& state, BYTE direction, INT kind, DeleteInfoList& list) {
  CDesignContent* canvas = state.m_pCanvas;
  if (canvas == nullptr) return;
  if (kind == kKindMarkedOnly) ClearMarks(state);
  if (direction == kApplyUndo) {
    const bool chainWasEmpty = canvas->m_pHead == nullptr;
    CDrawObjectNew* lastPutBack = nullptr;
    for (POSITION at = list.GetTailPosition(); at != nullptr;) {
      tagObjectNew_DelInfo* info = list.GetPrev(at);
      if (info->pNode == nullptr) continue;
      info->bValid = 0;
      CDrawObjectNew* node = info->pNode;
      PutNodeBack(*canvas, *info, lastPutBack, chainWasEmpty);
      if (node->pObject != nullptr) node->pObject->ChainEntry = node;
      if (kind == kKindMarkedOnly) {
        MarkNodeForLinks(node, state);
      } else if (kind == kKindWithoutLinks) {
        MarkObjectForLinks(node, node->pObject, state, 0);
      }
      if (IsStitchBearing(node->pObject)) LinkMarkObject(1, *canvas, *node->pObject);
      MarkVisibleNeighbourLinks(*canvas, node);
      if (info->pGroup != nullptr && node->pObject != nullptr &&
          info->pGroup->Members.Find(node->pObject->ObjectNumber) == nullptr) {
        info->pGroup->Members.AddTail(node->pObject->ObjectNumber);
      }
      if (info->pParentNode != nullptr && info->pParentNode->pBranches != nullptr) {
        NodeList& branches = *info->pParentNode->pBranches;
        if (branches.Find(node) == nullptr) branches.AddTail(node);
        SortBranches(branches);
      }
    }
  } else {
    for (tagObjectNew_DelInfo* info : list) {
      CDrawObjectNew* node = info->pNode;
      if (node == nullptr || node->pObject == nullptr) continue;
      info->bValid = 1;
      if (kind == kKindMarkedOnly) MarkAroundRun(state, node, node);
      if (canvas->m_pCurStitchObj == node->pObject) {
        canvas->m_pCurStitchObj = nullptr;
        canvas->m_nCurStitchAux = nullptr;
      }
      SpliceOutRecorded(*canvas, *info);
      if (info->pGroup != nullptr) {
        if (const POSITION at = info->pGroup->Members.Find(node->pObject->ObjectNumber)) {
          info->pGroup->Members.RemoveAt(at);
        }
      }
      RemoveFromBranches(info->pParentNode, node);
    }
  }
  if (kind == kKindMarkedOnly) RecalcMarkedLinks(state);
}

void ApplyNodeMoveRecord(tagDocEditState& state, tagNodeMoveRecord& record, BYTE direction) {
  CDesignContent* canvas = state.m_pCanvas;
  if (canvas == nullptr || record.pNode == nullptr) return;
  CDrawObjectNew* node = record.pNode;
  auto entries = [&record](auto visit) {
    if (record.pEntries == nullptr) return;
    for (INT_PTR i = 0; i < record.pEntries->GetSize(); ++i) {
      if (tagNodeMoveEntry* entry = record.pEntries->GetAt(i); entry != nullptr && entry->pNode != nullptr) {
        visit(*entry);
      }
    }
  };
  if (direction == kApplyUndo) {
    if (IsInChain(*canvas, node)) CutRun(*canvas, node, node);
    node->pPrev = record.pOldPrev;
    node->pNext = record.pOldNext;
    if (record.pOldPrev != nullptr) record.pOldPrev->pNext = node;
    if (record.pOldNext != nullptr) record.pOldNext->pPrev = node;
    entries([](tagNodeMoveEntry& entry) {
      CDrawObjectNew* moved = entry.pNode;
      std::swap(moved->pBranches, entry.pOldBranches);
      moved->pNext = entry.pOldNext;
      moved->pPrev = entry.pOldPrev;
      if (entry.pOldNext != nullptr) entry.pOldNext->pPrev = moved;
      if (entry.pOldPrev != nullptr) entry.pOldPrev->pNext = moved;
    });
    canvas->m_pHead = record.pHeadBefore;
    canvas->m_pTail = record.pTailBefore;
    TouchWithNeighbours(state, node);
    entries([&state](tagNodeMoveEntry& entry) { TouchWithNeighbours(state, entry.pNode); });
    return;
  }
  entries([&](tagNodeMoveEntry& entry) {
    CDrawObjectNew* moved = entry.pNode;
    TouchNode(state, moved->pPrev);
    TouchNode(state, moved->pNext);
    if (IsInChain(*canvas, moved)) CutRun(*canvas, moved, moved);
    std::swap(moved->pBranches, entry.pOldBranches);
    moved->nParentNo = -1;
  });
  if (record.pRunFirst != nullptr && record.pRunLast != nullptr && IsInChain(*canvas, node)) {
    if (record.bAfter == 1) {
      SpliceRunAfter(*canvas, node, record.pRunFirst, record.pRunLast);
    } else {
      SpliceRunBefore(*canvas, node, record.pRunFirst, record.pRunLast);
    }
  }
  if (record.pHeadAfter != nullptr) canvas->m_pHead = record.pHeadAfter;
  if (record.pTailAfter != nullptr) canvas->m_pTail = record.pTailAfter;
  TouchWithNeighbours(state, node);
  entries([&state](tagNodeMoveEntry& entry) { TouchWithNeighbours(state, entry.pNode); });
}

bool ApplyStructuralAtom(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state, BYTE direction,
                         INT kind) {
  const INT code = atom.nOperation;
  switch (code) {
    case kUndoNumberedObjects: case kUndoDeleteList: case kUndoInsertRecord: case kUndoNodeMove:
    case kUndoNodeMoves: case kUndoShapingPair: case 110: case 111: case 112: case 114: case 115:
    case kUndoGroupPair: case kUndoUngroupPair: case kUndoLayerTable: case kUndoReorderPair: case kUndoPairList:
    case kUndoPartialPair: case kUndoAppliedPair: case 133: case 135: case 136:
      break;
    default:
      return false;
  }
  // Without a payload there is nothing to apply and no inverse to build.
  if (atom.pPayload == nullptr || state.m_pCanvas == nullptr) return true;
  switch (code) {
    case kUndoNumberedObjects: {
      auto& list = *static_cast<NumberedObjectList*>(atom.pPayload);
      if (direction == kApplyUndo) {
        RemoveNumberedObjects(state, list);
      } else {
        RecreateNumberedObjects(state, list);
      }
      MovePayloadToInverse(atom, inverse);
      return true;
    }
    case kUndoDeleteList:
      ApplyDeleteInfoList(state, direction, kind, *static_cast<DeleteInfoList*>(atom.pPayload));
      MovePayloadToInverse(atom, inverse);
      if (kind != kKindWithoutLinks && kind != kKindMarkedOnly) FullRecalc(state);
      NotifyNoRepaint(state, kDesignEdited);
      return true;
    case kUndoInsertRecord:
      ApplyInsertRecord(state, *static_cast<tagChainInsertRecord*>(atom.pPayload), direction, kind, 0);
      MovePayloadToInverse(atom, inverse);
      if (kind == kKindWithoutLinks) return true;
      if (kind == kKindMarkedOnly) {
        RecalcMarkedLinks(state);
      } else {
        FullRecalc(state);
      }
      NotifyNoRepaint(state, kDesignEdited);
      return true;
    case kUndoNodeMove:
      ApplyNodeMoveRecord(state, *static_cast<tagNodeMoveRecord*>(atom.pPayload), direction);
      MovePayloadToInverse(atom, inverse);
      FullRecalc(state);
      NotifyNoRepaint(state, kDesignEdited);
      return true;
    case kUndoNodeMoves: {
      auto& records = *static_cast<CArray<tagNodeMoveRecord*, tagNodeMoveRecord*>*>(atom.pPayload);
      const INT_PTR count = records.GetSize();
      for (INT_PTR k = 0; k < count; ++k) {
        tagNodeMoveRecord* record = records.GetAt(direction == kApplyUndo ? count - 1 - k : k);
        if (record != nullptr) ApplyNodeMoveRecord(state, *record, direction);
      }
      MovePayloadToInverse(atom, inverse);
      FullRecalc(state);
      NotifyNoRepaint(state, kDesignEdited);
      return true;
    }
    case kUndoShapingPair: case kUndoGroupPair: case kUndoUngroupPair: case kUndoReorderPair:
    case kUndoPartialPair: case kUndoAppliedPair:
      ApplyPairOperation(atom, inverse, state, direction, kind);
      return true;
    case kUndoPairList:
      ApplyPairList(atom, inverse, state, direction, kind);
      return true;
    case kUndoLayerTable: {
      auto& record = *static_cast<tagLayerTableSwap*>(atom.pPayload);
      record.bApplied = direction == kApplyUndo ? 0 : 1;
      if (LayerArray* layers = state.m_aLayers) {
        LayerArray current;
        current.Copy(*layers);
        layers->Copy(record.Layers);
        record.Layers.Copy(current);
        RefreshLayerList(state);
      }
      if (record.pDelete != nullptr && record.pDelete->pPayload != nullptr) {
        ApplyDeleteInfoList(state, direction, kind, *static_cast<DeleteInfoList*>(record.pDelete->pPayload));
      }
      MovePayloadToInverse(atom, inverse);
      FullRecalc(state);
      NotifyNoRepaint(state, kDesignColorsChanged);
      return true;
    }
    default:
      // The value lists, replaced anchors and knife cuts of the remaining codes carry records this store does not
      // build yet: such an atom applies nothing.
      return true;
  }
}

}  // namespace kuv
