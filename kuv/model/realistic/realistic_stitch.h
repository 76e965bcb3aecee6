// The simulated display's entry points: the line objects draw each stitch from p1 to p2 (view pixels) with the
// colour number of its object through one of these; the editing state's style chooses gradient threads (1), thread
// tiles (0) or, through the pixel entry points, pixel threads (2). Colour number -100 marks a stitch not yet sewn.
#pragma once

#include "platform/base/geometry.h"
#include "platform/base/types.h"

class CDC;

namespace kuv {

struct tagDocEditState;

// Draws the stitch on the stitch DC (the back-buffer offset taken off in the back buffer) unless it lies wholly
// outside the client rectangle; a stitch of length 0 only moves the DC's position. Afterwards the position is p2.
// Nothing without a stitch DC or a realistic colour list. With the alternate state switched on, the colour list and
// the tile cache are the alternate state's.
void ViewDrawRealisticStitch(tagDocEditState& state, POINT p1, POINT p2, INT colourIndex);
// The same on a given DC, without the back-buffer offset.
void DrawRealisticStitchOnDc(CDC& dc, tagDocEditState& state, POINT p1, POINT p2, INT colourIndex);

struct tagRealisticStitchRecord {
  tagDocEditState* state = nullptr;
  INT colourIndex = 0;
  POINT p1{};
  POINT p2{};
};
// ViewDrawRealisticStitch without the back-buffer offset.
void DrawRealisticStitchIndirect(const tagRealisticStitchRecord& record);

// Style 2: the pixel thread renderer draws the stitch in the shades of `ramp` (20 colours, darkest first); nothing
// while the editing state has no renderer.
void ViewDrawThreadPixels(POINT p1, POINT p2, tagDocEditState& state, const COLORREF* ramp);

struct tagThreadPixelRecord {
  CDC* dc = nullptr;
  tagDocEditState* state = nullptr;
  const COLORREF* ramp = nullptr;
};
// The same on the record's DC, without the back-buffer offset.
void DrawThreadPixelsOnDc(POINT p1, POINT p2, const tagThreadPixelRecord& params);

}  // namespace kuv
