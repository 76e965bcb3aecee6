// One cubic Bezier segment as a fixed run of integer points by forward differencing: the drawing of control paths
// and the flattened Bezier groups of the column rails take these points.
#pragma once

#include "platform/base/array.h"
#include "platform/base/geometry.h"

namespace kuv {

using PixelPointArray = CArray<CPoint, CPoint>;

// Points appended per segment.
inline constexpr int kBezierPixelPointCount = 14;

// Appends 14 points: P0, twelve steps of forward differencing with step 1/13 in single precision, and P3 exactly in
// place of the thirteenth step. The control points come times 100; each point appended is
// (originX + trunc(x / 100), originY + trunc(y / 100)), truncated toward zero.
void AppendBezierPixelPoints(PixelPointArray& out, float x0, float y0, float x1, float y1, float x2, float y2,
                             float x3, float y3, int originX, int originY);

// The same for control points in plain units, each taken times 100.
void AppendBezierPixelPointsD(double x0, double y0, double x1, double y1, double x2, double y2, double x3,
                              double y3, int originX, int originY, PixelPointArray& out);

}  // namespace kuv
