// Outlines parallel to a design object's outline, inwards or outwards: whole, piece by piece, or refitted as a
// curve run. The polyline offset itself is the grid offset of the vector code (OffsetClosedOutline of
// kuv/formats/polyline_offset.h); these routines choose what is offset and put the results together.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

// What the callers pass along: the object's kind (ObjectKind: 1 is the ellipse), the closed flag and the distance
// in design units (its sign selects the side, positive outwards).
struct OutlineOffsetContext {
  int objectKind = 0;
  BYTE closed = 0;
  double distance = 0;
};

// How OffsetObjectOutline offsets an outline that is not a pure polyline.
enum OutlineOffsetMethod : int {
  kOffsetWhole = 0,          // flattened and offset whole (also any value not listed)
  kOffsetWholeRefitted = 1,  // the same, then refitted as a curve run
  kOffsetPiecewise = 2,      // OffsetPathPiecewise
};

// Replaces the outline by its offset. An ellipse (kind 1, three points) keeps its form: its first three points
// become the box-built ellipse of its outline box grown by the distance on every side (kinds 8, 9, 0; their other
// bytes stay); without a box it stays as it is. A pure polyline (every point of kind 0 or 6) is always offset
// whole and not refitted.
void OffsetObjectOutline(const OutlineOffsetContext& context, DesignPointList& outline, int method);

// Appends the offset of the closed outline (flattened at 0.4) to `out`.
void OffsetClosedOutline(DesignPointList& out, int objectKind, const DesignPointList& outline, double distance);

// Replaces the outline by its offset built piece by piece: each straight run, Bezier group, arc and curve run is
// offset apart (curved pieces refitted as curve runs), and where the last segment of what was built and the first
// segment of the next piece cross, both meet at the crossing; where they do not, the result steps straight from
// one to the other. A straight run ends before the first point of another kind, so its segment to that point is
// only the connection between two pieces. Ellipses, control points and four-point segments make no piece; a piece
// of fewer than two points has no side and adds nothing. `closed` takes the head as the point after the tail.
void OffsetPathPiecewise(DesignPointList& outline, int objectKind, BYTE closed, double distance);

// Replaces a dense polyline by the key points of a curve fit on the 0.01 grid: the first of kind 0, the others of
// kind 12 (a curve run), other bytes 0. A fit of two points or fewer leaves the polyline unchanged.
void RefitPolylineAsCurve(DesignPointList& polyline);

}  // namespace kuv
