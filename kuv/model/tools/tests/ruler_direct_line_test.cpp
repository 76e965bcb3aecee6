// The measuring ruler (band, ticks, labels, ending) and the direct line's rubber line.
#include <gtest/gtest.h>

#include <cmath>

#include "kuv/model/tools/direct_line.h"
#include "kuv/model/tools/ruler_rect.h"
#include "kuv/model/tools/tests/tool_test_design.h"
#include "platform/gfx/raster_dc.h"

namespace kuv::test {
namespace {

using Ruler = ToolDesign;
using DirectLine = ToolDesign;

tagsu_dPOINT Pt(double x, double y) {
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  return p;
}

TEST_F(Ruler, TicksEveryTwoMillimetresWithEveryFifthLongFromTenMillimetres) {
  struct Case {
    double length;  // design units
    std::vector<double> at;
    std::vector<double> lengths;  // pixels at zoom 2
  };
  state.m_dZoom = 2.0;
  for (const Case& c : {Case{20, {}, {}}, Case{20.5, {20}, {5}}, Case{101, {20, 40, 60, 80, 100}, {5, 5, 5, 5, 10}},
                        Case{201, {20, 40, 60, 80, 100, 120, 140, 160, 180, 200}, {5, 5, 5, 5, 10, 5, 5, 5, 5, 10}}}) {
    tagRulerFrame frame;
    ComputeRulerFrame(state, Pt(100, 50), Pt(100 + c.length, 50), frame);
    ASSERT_EQ(frame.ticks.size(), c.at.size() * 2) << c.length;
    for (size_t i = 0; i < c.at.size(); ++i) {
      const tagsu_dPOINT& base = frame.ticks[2 * i];
      const tagsu_dPOINT& tip = frame.ticks[2 * i + 1];
      EXPECT_NEAR(base.x - 100, c.at[i], 1e-9) << c.length;
      EXPECT_NEAR(std::hypot(tip.x - base.x, tip.y - base.y) * state.m_dZoom, c.lengths[i], 1e-9) << c.length;
      EXPECT_NEAR(tip.x, base.x, 1e-9);  // square to the measured line, towards the band's side
      EXPECT_EQ(tip.y - base.y > 0, frame.corners[1].y - 50 > 0);
    }
    // The band is 16 pixels wide at both ends.
    EXPECT_NEAR(std::hypot(frame.corners[1].x - 100, frame.corners[1].y - 50) * state.m_dZoom, 16, 1e-9);
    EXPECT_NEAR(std::abs(frame.corners[2].y - 50) * state.m_dZoom, 16, 1e-9);
  }
}

TEST_F(Ruler, UnitsAndLabels) {
  for (auto [unit, factor] : {std::pair{0, 1.0}, {1, 0.1}, {2, 1 / 25.4}}) {
    state.m_nMeasureUnit = unit;
    EXPECT_DOUBLE_EQ(ToMeasureUnit(state, 50.0), 50.0 * factor) << unit;
  }
  state.m_nMeasureUnit = 1;
  state.m_dMeasureLength = 25;
  state.m_dMeasureX = 15;
  state.m_dMeasureY = 20;
  state.m_dMeasureAngle = 53.13010235;
  state.m_bMeasureShowXY = 1;
  state.m_bMeasurePrecise = 0;
  state.m_bMeasureShowAngle = 1;
  EXPECT_EQ(FormatRulerLabels(state), (std::vector<CString>{u"L:2.50", u"X:1.50", u"Y:2.00", u"A:53.13°"}));
  state.m_bMeasurePrecise = 1;
  EXPECT_EQ(FormatRulerLabels(state)[0], u"L:2.5");
  state.m_bMeasureShowXY = 0;
  state.m_nMeasureUnit = 0;
  state.m_dMeasureLength = 12.3456789;
  state.m_bMeasureShowAngle = 0;
  EXPECT_EQ(FormatRulerLabels(state), (std::vector<CString>{u"12.3457"}));
  state.m_nMeasureUnit = 2;
  state.m_dMeasureLength = 25.4;
  state.m_bMeasureShowXY = 1;
  state.m_bMeasurePrecise = 0;
  EXPECT_EQ(FormatRulerLabels(state)[0], u"L:1.00");
}

TEST_F(Ruler, OverlayDrawsTheBandTicksAndTheLabelRightOfTheEnd) {
  auto ruler = std::make_unique<CRulerRect>();
  At(10, 100);
  ruler->StartShape(state);
  ruler->Draw(state);  // outside the overlay nothing is drawn
  EXPECT_TRUE(dc.Records().empty());
  At(31, 100);  // 2.1 mm: one tick
  state.m_dMeasureLength = 2.1;
  DrawRulerOverlay(*ruler, state);
  EXPECT_EQ(ruler->Points().GetTail().x, 31);
  EXPECT_EQ(dc.Count("LineTo"), 5);
  for (const plat::DrawRecord* r : dc.Find("LineTo")) EXPECT_EQ(r->penColor, RGB(0, 0, 0));
  const plat::DrawRecord* label = dc.Last("TransparentBlt");
  ASSERT_NE(label, nullptr);
  const RECT& rect = ruler->LabelRect();
  EXPECT_EQ(rect.left, 33);
  EXPECT_EQ(rect.bottom, 100);
  EXPECT_GT(rect.right, rect.left);
  EXPECT_EQ(label->device[0].x, 33);
  EXPECT_EQ(label->device[0].y, rect.top);
}

TEST_F(Ruler, ACustomWhiteTextIsDrawnBlack) {
  plat::RasterDC raster(200, 200);
  const COLORREF background = RGB(0, 0, 128);
  raster.FillSolidRect(0, 0, 200, 200, background);
  state.m_pCurDC = &raster;
  state.m_clrBackground = background;
  state.m_bRulerCustomColors = 1;
  state.m_clrRulerText = RGB(255, 255, 255);
  state.m_clrRulerLine = RGB(255, 0, 0);
  state.m_dMeasureLength = 8.888;
  CRulerRect ruler;
  At(20, 150);
  ruler.StartShape(state);
  At(60, 150);
  DrawRulerOverlay(ruler, state);
  const RECT& rect = ruler.LabelRect();
  int black = 0;
  int white = 0;
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) {
      black += raster.GetPixel(x, y) == RGB(0, 0, 0);
      white += raster.GetPixel(x, y) == RGB(255, 255, 255);
    }
  }
  EXPECT_GT(black, 0);
  EXPECT_GT(white, 0);
  EXPECT_EQ(raster.GetPixel(40, 150), RGB(255, 0, 0));  // the band in the line colour
}

