// Arcs, circles, ellipses and polyline bulges of a DXF drawing as points, in the program's frame (y negated, so a
// positive turn is clockwise on the screen). A circular arc stays three points whose middle one carries kind 2;
// later stages draw the arc through them.
#pragma once

#include "kuv/cad/dxf_point_data.h"

namespace kuv {

// The point turned about the centre by the angle whose cosine and sine are given; other fields are kept.
CPointData RotatePoint(const CPointData& point, const CPointData& centre, double cosA, double sinA);
double PointDistance(const CPointData& p, const CPointData& q);
CPointData MidPoint(const CPointData& p, const CPointData& q);
// The point at distance d from P towards Q; P itself when the two are closer than 0.01.
CPointData PointTowards(const CPointData& p, const CPointData& q, double d);
// From direction P1->P2 to direction P3->P4, in [0, 2 pi).
double SweepAngle(const CPointData& p1, const CPointData& p2, const CPointData& p3, const CPointData& p4);

// Start (kind 0), middle (kind 2) and end (kind 0) of the arc that runs counterclockwise in the file from a0 to a1
// degrees (also across 0 degrees).
void ArcToPoints(CPointDataList& list, double a0, double a1, const CPointData& centre, double r);
// (cx, cy + r), (cx + r, cy), (cx, cy - r), all kind 2.
void CircleToPoints(CPointDataList& list, const CPointData& centre, double r);

// True when the parameter range t0..t1 (radians) covers the whole ellipse (within 0.1 of a full turn).
bool IsWholeEllipse(double t0, double t1);
// The polygon of an ellipse: `major` is the end of the major axis relative to the centre, `ratio` minor / major.
// A whole ellipse gives 28 points of kind 1 and the first again; an arc runs from t0 to t1 (t1 + 2 pi when t1 is
// not above t0, as DXF writes arcs across parameter 0) with kind-0 ends. Answers 0 with the list empty when the
// major axis is shorter than 0.1.
int EllipseToPoints(CPointDataList& list, double t0, double t1, const CPointData& centre, const CPointData& major,
                    double ratio);

// The middle of the arc with bulge b from P to Q as POLYLINE vertices give it, appended with kind 2; nothing when
// the bulge or the sagitta is negligible.
void AddPolylineBulgePoint(CPointDataList& list, const CPointData& p, const CPointData& q, double bulge);
// The same as LWPOLYLINE vertices give it; `halfCircleTolerance` decides how near |b| must be to 1 to be taken as
// a half circle (tighter for the closing segment).
void AddLwPolylineBulgePoint(CPointDataList& list, const CPointData& p, const CPointData& q, double bulge,
                             double halfCircleTolerance);

}  // namespace kuv
