#include "kuv/model/tools/selection_shapes.h"

#include <gtest/gtest.h>

#include "kuv/model/tools/tests/tool_test_design.h"
#include "platform/gfx/raster_dc.h"

namespace kuv::test {
namespace {

using RubberBand = ToolDesign;
using Lasso = ToolDesign;

TEST_F(RubberBand, ReportsItsDirectionAndTheSameNormalisedRectangleEitherWay) {
  struct Case {
    double fromX;
    double toX;
    bool rightToLeft;
  };
  for (const Case& c : {Case{10, 40, false}, Case{40, 10, true}}) {
    CDrawSelRect band;
    At(c.fromX, 30);
    band.StartShape(state);
    At(c.toX, 5);
    band.DragStep(state);
    band.AddPoint(state);
    const tagsu_dBOX* rect = band.GetNormalizedRectMarkDirection();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(band.IsRightToLeft(), c.rightToLeft);
    EXPECT_EQ(rect->min.x, 10);
    EXPECT_EQ(rect->min.y, 5);
    EXPECT_EQ(rect->max.x, 40);
    EXPECT_EQ(rect->max.y, 30);
  }
}

TEST_F(RubberBand, AZeroSizeBandIsValidAndNormalisesToOnePoint) {
  CDrawSelRect band;
  EXPECT_EQ(band.GetNormalizedRect(), nullptr);  // no corners yet
  At(12, 7);
  band.StartShape(state);
  EXPECT_TRUE(band.IsValidShape());
  const tagsu_dBOX* rect = band.GetNormalizedRectMarkDirection();
  ASSERT_NE(rect, nullptr);
  EXPECT_FALSE(band.IsRightToLeft());
  EXPECT_EQ(rect->min.x, rect->max.x);
  EXPECT_EQ(rect->min.y, rect->max.y);
}

TEST_F(RubberBand, DrawsItsFourSidesInvertedSoThatEraseRemovesIt) {
  CDrawSelRect band;
  At(10, 20);
  band.StartShape(state);
  At(30, 40);
  band.DragStep(state);  // erase (nothing drawn yet counts the same), move, draw
  std::vector<std::string> lines;
  for (const plat::DrawRecord& r : dc.Records()) {
    if (r.op != "LineTo") continue;
    EXPECT_EQ(r.rop2, R2_NOTXORPEN);
    lines.push_back(std::to_string(r.device[0].x) + "," + std::to_string(r.device[0].y));
  }
  // The first drawing is the zero-size band at the anchor, the second the band to the moved corner.
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.end()),
            (std::vector<std::string>{"30,20", "30,40", "10,40", "10,20"}));
}

TEST_F(RubberBand, OnARasterViewTheSecondDrawingRestoresThePixels) {
  plat::RasterDC raster(60, 60);
  raster.FillSolidRect(0, 0, 60, 60, RGB(255, 255, 255));
  state.m_pCurDC = &raster;
  CDrawSelRect band;
  At(10, 10);
  band.StartShape(state);
  At(40, 30);
  band.DragStep(state);
  EXPECT_EQ(raster.GetPixel(25, 10), RGB(0, 0, 0));
  EXPECT_EQ(raster.GetPixel(40, 20), RGB(0, 0, 0));
  band.Erase(state);
  for (POINT p : {POINT{25, 10}, POINT{40, 20}, POINT{25, 30}, POINT{10, 20}, POINT{10, 10}}) {
    EXPECT_EQ(raster.GetPixel(p), RGB(255, 255, 255)) << p.x << "," << p.y;
  }
}

TEST_F(Lasso, RegionRoundsFractionsAboveAHalfUp) {
  CDrawSelRgn lasso;
  for (auto [x, y] : {std::pair{2.5, 2.6}, std::pair{10.0, 2.5}, std::pair{6.6, 9.4}}) {
    At(x, y);
    lasso.AddPoint(state);
  }
  const tagsu_dBOX bounds = lasso.GetStitchExtent();
  EXPECT_EQ(bounds.min.x, 2.5);
  EXPECT_EQ(bounds.max.y, 9.4);
  ASSERT_NE(lasso.BuildRegion(state), nullptr);
  const auto& points = lasso.RegionPoints();
  ASSERT_EQ(points.GetSize(), 3);
  EXPECT_EQ(points[0].x, 2);
  EXPECT_EQ(points[0].y, 3);
  EXPECT_EQ(points[1].y, 2);
  EXPECT_EQ(points[2].x, 7);
  EXPECT_EQ(points[2].y, 9);
}

TEST_F(Lasso, BackspaceOnTheOnlyVertexEmptiesTheLassoAndEndsTheBand) {
  CDrawSelRgn lasso;
  At(5, 5);
  lasso.StartShape(state);
  state.m_nBandActive = 2;
  state.m_nKeyCode = 8;
  lasso.OnToolKeyDown(state);
  EXPECT_TRUE(lasso.Vertices().IsEmpty());
  EXPECT_EQ(state.m_nBandActive, 0);
}

TEST_F(Lasso, ClosingRightAfterTheFirstPressUsesThreeVerticesAndEndsTheGesture) {
  state.m_nInputTool = -2;
  state.m_pLasso.reset(new CDrawSelRgn);
  At(10, 10);
  state.m_pLasso->OnToolLButtonDown(state);
  EXPECT_EQ(state.m_nBandActive, 1);
  EXPECT_TRUE(CursorConfined());
  state.m_pLasso->OnToolLButtonUp(state);
  EXPECT_EQ(state.m_nBandActive, 2);
  At(30, 20);
  state.m_pLasso->OnToolMouseMove(state);
  dc.ClearRecords();
  At(10, 40);
  state.m_pLasso->OnToolRButtonDown(state);

  // The erase before the selection draws the closed polygon of the start, the rubber and the closing vertex.
  std::vector<std::string> segments;
  for (const plat::DrawRecord& r : dc.Records()) {
    if (r.op == "LineTo") segments.push_back(std::to_string(r.device[0].x) + "," + std::to_string(r.device[0].y));
  }
  EXPECT_EQ(segments, (std::vector<std::string>{"30,20", "10,40", "10,10"}));
  EXPECT_EQ(state.m_pLasso, nullptr);
  EXPECT_EQ(state.m_nBandActive, 0);
  EXPECT_EQ(state.m_nInputTool, -1);
  EXPECT_FALSE(CursorConfined());
  EXPECT_EQ(sink.messages.back(), std::make_pair(kViewMsgInputCapture, LPARAM(0)));
}

TEST_F(Lasso, EscCancelsBackToTheSelectionTool) {
  state.m_nInputTool = -2;
  state.m_pLasso.reset(new CDrawSelRgn);
  At(10, 10);
  state.m_pLasso->OnToolLButtonDown(state);
  state.m_nKeyCode = 27;
  state.m_pLasso->OnToolKeyDown(state);
  EXPECT_EQ(state.m_pLasso, nullptr);
  EXPECT_EQ(state.m_nInputTool, -1);
  EXPECT_EQ(state.m_nBandActive, 0);
  EXPECT_EQ(sink.messages.back(), std::make_pair(kViewMsgInputCapture, LPARAM(0)));
  EXPECT_EQ(sink.commandUpdates, 1);
}

}  // namespace
}  // namespace kuv::test
