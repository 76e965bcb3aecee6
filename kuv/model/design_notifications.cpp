#include "kuv/model/design_notifications.h"

#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/link_recalc.h"
#include "kuv/model/store.h"
#include "kuv/model/ui_hooks.h"
#include "platform/ui/wnd.h"

namespace kuv {

namespace {

// The colour pane and the stitch list dialog of the view.
void RefreshViewPanes(BYTE code, tagDocEditState& state) {
  if (state.m_pView == nullptr) return;
  if (state.m_nColorPaneFlag != 0) UpdateColorListPane(state, code == kDesignEdited ? kColorPaneWhole : code, 0);
  if (HasStitchListDialog(state)) RefreshStitchListDialog(state);
}

void RefreshStatusReadouts(tagDocEditState& state) {
  if (state.m_pView != nullptr) NotifyView(*state.m_pView, kViewMsgStitchTotalChanged, 0, 0);
}

// Counts the design's stitches into the total and puts the current stitch on the last one.
void CountToEnd(tagDocEditState& state, CDesignContent& content) {
  const INT total = content.CountDesignStitches();
  state.m_nStitchCount = total;
  state.m_nCurStitch = total;
}

// Counts the design's stitches while the current stitch stays on its stitch, wherever that now lies.
void CountKeepingCurrentStitch(tagDocEditState& state, CDesignContent& content) {
  CDrawObject* const object = content.m_pCurStitchObj;
  CDrawObjectNew* const node = content.m_nCurStitchAux;
  const BYTE part = content.m_nCurStitchPart;
  const INT index = content.m_nCurStitch;
  const tagsu_dPOINT point = content.m_ptCurStitch;
  const INT total = content.CountDesignStitches();
  content.m_pCurStitchObj = object;
  content.m_nCurStitchAux = node;
  content.m_nCurStitchPart = part;
  content.m_nCurStitch = index;
  content.m_ptCurStitch = point;
  state.m_nStitchCount = total;
  state.m_nCurStitch = 0;
  state.m_nCurStitch = content.GetGlobalIndexOf();
}

}  // namespace

void OnDesignChanged(BYTE code, CDesignContent& content, tagDocEditState& state) {
  content.m_bDrawEnabled = 0;
  RefreshViewPanes(code, state);
  if (code == kDesignKeepCurrentStitch && content.m_pCurStitchObj != nullptr) {
    CountKeepingCurrentStitch(state, content);
  } else if (code != kDesignNoRecount) {
    CountToEnd(state, content);
  }
  RefreshStatusReadouts(state);
  content.m_bDrawEnabled = 1;
  RepaintDesignRect(state, nullptr);
}

void OnDesignChangedNoRepaint(BYTE code, tagDocEditState& state, CDesignContent& content) {
  RefreshViewPanes(code, state);
  CountToEnd(state, content);
  RefreshStatusReadouts(state);
}

void ResetCurrentStitchToEnd(tagDocEditState& state, CDesignContent& content) {
  CountToEnd(state, content);
  RefreshStatusReadouts(state);
}

void EnableDrawingAndRepaint(CDesignContent& content, tagDocEditState& state) {
  content.m_bDrawEnabled = 1;
  RepaintDesignRect(state, nullptr);
}

void RefreshViewWindow(tagDocEditState& state) {
  if (state.m_pView == nullptr) return;
  state.m_pView->Invalidate(FALSE);
  state.m_pView->UpdateWindow();
}

void CloseStitchToolState(tagDocEditState& state) { EndStitchTool(state); }

void RestoreToolCursor(tagDocEditState& state) { SetToolCursor(state, 1); }

bool RecalcSelectedObjectLinks(tagDocEditState& state) {
  CDesignContent* content = state.m_pCanvas;
  if (content == nullptr) return false;
  bool any = false;
  for (CDrawObjectNew* node = content->m_pHead; node != nullptr; node = node->pNext) {
    CDrawObject* object = node->pObject;
    if (object == nullptr || object->IsLocked() || object->IsObjHidden() || !object->IsSelected()) continue;
    state.m_LinkMarkSet.try_emplace(node, 0);
    any = true;
  }
  if (!any) return false;
  content->RecalcPendingLinks(state);
  EnableDrawingAndRepaint(*content, state);
  return true;
}

}  // namespace kuv
