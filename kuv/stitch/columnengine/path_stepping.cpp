#include "kuv/stitch/columnengine/path_stepping.h"

#include "kuv/geometry/points/design_distances.h"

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

bool PointAtDistanceTowards(const tagsu_dPOINT& from, const tagsu_dPOINT& towards, double distance,
                            tagsu_dPOINT& out) {
  const double length = PointDistance(from, towards);
  if (!(length > 1e-6)) {
    if (distance < 1e-6) {
      out.x = from.x;
      out.y = from.y;
    }
    return false;
  }
  out.x = from.x + (towards.x - from.x) * distance / length;
  out.y = from.y + (towards.y - from.y) * distance / length;
  return true;
}

}  // namespace kuv::columnengine
