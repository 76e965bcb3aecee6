#include "plintor/base/curvepoint.h"

#include "plintor/base/matrix.h"
#include "plintor/base/units.h"

namespace plintor {

void CCurvePoint::SetXYType(int px, int py, DWORD bytes) {
  x = px;
  y = py;
  byType = static_cast<BYTE>(bytes & 0xFF);
  byFlags = static_cast<BYTE>((bytes >> 8) & 0xFF);
  bySelected = static_cast<BYTE>((bytes >> 16) & 0xFF);
}

void CCurvePoint::Scale(double f) {
  x = RoundToInt(x * f);
  y = RoundToInt(y * f);
}

void CCurvePoint::ScaleDown(double f) {
  x = RoundToInt(x / f);
  y = RoundToInt(y / f);
}

CCurvePoint CCurvePoint::Transform(const tagMATRIX3& m) {
  POINT p{x, y};
  TransformPointByMatrix(p, m);
  x = p.x;
  y = p.y;
  return *this;
}

}  // namespace plintor
