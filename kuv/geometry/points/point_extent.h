// The extent of a set of design points, grown one point at a time.
#pragma once

#include <algorithm>

#include "kuv/geometry/points/design_point.h"

namespace kuv {

struct PointExtent {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool started = false;  // the first point sets all four values

  void Add(const tagsu_dPOINT& p) {
    if (!started) {
      minX = maxX = p.x;
      minY = maxY = p.y;
      started = true;
      return;
    }
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  // The larger of width and height; 0 before any point.
  double LongerSide() const { return std::max(maxX - minX, maxY - minY); }
  double CentreX() const { return (minX + maxX) / 2; }
  double CentreY() const { return (minY + maxY) / 2; }
};

// Grows a caller's running extent by the points of a list (any list of records with x and y). While `first` is
// set the extent holds nothing yet: it is zeroed on entry, and the first point sets all four values and clears
// the switch. Comparisons are strict, so a NaN coordinate changes nothing after the first point.
template <class PointList>
void ExtendExtentByPoints(const PointList& points, BYTE& first, double& minX, double& minY, double& maxX,
                          double& maxY) {
  if (first) minX = minY = maxX = maxY = 0;
  for (const auto& p : points) {
    if (first) {
      first = 0;
      minX = maxX = p.x;
      minY = maxY = p.y;
      continue;
    }
    if (p.x < minX) minX = p.x;
    if (p.y < minY) minY = p.y;
    if (p.x > maxX) maxX = p.x;
    if (p.y > maxY) maxY = p.y;
  }
}

}  // namespace kuv