TEST_F(Ruler, EscEndsTheMeasurementAndTheToolASecondPressKeepsTheTool) {
  for (INT key : {27, 0}) {
    state.m_nInputTool = -4;
    state.m_pRuler.reset(new CRulerRect);
    state.m_bMeasuring = 1;
    state.m_nBandActive = 1;
    state.m_nDragState = 1;
    sink.messages.clear();
    At(5, 5);
    state.m_pRuler->StartShape(state);
    if (key == 27) {
      state.m_nKeyCode = 27;
      state.m_pRuler->OnToolKeyDown(state);
    } else {
      state.m_pRuler->OnToolLButtonDown(state);
    }
    EXPECT_EQ(state.m_pRuler, nullptr);
    EXPECT_EQ(state.m_bMeasuring, 0);
    EXPECT_EQ(state.m_nBandActive, 0);
    EXPECT_EQ(state.m_nDragState, 0);
    EXPECT_EQ(state.m_nInputTool, key == 27 ? -1 : -4);
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_EQ(sink.messages.back(), (std::pair<UINT, LPARAM>{220, 0}));
  }
  state.m_pRuler.reset(new CRulerRect);
  state.m_nKeyCode = 65;
  state.m_pRuler->OnToolKeyDown(state);
  EXPECT_NE(state.m_pRuler, nullptr);
}

TEST_F(DirectLine, PressAndReleaseInPlaceStillEraseAndDeleteTheLine) {
  state.m_pDirectLine.reset(new CDirectLine);
  CDirectLine& line = *state.m_pDirectLine;
  EXPECT_EQ(line.ObjType, -4);
  EXPECT_TRUE(line.Closed);
  At(12, 34);
  line.StartShape(state);
  line.DrawFlag = true;
  line.Draw(state);
  tagsu_dPOINT first;
  tagsu_dPOINT second;
  line.GetEndPoints(first, second);
  EXPECT_EQ(first.x, second.x);
  state.m_nBandActive = 1;
  state.m_nDragState = 1;
  line.OnToolLButtonUp(state);
  EXPECT_EQ(state.m_pDirectLine, nullptr);
  EXPECT_EQ(state.m_nBandActive, 0);
  EXPECT_EQ(state.m_nDragState, 0);
  const auto lines = dc.Find("LineTo");
  ASSERT_EQ(lines.size(), 2u);  // drawn, then drawn again to erase
  EXPECT_EQ(lines[1]->rop2, R2_NOT);
  EXPECT_EQ(sink.messages.back(), (std::pair<UINT, LPARAM>{220, 0}));
}

TEST_F(DirectLine, EscReturnsToTheSelectionToolWithoutALine) {
  state.m_nInputTool = -5;
  state.m_nSelectSubMode = 3;
  state.m_pDirectLine.reset(new CDirectLine);
  At(1, 1);
  state.m_pDirectLine->StartShape(state);
  At(9, 4);
  state.m_pDirectLine->DragStep(state);
  state.m_nKeyCode = 27;
  state.m_pDirectLine->OnToolKeyDown(state);
  EXPECT_EQ(state.m_pDirectLine, nullptr);
  EXPECT_EQ(state.m_nInputTool, -1);
  EXPECT_EQ(state.m_nSelectSubMode, 0);
}

TEST_F(DirectLine, TheDrawingGateHoldsTheLineBackAndTheBoxIsNormalised) {
  CDirectLine line;
  At(30, 8);
  line.StartShape(state);
  At(10, 20);
  line.AddPoint(state);
  line.DrawGate = true;
  line.DrawFlag = false;
  line.Draw(state);
  EXPECT_EQ(dc.Count("LineTo"), 0);
  const tagsu_dBOX* box = line.GetNormalizedRect();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(line.BoxMin.x, 10);
  EXPECT_EQ(line.BoxMin.y, 8);
  EXPECT_EQ(line.BoxMax.x, 30);
  EXPECT_EQ(line.BoxMax.y, 20);
}

}  // namespace
}  // namespace kuv::test
