// Distances and lengths of design points, closest points of two segments, and points placed at a distance.
#pragma once

#include <cmath>

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/planar_primitives.h"

namespace kuv {

template <XYRecord A, XYRecord B>
double PointDistance(const A& a, const B& b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  return std::sqrt(dx * dx + dy * dy);
}

// Sum of the distances of consecutive points; 0 for fewer than two.
double PolylineLength(const DesignPointList& list);

// Distance of the point from the infinite line through a and b (not finite when a and b coincide).
double PointToLineDistance(const tagsu_dPOINT& point, const tagsu_dPOINT& a, const tagsu_dPOINT& b);

// The point coincides with an end within 1e-6 or lies on the segment a-b.
bool IsPointOnSegmentAt(const tagsu_dPOINT& point, const tagsu_dPOINT& a, const tagsu_dPOINT& b);

// The shortest distance between segments a1-a2 and b1-b2, with the nearest point of each segment written to onA
// and onB. An end point keeps its mark and kind; a point derived on a segment gets mark and kind 0.
double SegmentClosestPoints(const tagsu_dPOINT& a1, const tagsu_dPOINT& a2, const tagsu_dPOINT& b1,
                            const tagsu_dPOINT& b2, tagsu_dPOINT& onA, tagsu_dPOINT& onB);

// out = base + distance * unit(towards - base); behind base for a negative distance. Equal points or a distance
// of exactly 0: out = base, false. Only x and y of out are written.
bool PointTowardsAtDistance(const tagsu_dPOINT& towards, const tagsu_dPOINT& base, tagsu_dPOINT& out, double distance);
// out = base + distance * unit(base - from): beyond base on the ray from `from` through base. Same fallback.
bool PointBeyondOnLine(tagsu_dPOINT& out, const tagsu_dPOINT& base, const tagsu_dPOINT& from, double distance);

}  // namespace kuv
