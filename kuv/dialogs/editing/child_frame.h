// The frame of one design window inside the main frame.
#pragma once

#include "platform/ui/frame_wnd.h"

namespace kuv {

class CChildFrame : public CMDIChildWnd {
  PLAT_DECLARE_DYNCREATE(CChildFrame)
};

}  // namespace kuv
