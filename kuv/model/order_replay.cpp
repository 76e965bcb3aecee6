#include "kuv/model/order_replay.h"

#include <memory>

#include "kuv/model/content.h"
#include "kuv/model/design_repaint.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/link_recalc.h"
#include "kuv/model/ui_hooks.h"
#include "kuv/model/undo_order_records.h"
#include "kuv/model/undo_order_support.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/wnd.h"

namespace kuv {

void ReplayRangeStitchOrder(tagRangeOrderRecord& record, CDesignContent* content, BYTE undo) {
  if (content == nullptr) return;
  const tagRangeOrderPart& part = undo ? record.Undo : record.Redo;
  StitchOrderList& tree = content->m_StitchOrder;
  CDrawObject* before = record.nFirst > 0 ? order_atoms::ObjectAtIndex(content->m_Objects, record.nFirst - 1) : nullptr;
  CStitch* anchor = before != nullptr ? order_atoms::FindTopNode(tree, before->ObjectNumber, nullptr) : nullptr;
  const INT_PTR count = part.StartPoints.GetSize();
  for (INT_PTR i = count - 1; i >= 0; --i) {
    POSITION at = nullptr;
    CStitch* node = order_atoms::FindTopNode(tree, part.Numbers.GetAt(i), &at);
    if (node == nullptr || node == anchor) continue;
    tree.RemoveAt(at);
    if (anchor != nullptr) {
      POSITION anchorAt = nullptr;
      order_atoms::FindTopNode(tree, anchor->nObjectNo, &anchorAt);
      tree.InsertAfter(anchorAt, node);
    } else {
      tree.AddHead(node);
    }
  }
}

void RefreshThroughViewDC(tagDocEditState& state, CDesignContent& content, bool relink, bool repaint) {
  CWnd* view = state.m_pView;
  if (view == nullptr) return;
  const bool hasWindow = view->GetSafeHwnd() != nullptr;
  // The view's DC is current only while the refresh runs.
  CDC* previous = state.m_pCurDC;
  std::unique_ptr<CClientDC> dc;
  if (hasWindow) {
    dc = std::make_unique<CClientDC>(view);
    state.m_pCurDC = dc.get();
  }
  if (relink) RecalcObjectLinks(state, 1, 0);
  state.m_nStitchCount = content.CountDesignStitches();
  if (relink) tagDocEditState::MoveCurrentStitch(state, content, 1);
  if (hasWindow) NotifyView(*view, kViewMsgStitchTotalChanged, 0, 0);
  if (repaint) {
    RepaintDesignRect(nullptr, state, content, nullptr);
    if (hasWindow && state.m_pCanvas != nullptr) RepaintDesignRect(nullptr, state, *state.m_pCanvas, nullptr);
  }
  state.m_pCurDC = previous;
}

void RefreshAfterStitchListMap(tagDocEditState* state, CDesignContent* content) {
  if (state == nullptr || content == nullptr) return;
  RefreshThroughViewDC(*state, *content, false, true);
}

}  // namespace kuv
