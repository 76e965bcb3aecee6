// Undo atoms that change objects and their stitches rather than the chain's structure: object versions
// exchanged by number, stitch lists exchanged or replaced, stitches moved, objects joined, converted or replaced
// in their node, the sewing order permuted, stitch angles and pleats. Records without an applied byte are
// symmetric: applying them exchanges values in place, so the same record undoes and redoes.
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>

#include "kuv/model/chain_splice.h"
#include "kuv/model/content.h"
#include "kuv/model/design_notifications.h"
#include "kuv/model/design_repaint.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/link_lines.h"
#include "kuv/model/link_marks.h"
#include "kuv/model/link_recalc.h"
#include "kuv/model/store_walks.h"
#include "kuv/model/ui_hooks.h"
#include "kuv/model/undo.h"
#include "kuv/model/undo_apply.h"
#include "kuv/objects/adjust/link_line.h"

namespace kuv {
namespace {

constexpr INT kKindWithoutLinks = 86;
constexpr INT kKindMarkedOnly = 87;
constexpr INT kAngleWindowRefreshed = 12;

void ClearMarksAndFlags(tagDocEditState& state) {
  state.m_nLinkMarkFlags = 0;
  state.m_LinkMarkSet.clear();
  state.m_LinkMarkOrder.RemoveAll();
}

void ClearAllMarks(tagDocEditState& state) {
  ClearMarksAndFlags(state);
  state.m_ChangedObjects.clear();
}

void AddTouched(tagDocEditState& state, CDrawObject* object) {
  if (object != nullptr && object->ChainEntry != nullptr) state.m_ChangedObjects.try_emplace(object->ChainEntry, 0);
}

void RecalcAfterMarks(tagDocEditState& state, bool regenerate) {
  if (state.m_nLinkMarkFlags & kLinkMarkWithStitches) {
    if (regenerate) {
      RecalcMarkedObjectLinks(state);
    } else {
      RecalcMarkedLinks(state);
    }
  } else {
    RecalcObjectLinks(state, 1, 0);
  }
}

void NotifyNoRepaint(tagDocEditState& state, BYTE code) {
  if (state.m_pCanvas != nullptr) OnDesignChangedNoRepaint(code, state, *state.m_pCanvas);
}
void Notify(tagDocEditState& state, BYTE code) {
  if (state.m_pCanvas != nullptr) OnDesignChanged(code, *state.m_pCanvas, state);
}

// Kept stitches, stale state: the next generation keeps what the atom put in place.
void KeepStitchesStale(CDrawObject* object) {
  if (object == nullptr) return;
  object->SetGenerateMode(1);
  object->SetStitchesOutdated(1);
  object->SetHasStoredStitches(0);
}

// After exchanged versions the view's stitch read-outs follow the new count.
void RecountForView(tagDocEditState& state) {
  if (state.m_pView == nullptr || state.m_pCanvas == nullptr) return;
  state.m_nStitchCount = state.m_pCanvas->CountDesignStitches();
  NotifyView(*state.m_pView, kViewMsgStitchTotalChanged, 0, 0);
}

bool HasStitchListByKind(INT kind) {
  switch (kind) {
    case 4: case 5: case 7: case 8: case 10: case 11: case 12: case 14: case 16:
      return true;
    default:
      return false;
  }
}

StitchPointList* CopyOfList(const StitchPointList& list) {
  auto* copy = new StitchPointList(10);
  for (const tagSTITCH_PT& stitch : list) copy->AddTail(stitch);
  return copy;
}

// --- 41 and 90 ---

void ExchangeVersion(CDrawObjectNew& node, tagObjectInsert_Info& entry) {
  std::swap(node.pObject, entry.pObject);
  node.pObject->ChainEntry = &node;
}

// --- 106 ---

void ReplaceStitchLists(tagDocEditState& state, StitchMoveArray& entries, StitchMoveArray& made, INT kind) {
  for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
    std::unique_ptr<tagStitchMoveInfoNew> entry(entries.GetAt(i));
    std::unique_ptr<StitchPointList> stored(entry->pStitches);
    CDrawObject* object = entry->ppObject != nullptr ? *entry->ppObject : nullptr;
    if (object == nullptr) continue;
    StitchPointList* current = HasStitchListByKind(object->Kind) ? object->GetStitchList() : nullptr;
    if (current != nullptr && stored) {
      if (kind == kEditKindStitchPositions) {
        if (current->GetCount() == stored->GetCount()) {
          made.Add(new tagStitchMoveInfoNew{entry->ppObject, CopyOfList(*current)});
          POSITION from = stored->GetHeadPosition();
          for (tagSTITCH_PT& stitch : *current) {
            const tagSTITCH_PT& old = stored->GetNext(from);
            stitch.x = old.x;
            stitch.y = old.y;
          }
        }
      } else {
        made.Add(new tagStitchMoveInfoNew{entry->ppObject, CopyOfList(*current)});
        current->RemoveAll();
        for (const tagSTITCH_PT& stitch : *stored) current->AddTail(stitch);
      }
    }
    MarkObjectForLinks(nullptr, object, state, 0);
    AddTouched(state, object);
  }
  entries.RemoveAll();
}

// --- 137 ---

// Exchanges the angles of one list with the stored one; the new values go to the angle window's rows.
void ExchangeAngles(tagDocEditState& state, StitchPointList& current, StitchPointList& stored, INT start,
                    const CArray<INT, INT>* rows, bool selectedOnly, bool windowOpen) {
  if (current.GetCount() != stored.GetCount()) return;
  const bool bySelection = selectedOnly && rows != nullptr && rows->GetSize() > 0;
  POSITION at = current.GetHeadPosition();
  INT k = 0;
  for (tagSTITCH_PT& old : stored) {
    tagSTITCH_PT& now = current.GetNext(at);
    if (bySelection && old.mark == 0) continue;
    std::swap(now.angle, old.angle);
    if (windowOpen) {
      if (bySelection) {
        if (k < rows->GetSize()) SetStitchAngleRow(state, rows->GetAt(k), now.angle);
      } else {
        SetStitchAngleRow(state, start + k, now.angle);
      }
    }
    ++k;
  }
}

StitchPointList* LinkList(CDrawObject* link) { return link != nullptr ? link->GetStitchList() : nullptr; }

}  // namespace

