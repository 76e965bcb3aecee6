// The job a generator builds on its stack for one run of the region kernel: the parameter block and inputs it
// fills from its outlines, and the engine, constructed last and destroyed first.
#pragma once

#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {

struct CKernelJob {
  tagKERNEL_PARA para{};
  // Taken from the generator's scratch pool; the curves end up in the reverse of their collection order.
  tagCEED_POINT* pInPoints = nullptr;
  tagKERNEL_CURVE* pInCurves = nullptr;
  int nInCurves = 0;
  CRegionKernel engine;
};

}  // namespace plintor
