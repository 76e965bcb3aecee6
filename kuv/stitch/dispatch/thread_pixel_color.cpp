#include <algorithm>

#include "kuv/model/lines/line_stitch_pens.h"
#include "kuv/stitch/dispatch/shaded_stitch.h"

namespace kuv {
namespace {

constexpr INT kUnsewn = -100;
constexpr COLORREF kUnsewnGrey = RGB(192, 192, 192);
// The darkest shade keeps this share of each channel; the lightest goes this far towards white.
constexpr double kShadow = 0.35;
constexpr double kHighlight = 0.5;

BYTE ShadeChannel(BYTE channel, double t) {
  const double c = channel;
  const double value = t <= 0.5 ? c * (kShadow + (1.0 - kShadow) * t * 2.0) : c + (255.0 - c) * kHighlight * (t - 0.5) * 2.0;
  return BYTE(std::clamp(value + 0.5, 0.0, 255.0));
}

}  // namespace

void PrepareThreadPixelColor(tagThreadPixelColor& record, tagDocEditState& state, INT colour) {
  const COLORREF thread = colour == kUnsewn ? kUnsewnGrey : GetThreadColor(state, colour);
  constexpr int last = tagThreadPixelColor::kShades - 1;
  for (int k = 0; k <= last; ++k) {
    const double t = double(k) / last;
    record.shades[k] = RGB(ShadeChannel(GetRValue(thread), t), ShadeChannel(GetGValue(thread), t),
                           ShadeChannel(GetBValue(thread), t));
  }
}

}  // namespace kuv
