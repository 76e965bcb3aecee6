// Wide (geometric) pens: a polyline becomes polygons covering its stroke, every one of them turning the same
// way, so filling them together with the non-zero rule paints each covered pixel exactly once.
#pragma once

#include "platform/base/types.h"
#include "platform/gfx/raster_polygon.h"

namespace plat::raster {

struct DPoint {
  double x, y;
};

struct StrokeStyle {
  double width = 1;
  UINT endCap = 0;  // PS_ENDCAP_ROUND / SQUARE / FLAT
  UINT join = 0;    // PS_JOIN_ROUND / BEVEL / MITER
  double miterLimit = 10;
};

// Appends the stroke of the polyline (closed: the last point joins the first) to `out`.
void StrokePolyline(const DPoint* pts, int n, bool closed, const StrokeStyle& style, PolyPolygon& out);

// A circle as a polygon with enough vertices for its size, in the stroke's orientation.
void AddDisc(DPoint centre, double radius, PolyPolygon& out);

}  // namespace plat::raster
