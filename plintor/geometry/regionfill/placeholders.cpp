// Stand-ins for region-fill services that other code already calls. Each gives the neutral result its callers
// handle; the owners replace these bodies when they are built: the kernel's guide-rail fill and the shell's scan
// routines of the pattern scanner.
#include "plintor/geometry/kernel/region_kernel.h"
#include "plintor/geometry/regionfill/pattern_scan.h"

namespace plintor {

// Stand-in: the kernel's fill path makes no points.
int CRegionKernel::RunFill(tagCEED_POINT*, tagKERNEL_CURVE*, int, BYTE*, UINT, int* count, double) {
  if (count) *count = 0;
  return 0;
}

// Stand-ins: no scan table and no lattice points.
int* CPatternScan::BuildScanTable(const tagCEED_POINT*, const int*, const int*, int, BYTE*, int, int& minY,
                                  int& maxY, int& total) {
  minY = maxY = 0;
  total = 0;
  return nullptr;
}

POINT* CPatternScan::LatticeToPool(const tagPATTERN_TILING&, const RECT&, int, int& count) {
  count = 0;
  return nullptr;
}

CArray<POINT, POINT>* CPatternScan::LatticeToArray(const tagPATTERN_TILING&, const RECT&, int, int& count) {
  count = 0;
  return nullptr;
}

}  // namespace plintor
