// How close segments, rectangles and polylines come to each other, and where.
#pragma once

#include "platform/base/geometry.h"

namespace plintor {

// Nearest points of two segments that do not cross; answers their distance.
double SegmentNearestPoints(POINT a1, POINT a2, POINT b1, POINT b2, POINT& pA, POINT& pB);
// The shortest distance between two segments (0 where they cross), with the point on each.
double SegmentSegmentDistance(POINT a1, POINT a2, POINT b1, POINT b2, POINT& nearA, POINT& nearB);
// Shortest and longest distances between two segments with their points on A and on B.
void SegmentSegmentDistances(POINT a1, POINT a2, POINT b1, POINT b2, double& minDist, double& maxDist, POINT& nearA,
                             POINT& farA, POINT& nearB, POINT& farB);
// The shortest distance from a segment to the outline of a rectangle, with the point on each.
double SegmentRectDistance(POINT a1, POINT a2, const RECT& rect, POINT& nearSeg, POINT& nearRect);
// 1 when an end lies in the rectangle (PtInRect) or the segment comes within 0.01 of its outline.
int IsSegmentTouchingRect(POINT a1, POINT a2, const RECT& rect);
// The nearest points of two rectangles (equal when they overlap); answers their distance.
double RectNearestPoints(const RECT& a, const RECT& b, POINT& outA, POINT& outB);
// Shortest and longest distances between two polylines with their points; ties keep the earlier pair. 0 when
// either has no points.
int PolylinePolylineDistances(const POINT* pointsA, int countA, const POINT* pointsB, int countB, double& minDist,
                              double& maxDist, POINT& nearA, POINT& farA, POINT& nearB, POINT& farB);
// Points of the segment A1-A2 that touch the polyline, one per polyline segment in order, at most maxOut;
// answers how many were stored.
int SegmentPolylineHits(POINT a1, POINT a2, const POINT* points, int count, POINT* out, int maxOut);

}  // namespace plintor
