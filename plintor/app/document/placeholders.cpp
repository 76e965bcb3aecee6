// Stand-ins for document services that the view already calls; the document's own work replaces them.
#include "plintor/app/document/document.h"

namespace plintor {

// Stand-ins: no object supplies a frame point yet.
int CDrawingDoc::GetFirstRefPoint(const tagOUTPUTTAPE_PARA&, POINT&) { return 0; }
int CDrawingDoc::GetSecondRefPoint(const tagOUTPUTTAPE_PARA&, POINT&) { return 0; }

// Stand-in: nothing is selected to apply a request to.
void CDrawingDoc::ModifySelection(tagMODIFY_REQ&) {}

}  // namespace plintor
