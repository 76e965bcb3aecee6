// Colour helpers of the drawing code: inversion, lightness changes and the generated default colour tables.
#pragma once

#include "platform/base/types.h"

namespace plintor {

// Red, green and blue each become 255 minus themselves; the top byte is dropped.
COLORREF InvertColor(COLORREF color);
// The colour with its lightness (hue, lightness, saturation) times `factor` for factor >= 0, lowered by 0.3 for
// -2 and raised by 0.3 for any other negative factor, kept within 0 .. 1.
COLORREF AdjustColorLightness(COLORREF color, double factor);
// n entries: 100 or 200 give the library's default palette (grey, red, green, blue and mixed ramps, fixed colours,
// and for 200 a hundred generated tints); any other n ramps of n / 7 steps and white after them.
void MakeColorTable(COLORREF table[], int n);

}  // namespace plintor
