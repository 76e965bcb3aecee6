#include "kuv/geometry/points/needle_point_lists.h"

namespace kuv {

void PointListToStitchList(const DesignPointList& points, StitchPointList& stitches) {
  for (const tagsu_dPOINT& p : points) {
    tagSTITCH_PT stitch;
    stitch.x = p.x;
    stitch.y = p.y;
    stitches.AddTail(stitch);
  }
}

void ClearPlainStitchJumps(StitchPointList& stitches) {
  for (tagSTITCH_PT& s : stitches) {
    if (s.subCode == 1 && s.funcCode == 0 && s.kind == 0) s.subCode = 0;
  }
}

}  // namespace kuv
