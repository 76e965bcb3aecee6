// The background the user chose for a column, laid in the route outputs; any other kind gets the plain travel.
#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {

void CRegionKernel::BuildColumnBackground(tagCOLUMN_ROUTE& plan, const tagKERNEL_RUN_PARA& background) {
  ResetColumnPieces();
  if (background.nKind <= 0 || background.nKind > 7) {
    BuildRouteParts(plan, background);
  } else {
    switch (background.nKind) {
      case 1:
        BuildSingleEdgeBackground(plan, background);
        break;
      case 2:
        BuildDoubleEdgeBackground(plan, background);
        break;
      case 3:
        BuildZigzagBackground(plan, background);
        break;
      case 4:
        BuildCrossBackground(plan, background);
        break;
      case 5:
        BuildZigzagDoubleEdgeBackground(plan, background);
        break;
      case 6:
        BuildCrossDoubleEdgeBackground(plan, background);
        break;
      default:
        BuildMeshBackground(plan, background);
        break;
    }
  }
  if (m_bSwapRails) SwapRails();
}

}  // namespace plintor
