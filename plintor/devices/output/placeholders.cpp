// Stand-ins for the output parameter services that the drawing code already calls; the output parameter record
// replaces them when it is built.
#include "plintor/devices/output/outputpara.h"

namespace plintor {

// Stand-in: the record stays as it is.
void RefreshOutputPara(tagOUTPUTTAPE_PARA&) {}

}  // namespace plintor
