// The shades a thread tile of the simulated display is painted with, made from the thread colour in hue,
// saturation and lightness (each 0 to 1).
#pragma once

#include "platform/base/types.h"

namespace kuv {

struct tagHsl {
  double h = 0;
  double s = 0;
  double l = 0;
};

tagHsl RgbToHsl(COLORREF colour);
// One channel (0 to 1, unclamped) from the two lightness bounds and a hue fraction, brought once into 0 to 1.
double HueToChannel(double p, double q, double hue);
// Grey for a saturation of exactly 0; every channel truncated to a byte and clamped to 0 to 255, so that shades
// pushed outside 0 to 1 still give a colour.
COLORREF HslToRgb(const tagHsl& hsl);

// The four shades of a thread colour: A and B paint the stripes of the tile beside the thread colour, C and D the
// end image.
struct tagThreadShades {
  COLORREF a = 0;
  COLORREF b = 0;
  COLORREF c = 0;
  COLORREF d = 0;
};
tagThreadShades MakeThreadShades(COLORREF thread);

}  // namespace kuv
