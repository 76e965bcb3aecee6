#include "plintor/app/document/document.h"

#include "plintor/base/colors.h"
#include "plintor/base/units.h"

namespace plintor {

CDrawingDoc::CDrawingDoc() {
  SetDigitizerPageSize(m_PageSize, 4, UNIT_MM);
  InitWindowSetup(m_WindowPara);
  MakeColorTable(m_crColorIndex, kDocColors);
}

}  // namespace plintor
