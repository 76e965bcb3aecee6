#include "kuv/model/selection_drag.h"

#include "kuv/model/content.h"
#include "kuv/model/drawing/cursor_confinement.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/selected_objects.h"
#include "kuv/model/selection_predicates.h"
#include "kuv/model/store.h"
#include "kuv/objects/shapes/draw_brect.h"
#include "kuv/operations/selection_ops.h"

namespace kuv {
namespace {

constexpr INT kDragging = 2;
// The pick code a drag start leaves, so that the release is not taken for a click.
constexpr INT kPickDragStarted = -3;
// The division sub-mode hands its handle kind to the selected objects only.
constexpr INT kDivisionSubMode = 11;
constexpr INT kSelectionTool = -1;
constexpr INT kPlainHandles = 1;

void ApplyHandleKindFromSubMode(tagDocEditState& state) {
  const INT kind = FrameHandleKindFromSubMode(state);
  if (state.m_pFrameRect != nullptr) state.m_pFrameRect->SetHandleKind(kind);
  if (state.m_pCanvas == nullptr) return;
  const bool selectedOnly = state.m_nSelectSubMode == kDivisionSubMode;
  for (CDrawObjectNew* node = state.m_pCanvas->m_pHead; node != nullptr; node = node->pNext) {
    CDrawObject* object = node->pObject;
    if (object != nullptr && (!selectedOnly || object->IsSelected())) object->SetHandleKind(kind);
  }
}

}  // namespace

void BeginSelectionDrag(tagDocEditState& state, POINT point, UINT flags) {
  if (state.m_pCanvas == nullptr || state.m_nDragState >= kDragging) return;
  if (!FindFirstSelectedObjectKind(state, state.m_pCanvas->m_pHead)) return;
  state.m_nDragState = kDragging;
  ConfineCursorToView(state, 1, 1);
  ApplyHandleKindFromSubMode(state);
  tagsu_dPOINT first;
  tagsu_dPOINT second;
  BeginDragSelected(state, point, flags, first, second);
  ResetDragSelected(state);
  state.m_nPickCode = kPickDragStarted;
}

void EndSelectionDrag(tagDocEditState& state) {
  ForEachSelectedObject(state, [&state](CDrawObject& object) { object.Draw(state); });
  EndDragSelected(state);
  state.m_nDragState = 0;
  state.m_nBandActive = 0;
  state.m_nInputTool = kSelectionTool;
  state.m_nSelectSubMode = 0;
  ConfineCursorToView(state, 0, 0);
  if (state.m_pFrameRect != nullptr) {
    state.m_pFrameRect->OnOutlineChanged();
    state.m_pFrameRect->SetHandleKind(kPlainHandles);
  }
}

}  // namespace kuv
