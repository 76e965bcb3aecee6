#include "kuv/model/design_pixels.h"

#include <gtest/gtest.h>

#include "kuv/model/editstate.h"

namespace kuv {
namespace {

tagsu_dBOX Box(double x1, double y1, double x2, double y2) {
  tagsu_dBOX box;
  box.min.x = x1;
  box.min.y = y1;
  box.max.x = x2;
  box.max.y = y2;
  return box;
}

TEST(DesignPixels, RoundingDropsHalvesAndTruncatesNegatives) {
  struct Case {
    double value;
    INT rounded;
  };
  for (const Case c : {Case{2.5, 2}, Case{2.51, 3}, Case{-2.7, -2}, Case{-0.4, 0}, Case{0.0, 0}, Case{7.0, 7}}) {
    EXPECT_EQ(PixelRound(c.value), c.rounded) << c.value;
  }
}

TEST(DesignPixels, PointsConvertByTheZoom) {
  tagDocEditState state;
  state.m_dZoom = 2.0;
  tagsu_dPOINT design;
  design.x = 1.3;
  design.y = -1.3;
  POINT pixel{};
  DesignToPixelPoint(design, pixel, state);
  EXPECT_EQ(pixel.x, 3);
  EXPECT_EQ(pixel.y, -2);

  tagsu_dPOINT back;
  back.mark = 9;
  PixelToDesignPoint(back, state, POINT{5, -3});
  EXPECT_EQ(back.x, 2.5);
  EXPECT_EQ(back.y, -1.5);
  EXPECT_EQ(back.mark, 0);
  POINT rounded{};
  PixelToDesignInt(POINT{5, 7}, rounded, state);
  EXPECT_EQ(rounded.x, 2);  // 2.5
  EXPECT_EQ(rounded.y, 3);  // 3.5

  RECT scaled{};
  ScaleRectToDesign(RECT{5, 7, -5, 9}, scaled, state);
  EXPECT_EQ(scaled.left, 2);
  EXPECT_EQ(scaled.top, 3);
  EXPECT_EQ(scaled.right, -2);
  EXPECT_EQ(scaled.bottom, 4);
}

TEST(DesignPixels, BoxesAndRectanglesConvertBothWays) {
  tagDocEditState state;
  tagsu_dBOX box;
  RectToBox(box, state, RECT{10, 20, 30, 40});
  EXPECT_EQ(box.min.x, 10);
  EXPECT_EQ(box.min.y, 20);
  EXPECT_EQ(box.max.x, 30);
  EXPECT_EQ(box.max.y, 40);
  EXPECT_EQ(box.centre.x, 20);
  EXPECT_EQ(box.centre.y, 30);

  RECT rect{};
  BoxToRect(Box(1.5, 2.6, -3.7, 4.5), rect);
  tagsu_dBOX round;
  RectToBox(round, state, rect);
  EXPECT_EQ(round.min.x, 1);
  EXPECT_EQ(round.min.y, 3);
  EXPECT_EQ(round.max.x, -3);
  EXPECT_EQ(round.max.y, 4);
}

TEST(DesignPixels, ScreenRectanglesAreRelativeToTheVisibleOrigin) {
  tagDocEditState state;
  state.m_dZoom = 2.0;
  state.m_ptScrollOrigin.x = 10;
  state.m_ptScrollOrigin.y = 20;
  RECT rect{};
  BoxToScreenRect(state, Box(11, 21, 15, 30), rect);
  EXPECT_EQ(rect.left, 2);
  EXPECT_EQ(rect.top, 2);
  EXPECT_EQ(rect.right, 10);
  EXPECT_EQ(rect.bottom, 20);
}

}  // namespace
}  // namespace kuv
