// Undo atoms that change objects in place (lock stitches, saved stitch lists, offsets, content copies, stitch
// records, column sub-types, stitch lists with their flags) and the layer table and order. Each routine applies its
// atom and hands the payload on to one inverse atom of the same code, flipped or exchanged with the design's state,
// so that one payload serves undo and redo alternately.
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>

#include "kuv/model/content.h"
#include "kuv/model/current_stitch.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/layer_order.h"
#include "kuv/model/layer_window.h"
#include "kuv/model/link_recalc.h"
#include "kuv/model/lock_stitches.h"
#include "kuv/model/order_replay.h"
#include "kuv/model/saved_stitch_lists.h"
#include "kuv/model/selection.h"
#include "kuv/model/stitch_order.h"
#include "kuv/model/ui_hooks.h"
#include "kuv/model/undo.h"
#include "kuv/model/undo_apply.h"
#include "kuv/model/undo_content_records.h"
#include "kuv/objects/column/column_subtype.h"
#include "kuv/objects/shapes/draw_brect.h"
#include "kuv/objects/shapes/picture_file_data.h"
#include "kuv/operations/selection_ops.h"
#include "kuv/operations/stitch_range_edits.h"
#include "platform/base/exceptions.h"

namespace kuv {
namespace {

constexpr INT kEditKindStitchCountChanged = 51;
constexpr BYTE kLargestColumnSubtype = 12;
constexpr INT kMoveToLastStitch = 1;

CObList& DesignObjects(tagDocEditState& state) {
  return state.m_pObjects != nullptr ? *state.m_pObjects : state.m_pCanvas->m_Objects;
}

CDrawObject* ObjectAtPosition(CObList& objects, INT position) {
  const POSITION at = position >= 0 ? objects.FindIndex(position) : nullptr;
  return at != nullptr ? static_cast<CDrawObject*>(objects.GetAt(at)) : nullptr;
}

CDrawObject* ObjectWithNumber(CObList& objects, INT number) {
  for (CObject* item : objects) {
    auto* object = static_cast<CDrawObject*>(item);
    if (object != nullptr && object->ObjectNumber == number) return object;
  }
  return nullptr;
}

std::unordered_map<INT, CDrawObject*> ObjectsByNumber(CObList& objects) {
  std::unordered_map<INT, CDrawObject*> byNumber;
  for (CObject* item : objects) {
    auto* object = static_cast<CDrawObject*>(item);
    if (object != nullptr) byNumber.try_emplace(object->ObjectNumber, object);
  }
  return byNumber;
}

tagUNREDO_ATOM* AppendInverse(tagUNREDO_ITEM& inverse, INT code) {
  auto* atom = new tagUNREDO_ATOM;
  atom->nOperation = code;
  inverse.Atoms.AddTail(atom);
  return atom;
}

// The object keeps its present stitches at the next generation, which is due.
void MarkKeepAndRegenerate(CDrawObject& object) {
  object.SetGenerateMode(1);
  object.SetStitchesOutdated(1);
  object.SetHasStoredStitches(0);
}

void CopyInto(const StitchPointList& from, StitchPointList& to) {
  to.RemoveAll();
  for (const tagSTITCH_PT& stitch : from) to.AddTail(stitch);
}

StitchPointList* CopyOf(const StitchPointList& list) {
  auto* copy = new StitchPointList(10);
  for (const tagSTITCH_PT& stitch : list) copy->AddTail(stitch);
  return copy;
}

// Contents change places; both objects keep their identity.
void SwapContent(tagDocEditState& state, CDrawObject*& a, CDrawObject*& b) {
  CDrawObject* temporary = nullptr;
  a->CloneForBackUp(state, temporary);
  b->CloneForBackUp(state, a);
  if (temporary != nullptr) {
    temporary->CloneForBackUp(state, b);
    delete temporary;
  }
}

// After stitch lists were exchanged: the read-outs follow the new total through the view's DC, and the whole
// design is repainted when `repaint` is set.
void RefreshStitchReadouts(tagDocEditState& state, bool repaint) {
  if (state.m_pCanvas != nullptr) RefreshThroughViewDC(state, *state.m_pCanvas, false, repaint);
}

// The list an object of this kind keeps its stitches in; raw stitch objects keep a second one in step.
bool KeepsStitchList(INT kind) {
  switch (kind) {
    case 4: case 5: case 7: case 8: case 10: case 11: case 12: case 14: case 16:
      return true;
    default:
      return false;
  }
}
constexpr INT kRawStitchKind = 4;

// --- 10 and 11 ---

void ApplyLockStitches(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state, BYTE direction) {
  auto* record = static_cast<tagLockStitchRecord*>(atom.pPayload);
  MovePayloadToInverse(atom, inverse);
  if (record != nullptr && state.m_pCanvas != nullptr) {
    UndoRedoLockStitches(*state.m_pCanvas, state, *record, direction);
  }
}

void ApplyStitchListPairs(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state, BYTE direction) {
  auto* entries = static_cast<SavedStitchListArray*>(atom.pPayload);
  MovePayloadToInverse(atom, inverse);
  if (entries != nullptr) RestoreObjectStitchLists(state, *entries, direction);
}

// --- 16 and 17 ---

void ApplyObjectOffset(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state) {
  auto* record = static_cast<tagObjectOffsetRecord*>(atom.pPayload);
  MovePayloadToInverse(atom, inverse);
  if (record == nullptr) return;
  const INT_PTR wanted = record->Numbers.GetCount();
  INT_PTR moved = 0;
  for (CObject* item : DesignObjects(state)) {
    if (moved >= wanted) break;
    auto* object = static_cast<CDrawObject*>(item);
    BYTE unused = 0;
    if (object == nullptr || !record->Numbers.Lookup(object->ObjectNumber, unused)) continue;
    object->TransformStitches(record->dx, record->dy);
    MarkKeepAndRegenerate(*object);
    ++moved;
  }
  // The next application moves back.
  record->dx = -record->dx;
  record->dy = -record->dy;
  RecalcObjectLinks(state, 1, 0);
}

void ApplyCopyPairs(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state) {
  auto* pairs = static_cast<CopyPairArray*>(atom.pPayload);
  MovePayloadToInverse(atom, inverse);
  if (pairs == nullptr) return;
  auto byNumber = ObjectsByNumber(DesignObjects(state));
  CopyPairArray rebuilt;
  for (INT_PTR i = 0; i + 1 < pairs->GetSize(); i += 2) {
    CDrawObject* apply = pairs->GetAt(i);
    CDrawObject* other = pairs->GetAt(i + 1);
    if (apply != nullptr) {
      const auto found = byNumber.find(apply->ObjectNumber);
      if (found != byNumber.end()) apply->CloneForBackUp(state, found->second);
    }
    // The next application applies the other state.
    rebuilt.Add(other);
    rebuilt.Add(apply);
  }
  if (pairs->GetSize() % 2 != 0) rebuilt.Add(pairs->GetAt(pairs->GetSize() - 1));
  pairs->Copy(rebuilt);

  CDesignContent* canvas = state.m_pCanvas;
  EditStitchRangeAll(canvas->m_pHead, state);
  RecalcObjectLinks(state, 1, 0);
  UpdateDesignStitchTotal(state);
  RecountStitchTotal(state);
  if (state.m_pFrameRect != nullptr) ResetFrameWorkingBoxes(*state.m_pFrameRect);
  RefreshCurrentObject(state);
  tagDocEditState::MoveCurrentStitch(state, *canvas, kMoveToLastStitch);
}

// --- 19 ---

void ApplyStitchRecords(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state, INT kind) {
  std::unique_ptr<StitchMoveInfoArray> records(static_cast<StitchMoveInfoArray*>(atom.pPayload));
  atom.pPayload = nullptr;
  auto made = std::make_unique<StitchMoveInfoArray>();
  INT difference = 0;
  if (records) {
    auto byNumber = ObjectsByNumber(DesignObjects(state));
    for (INT_PTR i = 0; i < records->GetSize(); ++i) {
      std::unique_ptr<tagStitchMoveInfo> record(records->GetAt(i));
      if (!record || record->pStitches == nullptr) {
        if (record) delete record->pStitches;
        continue;
      }
      std::unique_ptr<StitchPointList> stored(record->pStitches);
      const auto found = byNumber.find(record->nObject);
      CDrawObject* object = found != byNumber.end() ? found->second : nullptr;
      StitchPointList* list = object != nullptr && KeepsStitchList(object->Kind) ? object->GetStitchList() : nullptr;
      if (list == nullptr) continue;
      StitchPointList* second = object->Kind == kRawStitchKind ? object->GetReferenceStitchList() : nullptr;
      const bool sameCount = list->GetCount() == stored->GetCount();
      if (kind == kEditKindStitchPositions) {
        if (!sameCount) continue;  // the stitches changed since: nothing fits
        made->Add(new tagStitchMoveInfo{record->nObject, CopyOf(*list)});
        POSITION from = stored->GetHeadPosition();
        for (tagSTITCH_PT& stitch : *list) {
          const tagSTITCH_PT& old = stored->GetNext(from);
          stitch.x = old.x;
          stitch.y = old.y;
        }
        if (second != nullptr && second->GetCount() == stored->GetCount()) {
          POSITION again = stored->GetHeadPosition();
          for (tagSTITCH_PT& stitch : *second) {
            const tagSTITCH_PT& old = stored->GetNext(again);
            stitch.x = old.x;
            stitch.y = old.y;
          }
        }
        continue;
      }
      made->Add(new tagStitchMoveInfo{record->nObject, CopyOf(*list)});
      difference += INT(stored->GetCount()) - INT(list->GetCount());
      CopyInto(*stored, *list);
      if (second != nullptr) CopyInto(*stored, *second);
    }
  }
  AppendInverse(inverse, atom.nOperation)->pPayload = made.release();
  if (kind == kEditKindStitchCountChanged && state.m_pCanvas != nullptr) {
    state.m_nStitchCount += difference;
    state.m_nCurStitch = state.m_nStitchCount;
    UpdateCurrentStitchPosition(*state.m_pCanvas, state);
    if (state.m_pView != nullptr) NotifyView(*state.m_pView, kViewMsgStitchTotalChanged, 0, 0);
  }
}

// --- 23 and 24 ---

void ApplySwapByPosition(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state, bool recompute) {
  CObList& objects = DesignObjects(state);
  POSITION o = atom.Objects.GetHeadPosition();
  POSITION n = atom.Numbers.GetHeadPosition();
  while (o != nullptr && n != nullptr) {
    CDrawObject*& copy = atom.Objects.GetNext(o);
    const long position = atom.Numbers.GetNext(n);
    CDrawObject* object = ObjectAtPosition(objects, INT(position));
    if (object == nullptr || copy == nullptr) continue;
    SwapContent(state, object, copy);
    if (recompute) {
      object->SetStitchesOutdated(1);
      object->SetGenerateMode(1);
    }
  }
  tagUNREDO_ATOM* made = AppendInverse(inverse, atom.nOperation);
  made->Objects.AddTail(&atom.Objects);
  made->Numbers.AddTail(&atom.Numbers);
  atom.Objects.RemoveAll();
  atom.Numbers.RemoveAll();
  if (recompute) {
    made->StitchOrder.AddTail(&atom.StitchOrder);
    atom.StitchOrder.RemoveAll();
  }
}

// --- 25 ---

constexpr INT kPictureKind = 9;

void ApplyPictureFile(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state) {
  std::unique_ptr<tagPictureFileRecord> stored(static_cast<tagPictureFileRecord*>(atom.pPayload));
  atom.pPayload = nullptr;
  if (!stored) return;
  CDrawObject* picture = ObjectWithNumber(DesignObjects(state), stored->nObject);
  if (picture == nullptr || picture->Kind != kPictureKind) return;
  auto made = std::make_unique<tagPictureFileRecord>();
  made->nObject = stored->nObject;
  made->strPath = stored->strPath;
  try {
    std::vector<BYTE> whole;
    ReadPictureFile(made->strPath, *made, whole);
    ReplacePictureFileData(*picture, std::move(whole));
    WritePictureFile(*stored);
  } catch (CException&) {
    return;  // the step's inverse lacks this part
  }
  AppendInverse(inverse, atom.nOperation)->pPayload = made.release();
}

// --- 28 ---

void ApplyStitchListMap(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state) {
  std::unique_ptr<StitchListMap> stored(static_cast<StitchListMap*>(atom.pPayload));
  atom.pPayload = nullptr;
  auto made = std::make_unique<StitchListMap>(10);
  if (stored) {
    auto byNumber = ObjectsByNumber(DesignObjects(state));
    for (POSITION at = stored->GetStartPosition(); at != nullptr;) {
      long number = 0;
      StitchPointList* list = nullptr;
      stored->GetNextAssoc(at, number, list);
      std::unique_ptr<StitchPointList> owned(list);
      const auto found = byNumber.find(INT(number));
      StitchPointList* current = found != byNumber.end() ? found->second->GetStitchList() : nullptr;
      if (current == nullptr || !owned) continue;
      made->SetAt(number, CopyOf(*current));
      CopyInto(*owned, *current);
    }
  }
  AppendInverse(inverse, atom.nOperation)->pPayload = made.release();
  RefreshStitchReadouts(state, true);
}

// --- 29 ---

// The column types and the sub-kind each must carry for its sub-type to be set.
BYTE* MatchingStateSubtype(tagDocEditState& state, CDrawObject& object) {
  if (object.Kind == 7 && object.StyleCode == 34) return &state.m_byOppositeSubtype;
  if (object.Kind == 16 && object.StyleCode == 35) return &state.m_byTwainSubtype;
  if (object.Kind == 12 && object.StyleCode == 36) return &state.m_byMiddleSubtype;
  return nullptr;
}

void ApplyColumnSubtype(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state) {
  auto* record = static_cast<tagColumnSubtypeRecord*>(atom.pPayload);
  MovePayloadToInverse(atom, inverse);
  if (record == nullptr) return;
  bool changed = false;
  if (CDrawObject* object = ObjectWithNumber(DesignObjects(state), record->nObject)) {
    BYTE* stateByte = MatchingStateSubtype(state, *object);
    BYTE* subtype = stateByte != nullptr ? GetColumnSubtypeByte(*object) : nullptr;
    if (subtype != nullptr && *subtype <= kLargestColumnSubtype) {
      *subtype = record->bUndo ? record->nUndo : record->nRedo;
      *stateByte = *subtype;
      object->SetStitchesOutdated(1);
      object->SetHasStoredStitches(0);
      object->GenerateStitches(state);
      changed = true;
    }
  }
  record->bUndo = record->bUndo ? 0 : 1;
  if (changed) RefreshStitchReadouts(state, false);
}

// --- 30 and 38 ---

void ExchangeListAndFlag(CDrawObject& object, tagStitchListFlagsRecord& record, INT_PTR i) {
  StitchPointList* list = record.Lists.GetAt(i);
  if (list == nullptr) return;
  const BYTE old = object.HasStoredStitches() ? 1 : 0;
  object.RestoreStitchList(record.Flags.GetAt(i), list, nullptr);
  record.Flags.SetAt(i, old);
}

void ApplyStitchListFlags(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state, bool byNumber) {
  auto* record = static_cast<tagStitchListFlagsRecord*>(atom.pPayload);
  MovePayloadToInverse(atom, inverse);
  if (record == nullptr) return;
  CObList& objects = DesignObjects(state);
  std::unordered_map<INT, CDrawObject*> numbered;
  if (byNumber) numbered = ObjectsByNumber(objects);
  const INT_PTR count = std::min(record->Keys.GetSize(), std::min(record->Flags.GetSize(), record->Lists.GetSize()));
  for (INT_PTR i = 0; i < count; ++i) {
    CDrawObject* object = nullptr;
    if (byNumber) {
      const auto found = numbered.find(record->Keys[i]);
      object = found != numbered.end() ? found->second : nullptr;
    } else {
      object = ObjectAtPosition(objects, record->Keys[i]);
    }
    if (object != nullptr) ExchangeListAndFlag(*object, *record, i);
  }
  RefreshStitchReadouts(state, true);
}

// --- 32, 33 and 37 ---

void ApplyLayerListStep(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state, BYTE direction) {
  MovePayloadToInverse(atom, inverse);
  if (direction == kApplyUndo) {
    RemoveLastLayerEntry(state);
  } else {
    AddLayerEntry(state, 1);
  }
}

void ApplyLayerObjects(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state, BYTE direction,
                       INT kind) {
  auto* record = static_cast<tagLayerObjectsRecord*>(atom.pPayload);
  tagUNREDO_ATOM* made = MovePayloadToInverse(atom, inverse);
  POSITION o = atom.Objects.GetHeadPosition();
  POSITION n = atom.Numbers.GetHeadPosition();
  while (o != nullptr && n != nullptr) {
    made->Objects.AddTail(atom.Objects.GetNext(o));
    made->Numbers.AddTail(atom.Numbers.GetNext(n));
  }
  if (direction == kApplyUndo) {
    FinishObjectsReinsert(state, atom, kind);
    made->StitchOrder.AddTail(&atom.StitchOrder);
    atom.StitchOrder.RemoveAll();
    if (record != nullptr) record->bObjectsOut = 0;
  } else {
    if (state.m_pCanvas != nullptr) CopyStitchOrder(state.m_pCanvas->m_StitchOrder, made->StitchOrder);
    FinishObjectsRemove(state, atom);
    if (record != nullptr) record->bObjectsOut = 1;
  }
  // The objects now belong to the inverse alone.
  atom.Objects.RemoveAll();
  atom.Numbers.RemoveAll();
  if (record != nullptr) RebuildLayerTable(state, record->Layers);
}

void ApplyLayerName(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state, BYTE direction) {
  auto* record = static_cast<tagLayerNameRecord*>(atom.pPayload);
  MovePayloadToInverse(atom, inverse);
  LayerArray* layers = state.m_aLayers;
  if (record == nullptr || layers == nullptr || !HasLayerWindow()) return;
  if (record->nLayer < 0 || record->nLayer >= layers->GetSize()) return;
  if (tagLayerInfo* layer = layers->GetAt(record->nLayer)) {
    layer->strName = direction == kApplyUndo ? record->strUndo : record->strRedo;
  }
  RedrawLayerWindow();
}

// --- 34, 35 and 36 ---

void ApplyLayerOrder(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state, BYTE direction) {
  void* payload = atom.pPayload;
  const INT code = atom.nOperation;
  MovePayloadToInverse(atom, inverse);
  CDesignContent* canvas = state.m_pCanvas;
  if (payload == nullptr || canvas == nullptr) return;
  if (code == kUndoLayerSwap) {
    const auto& record = *static_cast<tagLayerSwapRecord*>(payload);
    SwapLayerObjects(*canvas, state, record.nLayerA, record.nLayerB, 1);
  } else if (code == kUndoLayerMerge) {
    ApplyLayerMergeRecord(*canvas, state, *static_cast<tagLayerMergeRecord*>(payload));
  } else {
    const auto& record = *static_cast<tagLayerMoveRecord*>(payload);
    const bool undo = direction == kApplyUndo;
    MoveObjectToLayer(*canvas, state, undo ? record.nNewLayer : record.nOldLayer,
                      undo ? record.nOldLayer : record.nNewLayer, record.nObject, 1, record.nPrevObject,
                      undo ? 1 : 0);
  }
}

}  // namespace

bool ApplyContentAtom(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, tagDocEditState& state, BYTE direction,
                      INT kind) {
  switch (atom.nOperation) {
    case kUndoLockStitches: case kUndoSavedStitchLists: case kUndoObjectOffset: case kUndoCopyPairs:
    case kUndoStitchRecords: case kUndoPictureFile: case kUndoObjectCopies23: case kUndoObjectsWithOrder:
    case kUndoStitchListMap: case kUndoColumnSubtype: case kUndoStitchListFlags: case kUndoLayerEntry:
    case kUndoLayerObjects: case kUndoLayerSwap: case kUndoLayerMerge: case kUndoLayerMove: case kUndoLayerName:
    case kUndoStitchListFlagsByNumber:
      break;
    default:
      return false;
  }
  if (state.m_pCanvas == nullptr) {
    MovePayloadToInverse(atom, inverse);
    return true;
  }
  switch (atom.nOperation) {
    case kUndoLockStitches:
      ApplyLockStitches(atom, inverse, state, direction);
      break;
    case kUndoSavedStitchLists:
      ApplyStitchListPairs(atom, inverse, state, direction);
      break;
    case kUndoObjectOffset:
      ApplyObjectOffset(atom, inverse, state);
      break;
    case kUndoCopyPairs:
      ApplyCopyPairs(atom, inverse, state);
      break;
    case kUndoStitchRecords:
      ApplyStitchRecords(atom, inverse, state, kind);
      break;
    case kUndoPictureFile:
      ApplyPictureFile(atom, inverse, state);
      break;
    case kUndoObjectCopies23:
      ApplySwapByPosition(atom, inverse, state, false);
      break;
    case kUndoObjectsWithOrder:
      ApplySwapByPosition(atom, inverse, state, true);
      break;
    case kUndoStitchListMap:
      ApplyStitchListMap(atom, inverse, state);
      break;
    case kUndoColumnSubtype:
      ApplyColumnSubtype(atom, inverse, state);
      break;
    case kUndoStitchListFlags:
      ApplyStitchListFlags(atom, inverse, state, false);
      break;
    case kUndoStitchListFlagsByNumber:
      ApplyStitchListFlags(atom, inverse, state, true);
      break;
    case kUndoLayerEntry:
      ApplyLayerListStep(atom, inverse, state, direction);
      break;
    case kUndoLayerObjects:
      ApplyLayerObjects(atom, inverse, state, direction, kind);
      break;
    case kUndoLayerName:
      ApplyLayerName(atom, inverse, state, direction);
      break;
    default:
      ApplyLayerOrder(atom, inverse, state, direction);
      break;
  }
  return true;
}

}  // namespace kuv
