#include "kuv/model/drawing/cursor_confinement.h"

#include "kuv/model/editstate.h"
#include "kuv/model/ui_hooks.h"
#include "platform/ui/cursor_service.h"
#include "platform/ui/wnd.h"

namespace kuv {

void ConfineCursorToView(tagDocEditState& state, BYTE confine, BYTE suspendKeys) {
  CWnd* view = state.m_pView;
  if (view == nullptr) return;
  if (confine) {
    RECT client{};
    view->GetClientRect(&client);
    view->ClientToScreen(&client);
    ClipCursor(&client);
  } else {
    ClipCursor(nullptr);
  }
  NotifyView(*view, kViewMsgInputCapture, 0, suspendKeys ? 1 : 0);
}

}  // namespace kuv
