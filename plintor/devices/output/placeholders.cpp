// Stand-ins for the output services that other code already calls; the owners' builds replace them.
#include "plintor/devices/output/outputpara.h"
#include "plintor/devices/output/tape.h"

namespace plintor {

// Stand-in: the record stays as it is.
void RefreshOutputPara(tagOUTPUTTAPE_PARA&) {}

// Stand-ins for the tape's bounds and the tape conversion passes: the bounds stay as they are and the passes change
// nothing, until the tape is built.
RECT CTape::RecalcBoundRect(BOOL) { return m_rcBound; }
void TidyConvertedObjects(CObList&) {}
void SetConvertedColours(CObList&) {}
BOOL ConvertSatinJumps(CObList&) { return FALSE; }

}  // namespace plintor
