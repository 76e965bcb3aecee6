#include "kuv/model/class_registry.h"

#include "kuv/model/drawobject.h"

namespace kuv {

void RegisterClasses() { plat::RegisterClass(RUNTIME_CLASS(CDrawObject)); }

}  // namespace kuv
