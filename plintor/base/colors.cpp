#include "plintor/base/colors.h"

#include <algorithm>
#include <cmath>

namespace plintor {

namespace {

// The seven ramps (grey, red, green, blue, red-blue, green-blue, red-green) at value v.
COLORREF RampColor(int family, int v) {
  switch (family) {
    case 0: return RGB(v, v, v);
    case 1: return RGB(v, 0, 0);
    case 2: return RGB(0, v, 0);
    case 3: return RGB(0, 0, v);
    case 4: return RGB(v, 0, v);
    case 5: return RGB(0, v, v);
    default: return RGB(v, v, 0);
  }
}

constexpr COLORREF kFixedColors[16] = {0x404040, 0x999926, 0x0000C0, 0x007800, 0xB400B4, 0x02B0D8, 0xBE4501, 0x0068D0,
                                       0xEE7800, 0x00C0C0, 0x8080C0, 0xD80AD0, 0x8000F8, 0xF80080, 0x10C010, 0x808080};

// One channel of an HLS colour back in RGB.
double HueToChannel(double m1, double m2, double hue) {
  if (hue < 0) hue += 1.0;
  if (hue > 1) hue -= 1.0;
  if (hue < 1.0 / 6) return m1 + (m2 - m1) * hue * 6;
  if (hue < 0.5) return m2;
  if (hue < 2.0 / 3) return m1 + (m2 - m1) * (2.0 / 3 - hue) * 6;
  return m1;
}

int ToByte(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }

}  // namespace

COLORREF InvertColor(COLORREF color) {
  return RGB(255 - GetRValue(color), 255 - GetGValue(color), 255 - GetBValue(color));
}

COLORREF AdjustColorLightness(COLORREF color, double factor) {
  const double r = GetRValue(color) / 255.0;
  const double g = GetGValue(color) / 255.0;
  const double b = GetBValue(color) / 255.0;
  const double maxc = std::max({r, g, b});
  const double minc = std::min({r, g, b});
  double lightness = (maxc + minc) / 2;
  double hue = 0.0;
  double saturation = 0.0;
  if (maxc != minc) {
    const double d = maxc - minc;
    saturation = lightness > 0.5 ? d / (2.0 - maxc - minc) : d / (maxc + minc);
    if (maxc == r) {
      hue = (g - b) / d + (g < b ? 6.0 : 0.0);
    } else if (maxc == g) {
      hue = (b - r) / d + 2.0;
    } else {
      hue = (r - g) / d + 4.0;
    }
    hue /= 6.0;
  }
  if (factor >= 0) {
    lightness *= factor;
  } else if (factor == -2) {
    lightness -= 0.3;
  } else {
    lightness += 0.3;
  }
  lightness = std::clamp(lightness, 0.0, 1.0);
  if (saturation == 0.0) return RGB(ToByte(lightness), ToByte(lightness), ToByte(lightness));
  const double m2 = lightness <= 0.5 ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
  const double m1 = 2 * lightness - m2;
  return RGB(ToByte(HueToChannel(m1, m2, hue + 1.0 / 3)), ToByte(HueToChannel(m1, m2, hue)),
             ToByte(HueToChannel(m1, m2, hue - 1.0 / 3)));
}

void MakeColorTable(COLORREF table[], int n) {
  if (n == 100 || n == 200) {
    for (int i = 0; i < 84; ++i) table[i] = RampColor(i / 12, (i % 12) * 21);
    for (int i = 0; i < 16; ++i) table[84 + i] = kFixedColors[i];
    if (n == 100) return;
    for (int j = 100; j < 200; ++j) {
      const int c = j;
      const int e = 255 - j;
      switch ((j - 100) % 7) {
        case 0: table[j] = RGB(e, 255, 255); break;
        case 1: table[j] = RGB(0, e, 255); break;
        case 2: table[j] = RGB(0, 0, e); break;
        case 3: table[j] = RGB(255, c, 0); break;
        case 4: table[j] = RGB(c, 255, 0); break;
        case 5: table[j] = RGB(0, c, 255); break;
        default: table[j] = RGB(255, 0, c); break;
      }
    }
    return;
  }
  const int steps = n / 7;
  int i = 0;
  if (steps > 0) {
    for (; i < 7 * steps; ++i) table[i] = RampColor(i / steps, static_cast<BYTE>((i % steps) * (255 / steps)));
  }
  for (; i < n; ++i) table[i] = 0xFFFFFF;
}

}  // namespace plintor
