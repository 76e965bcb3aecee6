#include "plintor/objects/object_classes.h"

#include "plintor/objects/curves/alter_curve.h"
#include "plintor/objects/curves/arc3.h"
#include "plintor/objects/curves/curve.h"
#include "plintor/objects/curves/polyline.h"
#include "plintor/objects/shapes/vector_pattern.h"

namespace plintor {

void RegisterObjectClasses() {
  plat::RegisterClass(RUNTIME_CLASS(CCurve));
  plat::RegisterClass(RUNTIME_CLASS(CArc3));
  plat::RegisterClass(RUNTIME_CLASS(CAlterCurve));
  plat::RegisterClass(RUNTIME_CLASS(CPolyLine));
  plat::RegisterClass(RUNTIME_CLASS(CVectorPattern));
}

}  // namespace plintor
