// Arcs given by three points (start, a point on the arc, end): the circle through them, direction, length,
// points on the arc, distances to it and its flattening. Angles about the centre are taken with y down
// (VectorAngleInModeD mode 1), so the point at angle s is (cx + r cos s, cy - r sin s).
#pragma once

#include "platform/base/geometry.h"
#include "plintor/base/workpool.h"

namespace plintor {

// Circle through the six doubles x1, y1, x2, y2, x3, y3 of pts: the centre into centre[0..1]. 0 when two points
// coincide or the three are collinear; also 0 when radius or centre reach 2e9, with the values still stored.
int CircleFrom3Points(const double* pts, double* centre, double& radius);
// The same for integer points: 1 when the radius rounds to nonzero and radius and centre stay below 2e9, else -1.
int CircleFrom3PointsInt(int x1, int y1, int x2, int y2, int x3, int y3, double& cx, double& cy, double& radius);
// The circle through three integer points (xs[i], ys[i]) with its values rounded, for the point-fitting code:
// radius, centre and the radius truncated from radius + 0.5. Without a circle (coinciding points, collinear, or
// beyond 2e11) the radius, the rounded radius and the half-up radius are 0 and the centre is left. The rounded
// radius and centre are stored only when radius and centre stay below 2e9; a rounded radius of 0 means no circle.
void FitCircleToPointTriple(const int xs[3], const int ys[3], int& roundedRadius, int& roundedCx, int& roundedCy,
                            double& radius, double& cx, double& cy, int& halfUpRadius);
// The point at angle a (counter-clockwise on screen) of the circle, rounded.
POINT PointOnCircleAtAngle(double cx, double cy, double r, double a);
// Direction code of the arc: 1 increasing angles, 0 decreasing, -1 without a circle or a direction.
int ArcDirection3Points(int x1, int y1, int x2, int y2, int x3, int y3);
// The point at distance h from the midpoint of P1-P2, on its left (side nonzero) or right; the midpoint when
// h <= 0 or P1 = P2.
POINT SegmentBulgePoint(int x1, int y1, int x2, int y2, double h, int side);
// Length along the arc; the straight distance P1-P3 when there is no arc.
double ArcLength3Points(int x1, int y1, int x2, int y2, int x3, int y3);
// The point at fraction t (clamped to [0, 1]) of the arc; along the chord P1-P3 when there is no arc.
POINT& PointOnArc3Points(POINT& out, int x1, int y1, int x2, int y2, int x3, int y3, double t);
// Nearest and farthest distances from P to the arc, with their points; to the chord P1-P3 when there is no circle.
void PointToArcDistances(int px, int py, int x1, int y1, int x2, int y2, int x3, int y3, double& minDist,
                         double& maxDist, POINT& nearest, POINT& farthest);
void PointToArcDistances(int px, int py, int x1, int y1, int x2, int y2, int x3, int y3, double& minDist,
                         double& maxDist);
// The arc as points no farther than tol from it, taken from the low end of the pool (its exit on overflow).
// Without a circle, or with tol outside (0, 2 r), the chord P1, P3. Null when the arc has no direction.
POINT* ArcToPolyline(int x1, int y1, int x2, int y2, int x3, int y3, double tol, int& count, CWorkMemPool& pool);

}  // namespace plintor
