#include "kuv/model/drawobject.h"

namespace kuv {

bool CDrawObject::HasStitches() const {
  if (Kind == INT(ObjectKind::Ellipse) || Kind == INT(ObjectKind::Rectangle) || Kind == INT(ObjectKind::Polyline)) {
    const StitchPointList* stitches = const_cast<CDrawObject*>(this)->GetStitchList();
    if (stitches != nullptr && !stitches->IsEmpty()) return true;
  }
  return HasStitchData;
}

}  // namespace kuv
