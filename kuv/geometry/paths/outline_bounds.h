// Bounding boxes of control-point outlines taken over the outline as drawn (curves flattened first), merged into
// a box the caller carries.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

// A box with its first-box flag: while the flag is set the box holds no point yet, and the next point sets all
// four values and clears it. Widening compares strictly.
struct OutlineBox {
  BYTE first = 1;
  double minX = 0;
  double minY = 0;
  double maxX = 0;
  double maxY = 0;
};

// Merges the box of the path into `box`; a path that gives no point leaves the box (flag and values) untouched.
// Straight pieces (kinds 0, 12, 16; kind 6 is not looked at) add their ends, spline runs their curve, Bezier groups
// (kinds 1, 2) their curve at 0.5, arcs their arc points, an ellipse (kind 8) its curve and ends the walk, and a
// four-point segment (kind 13) its curve at 0.4, or with `controlPointsOnly` its four control points.
void AccumulateOutlineBounds(const DesignPointList& path, BYTE closed, BYTE controlPointsOnly, OutlineBox& box);

// A lighter walk of an open path straight into the box: straight pieces add their ends (spline runs are not
// expanded), a Bezier run from a kind-1 or kind-2 point up to the next point of kind 0, 1 or 4 its curve at 0.04,
// arcs and four-point segments their flattened points, an ellipse its curve (then the walk ends).
void AccumulateCurveListBounds(const DesignPointList& path, OutlineBox& box);

// Grows the box by the two points (the first one sets the box while its flag is set).
void ExtendBoundsBySegment(OutlineBox& box, double ax, double ay, double bx, double by);

}  // namespace kuv
