#include "kuv/geometry/paths/stitch_list_passes.h"

namespace kuv {

void ClearSplitMarkOfPlainStitches(StitchPointList& stitches) {
  for (tagSTITCH_PT& s : stitches) {
    if (s.subCode == 1 && s.funcCode == 0 && s.kind == 0) s.subCode = 0;
  }
}

void OffsetStitchList(StitchPointList* stitches, double dx, double dy) {
  if (stitches == nullptr) return;
  for (tagSTITCH_PT& s : *stitches) {
    s.x += dx;
    s.y += dy;
  }
}

}  // namespace kuv
