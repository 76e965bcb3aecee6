#include "kuv/stitch/dispatch/shaded_stitch.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/gfx/recording_dc.h"

namespace kuv {
namespace {

class ShadedStitch : public ::testing::Test {
 protected:
  ShadedStitch() {
    InitStitchShader(shader);
    for (int i = 0; i < kShadeRampSize; ++i) ramp[i] = RGB(10 * i + 5, 0, 0);
  }
  int Steps() const { return dc.Count("FillSolidRect") + dc.Count("SetPixel"); }
  std::vector<COLORREF> Colours() const {
    std::vector<COLORREF> colours;
    for (const plat::DrawRecord& r : dc.Records()) {
      if (r.op == "FillSolidRect" || r.op == "SetPixel") colours.push_back(COLORREF(r.values.at(0)));
    }
    return colours;
  }

  tagStitchShader shader;
  COLORREF ramp[kShadeRampSize];
  plat::RecordingDC dc;
};

TEST_F(ShadedStitch, SegmentsLongerThanTheMaximumAreNotDrawn) {
  for (POINT to : {POINT{200, 0}, POINT{0, 128}, POINT{-128, 5}}) {
    dc.ClearRecords();
    DrawShadedStitch(shader, dc, POINT{0, 0}, to, ramp);
    EXPECT_EQ(Steps(), 0);
    EXPECT_EQ(dc.Count("MoveTo"), 1);
  }
  DrawShadedStitch(shader, dc, POINT{0, 0}, POINT{127, 127}, ramp);
  EXPECT_EQ(Steps(), 128);
}

TEST_F(ShadedStitch, EachPixelStepIsASquareOfTwiceThePenHalfSize) {
  DrawShadedStitch(shader, dc, POINT{10, 20}, POINT{13, 20}, ramp);
  const auto squares = dc.Find("FillSolidRect");
  ASSERT_EQ(squares.size(), 4u);
  for (int k = 0; k < 4; ++k) {
    const std::vector<POINT>& corners = squares[k]->logical;
    ASSERT_EQ(corners.size(), 2u);
    EXPECT_EQ(corners[0].x, 10 + k - 2);
    EXPECT_EQ(corners[0].y, 18);
    EXPECT_EQ(corners[1].x, 10 + k + 2);
    EXPECT_EQ(corners[1].y, 22);
  }
}

TEST_F(ShadedStitch, AStitchOfNoLengthIsOneStepInTheLightestShade) {
  DrawShadedStitch(shader, dc, POINT{40, 40}, POINT{40, 40}, ramp);
  EXPECT_EQ(Colours(), std::vector<COLORREF>{ramp[kShadeRampSize - 1]});
}

TEST_F(ShadedStitch, WithoutAPenStepsArePixelsOrUnitRectangles) {
  const struct {
    double width;
    const char* op;
  } cases[] = {{0.2, "SetPixel"}, {0.3, "FillSolidRect"}};
  for (const auto& c : cases) {
    SetShaderThreadWidth(shader, c.width);
    dc.ClearRecords();
    DrawShadedStitch(shader, dc, POINT{10, 20}, POINT{13, 21}, ramp);
    EXPECT_EQ(dc.Count(c.op), 4) << c.width;
    EXPECT_EQ(Steps(), 4) << c.width;
  }
  const auto units = dc.Find("FillSolidRect");
  EXPECT_EQ(units.front()->logical[1].x - units.front()->logical[0].x, 1);
  EXPECT_EQ(units.front()->logical[1].y - units.front()->logical[0].y, 1);
}

TEST_F(ShadedStitch, TheShadeChangesAlongTheStitchAndTheBackgroundStays) {
  dc.SetBkColor(RGB(1, 2, 3));
  DrawShadedStitch(shader, dc, POINT{0, 50}, POINT{100, 60}, ramp);
  const auto colours = Colours();
  ASSERT_EQ(colours.size(), 101u);
  const std::set<COLORREF> allowed(ramp, ramp + kShadeRampSize);
  for (COLORREF c : colours) EXPECT_TRUE(allowed.count(c)) << c;
  EXPECT_GT(std::set<COLORREF>(colours.begin(), colours.end()).size(), 3u);
  EXPECT_EQ(dc.GetBkColor(), RGB(1, 2, 3));
}

}  // namespace
}  // namespace kuv
