#include "kuv/model/realistic/thread_shades.h"

#include <algorithm>
#include <array>

namespace kuv {
namespace {

// A change of saturation and lightness; `grey` >= 0 gives that grey instead.
struct ShadeStep {
  double ds = 0;
  double dl = 0;
  int grey = -1;
};

ShadeStep L(double dl) { return {0, dl}; }
ShadeStep SL(double ds, double dl) { return {ds, dl}; }
ShadeStep Grey(int n) { return {0, 0, n}; }

// Shades A, B, C, D by the lightness band, each band up to and including its upper bound.
struct ShadeBand {
  double upTo;
  std::array<ShadeStep, 4> steps;
};

const ShadeBand kBands[] = {
    {0.05, {Grey(127), Grey(15), Grey(127), Grey(170)}},
    {0.10, {L(-0.013), L(0.028), L(-0.028), L(-0.068)}},
    {0.15, {L(-0.02), L(0.038), L(-0.038), L(-0.078)}},
    {0.20, {L(-0.028), L(0.047), L(-0.048), L(-0.088)}},
    {0.25, {L(-0.033), L(0.055), L(-0.058), L(-0.098)}},
    {0.30, {L(-0.044), L(0.09), L(-0.068), L(-0.108)}},
    {0.35, {L(-0.05), L(0.105), L(-0.105), L(-0.145)}},
    {0.40, {L(-0.054), L(0.11), L(-0.12), L(-0.16)}},
    {0.45, {L(-0.064), L(0.134), L(-0.148), L(-0.188)}},
    {0.50, {L(-0.074), L(0.146), L(-0.158), L(-0.208)}},
    {0.55, {L(-0.16), L(0.14), L(-0.238), L(-0.28)}},
    {0.60, {L(-0.174), L(0.136), L(-0.248), L(-0.298)}},
    {0.65, {L(-0.185), L(0.12), L(-0.25), L(-0.304)}},
    {0.70, {L(-0.195), L(0.105), L(-0.268), L(-0.318)}},
    {0.75, {L(-0.22), L(0.08), L(-0.278), L(-0.328)}},
    {0.80, {SL(-0.52, -0.06), L(-0.05), SL(-0.52, -0.14), SL(-0.52, -0.18)}},
    {0.85, {L(-0.06), SL(-0.42, 0.051), SL(-0.42, -0.178), L(-0.228)}},
    {0.90, {L(-0.06), SL(-0.321, 0.04), L(-0.178), L(-0.228)}},
    {0.95, {L(-0.06), SL(-0.147, 0.02), L(-0.178), L(-0.228)}},
    {2.00, {Grey(216), Grey(244), Grey(216), Grey(84)}},
};

COLORREF Shade(const tagHsl& base, const ShadeStep& step) {
  if (step.grey >= 0) return RGB(step.grey, step.grey, step.grey);
  return HslToRgb({base.h, base.s + step.ds, base.l + step.dl});
}

BYTE ChannelByte(double v) { return BYTE(std::clamp(int(v * 255), 0, 255)); }

}  // namespace

tagHsl RgbToHsl(COLORREF colour) {
  const double r = GetRValue(colour) / 255.0, g = GetGValue(colour) / 255.0, b = GetBValue(colour) / 255.0;
  const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
  tagHsl hsl;
  hsl.l = (hi + lo) / 2;
  if (hi == lo) return hsl;
  const double d = hi - lo;
  hsl.s = hsl.l > 0.5 ? d / (2 - hi - lo) : d / (hi + lo);
  if (hi == r) {
    hsl.h = (g - b) / d + (g < b ? 6 : 0);
  } else if (hi == g) {
    hsl.h = (b - r) / d + 2;
  } else {
    hsl.h = (r - g) / d + 4;
  }
  hsl.h /= 6;
  return hsl;
}

double HueToChannel(double p, double q, double hue) {
  if (hue < 0) hue += 1;
  if (hue > 1) hue -= 1;
  if (hue < 1.0 / 6) return p + (q - p) * 6 * hue;
  if (hue < 1.0 / 2) return q;
  if (hue < 2.0 / 3) return p + (q - p) * (2.0 / 3 - hue) * 6;
  return p;
}

COLORREF HslToRgb(const tagHsl& hsl) {
  if (hsl.s == 0) return RGB(ChannelByte(hsl.l), ChannelByte(hsl.l), ChannelByte(hsl.l));
  const double q = hsl.l < 0.5 ? hsl.l * (1 + hsl.s) : hsl.l + hsl.s - hsl.l * hsl.s;
  const double p = 2 * hsl.l - q;
  return RGB(ChannelByte(HueToChannel(p, q, hsl.h + 1.0 / 3)), ChannelByte(HueToChannel(p, q, hsl.h)),
             ChannelByte(HueToChannel(p, q, hsl.h - 1.0 / 3)));
}

tagThreadShades MakeThreadShades(COLORREF thread) {
  const tagHsl base = RgbToHsl(thread);
  const ShadeBand* band = &kBands[std::size(kBands) - 1];
  for (const ShadeBand& b : kBands) {
    if (base.l <= b.upTo) {
      band = &b;
      break;
    }
  }
  return {Shade(base, band->steps[0]), Shade(base, band->steps[1]), Shade(base, band->steps[2]),
          Shade(base, band->steps[3])};
}

}  // namespace kuv
