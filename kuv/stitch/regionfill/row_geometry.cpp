#include "kuv/stitch/regionfill/row_geometry.h"

#include <cmath>

#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/stitch/regionfill/point_geometry.h"
#include "kuv/stitch/regionfill/work_limits.h"

namespace kuv::regionfill {

void AppendRotatedSegment(su_CalcList& output, double angle, const su_CalcList& segment) {
  if (!segment.head) return;
  const su_CalcPoint& p = *PointOf(segment.head);
  const su_CalcPoint& q = *PointOf(segment.tail);
  AppendPointCopy(output, p);
  su_CalcPoint turned = p;
  turned.x = q.x;
  turned.y = q.y;
  RotatePointAboutCentre(turned, p, angle);
  AppendPointCopy(output, turned);
}

void SubdivideSegment(double step, double phase, su_CalcList& segment) {
  if (!segment.head || !(step > 0) || !std::isfinite(step)) return;
  const su_CalcPoint a = *PointOf(segment.head);
  const su_CalcPoint b = *PointOf(segment.tail);
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  double h = step < phase ? phase - step * std::trunc(phase / step) : std::fabs(phase);
  if (!(h < length)) return;
  CheckAddedCount((length - h) / step);
  su_CalcNode* after = segment.head;
  for (; h < length; h += step) {
    su_CalcPoint point;
    PointAtDistance(point, a, b, h);
    after = InsertPointCopyAfter(after, segment, point);
  }
}

}  // namespace kuv::regionfill
