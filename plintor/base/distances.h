// Distances from points to points, lines, segments, rectangles and polylines, and points moved along segments.
// Integer points are design coordinates; every integer result is rounded with RoundToInt.
#pragma once

#include "platform/base/geometry.h"
#include "plintor/base/geom.h"

namespace plintor {

double IntPointDistance(POINT p, int x, int y);
double IntPointDistanceXY(int x1, int y1, int x2, int y2);
double DPointDistance(double x1, double y1, double x2, double y2);

// Distance from P to the infinite line through L1 and L2; to L2 alone when they are less than 1 apart.
double PointLineDistance(int px, int py, int x1, int y1, int x2, int y2);
double PointLineDistanceD(double px, double py, double x1, double y1, double x2, double y2);
// Foot of the perpendicular from P on the line L1-L2.
POINT PointLineFoot(int px, int py, int x1, int y1, int x2, int y2);
tagDPOINT PointLineFootD(double px, double py, double x1, double y1, double x2, double y2);
// The foot in (fx, fy) and the distance from P to it.
double PointLineFootDistance(int px, int py, int x1, int y1, int x2, int y2, int& fx, int& fy);

// Nearest and farthest distances from P to the segment S1-S2, with the points where they are reached.
void PointToSegmentDistances(int px, int py, int x1, int y1, int x2, int y2, double& minDist, double& maxDist,
                             POINT& nearest, POINT& farthest);
void PointToSegmentDistances(int px, int py, int x1, int y1, int x2, int y2, double& minDist, double& maxDist);
// The nearest distance, with the nearest point in (nx, ny).
double PointSegmentDistance(int px, int py, int x1, int y1, int x2, int y2, int& nx, int& ny);
// 1 when P is less than 0.01 from the segment.
int IsPointOnSegment(int px, int py, int x1, int y1, int x2, int y2);

// Nearest and farthest distances from P to the outline of the rectangle.
void PointRectDistances(int px, int py, const RECT& rect, double& minDist, double& maxDist);
// The same for a polyline; ties keep the earlier segment's points. 0 when there are no points.
int PointToPolylineDistances(const POINT* points, int count, int px, int py, double& minDist, double& maxDist,
                             POINT& nearest, POINT& farthest);
int PointToPolylineDistances(const POINT* points, int count, int px, int py, double& minDist, double& maxDist);

// P1 + t*(P2 - P1), rounded; t is not clamped.
POINT& InterpolatePoint(POINT& out, int x1, int y1, int x2, int y2, double t);
inline POINT InterpolatePoint(int x1, int y1, int x2, int y2, double t) {
  POINT out;
  return InterpolatePoint(out, x1, y1, x2, y2, t);
}
// The point at distance d from P1 towards P2 (beyond P2 or behind P1 as d says); P1 when P1 = P2.
POINT& PointAtDistance(POINT& out, int x1, int y1, int x2, int y2, double d);
// Lengthens the segment by a at P1 and b at P2 (negative values shorten).
void ExtendSegment(POINT& p1, POINT& p2, double a, double b);
// The four corners of the band of half-width w around the segment, reaching w beyond both ends. A slanted
// segment's ends stay lengthened by w.
void SegmentOutlineCorners(POINT& p1, POINT& p2, int w, POINT corners[4]);

}  // namespace plintor
