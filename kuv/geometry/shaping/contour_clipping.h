// Clipping one contour of a shaping command against the flattened outline of the other shape, with the crossing
// points inserted and marked for the joining walks.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/planar_primitives.h"

namespace kuv {

// Which pieces of the contour the clipped list keeps.
enum ContourClipMode : int {
  kClipKeepOutside = 0,  // union, trim, exclude: the first contour
  kClipKeepInside = 1,   // intersection: the first contour (pieces on the polygon's edge count as inside)
  kClipWholeContour = 2, // the second contour of every operation
};

// Marks in a clipped list: a kept contour point has 1; a crossing on a straight piece 2 when it ends a kept
// stretch and 3 when it starts one; a crossing on a Bezier (kind 1) and the control points of a split Bezier
// (kind 3) have 2. Mark 0 never occurs, the joining walks use it for "taken".
inline constexpr BYTE kClipMarkContour = 1;
inline constexpr BYTE kClipMarkEnd = 2;
inline constexpr BYTE kClipMarkStart = 3;

// Walks the contour first..last of `contour` (always closed; its line pieces and cubic Bezier pieces, arcs and
// ellipses expanded beforehand) and appends to `result` the pieces the mode keeps, with the crossings with the
// polygon (n vertices and one spare slot, see ClassifySegmentInPolygon) inserted in walk order. Answers -1 when
// no piece crossed the polygon and every piece lay inside it or on its edge (and for a null first position),
// otherwise 0; `result` is filled in both cases. Any number of crossings is handled.
int ClipContourByPolygon(tagxypoint* polygon, int n, DesignPointList& result, const DesignPointList& contour,
                         POSITION first, POSITION last, int mode);

}  // namespace kuv
