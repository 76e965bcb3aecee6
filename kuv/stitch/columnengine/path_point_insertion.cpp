#include "kuv/stitch/columnengine/path_point_insertion.h"

namespace kuv::columnengine {

void InsertPointIntoPath(double x, double y, POSITION& position, DesignPointList& path) {
  tagsu_dPOINT point;
  point.x = x;
  point.y = y;
  position = path.InsertAfter(position, point);
}

}  // namespace kuv::columnengine
