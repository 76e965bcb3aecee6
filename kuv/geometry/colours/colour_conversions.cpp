#include "kuv/geometry/colours/colour_conversions.h"

#include <algorithm>
#include <cmath>

#include "kuv/geometry/points/planar_primitives.h"

namespace kuv {

namespace {

constexpr double kScale = 240.0;

BYTE ToScale(double fraction) { return BYTE(int(RoundNearestHalfUp(fraction * kScale))); }

BYTE ToChannel(double fraction) { return BYTE(int(std::floor(fraction * 255 + 0.5))); }

}  // namespace

void RgbToHls(std::span<const BYTE, 3> rgb, BYTE& hue, BYTE& saturation, BYTE& lightness) {
  const double r = rgb[0] / 255.0, g = rgb[1] / 255.0, b = rgb[2] / 255.0;
  const double max = std::max({r, g, b}), min = std::min({r, g, b});
  const double l = (max + min) / 2;
  double h = 0, s = 0;
  if (max != min) {
    const double span = max - min;
    s = l < 0.5 ? span / (max + min) : span / (2 - max - min);
    h = r == max ? (g - b) / span : g == max ? 2 + (b - r) / span : 4 + (r - g) / span;
    if (h < 0) h += 6;
  }
  hue = ToScale(h / 6);
  saturation = ToScale(s);
  lightness = ToScale(l);
}

void HlsToRgb(BYTE hue, BYTE lightness, BYTE saturation, COLORREF& colour) {
  if (saturation == 0) {
    const COLORREF grey = ToChannel(lightness / kScale);
    colour = grey | (grey << 8) | (grey << 16);
    return;
  }
  const double h = hue / kScale, l = lightness / kScale, s = saturation / kScale;
  const double m2 = l >= 0.5 ? l + s - l * s : l * (1 + s);
  const double m1 = 2 * l - m2;
  BYTE red = 0, green = 0, blue = 0;
  HueToRgbChannel(m1, m2, h + 1.0 / 3, red);
  HueToRgbChannel(m1, m2, h, green);
  HueToRgbChannel(m1, m2, h - 1.0 / 3, blue);
  colour = COLORREF(red) | (COLORREF(green) << 8) | (COLORREF(blue) << 16);
}

void HueToRgbChannel(double m1, double m2, double hue, BYTE& channel) {
  if (hue < 0) hue += 1;
  if (hue > 1) hue -= 1;
  double v = m1;
  if (6 * hue < 1) {
    v = m1 + (m2 - m1) * 6 * hue;
  } else if (2 * hue < 1) {
    v = m2;
  } else if (3 * hue < 2) {
    v = m1 + (m2 - m1) * (2.0 / 3 - hue) * 6;
  }
  channel = ToChannel(v);
}

COLORREF InvertXorColours(std::span<const BYTE, 3> a, std::span<const BYTE, 3> b) {
  COLORREF colour = 0;
  for (int i = 0; i < 3; ++i) colour |= COLORREF(BYTE(~a[i]) ^ b[i]) << (8 * i);
  return colour;
}

}  // namespace kuv
