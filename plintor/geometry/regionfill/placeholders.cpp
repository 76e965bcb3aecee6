// Stand-ins for region-fill services that other code already calls. Each gives the neutral result its callers
// handle; the owner replaces these bodies when it is built: the shell's scan routines of the pattern scanner.
#include "plintor/geometry/regionfill/pattern_scan.h"

namespace plintor {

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
