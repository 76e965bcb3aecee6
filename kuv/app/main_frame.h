// The main frame: the program's top-level window, holding the design windows.
#pragma once

#include "platform/ui/frame_wnd.h"

namespace kuv {

class CMainFrame : public CMDIFrameWnd {
  PLAT_DECLARE_DYNCREATE(CMainFrame)
};

}  // namespace kuv
