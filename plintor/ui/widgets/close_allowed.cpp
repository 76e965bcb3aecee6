#include "plintor/ui/widgets/close_allowed.h"

#include "platform/ui/wnd.h"

namespace plintor {

ICloseAllowed* CloseAllowedOf(CWnd* wnd) { return dynamic_cast<ICloseAllowed*>(wnd); }

bool PassCloseHandshake(CWnd& owner, ICloseAllowed& flag) {
  if (flag.GetCloseAllowed() == 1) {
    CWnd* focus = CWnd::GetFocus();
    if (focus && dynamic_cast<ILeaveCheckedField*>(focus) && owner.IsChild(focus)) owner.SetFocus();
  }
  if (flag.GetCloseAllowed() == 1) return true;
  flag.SetCloseAllowed();
  return false;
}

}  // namespace plintor
