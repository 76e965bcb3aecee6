#include "kuv/model/class_registry.h"

#include "kuv/model/drawobject.h"
#include "kuv/model/stitch_line.h"
#include "kuv/model/tablet_stroke.h"

namespace kuv {

void RegisterClasses() {
  plat::RegisterClass(RUNTIME_CLASS(CDrawObject));
  plat::RegisterClass(RUNTIME_CLASS(CDrawObject_Wacom));
  plat::RegisterClass(RUNTIME_CLASS(CStitchLine));
}

}  // namespace kuv
