#include "kuv/geometry/bezier_segment_flattening.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "kuv/geometry/cube_bezier.h"

namespace kuv {

namespace {

// Tenths of a design unit, rounded half away from zero.
std::int32_t ToTenths(double v) { return std::int32_t(std::trunc(v * 10 + (v > 0 ? 0.5 : v < 0 ? -0.5 : 0))); }

}  // namespace

void AppendFlattenedBezier(DesignPointList& out, double originX, double originY, BYTE mark,
                           std::span<const std::int32_t, 8> tenths, double tolerance) {
  CubeBezier curve(tenths[0], tenths[1], tenths[2], tenths[3], tenths[4], tenths[5], tenths[6], tenths[7],
                   tolerance);
  if (!curve.Flatten()) return;
  for (const dBPoint& p : curve.Points()) {
    tagsu_dPOINT point;
    point.x = p.x / 10 + originX;
    point.y = p.y / 10 + originY;
    point.mark = mark ? 1 : 0;
    out.AddTail(point);
  }
}

void FlattenBezierSegment(const DesignPointList& segment, double tolerance, DesignPointList& out) {
  if (segment.GetCount() != 4) return;
  std::array<const tagsu_dPOINT*, 4> points{};
  size_t i = 0;
  for (const tagsu_dPOINT& p : segment) points[i++] = &p;
  double originX = points[0]->x, originY = points[0]->y;
  for (const tagsu_dPOINT* p : points) {
    originX = std::min(originX, p->x);
    originY = std::min(originY, p->y);
  }
  std::array<std::int32_t, 8> tenths{};
  for (size_t k = 0; k < 4; ++k) {
    tenths[2 * k] = ToTenths(points[k]->x - originX);
    tenths[2 * k + 1] = ToTenths(points[k]->y - originY);
  }
  AppendFlattenedBezier(out, originX, originY, 0, tenths, 10 * tolerance);
}

}  // namespace kuv
