#include "plintor/geometry/kernel/region_kernel.h"

#include "platform/base/exceptions.h"

namespace plintor {

CRegionKernel::CRegionKernel() { ResetState(); }

CRegionKernel::~CRegionKernel() {
  // Only an own block is freed; lent blocks and inputs stay their owners'.
  if (m_nMemMode == KERNEL_MEM_OWN) delete[] m_pBlock;
}

void CRegionKernel::ExitRun(int code) {
  m_nExitCode = code;
  throw plat::EngineAbort(code);
}

}  // namespace plintor
