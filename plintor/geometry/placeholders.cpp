// Stand-ins for the pattern share of the region kernel that the column overlays already call. Each gives the
// neutral result its callers handle; the pattern readers replace these bodies when they are built.
#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {

// Stand-in: no slant texture found.
int CRegionKernel::SetupSlantTexture(const void*, tagCEED_SLANT*) { return 0; }

CObject* CRegionKernel::GetVectorPattern(const void*) { return nullptr; }

CObject* CRegionKernel::GetBitmapPattern(const void*) { return nullptr; }

// Stand-in: the pattern cannot be read.
int CRegionKernel::FetchPatternOverlay(CObject*, void*) { return 0; }

// Stand-in: no points.
int CRegionKernel::ThreadStrokesThroughPattern(void*) {
  m_pPatternSeq = reinterpret_cast<tagCEED_POINT*>(GetBottom());
  m_nPatternSeq = 0;
  return 0;
}

// Stand-in: the sequence stays as it is.
int CRegionKernel::ApplyVectorPatternTextures(tagCEED_POINT*, tagKERNEL_CURVE*, int, int a) { return a; }

// Stand-in: every background kind is laid as "no background", the plain travel around the column.
void CRegionKernel::BuildColumnBackground(tagCOLUMN_ROUTE& plan, const tagKERNEL_RUN_PARA& background) {
  ResetColumnPieces();
  BuildRouteParts(plan, background);
  if (m_bSwapRails) SwapRails();
}

}  // namespace plintor
