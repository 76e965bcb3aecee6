#include "plintor/app/shell/drawing_app.h"

namespace plintor {

PLAT_IMPLEMENT_DYNAMIC(CDrawingApp, CWinApp)

CDrawingApp* GetDrawingApp() { return DYNAMIC_DOWNCAST(CDrawingApp, AfxGetApp()); }

}  // namespace plintor
