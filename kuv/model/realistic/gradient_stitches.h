// Stitches of the gradient style: each stitch a wide line with round ends, bright in the thread colour along its
// middle and dark at its flanks and ends.
#pragma once

#include <optional>

#include "kuv/model/realistic/true_view_colors.h"
#include "platform/base/geometry.h"
#include "platform/gfx/graphics.h"

class CDC;

namespace kuv {

struct tagDocEditState;

// The gradient thread's width at a zoom: |zoom x 8| pixels, at least 1.
double ThreadWidthForZoom(double zoom);

// One stitch as the gradient style draws it.
struct tagThreadStroke {
  plat::PointF from;
  plat::PointF to;
  float penWidth = 1;
  float shapeWidth = 1;  // the width of the shape the colours fade across
  plat::ARGB centre = 0;
  plat::ARGB edge = 0;
};

// The stroke of a stitch from p1 to p2 of colour number `colourIndex` on the stitch DC: builds the realistic colour
// list when it is not built, and takes the colours from the editing state's colour cache, making and storing them
// on a miss (-100, a stitch not yet sewn, in grey 192 with a white edge). None when the list stays empty, without a
// stitch DC, or for p1 equal to p2.
std::optional<tagThreadStroke> PrepareGradientStitch(POINT p2, tagTrueViewColorList& list, tagDocEditState& state,
                                                     POINT p1, INT colourIndex);

// Draws it on the stitch DC: in the back buffer with graphics made for the stitch, otherwise with the cached ones.
void DrawGradientStitch(POINT p2, tagTrueViewColorList& list, tagDocEditState& state, POINT p1, INT colourIndex);
// The same on a given DC; a missing cache entry is always made from the realistic colour list (no grey).
void DrawGradientStitchOnDc(CDC& dc, POINT p1, tagTrueViewColorList& list, tagDocEditState& state, POINT p2,
                            INT colourIndex);
// The picture export's stitch: its own width from the zoom, colours straight from the list, graphics made for this
// stitch on the stitch DC, and the line drawn 50 pixels to the right.
void DrawGradientStitchPicture(tagTrueViewColorList& list, tagDocEditState& state, POINT p1, POINT p2,
                               INT colourIndex);

}  // namespace kuv
