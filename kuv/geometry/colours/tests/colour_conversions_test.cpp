#include "kuv/geometry/colours/colour_conversions.h"

#include <gtest/gtest.h>

#include <array>

namespace kuv {
namespace {

using Rgb = std::array<BYTE, 3>;

TEST(RgbToHls, PrimariesGreysAndMixtures) {
  struct Case {
    Rgb rgb;
    int hue, saturation, lightness;
  };
  for (const Case& c : {Case{{255, 0, 0}, 0, 240, 120}, Case{{0, 255, 0}, 80, 240, 120},
                        Case{{0, 0, 255}, 160, 240, 120}, Case{{255, 255, 255}, 0, 0, 240}, Case{{0, 0, 0}, 0, 0, 0},
                        Case{{128, 128, 128}, 0, 0, 120}, Case{{255, 0, 128}, 220, 240, 120},
                        Case{{10, 200, 100}, 99, 217, 99}}) {
    BYTE hue = 7, saturation = 7, lightness = 7;
    RgbToHls(c.rgb, hue, saturation, lightness);
    EXPECT_EQ(hue, c.hue) << int(c.rgb[0]) << "," << int(c.rgb[1]) << "," << int(c.rgb[2]);
    EXPECT_EQ(saturation, c.saturation);
    EXPECT_EQ(lightness, c.lightness);
  }
}

TEST(HlsToRgb, ColoursAndGreys) {
  struct Case {
    BYTE hue, lightness, saturation;
    COLORREF colour;
  };
  for (const Case& c : {Case{0, 120, 240, RGB(255, 0, 0)}, Case{80, 120, 240, RGB(0, 255, 0)},
                        Case{160, 120, 240, RGB(0, 0, 255)}, Case{0, 240, 0, RGB(255, 255, 255)},
                        Case{0, 120, 0, RGB(128, 128, 128)}, Case{0, 60, 240, RGB(128, 0, 0)},
                        Case{20, 120, 240, RGB(255, 128, 0)}}) {
    COLORREF colour = 0xFFFFFFFF;
    HlsToRgb(c.hue, c.lightness, c.saturation, colour);
    EXPECT_EQ(colour, c.colour) << int(c.hue) << "/" << int(c.lightness) << "/" << int(c.saturation);
  }
}

TEST(InvertXorColours, AColourWithItselfIsWhite) {
  const Rgb colour = {12, 200, 77};
  EXPECT_EQ(InvertXorColours(colour, colour), RGB(255, 255, 255));
  EXPECT_EQ(InvertXorColours(Rgb{0, 0, 0}, Rgb{0, 255, 15}), RGB(255, 0, 240));
}

}  // namespace
}  // namespace kuv
