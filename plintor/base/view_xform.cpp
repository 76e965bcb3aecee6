#include "plintor/base/view_xform.h"

#include "platform/gfx/dc.h"

namespace plintor {

void TransformPointForDC(CDC* dc, int toDevice, POINT& p, int kind, int a, int b, int c, int d, double num,
                         double den) {
  if (toDevice) {
    if (kind == 0) {
      OffsetPointBackInPlace(p, a, b);
    } else if (kind == 2) {
      MapPointToDevicePInPlace(p, a, b, c, d, num, den);
    }
  } else if (kind == 1) {
    if (dc) dc->DPtoLP(&p);
  } else if (kind == 2) {
    ScalePointToDevicePInPlace(p, c, d, num, den);
  }
}

}  // namespace plintor
