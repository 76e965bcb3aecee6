#include "kuv/stitch/columnengine/column_points.h"

#include <cmath>

#include "kuv/geometry/points/design_angles.h"
#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/points/segment_tests.h"
#include "kuv/stitch/columnengine/path_pieces.h"
#include "kuv/stitch/columnengine/path_stepping.h"

namespace kuv::columnengine {

bool PointOnSegmentAtRadius(const tagsu_dPOINT& p, const tagsu_dPOINT& q, const tagsu_dPOINT& r, double radius,
                            tagsu_dPOINT& out) {
  // |Q + t u - P| = radius along the unit direction u of Q-R: t^2 + B t + (d1^2 - radius^2) = 0.
  const double d1 = PointDistance(p, q);
  const double theta = UnsignedAngleAtVertex(p, q, r);
  const double b = -2 * d1 * std::cos(theta);
  const double discriminant = b * b - 4 * (d1 * d1 - radius * radius);
  if (!(discriminant >= 0)) return false;
  const double length = PointDistance(q, r);
  const double root = std::sqrt(discriminant);
  const double t1 = (root - b) / 2;
  const double t2 = (-root - b) / 2;
  const bool keep1 = t1 >= 0 && t1 <= length;
  const bool keep2 = t2 >= 0 && t2 <= length;
  double t = 0;
  if (keep1 && keep2) {
    t = t1 < t2 ? t1 : t2;
  } else if (keep1 || keep2) {
    t = keep1 ? t1 : t2;
  } else {
    return false;
  }
  PointAtDistanceTowards(q, r, t, out);
  return true;
}

bool SegmentsCross(const tagsu_dPOINT& a1, const tagsu_dPOINT& a2, const tagsu_dPOINT& b1, const tagsu_dPOINT& b2,
                   tagsu_dPOINT& out) {
  tagxypoint meeting;
  if (!GetSegmentIntersection(a1.x, a1.y, a2.x, a2.y, b1.x, b1.y, b2.x, b2.y, meeting)) return false;
  out.x = meeting.x;
  out.y = meeting.y;
  return true;
}

tagsu_dPOINT PointInDirection(const tagsu_dPOINT& from, double angle, double distance) {
  tagsu_dPOINT point;
  point.x = from.x + distance * std::cos(angle);
  point.y = from.y + distance * std::sin(angle);
  return point;
}

bool SamePlace(const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
  return std::fabs(a.x - b.x) < kPlanarEpsilon && std::fabs(a.y - b.y) < kPlanarEpsilon;
}

void MidpointList(const DesignPointList& a, DesignPointList& out, const DesignPointList& b) {
  POSITION pa = a.GetHeadPosition();
  POSITION pb = b.GetHeadPosition();
  while (pa != nullptr && pb != nullptr) {
    const tagsu_dPOINT& p = a.GetNext(pa);
    const tagsu_dPOINT& q = b.GetNext(pb);
    out.AddTail(PlainPoint((p.x + q.x) / 2, (p.y + q.y) / 2));
  }
}

int IndexOfNearestPoint(const DesignPointList& list, const tagsu_dPOINT& point) {
  int nearest = 0;
  int index = 0;
  double best = 0;
  for (const tagsu_dPOINT& p : list) {
    const double d = PointDistance(p, point);
    if (index == 0 || d < best) {
      best = d;
      nearest = index;
    }
    ++index;
  }
  return nearest;
}

}  // namespace kuv::columnengine
