// Smallest axis-parallel integer rectangles of lines, three-point arcs, quadratic and cubic Bezier pieces, whole
// curve node lists, point arrays and the plain stitches of a stitch list.
#pragma once

#include "platform/base/geometry.h"
#include "platform/base/list.h"
#include "plintor/base/curvepoint.h"
#include "plintor/base/drawcontext.h"
#include "plintor/base/geom.h"

namespace plintor {

class CStitchPos;

// (min x, min y, max x, max y).
void GetLineBoundsRect(int x1, int y1, int x2, int y2, RECT& out);
RECT GetLineBoundsRect(int x1, int y1, int x2, int y2);

// The arc from P1 through P2 to P3: its end points and the circle's extremes it passes. 0 with the rectangle of
// P1 and P3 when there is no circle or no direction.
int GetArcBoundsRect(int x1, int y1, int x2, int y2, int x3, int y3, RECT& out);
int GetArcBoundsRect(const POINT* pts, RECT& out);

// The quadratic piece (start, control, end); a vertex inside the piece is truncated toward zero.
void GetQuadBoundsRect(const POINT* pts, RECT& out);
void GetQuadBoundsRect(int x0, int y0, int x1, int y1, int x2, int y2, RECT& out);
// The cubic piece P0..P3; its bulge is found by a golden-section search that stops at a width of 0.1 in t, so
// an extreme may lie slightly inside the true one.
void GetCubicBoundsRect(const POINT* pts, RECT& out);
void GetCubicBoundsRect(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, RECT& out);
// Least and greatest of A t^3 + B t^2 + C t + D on [0, 1] by that search, truncated to int.
void FindCubicRange(int A, int B, int C, int D, int& min, int& max);

RECT GetQuadrilateralBounds(const POINT* pts);
// Grows r to hold (x, y).
void ExtendRectByPoint(RECT& r, int x, int y);
// The rectangle of r's four corners mapped by m.
void TransformRectBounds(RECT& r, const tagMATRIX3& m);

// The curve's rectangle, walked segment by segment; mapped through the transform when given (mode nonzero with
// the scroll origin) and normalised. Empty for an empty list.
void GetCurveListBounds(const CList<CCurvePoint, CCurvePoint>& list, const tagVIEW_XFORM* xform, int mode, RECT& out);
// The plain stitches' rectangle (needle points and jumps not deleted), normalised; empty without any.
void GetStitchListBounds(const CList<CStitchPos, CStitchPos>& list, RECT& out);
// (0, 0, 0, 0) for count <= 0; else the points' rectangle, mapped like a curve's and normalised.
void GetPointArrayBounds(const POINT* pts, int count, const tagVIEW_XFORM* xform, int mode, RECT& out);

}  // namespace plintor
