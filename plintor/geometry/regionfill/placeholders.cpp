// Stand-ins for region-fill services that other code already calls. Each gives the neutral result its callers
// handle; the fill engine replaces these bodies when it is built.
#include "plintor/geometry/kernel/region_kernel.h"
#include "plintor/geometry/regionfill/pattern_scan.h"

namespace plintor {

// Stand-in: the kernel's fill path makes no points.
int CRegionKernel::RunFill(tagCEED_POINT*, tagKERNEL_CURVE*, int, BYTE*, UINT, int* count, double) {
  if (count) *count = 0;
  return 0;
}

// Stand-in: the scanner keeps nothing, lists no tiles and scans no cells.
CPatternScan::CPatternScan() = default;
CPatternScan::~CPatternScan() = default;

void CPatternScan::InitTiling(const tagPATTERN_TILING*, const RECT*, int, BYTE*, int) {}

POINT* CPatternScan::GetTileOrigins(int& count) {
  count = 0;
  return nullptr;
}

void CPatternScan::Load(CObject*, BYTE*, int, double) {}

int* CPatternScan::Scan(int& lowRow, int& highRow, int& count) {
  lowRow = highRow = 0;
  count = 0;
  return nullptr;
}

}  // namespace plintor
