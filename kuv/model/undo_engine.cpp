// Undo and redo: the newest step of one list is applied atom by atom, which builds its inverse on the way; the
// step is discarded and the inverse filed on the other list. A step never moves, so no payload is ever shared.
#include <memory>

#include "kuv/geometry/points/design_boxes.h"
#include "kuv/model/content.h"
#include "kuv/model/design_notifications.h"
#include "kuv/model/design_repaint.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/link_recalc.h"
#include "kuv/model/object_groups.h"
#include "kuv/model/stitch_order.h"
#include "kuv/model/store_walks.h"
#include "kuv/model/ui_hooks.h"
#include "kuv/model/undo.h"
#include "kuv/model/undo_apply.h"
#include "kuv/model/wait_cursor.h"
#include "kuv/objects/shapes/draw_brect.h"

namespace kuv {
namespace {

constexpr INT kCompoundFillKind = 5;
constexpr INT kEditKindWithoutLinks = 86;
constexpr INT kEditKindMarkedOnly = 87;

// With the stitch editor's markers all set and a line object in the chain, a step repaints the whole design.
bool NeedsTreeSync(const tagDocEditState& state) {
  if (state.m_bStitchEditShown == 0 || state.m_pStitchEditFirst == nullptr || state.m_pStitchEditLast == nullptr) {
    return false;
  }
  if (state.m_pCanvas == nullptr) return false;
  for (const CDrawObjectNew* node = state.m_pCanvas->m_pHead; node != nullptr; node = node->pNext) {
    if (node->pObject != nullptr && (node->pObject->Kind < 0 || node->pObject->Kind > 3)) return true;
  }
  return false;
}

void ClearPendingEdits(tagDocEditState& state) {
  state.m_PendingStitchEdits.clear();
  state.m_PendingStitchEdits.shrink_to_fit();
  state.m_nPendingEditMark = 0;
  state.m_bPendingEditMark = 0;
  state.m_bStitchDragging = 0;
}

void ResetStitchEditBuffers(tagDocEditState& state) {
  state.m_bStitchSelection = 0;
  state.m_nStitchSelectionCount = 0;
  for (auto& buffer : state.m_StitchSelectionBuffers) {
    buffer.clear();
    buffer.shrink_to_fit();
  }
}

void RepaintWholeDesign(tagDocEditState& state) { RepaintDesignRect(state, nullptr); }

bool RepaintsAndRefreshes(INT kind) {
  switch (kind) {
    case 45: case 46: case 47: case 49: case 50: case 51: case 52: case 55: case 88:
      return true;
    default:
      return false;
  }
}

// The default refresh: links unless the kind says they were done, then a repaint when the stitch editor shows.
void RefreshLinksAfterStep(tagDocEditState& state, INT kind) {
  if (CDesignContent* canvas = state.m_pCanvas) {
    canvas->m_pCurStitchObj = nullptr;
    canvas->m_nCurStitchAux = nullptr;
  }
  if (kind != kEditKindWithoutLinks && kind != kEditKindMarkedOnly && kind != kEditKindLinked) {
    RecalcObjectLinks(state, 1, 0);
  }
}

// After the last step is undone, compound fills get their saved outlines back.
void RestoreSavedOutlines(tagDocEditState& state) {
  if (state.m_pCanvas == nullptr) return;
  bool any = false;
  for (CDrawObjectNew* node = state.m_pCanvas->m_pHead; node != nullptr; node = node->pNext) {
    if (node->pObject != nullptr && node->pObject->Kind == kCompoundFillKind) {
      any = RestoreSavedOutline(*node->pObject) || any;
    }
  }
  if (any) UpdateDesignStitchTotal(state);
}

void WidenBox(tagsu_dBOX& box, const tagsu_dBOX& by) { UnionDoubleBoxes(box, by, box); }

tagUNREDO_ITEM* ApplyItem(CEditBackUp& store, tagDocEditState& state, tagUNREDO_ITEM& step, BYTE direction) {
  auto inverse = std::make_unique<tagUNREDO_ITEM>();
  inverse->nKind = step.nKind;
  inverse->pExtra = step.pExtra;
  step.pExtra = nullptr;
  for (tagUNREDO_ATOM* atom : step.Atoms) {
    if (atom != nullptr) ApplyUndoAtom(*atom, *inverse, store, state, direction, step.nKind);
  }
  if (step.nKind == kEditKindStitchSwap) {
    CDesignContent* canvas = state.m_pCanvas;
    if (canvas != nullptr && inverse->pExtra != nullptr) {
      tagStitchSwapBlock& block = *inverse->pExtra;
      INT counter = 0;
      canvas->SetStitchAtIndex(canvas->m_StitchOrder,
                               direction == kApplyUndo ? block.UndoStitch : block.RedoStitch, &block.nCounter,
                               &counter);
    }
    return inverse.release();
  }
  if (direction == kApplyUndo) {
    for (POSITION at = step.Atoms.GetTailPosition(); at != nullptr;) {
      if (tagUNREDO_ATOM* atom = step.Atoms.GetPrev(at)) FinishUndoAtom(state, step.nKind, *atom);
    }
  } else {
    for (tagUNREDO_ATOM* atom : step.Atoms) {
      if (atom != nullptr) FinishUndoAtom(state, step.nKind, *atom);
    }
  }
  return inverse.release();
}

// Skipped without a payload: these routines build no inverse from nothing.
bool NeedsPayload(INT code) {
  switch (code) {
    case 12: case 14: case 41: case 90: case 100: case 109: case 118: case 122: case 131: case 137: case 138:
      return true;
    default:
      return false;
  }
}

void ReplaceGroups(tagDocEditState& state, const tagUNREDO_ATOM& atom) {
  if (state.m_pCanvas != nullptr) CopyGroupList(atom.Groups, state.m_pCanvas->m_Groups);
}

}  // namespace

tagUNREDO_ITEM* ApplyItemUndo(CEditBackUp& store, tagDocEditState& state, tagUNREDO_ITEM& step) {
  return ApplyItem(store, state, step, kApplyUndo);
}

tagUNREDO_ITEM* ApplyItemRedo(CEditBackUp& store, tagDocEditState& state, tagUNREDO_ITEM& step) {
  return ApplyItem(store, state, step, kApplyRedo);
}

void ApplyUndoAtom(tagUNREDO_ATOM& atom, tagUNREDO_ITEM& inverse, CEditBackUp& store, tagDocEditState& state,
                   BYTE direction, INT kind) {
  (void)store;
  const INT code = atom.nOperation;
  if (NeedsPayload(code) && atom.pPayload == nullptr) return;
  switch (code) {
    case kUndoStitchOrder:
      ApplyStitchOrderSnapshot(atom, inverse, state);
      return;
    case kUndoObjectsLeave:
    case kUndoObjectsEnterWithGroups:
      ApplyObjectsReinsert(atom, inverse, state);
      return;
    case kUndoObjectsEnter:
    case kUndoObjectsLeaveWithGroups:
      ApplyObjectsRemove(atom, inverse, state);
      return;
    case kUndoReplaceByCopies:
      ApplyObjectCopies(atom, inverse, state);
      return;
    case kUndoReplaceByCopiesNumbered:
      ApplyStitchCopies(atom, inverse, state);
      return;
    case kUndoGroups:
      ApplyGroupSnapshot(atom, inverse, state);
      return;
    default:
      break;
  }
  if (ApplyContentAtom(atom, inverse, state, direction, kind)) return;
  if (ApplyOrderAtom(atom, inverse, state, direction, kind)) return;
  // The other codes of 10 to 38 have no routine and apply nothing.
  if (code >= 10 && code <= 38) return;
  if (ApplyStructuralAtom(atom, inverse, state, direction, kind)) return;
  ApplyObjectAtom(atom, inverse, state, direction, kind);
}

void FinishUndoAtom(tagDocEditState& state, INT kind, tagUNREDO_ATOM& atom) {
  switch (atom.nOperation) {
    case kUndoStitchOrder:
      FinishStitchOrderSnapshot(state, atom);
      break;
    case kUndoObjectsLeave:
      FinishObjectsReinsert(state, atom, kind);
      break;
    case kUndoObjectsEnter:
      FinishObjectsRemove(state, atom);
      break;
    case kUndoReplaceByCopies:
      FinishObjectCopies(state, atom, kind);
      break;
    case kUndoReplaceByCopiesNumbered:
      FinishStitchCopies(atom, state);
      break;
    case kUndoGroups:
      ReplaceGroups(state, atom);
      break;
    case kUndoObjectsLeaveWithGroups:
      FinishObjectsRemove(state, atom);
      ReplaceGroups(state, atom);
      break;
    case kUndoObjectsEnterWithGroups:
      FinishObjectsReinsert(state, atom, -1);
      ReplaceGroups(state, atom);
      break;
    default:
      FinishOrderAtom(state, kind, atom);
      break;
  }
}

tagsu_dBOX ComputeItemObjectsExtent(tagDocEditState& state, tagUNREDO_ITEM& step) {
  tagsu_dBOX box;
  for (tagUNREDO_ATOM* atom : step.Atoms) {
    if (atom == nullptr) continue;
    for (CDrawObject* object : atom->Objects) {
      if (object == nullptr) continue;
      if (object->HasStitches() && !object->IsOutlineOnly()) {
        object->ComputeStitchExtent();
      } else {
        object->GetStitchExtent();
      }
      if (const tagsu_dBOX* outline = object->GetOutlineBox()) WidenBox(box, *outline);
      if (state.m_pCanvas != nullptr) WidenBox(box, state.m_pCanvas->GetLinksBox(*object));
    }
  }
  return box;
}

bool CEditBackUp::Undo(tagDocEditState& state, bool nested) {
  const bool treeSync = NeedsTreeSync(state);
  if (m_UndoList.IsEmpty()) return false;
  tagUNREDO_ITEM* step = m_UndoList.GetTail();
  bool withPartner = false;
  if (step->nKind == kEditKindTravelsWithLinked && m_UndoList.GetCount() > 1) {
    POSITION before = m_UndoList.GetTailPosition();
    m_UndoList.GetPrev(before);
    withPartner = m_UndoList.GetAt(before)->nKind == kEditKindLinked;
  }
  ClearPendingEdits(state);
  tagUNREDO_ITEM* inverse = nullptr;
  {
    ScopedWaitCursor wait;
    inverse = ApplyItemUndo(*this, state, *step);
  }
  ResetStitchEditBuffers(state);
  const bool wasOnly = m_UndoList.GetCount() == 1;
  m_UndoList.RemoveTail();
  step->FreeAtoms(this, false);
  delete step;
  m_RedoList.AddTail(inverse);
  if (wasOnly) RestoreSavedOutlines(state);
  if (state.m_pCanvas != nullptr) SelectFirstForPointEdit(state, state.m_pCanvas->m_pHead);

  const INT kind = inverse->nKind;
  if (RepaintsAndRefreshes(kind)) {
    RepaintWholeDesign(state);
    RefreshViewWindow(state);
  } else if (kind == kEditKindStitchSwap || kind == 62) {
    RepaintWholeDesign(state);
  } else {
    RefreshLinksAfterStep(state, kind);
    if (treeSync) RepaintWholeDesign(state);
  }
  if (!nested) {
    if (withPartner) Undo(state, true);
    UpdateCommandStates(state);
  }
  return true;
}

bool CEditBackUp::Redo(tagDocEditState& state, bool nested) {
  const bool treeSync = NeedsTreeSync(state);
  if (m_RedoList.IsEmpty()) return false;
  tagUNREDO_ITEM* step = m_RedoList.GetTail();
  bool withPartner = false;
  if (step->nKind == kEditKindLinked && m_RedoList.GetCount() > 1) {
    POSITION before = m_RedoList.GetTailPosition();
    m_RedoList.GetPrev(before);
    withPartner = m_RedoList.GetAt(before)->nKind == kEditKindTravelsWithLinked;
  }
  const tagsu_dBOX extent = ComputeItemObjectsExtent(state, *step);
  ClearPendingEdits(state);
  tagUNREDO_ITEM* inverse = nullptr;
  {
    ScopedWaitCursor wait;
    inverse = ApplyItemRedo(*this, state, *step);
  }
  ResetStitchEditBuffers(state);
  m_RedoList.RemoveTail();
  step->FreeAtoms(this, false);
  if (state.m_pCanvas != nullptr) SelectFirstForPointEdit(state, state.m_pCanvas->m_pHead);
  delete step;
  ++m_nEditCount;
  m_UndoList.AddTail(inverse);

  if (state.m_nLockStitchChange == 0) {
    const INT kind = inverse->nKind;
    if (RepaintsAndRefreshes(kind) || kind == kEditKindStitchSwap || kind == 62) {
      RepaintWholeDesign(state);
    } else {
      RefreshLinksAfterStep(state, kind);
      if (treeSync) {
        RepaintWholeDesign(state);
      } else if (state.m_pView != nullptr && state.m_pFrameRect != nullptr && !IsBoxEmpty(extent)) {
        state.m_pFrameRect->InvalidateBox(state, extent, 1);
      }
    }
  }
  if (!nested) {
    if (withPartner) Redo(state, true);
    UpdateCommandStates(state);
    RefreshViewWindow(state);
  }
  return true;
}

}  // namespace kuv
