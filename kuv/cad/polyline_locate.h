// Locating a point on an integer polyline: the nearest point within a radius, the vertex it coincides with, and the
// segment it lies on. Positions answered are positions in the list passed in; they stay valid until that list
// changes.
#pragma once

#include "kuv/cad/int_point_list.h"
#include "platform/base/geometry.h"
#include "platform/base/types.h"

namespace kuv {

struct PolylineLocation {
  CPoint point;                      // the located point
  double distance = 0;               // from the point asked for
  POSITION vertex = nullptr;         // the vertex the located point equals, or null (then it lies inside a segment)
  POSITION segmentStart = nullptr;   // the segment it lies on, in list order; a new point goes between the two
  POSITION segmentEnd = nullptr;
};

// The first node whose point equals P, or null.
POSITION FindVertex(const IntPointList& list, CPoint p);

// 1 with the point of segment AB nearest to P and its distance when that distance is at most `maxDistance`, else 0
// (outputs untouched). The foot of the perpendicular is rounded per coordinate; when it falls off the segment the
// nearer end is taken.
int NearestPointOnSegmentWithin(CPoint a, CPoint b, CPoint p, double maxDistance, CPoint& nearest, double& distance);

// 1 and the location of P on the polyline (at least 2 points) within `radius`, the nearest candidate winning and a
// later segment winning a tie; 0 when nothing lies within the radius.
int LocatePointOnPolyline(const IntPointList& list, CPoint p, double radius, PolylineLocation& location);
// The same on the closed ring (at least 3 points): the segment from the last point back to the first counts.
int LocatePointOnClosedPolyline(const IntPointList& list, CPoint p, double radius, PolylineLocation& location);

}  // namespace kuv
