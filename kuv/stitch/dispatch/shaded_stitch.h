// The pixel thread display of a stitch: each stitch drawn pixel by pixel in a ramp of shades of its thread colour,
// as if lit from one side.
#pragma once

#include "platform/base/geometry.h"
#include "platform/base/types.h"

class CDC;

namespace kuv {

struct tagDocEditState;

struct tagStitchShader;  // the lighting settings and segment geometry of one design
// The editing state keeps the shader as its realistic renderer's companion record under this name.
using tagTrueViewCache = tagStitchShader;

// Makes a shader with its start settings; the editing state owns it.
tagStitchShader* CreateStitchShader();
// Frees what the shader holds and the shader; a null shader is ignored.
void ReleaseStitchShader(tagStitchShader* shader);

// Draws the stitch from `from` to `to` (view pixels) pixel by pixel in the colours of `ramp` (20 shades, darkest
// first), after moving the DC's position to `from`; a stitch longer than the shader's maximum in x or y is not drawn.
void DrawShadedStitch(tagStitchShader& shader, CDC& dc, POINT from, POINT to, const COLORREF* ramp);

// The shades one colour number is drawn in: from a shadow of the thread colour up through the colour itself to a
// highlight.
struct tagThreadPixelColor {
  static constexpr int kShades = 20;
  COLORREF shades[kShades] = {};  // darkest first
};
// Prepares the shades of colour number `colour`'s thread colour; -100 (a stitch not yet sewn) gives the shades of
// grey 192, as the other styles show such stitches.
void PrepareThreadPixelColor(tagThreadPixelColor& record, tagDocEditState& state, INT colour);

}  // namespace kuv
