// The plain-stitch rectangle of a stitch list; declared with the other bounds of the library.
#include "plintor/base/bounds.h"
#include "plintor/stitch/stitchpos.h"

namespace plintor {

void GetStitchListBounds(const CList<CStitchPos, CStitchPos>& list, RECT& out) {
  bool any = false;
  out = RECT{0, 0, 0, 0};
  for (const CStitchPos& pos : list) {
    if (!pos.IsPlainStitch()) continue;
    if (!any) {
      out = RECT{pos.x, pos.y, pos.x, pos.y};
      any = true;
    } else {
      ExtendRectByPoint(out, pos.x, pos.y);
    }
  }
}

}  // namespace plintor
