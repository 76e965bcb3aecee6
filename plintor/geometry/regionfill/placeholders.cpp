// Stand-ins for region-fill services that other code already calls. Each gives the neutral result its callers
// handle; the fill engine replaces these bodies when it is built.
#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {

// Stand-in: the kernel's fill path makes no points.
int CRegionKernel::RunFill(tagCEED_POINT*, tagKERNEL_CURVE*, int, BYTE*, UINT, int* count, double) {
  if (count) *count = 0;
  return 0;
}

}  // namespace plintor
