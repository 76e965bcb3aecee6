#include "plintor/objects/object_classes.h"

#include "plintor/objects/curves/alter_curve.h"
#include "plintor/objects/curves/arc3.h"
#include "plintor/objects/curves/curve.h"
#include "plintor/objects/curves/polygon.h"
#include "plintor/objects/curves/polyline.h"
#include "plintor/objects/curves/spiral.h"
#include "plintor/objects/curves/spline.h"
#include "plintor/objects/curves/tbezier.h"
#include "plintor/objects/shapes/circle.h"
#include "plintor/objects/shapes/point_object.h"
#include "plintor/objects/shapes/rectangle.h"
#include "plintor/objects/shapes/trapezia.h"
#include "plintor/objects/shapes/vector_pattern.h"

namespace plintor {

void RegisterObjectClasses() {
  plat::RegisterClass(RUNTIME_CLASS(CCurve));
  plat::RegisterClass(RUNTIME_CLASS(CArc3));
  plat::RegisterClass(RUNTIME_CLASS(CAlterCurve));
  plat::RegisterClass(RUNTIME_CLASS(CPolyLine));
  plat::RegisterClass(RUNTIME_CLASS(CPolygon));
  plat::RegisterClass(RUNTIME_CLASS(CTBezier));
  plat::RegisterClass(RUNTIME_CLASS(CSpline));
  plat::RegisterClass(RUNTIME_CLASS(CSpiral));
  plat::RegisterClass(RUNTIME_CLASS(CVectorPattern));
  plat::RegisterClass(RUNTIME_CLASS(CRectangle));
  plat::RegisterClass(RUNTIME_CLASS(CPOINT));
  plat::RegisterClass(RUNTIME_CLASS(CTrapezia));
  plat::RegisterClass(RUNTIME_CLASS(CCircle));
}

}  // namespace plintor
