#include "kuv/cad/dxf_ocs.h"

#include <cmath>

namespace kuv {

namespace {

struct Vector3 {
  double x, y, z;
};

Vector3 Cross(const Vector3& a, const Vector3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vector3 Normalized(const Vector3& v) {
  const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return length > 0 ? Vector3{v.x / length, v.y / length, v.z / length} : v;
}

}  // namespace

bool DxfExtrusion::Take(int code, double value) {
  switch (code) {
    case 210: x = value; return true;
    case 220: y = value; return true;
    case 230: z = value; return true;
    default: return false;
  }
}

void OcsToWorld(const DxfExtrusion& extrusion, double elevation, CPointDataList& points) {
  const Vector3 n = Normalized({extrusion.x, extrusion.y, extrusion.z});
  if (n.x == 0 && n.y == 0 && n.z == 0) return;  // no direction at all: taken as the drawing's plane
  // The arbitrary axis algorithm: near the world z axis the x axis comes from world y, elsewhere from world z.
  constexpr double kNearZ = 1.0 / 64.0;
  const Vector3 ax = Normalized(std::fabs(n.x) < kNearZ && std::fabs(n.y) < kNearZ ? Cross({0, 1, 0}, n)
                                                                                  : Cross({0, 0, 1}, n));
  const Vector3 ay = Normalized(Cross(n, ax));
  for (CPointData& point : points) {
    const double x = point.m_dX, y = -point.m_dY;
    point.m_dX = x * ax.x + y * ay.x + elevation * n.x;
    point.m_dY = -(x * ax.y + y * ay.y + elevation * n.y);
  }
}

}  // namespace kuv
