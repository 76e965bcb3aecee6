#include "kuv/model/edit_state_services.h"

#include "kuv/model/content.h"
#include "kuv/model/current_parameters.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/parm/default_table.h"
#include "kuv/model/parm/parm_copy.h"
#include "kuv/model/realistic/true_view.h"
#include "kuv/model/selection.h"
#include "kuv/model/selection_drag.h"
#include "kuv/model/selection_predicates.h"
#include "kuv/model/stitch_codes.h"
#include "kuv/model/transform_record.h"
#include "kuv/model/ui_hooks.h"
#include "kuv/model/wait_cursor.h"
#include "kuv/objects/shapes/draw_brect.h"
#include "kuv/operations/selection_ops.h"
#include "kuv/resources/options.h"
#include "platform/ui/clipboard.h"

namespace kuv {

namespace {

constexpr INT kAppliedWithStep = 10;
constexpr INT kAppliedNothing = 1;
constexpr LPARAM kDeferredRefresh = 50;

void DropThreadImages(tagDocEditState& state) {
  if (state.m_pTrueView == nullptr) return;
  FreeThreadTiles(*state.m_pTrueView, 0);
  ResetThreadTiles(state.m_pCurDC, *state.m_pTrueView, 0);
}

}  // namespace

INT DefaultSetOfInputKind(INT kind) {
  switch (kind) {
    case 6: return 14;
    case 7: return 2;
    case 8: return 3;
    case 9: return 10;
    case 10: return 5;
    case 11: return 6;
    case 12: return 4;
    case 13: return 7;
    case 14: return 9;
    case 16: return 12;
    case 17: return 11;
    default: return -1;
  }
}

void BeginSelectionDragAt(tagDocEditState& state, POINT point, UINT flags) { BeginSelectionDrag(state, point, flags); }

void GetFrameBox(tagDocEditState& state, tagsu_dPOINT box[3]) {
  if (state.m_pFrameRect == nullptr) return;
  const tagsu_dBOX* frame = state.m_pFrameRect->GetBounds();
  if (frame == nullptr) return;
  const tagsu_dPOINT* corners[3] = {&frame->min, &frame->max, &frame->centre};
  for (int i = 0; i < 3; ++i) {
    box[i].x = corners[i]->x;
    box[i].y = corners[i]->y;
  }
}

INT RepaintWholeDesign(tagDocEditState& state) {
  if (state.m_pView == nullptr) return 0;
  RepaintDesignRect(state, nullptr);
  return 1;
}

void RefreshCurrentObjectAndFrame(tagDocEditState& state) {
  RefreshCurrentObject(state);
  if (CDrawBRect* frame = state.m_pFrameRect) {
    frame->SetMoveBox(frame->GetBounds());
    frame->RedrawFrameArea(state);
  }
}

void RotateSelection(tagDocEditState& state, double degrees) { RotateSelectedObjects(state, degrees); }

void MirrorSelection(tagDocEditState& state, const tagsu_dPOINT& axisA, const tagsu_dPOINT& axisB, INT value) {
  MirrorSelectedObjects(state, axisA, axisB, value);
}

bool ClipboardHasDesignObjects(tagDocEditState& state) {
  if (!OpenClipboard(nullptr)) return false;
  const bool has = state.m_pCanvas != nullptr && state.m_pCanvas->m_nClipFormat != 0 &&
                   IsClipboardFormatAvailable(state.m_pCanvas->m_nClipFormat);
  CloseClipboard();
  return has;
}

bool HasSelection(tagDocEditState& state) {
  return state.m_pCanvas != nullptr && FindFirstSelectedObjectKind(state, state.m_pCanvas->m_pHead);
}

bool HasSelectedGroup(tagDocEditState& state) {
  if (state.m_pCanvas == nullptr) return false;
  for (const CCombine* group : state.m_pCanvas->m_Groups) {
    if (group != nullptr && group->bSelected != 0) return true;
  }
  return false;
}

void SetRealisticDisplay(tagDocEditState* state, bool on) {
  if (state == nullptr) return;
  if (!on && state->m_nRealisticStyle == 0 && state->m_bRealisticView) {
    DropThreadImages(*state);
    if (state->m_pCanvas != nullptr && state->m_pCanvas->m_pDrawDoc != nullptr) {
      DropThreadImages(*state->m_pCanvas->m_pDrawDoc);
    }
  }
  state->m_bRealisticView = on ? 1 : 0;
  RepaintWholeDesign(*state);
}

INT StoreCurrentParmsAsDefault(tagDocEditState& state, bool selectedOnly, BYTE mode, tagStitchParmSet* given) {
  ScopedWaitCursor wait;
  if (!state.m_bDefaultsArmed) {
    state.m_bDefaultsArmed = 1;
    return 0;
  }
  if (HasSelection(state)) {
    return ApplyCurrentParameters(state, selectedOnly, mode, given) != 0 ? kAppliedWithStep : kAppliedNothing;
  }
  const INT set = DefaultSetOfInputKind(state.m_nInputTool);
  if (set < 0 || state.m_pCurParmSet == nullptr) return 0;
  tagStitchParmDefaultTable* table =
      g_bUseProgramParmDefaults ? &ProgramParmDefaultTable() : state.m_pDocDefaults.get();
  if (table != nullptr) CopyKindRecord(table->m_Sets[set], *state.m_pCurParmSet);
  return 0;
}

bool StoreCurrentLineParmsAsDefault(tagDocEditState& state) {
  ScopedWaitCursor wait;
  if (HasSelection(state)) {
    ApplyLineEffect(state);
    return true;
  }
  const INT set = DefaultSetOfInputKind(state.m_nInputTool);
  if (set >= 0 && state.m_pCurParmSet != nullptr && state.m_pDocDefaults != nullptr) {
    CopyKindRecord(state.m_pDocDefaults->m_Sets[set], *state.m_pCurParmSet);
  }
  return false;
}

INT ApplyPendingTransform(tagDocEditState& state, const tagTransformRecord& record) {
  if (!state.m_bTransformPending) return 0;
  return ApplySelectionTransform(state, record) ? 1 : 0;
}

void RecountStitches(tagDocEditState& state, BYTE withLayers) {
  if (state.m_pCanvas != nullptr) RecountStitchesAndFixFirstColor(*state.m_pCanvas, state, withLayers);
}

INT OnSelectionChanged(tagDocEditState* state, BYTE code) {
  if (state == nullptr) return 0;
  const INT spread = state->m_pCanvas != nullptr ? state->m_pCanvas->PropagateGroupSelection(*state) : 0;
  if (state->m_pView == nullptr) return spread;
  if (code != 0) return INT(NotifyView(*state->m_pView, kViewMsgSelectionChanged, code, 0));
  return INT(NotifyView(*state->m_pView, kViewMsgEditFocusChanged, 0, 0));
}

void OnSelectionChangedLater(tagDocEditState* state) {
  if (state == nullptr) return;
  if (state->m_pCanvas != nullptr) state->m_pCanvas->PropagateGroupSelection(*state);
  if (state->m_pView != nullptr) NotifyView(*state->m_pView, kViewMsgEditFocusChanged, 0, kDeferredRefresh);
}

}  // namespace kuv
