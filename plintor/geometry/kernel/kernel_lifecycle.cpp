// The kernel's side of one generation: the constructor that owns its block, the hand-over of inputs and block,
// the run entry, the kind switches, and the defaults of the sub-records a job's kind leaves unset.
#include <cstring>
#include <new>

#include "platform/base/exceptions.h"
#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {

CRegionKernel::CRegionKernel(tagCEED_POINT* points, tagKERNEL_CURVE* curves, int curveCount,
                             const tagKERNEL_PARA* para) {
  m_nMemMode = KERNEL_MEM_OWN;
  ResetState();
  SetInput(points, curves, curveCount, para);
  m_nBlockSize = KERNEL_OWN_BLOCK_SIZE;
  // A throw from here unwinds the members built so far, the contour helper among them.
  try {
    m_pBlock = new BYTE[KERNEL_OWN_BLOCK_SIZE];
  } catch (const std::bad_alloc&) {
    throw CMemoryException();
  }
}

void CRegionKernel::SetInput(tagCEED_POINT* points, tagKERNEL_CURVE* curves, int curveCount,
                             const tagKERNEL_PARA* para) {
  m_pInPoints = points;
  m_pInCurves = curves;
  m_nInCurves = curveCount;
  // Without a block the kernel keeps the defaults it has.
  if (para) Setup(*para);
}

void CRegionKernel::SetInputAndBlock(tagCEED_POINT* points, tagKERNEL_CURVE* curves, int curveCount,
                                     const tagKERNEL_PARA* para, BYTE* block, int blockSize) {
  SetInput(points, curves, curveCount, para);
  m_pBlock = block;
  m_nBlockSize = blockSize;
}

tagPOINT* CRegionKernel::Run(int* count) {
  if (!count) return nullptr;
  const UINT blockSize = m_nBlockSize > 0 ? static_cast<UINT>(m_nBlockSize) : 0u;
  int status;
  if (m_bFillMode) {
    *count = 0;
    status = SweepBetweenRails(m_pInPoints, m_pInCurves, m_nInCurves, m_pBlock, blockSize, count, m_dStep);
  } else {
    *count = m_nStitchPairs;
    status = RunColumn(m_pInPoints, m_pInCurves, m_nInCurves, m_pBlock, blockSize, count, m_dStep);
  }
  if (status > 0) return m_pResult;
  *count = 0;
  return nullptr;
}

int CRegionKernel::SetStereoMode(int on) {
  m_bStereo = on;
  return m_bStereo;
}

int CRegionKernel::SetECharMode(int on) {
  const int old = m_bEChar;
  m_bEChar = on;
  return old;
}

int CRegionKernel::SetJumpSatMode(int on) {
  const int old = m_bJumpSat;
  m_bJumpSat = on;
  return old;
}

int CRegionKernel::SetHelixMode(int on) {
  const int old = m_bHelix;
  m_bHelix = on;
  return old;
}

int CRegionKernel::SetRepeatCount(int passes) {
  const int old = m_nRepeatCount;
  m_nRepeatCount = passes;
  return old;
}

void CRegionKernel::SetUnitFields(double scale, double factor) {
  m_dUnitScale = scale;
  m_dUnitFactor = factor;
}

void CRegionKernel::ClearCapPara(tagCAP_PARA* cap) {
  if (cap) std::memset(static_cast<void*>(cap), 0, sizeof(*cap));
}

void CRegionKernel::DefaultRunPara(tagKERNEL_RUN_PARA* run) {
  if (!run) return;
  run->nKind = 0;
  run->dLength1 = 10.0;
  run->dRunStep = 10.0;
  run->dLength3 = 10.0;
}

void CRegionKernel::ClearExtraPara(tagKERNEL_EXTRA_PARA* extra) {
  if (!extra) return;
  extra->bChain = 0;
  extra->bByRatio = 0;
  extra->nModeA = 0;
  extra->nModeB = 0;
}

}  // namespace plintor
