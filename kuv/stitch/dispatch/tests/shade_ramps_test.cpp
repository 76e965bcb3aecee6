#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "kuv/model/colors.h"
#include "kuv/model/editstate.h"
#include "kuv/resources/options.h"
#include "kuv/stitch/dispatch/shaded_stitch.h"
#include "kuv/stitch/dispatch/tests/generation_test_util.h"

namespace kuv::test {
namespace {

int Brightness(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); }

class ShadeRamps : public ::testing::Test {
 protected:
  ShadeRamps() {
    InitStitchShader(shader);
    state.m_pStitchShader = &shader;
    state.m_pColorSelPals = std::make_unique<ColorSelPalList>();
  }
  ~ShadeRamps() override {
    for (auto& [key, block] : state.m_mapOwnedBlocks) delete[] block;
    state.m_mapOwnedBlocks.clear();
    state.m_pStitchShader = nullptr;
  }

  // Sets the colour table's entry at `position`, adding it when there is none.
  void SetColour(BYTE position, COLORREF colour) {
    tagCOLOR_SELPAL* found = nullptr;
    for (tagCOLOR_SELPAL& entry : *state.m_pColorSelPals) {
      if (entry.m_byPosition == position) found = &entry;
    }
    if (found == nullptr) {
      state.m_pColorSelPals->AddTail(tagCOLOR_SELPAL{});
      found = &state.m_pColorSelPals->GetTail();
      found->m_byPosition = position;
    }
    found->m_byRed = GetRValue(colour);
    found->m_byGreen = GetGValue(colour);
    found->m_byBlue = GetBValue(colour);
  }
  std::vector<COLORREF> Ramp(INT colour) {
    const COLORREF* ramp = GetStitchShadeRamp(state, colour);
    return ramp != nullptr ? std::vector<COLORREF>(ramp, ramp + kShadeRampSize) : std::vector<COLORREF>{};
  }

  ScopedValue<INT> contrast{g_n3DContrast, 0};
  ScopedValue<INT> brightness{g_n3DBrightness, 0};
  tagStitchShader shader;
  tagDocEditState state;
};

TEST(StitchShader, PaletteBandsAndThreadWidth) {
  tagStitchShader shader;
  InitStitchShader(shader);
  EXPECT_EQ(shader.m_Palette[37], RGB(7, 0, 0));
  EXPECT_EQ(shader.m_Palette[35], RGB(245, 245, 245));
  EXPECT_EQ(shader.m_Palette[251], RGB(245, 245, 0));
  for (int i = 252; i < 256; ++i) EXPECT_EQ(shader.m_Palette[i], RGB(255, 255, 255)) << i;
  const struct {
    double width;
    INT halfSize, doubled;
  } widths[] = {{0.5, 1, 1}, {0.2, 0, 0}, {0.3, 0, 1}, {2.0, 2, 4}, {1.25, 1, 3}};
  for (const auto& w : widths) {
    SetShaderThreadWidth(shader, w.width);
    EXPECT_EQ(shader.m_nPenHalfSize, w.halfSize) << w.width;
    EXPECT_EQ(shader.m_nDoubledWidth, w.doubled) << w.width;
  }
}

TEST_F(ShadeRamps, ShadesRunFromHalfTheLightnessUpInTwentiethsAndClampAtWhite) {
  SetColour(0, RGB(100, 100, 100));
  const auto grey = Ramp(0);
  ASSERT_EQ(grey.size(), std::size_t(kShadeRampSize));
  for (int i = 0; i < kShadeRampSize; ++i) {
    const double expected = (0.5 + i / 20.0) * 100;
    EXPECT_NEAR(GetRValue(grey[i]), expected, 1.0) << i;
    EXPECT_EQ(GetRValue(grey[i]), GetBValue(grey[i]));
  }
  // A light colour reaches white at the top: grey 192 passes full lightness from entry 17 on.
  SetColour(1, RGB(200, 100, 50));
  const auto warm = Ramp(1);
  for (int i = 1; i < kShadeRampSize; ++i) EXPECT_GE(Brightness(warm[i]), Brightness(warm[i - 1])) << i;
  const auto unsewn = Ramp(-100);
  for (int i = 17; i < kShadeRampSize; ++i) EXPECT_EQ(unsewn[i], RGB(255, 255, 255)) << i;
}

TEST_F(ShadeRamps, NotYetSewnStitchesTakeTheLightGreyRampCachedUnderTheirOwnIndex) {
  SetColour(0, RGB(10, 200, 30));
  const COLORREF* ramp = GetStitchShadeRamp(state, -100);
  ASSERT_NE(ramp, nullptr);
  EXPECT_EQ(state.m_mapOwnedBlocks.count(UINT(-100)), 1u);
  EXPECT_EQ(GetStitchShadeRamp(state, -100), ramp);
  for (int i = 0; i < kShadeRampSize; ++i) {
    EXPECT_EQ(GetRValue(ramp[i]), GetGValue(ramp[i]));
    EXPECT_EQ(GetGValue(ramp[i]), GetBValue(ramp[i]));
  }
  EXPECT_NEAR(GetRValue(ramp[0]), 96, 1);
}

TEST_F(ShadeRamps, AnIndexMissingFromTheColourTableTakesIndexZero) {
  SetColour(0, RGB(10, 200, 30));
  SetColour(1, RGB(200, 10, 30));
  EXPECT_EQ(Ramp(-3), Ramp(0));
  EXPECT_NE(Ramp(1), Ramp(0));
}

TEST_F(ShadeRamps, TheResetFlagRebuildsEveryRampFromTheCurrentColours) {
  SetColour(0, RGB(10, 200, 30));
  SetColour(1, RGB(200, 10, 30));
  const auto first0 = Ramp(0), first1 = Ramp(1);
  SetColour(0, RGB(30, 30, 200));
  SetColour(1, RGB(90, 90, 90));
  EXPECT_EQ(Ramp(0), first0);  // cached until the reset
  state.m_bShadeRampReset = 1;
  EXPECT_NE(Ramp(0), first0);
  EXPECT_NE(Ramp(1), first1);
  EXPECT_EQ(state.m_bShadeRampReset, 0);
  EXPECT_EQ(state.m_mapOwnedBlocks.size(), 2u);
}

TEST_F(ShadeRamps, EveryRequestReadsTheDisplayOptions) {
  ScopedValue<INT> lighter(g_n3DBrightness, 2);
  ScopedValue<double> width(g_d3DThreadWidth, 0.5);
  Ramp(0);
  EXPECT_EQ(shader.m_nLightShare, 60);
  EXPECT_EQ(shader.m_nDarkShare, 50);
  EXPECT_EQ(shader.m_nPenHalfSize, 1);
  EXPECT_EQ(shader.m_nMaxSegment, 12700);
  tagDocEditState withoutShader;
  EXPECT_EQ(GetStitchShadeRamp(withoutShader, 0), nullptr);
}

}  // namespace
}  // namespace kuv::test
