#include "kuv/model/input_routing.h"

#include <cmath>

#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/globals.h"
#include "kuv/model/tools/draw_select.h"
#include "kuv/model/tools/guide_lines.h"
#include "kuv/model/ui_hooks.h"
#include "platform/ui/wnd.h"

namespace kuv {

namespace {

constexpr INT kToolGuideLines = -8;
constexpr INT kToolSelect = -1;
constexpr INT kSubModeGuideDrag = 19;
constexpr INT kEntryModeRefreshingDC = 15;

bool IsSamePress(const tagDocEditState& state) {
  return std::hypot(state.m_ptCursor.x - state.m_ptLastPress.x, state.m_ptCursor.y - state.m_ptLastPress.y) <
         kSamePressDistance;
}

// Records the press that reached a tool; the whole point is kept, its kind and flag bytes included.
void RememberPress(tagDocEditState& state) { state.m_ptLastPress = state.m_ptCursor; }

bool IsFrameDragMode(INT subMode) { return subMode >= 4 && subMode <= 8; }

// Idle right releases reach the primary dispatcher only for these tools (the selection, lasso, ruler and direct
// line tools and the object kinds that finish on a release).
bool TakesIdleSecondaryRelease(INT tool) {
  switch (tool) {
    case -5:
    case -4:
    case -2:
    case -1:
    case 2:
    case 3:
    case 4:
    case 14:
      return true;
    default:
      return false;
  }
}

}  // namespace

void OnPrimaryButtonDown(tagDocEditState& state, const tagToolDispatchers& tools) {
  if (state.m_pCurObject == nullptr) {
    tools.PrimaryDown(state);
    if (state.m_pCurObject != nullptr) RememberPress(state);
    return;
  }
  if (IsSamePress(state)) return;
  (state.m_bSwapButtons ? tools.SecondaryDown : tools.PrimaryDown)(state);
  RememberPress(state);
  if (state.m_pCurObject == nullptr && state.m_pCanvas != nullptr) state.m_pCanvas->m_bDrawEnabled = 1;
}

void OnSecondaryButtonDown(tagDocEditState& state, const tagToolDispatchers& tools) {
  if (state.m_pCurObject == nullptr) {
    tools.SecondaryDown(state);
    if (state.m_pCurObject != nullptr) RememberPress(state);
    return;
  }
  if (IsSamePress(state)) return;
  (state.m_bSwapButtons ? tools.PrimaryDown : tools.SecondaryDown)(state);
  RememberPress(state);
}

void OnSecondaryButtonUp(tagDocEditState& state, const tagToolDispatchers& tools) {
  if (state.m_pCurObject != nullptr) {
    (state.m_bSwapButtons ? tools.PrimaryUp : tools.SecondaryUp)(state);
  } else if (TakesIdleSecondaryRelease(state.m_nInputTool)) {
    tools.PrimaryUp(state);
  }
}

INT OnCursorMove(tagDocEditState& state, const tagToolDispatchers& tools) {
  if (state.m_nInputTool == kToolGuideLines) {
    if (state.m_pCanvasGuide != nullptr) TrackNewGuideLine(state, *state.m_pCanvasGuide);
    return -1;
  }
  if (state.m_nSelectSubMode == kSubModeGuideDrag) {
    if (state.m_pCanvasGuide != nullptr) DragGuideLine(*state.m_pCanvasGuide, state);
    if (state.m_pGuideWnd != nullptr) {
      state.m_pGuideWnd->Invalidate(FALSE);
      state.m_pGuideWnd->UpdateWindow();
    }
    return -1;
  }
  if (!state.m_bCrossHairCursor) return tools.CursorMove(state);
  const bool solid = g_bSolidCrosshair != 0;
  if (solid && state.m_pCurObject == nullptr && !IsFrameDragMode(state.m_nSelectSubMode)) state.m_bCursorMoved = 1;
  if (!state.m_bCursorInView) {
    if (!solid) DrawCrossHairCursor(1, state);
    return -1;
  }
  if (!solid) DrawCrossHairCursor(1, state);
  const INT result = tools.CursorMove(state);
  if (!solid && state.m_nInputTool != kToolGuideLines) DrawCrossHairCursor(0, state);
  return result;
}

INT OnKeyDown(tagDocEditState& state, const tagToolDispatchers& tools) {
  // The view draws through the content's memory surfaces, so the context it renews on 218 needs no hand-over here.
  if (state.m_nEntryMode == kEntryModeRefreshingDC && state.m_bEntryActive && state.m_pView != nullptr) {
    NotifyView(*state.m_pView, kViewMsgEntryKey, 0, 0);
  }
  return tools.KeyDown(state);
}

void OnKeyUp(tagDocEditState& state) {
  if (state.m_nInputTool == kToolSelect && state.m_pSelectTool != nullptr) state.m_pSelectTool->OnToolKeyUp(state);
  if (state.m_pCurObject != nullptr) state.m_pCurObject->OnToolKeyUp(state);
}

}  // namespace kuv