void ApplyObjectVersionList(tagDocEditState& state, ObjectInsertList& list, BYTE direction, INT kind) {
  (void)direction;
  CDesignContent* canvas = state.m_pCanvas;
  if (canvas == nullptr) return;
  // One walk finds every node by number; the first node of a number is the one exchanged.
  std::unordered_map<INT, CDrawObjectNew*> nodes;
  for (CDrawObjectNew* node = canvas->m_pHead; node != nullptr; node = node->pNext) {
    if (node->pObject != nullptr) nodes.try_emplace(node->pObject->ObjectNumber, node);
  }
  auto nodeOf = [&nodes](const tagObjectInsert_Info* entry) -> CDrawObjectNew* {
    if (entry == nullptr || entry->pObject == nullptr) return nullptr;
    const auto found = nodes.find(entry->pObject->ObjectNumber);
    return found != nodes.end() ? found->second : nullptr;
  };
  if (kind == kKindWithoutLinks || kind == kKindMarkedOnly) {
    state.m_LinkMarkSet.clear();
    state.m_LinkMarkOrder.RemoveAll();
    for (tagObjectInsert_Info* entry : list) {
      CDrawObjectNew* node = nodeOf(entry);
      if (node == nullptr) continue;  // a version whose object left the design stays in the record
      ExchangeVersion(*node, *entry);
      MarkObjectAndChildren(node, state);
      LinkMarkObject(1, *canvas, *node->pObject);
    }
    if (!state.m_LinkMarkSet.empty()) RecalcMarkedLinks(state);
  } else {
    const bool refreshesStitches = kind == 25 || kind == 39;
    const bool marksLinks = kind == 2 || kind == 3 || kind == 4 || kind == 25;
    for (tagObjectInsert_Info* entry : list) {
      CDrawObjectNew* node = nodeOf(entry);
      if (node == nullptr) continue;
      ExchangeVersion(*node, *entry);
      CDrawObject* incoming = node->pObject;
      if (refreshesStitches) {
        incoming->ComputeStitchExtent();
        incoming->SetStitchesOutdated(0);
        incoming->MarkEntryLinkOutdated(1);
        incoming->MarkExitLinkOutdated(1);
      }
      if (marksLinks) LinkMarkObject(1, *canvas, *incoming);
    }
    if (marksLinks || kind == 39) RecalcObjectLinks(state, 1, 0);
  }
}

