// Stand-ins for the printing object that the view state already uses; the printing code replaces them.
#include "plintor/ui/printing/print_draw.h"

namespace plintor {

CPrintDraw::CPrintDraw() { ResetPrintPara(); }
CPrintDraw::~CPrintDraw() = default;

// Stand-in: no print parameters yet.
void CPrintDraw::ResetPrintPara() {}

// Stand-in: the sub-block writes and reads nothing until the print parameters exist.
void CPrintDraw::SerializePrintPara(CArchive&) {}

}  // namespace plintor
