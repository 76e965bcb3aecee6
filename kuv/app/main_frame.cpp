#include "kuv/app/main_frame.h"

namespace kuv {

PLAT_IMPLEMENT_DYNCREATE(CMainFrame, CMDIFrameWnd)

}  // namespace kuv
