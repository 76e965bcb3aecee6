#include "kuv/geometry/points/point_list_bounds.h"

#include <algorithm>

namespace kuv {

void PointListBounds(const DesignPointList& list, double& maxY, double& maxX, double& minX, double& minY) {
  maxY = maxX = minX = minY = 0;
  if (list.IsEmpty()) return;
  const tagsu_dPOINT& head = list.GetHead();
  maxX = minX = head.x;
  maxY = minY = head.y;
  for (const tagsu_dPOINT& p : list) {
    maxX = std::max(maxX, p.x);
    minX = std::min(minX, p.x);
    maxY = std::max(maxY, p.y);
    minY = std::min(minY, p.y);
  }
}

}  // namespace kuv
