#include "kuv/stitch/columnengine/path_stepping.h"

#include "kuv/geometry/design_distances.h"

namespace kuv::columnengine {

void GetPathLength(const DesignPointList& path, double& length) {
  length = 0;
  if (path.GetCount() < 2) return;
  POSITION pos = path.GetHeadPosition();
  const tagsu_dPOINT* from = &path.GetNext(pos);
  while (pos != nullptr) {
    const tagsu_dPOINT& point = path.GetNext(pos);
    if (point.kind == kPointBezierControl && pos != nullptr) continue;
    length += PointDistance(*from, point);
    from = &point;
  }
}

}  // namespace kuv::columnengine
