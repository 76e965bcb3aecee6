// Feet of perpendiculars, distances to lines and segments, and interpolation along a segment, on integer points.
// Intermediate values are doubles; integer results are rounded with RoundToInt.
#pragma once

#include "kuv/cad/dblpoint.h"
#include "platform/base/geometry.h"

namespace kuv {

// Foot of the perpendicular from P on the line a*x + b*y + c = 0; P itself when the line is degenerate.
CPoint FootOnLineInt(CPoint p, double a, double b, double c);
// Distance from P to the infinite line AB; 0 when A = B.
double DistancePointToLineInt(CPoint p, CPoint a, CPoint b);
// Distance from P to the segment AB.
double DistancePointToSegmentInt(CPoint p, CPoint a, CPoint b);
// Rounded distance between A and B.
int DistanceInt(CPoint a, CPoint b);
// Foot of the perpendicular from P on the line AB (P when A = B or P lies on the line).
CPoint ProjectPointOnLineInt(CPoint p, CPoint a, CPoint b);
CDBLPoint ProjectPointOnLine(const CDBLPoint& a, const CDBLPoint& b, const CDBLPoint& p);
// Parameter of P along A->B, measured on the axis where AB is longer; P need not lie on the segment.
double ParamAlongSegmentInt(CPoint p, CPoint a, CPoint b);
// 1 when P lies on the line AB within a cross product of 1, else 0.
int IsPointOnLineInt(CPoint p, CPoint a, CPoint b);
// A + t*(B - A), rounded.
CPoint LerpPointInt(CPoint a, CPoint b, double t);
// The point at distance d from P towards Q (P when P = Q).
CPoint PointTowardsAtDistance(CPoint p, CPoint q, double d);

}  // namespace kuv