void ApplyStitchListSwap(tagStitchListSwap& record) {
  for (INT_PTR i = 0; i < record.Nodes.GetSize(); ++i) {
    CDrawObjectNew* node = record.Nodes.GetAt(i);
    if (node == nullptr || node->pObject == nullptr) continue;
    const BYTE remembered = node->pObject->HasStoredStitches() ? 1 : 0;
    node->pObject->RestoreStitchList(record.Flags.GetAt(i), record.Lists.GetAt(i), nullptr);
    record.Flags.SetAt(i, remembered);
  }
}

bool ApplyObjectAtom(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state, BYTE direction,
                     INT kind) {
  const INT code = atom.nOperation;
  switch (code) {
    case kUndoObjectVersions: case kUndoObjectVersionsLinked: case kUndoStitchListSwap:
    case kUndoStitchListSwapLinked: case kUndoStitchOffset: case kUndoStitchListReplace: case kUndoObjectJoin:
    case kUndoObjectConversion: case kUndoObjectSlot: case kUndoNodeOrder: case kUndoNodePair:
    case kUndoStitchAngles: case kUndoPleat:
      break;
    default:
      return false;
  }
  CDesignContent* canvas = state.m_pCanvas;
  if (atom.pPayload == nullptr || canvas == nullptr) return true;
  const bool undo = direction == kApplyUndo;
  switch (code) {
    case kUndoObjectVersions:
    case kUndoObjectVersionsLinked:
      ApplyObjectVersionList(state, *static_cast<ObjectInsertList*>(atom.pPayload), direction, kind);
      MovePayloadToInverse(atom, inverse);
      RecountForView(state);
      return true;

    case kUndoStitchListSwap:
    case kUndoStitchListSwapLinked:
      ApplyStitchListSwap(*static_cast<tagStitchListSwap*>(atom.pPayload));
      MovePayloadToInverse(atom, inverse);
      if (code == kUndoStitchListSwapLinked) RecalcObjectLinks(state, 1, 0);
      NotifyNoRepaint(state, kDesignEdited);
      return true;

    case kUndoStitchOffset: {
      auto& record = *static_cast<tagStitchOffsetRecord*>(atom.pPayload);
      if (kind == kKindMarkedOnly) ClearMarksAndFlags(state);
      for (INT_PTR i = 0; i < record.Entries.GetSize(); ++i) {
        const tagStitchOffsetEntry& entry = record.Entries.GetAt(i);
        if (entry.pObject == nullptr) continue;
        if (kind == kKindMarkedOnly) {
          MarkObjectForLinks(nullptr, entry.pObject, state, 0);
          entry.pObject->MarkEntryLinkOutdated(1);
          entry.pObject->MarkExitLinkOutdated(1);
        }
        entry.pObject->TransformStitches(record.dx, record.dy);
        KeepStitchesStale(entry.pObject);
        KeepStitchesStale(entry.pLeadIn);
        KeepStitchesStale(entry.pLeadOut);
      }
      // The next application moves back.
      record.dx = -record.dx;
      record.dy = -record.dy;
      MovePayloadToInverse(atom, inverse);
      if (kind != kKindMarkedOnly) {
        RecalcObjectLinks(state, 1, 0);
      } else if (state.m_nLinkMarkFlags & kLinkMarkWithStitches) {
        RecalcMarkedLinks(state);
      }
      return true;
    }

    case kUndoStitchListReplace: {
      ClearAllMarks(state);
      auto* entries = static_cast<StitchMoveArray*>(atom.pPayload);
      auto made = std::make_unique<StitchMoveArray>();
      ReplaceStitchLists(state, *entries, *made, kind);
      delete entries;
      atom.pPayload = nullptr;
      tagUNREDO_ATOM* moved = MovePayloadToInverse(atom, inverse);
      moved->pPayload = made.release();
      Notify(state, kDesignEdited);
      return true;
    }

    case kUndoObjectJoin: {
      ClearAllMarks(state);
      auto& record = *static_cast<tagObjectJoinRecord*>(atom.pPayload);
      const bool backwards = record.bApplied != 0;
      const INT_PTR count = record.Entries.GetSize();
      for (INT_PTR k = 0; k < count; ++k) {
        tagObjectSwapEntry* entry = record.Entries.GetAt(backwards ? count - 1 - k : k);
        if (entry == nullptr || entry->nCount <= 0 || entry->ppObject == nullptr) continue;
        CDrawObject* live = *entry->ppObject;
        if (live == nullptr || entry->pStored == nullptr) continue;
        // Contents change places; both objects keep their identity.
        CDrawObject* temporary = nullptr;
        live->CloneForBackUp(state, temporary);
        entry->pStored->CloneForBackUp(state, live);
        if (temporary != nullptr) {
          temporary->CloneForBackUp(state, entry->pStored);
          delete temporary;
        }
        if (entry->pDelete != nullptr && entry->pDelete->pPayload != nullptr) {
          ApplyDeleteInfoList(state, direction, 0, *static_cast<DeleteInfoList*>(entry->pDelete->pPayload));
        }
        if (!backwards) MarkObjectForLinks(nullptr, live, state, 0);
        AddTouched(state, live);
      }
      record.bApplied = record.bApplied != 0 ? 0 : 1;
      MovePayloadToInverse(atom, inverse);
      RecalcAfterMarks(state, true);
      NotifyNoRepaint(state, kDesignEdited);
      return true;
    }

    case kUndoObjectConversion: {
      ClearAllMarks(state);
      auto& record = *static_cast<tagObjectConversion*>(atom.pPayload);
      record.bApplied = record.bApplied != 0 ? 0 : 1;
      for (INT_PTR i = 0; i < record.Entries.GetSize(); ++i) {
        tagObjectExchTo* entry = record.Entries.GetAt(i);
        if (entry == nullptr || entry->pNode == nullptr) continue;
        CDrawObjectNew* node = entry->pNode;
        // The version that leaves the design waits in the before field.
        entry->pAfter = entry->pBefore;
        std::swap(node->pObject, entry->pBefore);
        if (node->pObject != nullptr) node->pObject->ChainEntry = node;
        if (CDrawObjectNew* follower = entry->pFollower) {
          if (undo) {
            node->pNext = follower->pNext;
            if (follower->pNext != nullptr) {
              follower->pNext->pPrev = node;
            } else {
              canvas->m_pTail = node;
            }
            follower->pPrev = nullptr;
            follower->pNext = nullptr;
          } else {
            follower->pPrev = node;
            follower->pNext = node->pNext;
            if (node->pNext != nullptr) {
              node->pNext->pPrev = follower;
            } else {
              canvas->m_pTail = follower;
            }
            node->pNext = follower;
          }
        }
        MarkNodeForLinks(node, state);
        MarkNeighboursForLinks(state, node);
      }
      MovePayloadToInverse(atom, inverse);
      RecalcAfterMarks(state, false);
      NotifyNoRepaint(state, kDesignEdited);
      return true;
    }

    case kUndoObjectSlot: {
      ClearAllMarks(state);
      auto& record = *static_cast<tagObjectSlotReplace*>(atom.pPayload);
      record.bApplied = record.bApplied != 0 ? 0 : 1;
      if (record.ppSlot != nullptr) {
        CDrawObject* incoming = undo ? record.pUndone : record.pDone;
        if (incoming != nullptr) {
          if (CDrawObject* outgoing = *record.ppSlot) incoming->ChainEntry = outgoing->ChainEntry;
          *record.ppSlot = incoming;
        }
        if (CDrawObject* now = *record.ppSlot) {
          MarkObjectForLinks(nullptr, now, state, 0);
          AddTouched(state, now);
        }
      }
      MovePayloadToInverse(atom, inverse);
      if (state.m_nLinkMarkFlags & kLinkMarkWithStitches) {
        RecalcMarkedLinks(state);
      } else if (kind != kKindWithoutLinks) {
        RecalcObjectLinks(state, 1, 0);
      }
      NotifyNoRepaint(state, kDesignEdited);
      return true;
    }

    case kUndoNodeOrder: {
      auto& record = *static_cast<tagNodeOrderRecord*>(atom.pPayload);
      const INT_PTR count = std::min(record.Leave.GetSize(), record.Take.GetSize());
      // Exchanges are their own inverse: undo runs them from the last, redo from the first.
      for (INT_PTR k = 0; k < count; ++k) {
        const INT_PTR i = undo ? count - 1 - k : k;
        tagStoreEntryPair pair{record.Leave.GetAt(i), record.Take.GetAt(i)};
        SwapObjectsInStore(pair, canvas->m_pHead, canvas->m_pTail);
      }
      CArray<CDrawObjectNew*, CDrawObjectNew*> leave;
      leave.Copy(record.Leave);
      record.Leave.Copy(record.Take);
      record.Take.Copy(leave);
      MovePayloadToInverse(atom, inverse);
      RecalcObjectLinks(state, 1, 0);
      Notify(state, kDesignColorsChanged);
      return true;
    }

    case kUndoNodePair: {
      auto& pair = *static_cast<tagStoreEntryPair*>(atom.pPayload);
      SwapObjectsInStore(pair, canvas->m_pHead, canvas->m_pTail);
      MarkNodeObjectForRecompute(pair.first);
      MarkNodeObjectForRecompute(pair.second);
      MovePayloadToInverse(atom, inverse);
      RecalcObjectLinks(state, 1, 0);
      Notify(state, kDesignColorsChanged);
      return true;
    }

    case kUndoStitchAngles: {
      auto& entries = *static_cast<StitchAngleArray*>(atom.pPayload);
      const bool windowOpen = HasStitchAngleWindow(state);
      for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
        tagStitchAngleEntry* entry = entries.GetAt(i);
        CDrawObject* object = entry != nullptr && entry->ppObject != nullptr ? *entry->ppObject : nullptr;
        if (object == nullptr) continue;
        StitchPointList* current[3] = {LinkList(object->GetEntryLink()), object->GetStitchList(),
                                       LinkList(object->GetExitLink())};
        for (int part = 0; part < 3; ++part) {
          if (current[part] == nullptr || entry->pLists[part] == nullptr) continue;
          ExchangeAngles(state, *current[part], *entry->pLists[part], entry->nStart[part], entry->pIndexes[part],
                         entry->bSelectedOnly != 0, windowOpen);
        }
      }
      MovePayloadToInverse(atom, inverse);
      if (windowOpen) RefreshStitchAngleWindow(state);
      state.m_nOneShotRefresh = kAngleWindowRefreshed;
      return true;
    }

    case kUndoPleat: {
      state.m_nLinkMarkFlags = 0;
      state.m_LinkMarkSet.clear();
      state.m_ChangedObjects.clear();
      auto& record = *static_cast<tagPleatRecord*>(atom.pPayload);
      const INT_PTR count = std::min(record.Objects.GetSize(), record.Nodes.GetSize());
      for (INT_PTR i = 0; i < count; ++i) {
        CDrawObjectNew* node = record.Nodes.GetAt(i);
        if (node == nullptr) continue;
        CDrawObject* stored = record.Objects.GetAt(i);
        record.Objects.SetAt(i, node->pObject);
        node->pObject = stored;
        if (stored != nullptr) stored->ChainEntry = node;
        if (CDrawObjectNew* before = PrevObjectWithStitches(node)) {
          state.m_LinkMarkOrder.Add(before);
          KeepStitchesStale(before->pObject);
        }
        state.m_LinkMarkOrder.Add(node);
        KeepStitchesStale(node->pObject);
      }
      MovePayloadToInverse(atom, inverse);
      canvas->RecalcPendingLinks(state);
      if (state.m_pView != nullptr) {
        if (!state.m_ObjColorList.IsEmpty()) UpdateColorListPane(state, kColorPaneWhole, 0);
        if (HasStitchAngleWindow(state)) RefreshStitchAngleWindow(state);
        state.m_nStitchCount = canvas->CountDesignStitches();
        state.m_nCurStitch = state.m_nStitchCount;
        NotifyView(*state.m_pView, kViewMsgStitchTotalChanged, 0, 0);
        ResetCurrentStitchToEnd(state, *canvas);
        canvas->m_bDrawEnabled = 1;
        RepaintDesignRect(state, nullptr);
      }
      return true;
    }

    default:
      return true;
  }
}

}  // namespace kuv
