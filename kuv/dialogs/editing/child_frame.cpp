#include "kuv/dialogs/editing/child_frame.h"

namespace kuv {

PLAT_IMPLEMENT_DYNCREATE(CChildFrame, CMDIChildWnd)

}  // namespace kuv
