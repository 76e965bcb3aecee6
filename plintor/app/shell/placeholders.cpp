// Stand-ins for the application services that the shape property pages already call; the application shell
// replaces them when it is built.
#include "plintor/app/shell/drawing_app.h"
#include "plintor/devices/output/outputpara.h"

namespace plintor {

// Stand-in: no document and no profile yet, so the record keeps the defaults it was built with.
void CDrawingApp::GetCurrentOutputPara(tagOUTPUTTAPE_PARA*) {}

}  // namespace plintor
