#include "kuv/model/closest_color.h"

#include <array>
#include <cstdlib>

#include "kuv/geometry/colours/colour_conversions.h"
#include "kuv/model/colors.h"
#include "kuv/model/editstate.h"

namespace kuv {
namespace {

struct Hls {
  int hue = 0, saturation = 0, lightness = 0;
};

Hls ToHls(BYTE red, BYTE green, BYTE blue) {
  const std::array<BYTE, 3> rgb{red, green, blue};
  BYTE h = 0, s = 0, l = 0;
  RgbToHls(rgb, h, s, l);
  return {h, s, l};
}

}  // namespace

BYTE FindClosestObjectColor(COLORREF color, const tagDocEditState& state) {
  if (!state.m_pColorSelPals) return 0;
  const Hls wanted = ToHls(GetRValue(color), GetGValue(color), GetBValue(color));
  BYTE best = 0;
  bool found = false;
  Hls bestDiff;
  for (const tagCOLOR_SELPAL& entry : *state.m_pColorSelPals) {
    if (entry.Color() == color) return entry.m_byPosition;
    const Hls e = ToHls(entry.m_byRed, entry.m_byGreen, entry.m_byBlue);
    const Hls diff{std::abs(e.hue - wanted.hue), std::abs(e.saturation - wanted.saturation),
                   std::abs(e.lightness - wanted.lightness)};
    const bool better = !found || diff.hue < bestDiff.hue ||
                        (diff.hue == bestDiff.hue && (diff.saturation < bestDiff.saturation ||
                                                      (diff.saturation == bestDiff.saturation &&
                                                       diff.lightness < bestDiff.lightness)));
    if (better) {
      found = true;
      bestDiff = diff;
      best = entry.m_byPosition;
    }
  }
  return best;
}

}  // namespace kuv
