// The inside test of a region line fill: the contours as winding polygons on the region's integer grid (one design
// unit per cell, its origin at the smallest x and y of the first pass's contours), the outer one minus the holes.
#pragma once

#include <span>

#include "kuv/geometry/points/design_point.h"
#include "platform/gfx/region.h"

namespace kuv {

class LineFillRegion {
 public:
  // Empty until built: nothing is inside.
  LineFillRegion();

  // The first contour minus every later one; contours of 2 points or fewer take no part. With none left the
  // region stays empty.
  void Build(std::span<const DesignPointList* const> contours, double originX, double originY);

  int GridX(double x) const;
  int GridY(double y) const;
  bool ContainsCell(int gridX, int gridY) const { return m_region.PtInRegion(gridX, gridY) != FALSE; }
  // The grid cell of the point.
  bool Contains(double x, double y) const { return ContainsCell(GridX(x), GridY(y)); }

 private:
  CRgn m_region;
  double m_originX = 0;
  double m_originY = 0;
};

}  // namespace kuv
