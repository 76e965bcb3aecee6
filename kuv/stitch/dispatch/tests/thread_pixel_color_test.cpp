#include <gtest/gtest.h>

#include "kuv/model/editstate.h"
#include "kuv/stitch/dispatch/shaded_stitch.h"

namespace kuv::test {
namespace {

int Brightness(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); }

TEST(ThreadPixelColor, ShadesRunFromAShadowOfTheThreadToAHighlight) {
  tagDocEditState state;
  state.m_ThreadColorCache[4] = RGB(200, 100, 50);
  tagThreadPixelColor record;
  PrepareThreadPixelColor(record, state, 4);
  EXPECT_EQ(record.shades[0], RGB(70, 35, 18));
  EXPECT_EQ(record.shades[19], RGB(228, 178, 153));
  for (int k = 1; k < tagThreadPixelColor::kShades; ++k) {
    EXPECT_GE(Brightness(record.shades[k]), Brightness(record.shades[k - 1])) << k;
  }
}

TEST(ThreadPixelColor, StitchesNotYetSewnAreGrey) {
  tagDocEditState state;
  tagThreadPixelColor record;
  PrepareThreadPixelColor(record, state, -100);
  for (COLORREF c : record.shades) {
    EXPECT_EQ(GetRValue(c), GetGValue(c));
    EXPECT_EQ(GetGValue(c), GetBValue(c));
  }
  EXPECT_EQ(record.shades[19], RGB(224, 224, 224));
}

}  // namespace
}  // namespace kuv::test
