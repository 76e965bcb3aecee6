#include "kuv/model/store/deselect_all.h"

#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/edit_state_services.h"
#include "kuv/model/editstate.h"
#include "kuv/model/store.h"
#include "kuv/model/ui_hooks.h"
#include "kuv/objects/shapes/draw_brect.h"
#include "kuv/operations/selection_ops.h"

namespace kuv {

namespace {

constexpr INT kAdjustKind = 8;
constexpr INT kManualKind = 11;
constexpr INT kKind100 = 100;
constexpr INT kKind127 = 127;

template <class Visit>
void ForEachChainObject(tagDocEditState& state, Visit visit) {
  if (state.m_pCanvas == nullptr) return;
  for (CDrawObjectNew* node = state.m_pCanvas->m_pHead; node != nullptr; node = node->pNext) {
    if (node->pObject != nullptr) visit(*node->pObject);
  }
}

bool IsOwnRecordAdjustSubtype(BYTE subtype) {
  return subtype == 4 || subtype == 12 || subtype == 16 || subtype == 30 || subtype == 38;
}

INT ManualLineToolValue(BYTE subtype) {
  switch (subtype) {
    case 7:
    case 8: return 18;
    case 9: return 21;
    case 10: return 19;
    case 11: return 20;
    default: return 0;
  }
}

INT AdjustLineToolValue(BYTE subtype) { return subtype == 11 ? 18 : subtype == 33 ? 51 : 0; }

void SetToolValue(tagDocEditState& state, INT value) {
  if (state.m_pViewToolValue != nullptr) *state.m_pViewToolValue = value;
}

// The view's tool follows the kept object; answers whether the frame needs a refresh.
bool AdaptToolToKeptObject(tagDocEditState& state, CDrawObject* keep, BYTE message) {
  UINT msg = message ? kViewMsgEditFocusChanged : kViewMsgSelectionChanged;
  WPARAM first = message ? 0 : 2;
  const INT kind = keep != nullptr ? keep->Kind : -1;
  const BYTE subtype = keep != nullptr ? keep->StyleCode : 0;
  if (kind == kAdjustKind && IsOwnRecordAdjustSubtype(subtype) && keep->GetParmSet() != nullptr) {
    RepaintWholeDesign(state);
    if (state.m_pView != nullptr) NotifyView(*state.m_pView, kViewMsgEditFocusChanged, 0, 50);
  } else {
    if (kind == kKind100 || kind == kKind127) {
      SetToolValue(state, kind == kKind100 ? 60 : 64);
      msg = kViewMsgEditFocusChanged;
      first = 0;
    } else if (kind == kManualKind) {
      SetToolValue(state, ManualLineToolValue(subtype));
    } else if (kind == kAdjustKind) {
      SetToolValue(state, AdjustLineToolValue(subtype));
    }
    RepaintWholeDesign(state);
    if (state.m_pView != nullptr) NotifyView(*state.m_pView, msg, first, 0);
  }
  return state.m_pView != nullptr;
}

}  // namespace

bool DeselectAllExcept(tagDocEditState& state, CDrawObject* keep, BYTE refreshFrame, BYTE message) {
  INT selectedCount = 0;
  ForEachChainObject(state, [&](CDrawObject& object) {
    if (object.IsSelected()) ++selectedCount;
  });
  bool anythingSelected = false;
  ForEachChainObject(state, [&](CDrawObject& object) {
    if (!object.IsSelected()) return;
    anythingSelected = true;
    if (&object != keep) object.Select(state, false);
    if (selectedCount > 1) object.UpdateObjectBox();
  });

  bool frameNeedsRefresh = false;
  if (anythingSelected) {
    state.m_bToolBusy = 1;
    frameNeedsRefresh = AdaptToolToKeptObject(state, keep, message);
    state.m_bToolBusy = 0;
  }

  CDrawBRect* frame = state.m_pFrameRect;
  if (keep != nullptr) {
    RefreshCurrentObject(state);
    if (refreshFrame) RefitFrameToSelection(state);
  } else if (frame != nullptr) {
    if (frame->IsObjHidden()) {
      if (frameNeedsRefresh && refreshFrame) RepaintWholeDesign(state);
    } else {
      frame->SetObjHidden(true);
      if (refreshFrame) RefitFrameToSelection(state);
    }
  }
  if (state.m_pView != nullptr) UpdateCommandStates(state);
  return anythingSelected;
}

void RefreshToolMode(tagDocEditState& state) {
  const INT kind = FrameHandleKindFromSubMode(state);
  if (state.m_pFrameRect != nullptr) state.m_pFrameRect->SetHandleKind(kind);
  ForEachChainObject(state, [&](CDrawObject& object) {
    if (object.IsSelected()) object.SetHandleKind(kind);
  });
}

}  // namespace kuv
