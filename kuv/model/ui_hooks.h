// What the core needs of the interface, installed by the application at start; tests install recording ones.
// Without an installed hook the calls do nothing.
#pragma once

#include "platform/base/types.h"

class CWnd;

namespace kuv {

// Private messages to the design view.
// 220: lParam 1 while a tool drags with the cursor confined (the view sets its keyboard shortcuts aside), 0 when
// the drag ends (they come back).
inline constexpr UINT kViewMsgInputCapture = 220;

// Receives the private messages for the view synchronously, as SendMessage would.
class IViewNotify {
 public:
  virtual ~IViewNotify() = default;
  virtual LRESULT SendToView(CWnd& view, UINT message, WPARAM wParam, LPARAM lParam) = 0;
};

// Null removes the sink. The sink is not owned.
void InstallViewNotifySink(IViewNotify* sink);
// Hands the message to the installed sink and answers its result; 0 without a sink.
LRESULT NotifyView(CWnd& view, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace kuv
