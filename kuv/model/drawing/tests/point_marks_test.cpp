#include "kuv/model/drawing/point_marks.h"

#include <gtest/gtest.h>

#include "kuv/model/drawing/tests/drawing_test_util.h"
#include "kuv/model/globals.h"

namespace kuv {
namespace {

using Calls = std::vector<std::string>;
using test::Pt;

// The mark enlargement is process-wide: each test sets it and puts 0 back.
class PointMarks : public ::testing::Test {
 protected:
  void TearDown() override { g_nMarkEnlargement = 0; }

  // The corners of the mark's outline, from its LineTo calls.
  static std::vector<POINT> Outline(const test::RecordingView& view) { return view.dc.DevicePoints("LineTo"); }
};

TEST_F(PointMarks, SizesWithoutEnlargementAndFourPixelsMoreWithIt) {
  struct Case {
    INT shape;
    int large;
    POINT first;  // first vertex of the outline: each shape's start
  };
  // Centre (100.2, 50): the square's half side 3.535 is rounded per vertex.
  const Case cases[] = {{kMarkSquare, 0, {97, 46}}, {kMarkCircle, 0, {104, 50}}, {kMarkCircle, 1, {105, 50}},
                        {kMarkTriangle, 0, {100, 46}}, {kMarkDiamond, 0, {100, 46}}};
  for (const Case& c : cases) {
    test::RecordingView view;
    view.state.m_nLargeCircleMarks = c.large;
    DrawPointMark(c.shape, view.state, 1, 1, 0, 0, 100.2, 50, 0);
    const std::vector<POINT> corners = view.dc.DevicePoints("MoveTo");
    ASSERT_FALSE(corners.empty()) << c.shape;
    EXPECT_EQ(corners[0].x, c.first.x) << c.shape << " large " << c.large;
    EXPECT_EQ(corners[0].y, c.first.y) << c.shape << " large " << c.large;
  }
  test::RecordingView square;
  DrawPointMark(kMarkSquare, square.state, 1, 1, 0, 0, 100.2, 50, 0);
  const std::vector<POINT> ends = Outline(square);
  ASSERT_EQ(ends.size(), 4u);
  EXPECT_EQ(ends[0].x, 97);  // (x - h, y + h)
  EXPECT_EQ(ends[0].y, 54);
  EXPECT_EQ(ends[1].x, 104);  // 103.735 rounds up, 96.665 up to 97: per vertex

  g_nMarkEnlargement = 1;  // adds 1 + 3 pixels
  test::RecordingView grown;
  DrawPointMark(kMarkCircle, grown.state, 1, 1, 0, 0, 100, 50, 0);
  EXPECT_EQ(grown.dc.DevicePoints("MoveTo")[0].x, 108);
  test::RecordingView diamond;
  DrawPointMark(kMarkDiamond, diamond.state, 1, 1, 0, 0, 100, 50, 0);
  EXPECT_EQ(diamond.dc.DevicePoints("MoveTo")[0].y, 42);
}

TEST_F(PointMarks, OwnPenIsBlackInCopyModeUnlessTheEditingStateKeepsThePen) {
  for (const BYTE keep : {BYTE(0), BYTE(1)}) {
    test::RecordingView view;
    view.state.m_bKeepPen = keep;
    CPen red(PS_SOLID, 3, RGB(255, 0, 0));
    CPen* before = view.dc.SelectObject(&red);
    view.dc.SetROP2(R2_XORPEN);
    DrawPointMark(kMarkTriangle, view.state, 1, 1, 0, 0, 50, 50, 0);
    const plat::DrawRecord* line = view.dc.Last("LineTo");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->rop2, keep ? R2_XORPEN : R2_COPYPEN) << int(keep);
    EXPECT_EQ(line->penColor, keep ? RGB(255, 0, 0) : RGB(0, 0, 0)) << int(keep);
    EXPECT_EQ(line->penWidth, keep ? 3 : 1) << int(keep);
    // Both come back afterwards.
    EXPECT_EQ(view.dc.GetROP2(), R2_XORPEN);
    EXPECT_EQ(view.dc.GetCurrentPen(), &red);
    view.dc.SelectObject(before);
  }
}

TEST_F(PointMarks, FillsBySelectionAndTheReshapeRule) {
  CBrush normal(RGB(1, 2, 3));
  CBrush highlighted(RGB(4, 5, 6));
  auto fillColour = [&](INT shape, BYTE fill, BYTE ownPen, BYTE state, bool reshape) -> std::int64_t {
    test::RecordingView view;
    view.state.m_pMarkBrush = &normal;
    view.state.m_pMarkBrushHighlighted = &highlighted;
    if (reshape) {
      view.state.m_nInputTool = -1;
      view.state.m_nSelectSubMode = 3;
      view.state.m_nPickCode = 0;
    }
    DrawPointMark(shape, view.state, fill, ownPen, 0, 0, 50, 50, state);
    const plat::DrawRecord* f = view.dc.Last("FillRgn");
    return f == nullptr ? -1 : f->values[0];
  };
  EXPECT_EQ(fillColour(kMarkSquare, 1, 1, 0, false), RGB(200, 200, 90));
  EXPECT_EQ(fillColour(kMarkSquare, 1, 1, 1, false), RGB(4, 5, 6));
  EXPECT_EQ(fillColour(kMarkCircle, 1, 1, 0, false), RGB(1, 2, 3));
  EXPECT_EQ(fillColour(kMarkCircle, 1, 0, 1, true), -1);
  EXPECT_EQ(fillColour(kMarkSquare, 1, 0, 1, false), -1);
  EXPECT_EQ(fillColour(kMarkSquare, 0, 0, 1, true), RGB(0, 0, 255));
}

TEST_F(PointMarks, InTheBackBufferTheSquaresFillSitsOnePixelRightAndBelowItsOutline) {
  test::RecordingView view;
  plat::RecordingDC backBuffer;
  view.state.m_pBackBuffer = &backBuffer;
  view.state.m_nScrollPosX = 10;
  view.state.m_nScrollPosY = 20;
  DrawPointMark(kMarkSquare, view.state, 1, 1, 0, 0, 100, 100, 0);
  const POINT outline = view.dc.DevicePoints("MoveTo")[0];
  const POINT fill = view.dc.Last("FillRgn")->device[0];
  EXPECT_EQ(outline.x, 86);
  EXPECT_EQ(outline.y, 76);
  EXPECT_EQ(fill.x, 87);
  EXPECT_EQ(fill.y, 77);
}

TEST_F(PointMarks, FrameKindFiveAddsTwoRedFrames) {
  test::RecordingView view;
  DrawPointMark(kMarkSquare, view.state, 0, 1, 0, 5, 50, 50, 0);
  const std::vector<const plat::DrawRecord*> frames = view.dc.Find("FrameRect");
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0]->device[0].x, 41);
  EXPECT_EQ(frames[1]->device[0].x, 40);
  EXPECT_EQ(frames[0]->values[0], RGB(255, 0, 0));
}

TEST_F(PointMarks, BezierHandlesFollowTheSelectedEnds) {
  const tagsu_dPOINT bezier[4] = {Pt(0, 0, kPointBezier, 1), Pt(10, -10, kPointBezierControl),
                                  Pt(20, -10, kPointBezierControl), Pt(30, 0)};
  test::RecordingView view;
  view.state.m_nShowControlHandles = 1;
  DrawBezierHandles(view.state, bezier);
  // The curve, the control line to control 1, a square on the start and a diamond on control 1.
  EXPECT_EQ(view.dc.Count("PolyBezierTo"), 1);
  EXPECT_EQ(view.dc.Count("LineTo"), 1 + 4 + 4);

  test::RecordingView none;
  tagsu_dPOINT unselected[4] = {bezier[0], bezier[1], bezier[2], bezier[3]};
  unselected[0].mark = 0;
  DrawBezierHandles(none.state, unselected);
  EXPECT_TRUE(none.Calls().empty());

  const tagsu_dPOINT arc[3] = {Pt(0, 0, kPointArcStart), Pt(10, 10, kPointArcMiddle, 1), Pt(20, 0)};
  test::RecordingView arcView;
  CBrush highlighted(RGB(4, 5, 6));
  arcView.state.m_pMarkBrushHighlighted = &highlighted;
  DrawArcHandles(arcView.state, arc);
  EXPECT_EQ(arcView.dc.Count("FillRgn"), 1);  // the triangle on the middle point
}

TEST_F(PointMarks, ScreenMarksUseTheContextsDcAndBrushes) {
  plat::RecordingDC dc;
  CBrush normal(RGB(1, 2, 3));
  CBrush highlighted(RGB(4, 5, 6));
  tagMarkDrawContext context{&dc, &normal, &highlighted};
  DrawPointMarkScreen(POINT{50, 50}, context, Pt(0, 0, 0, 1), 1, kMarkSquare);
  DrawPointMarkScreen(POINT{50, 50}, context, Pt(0, 0, 0, 0), 0, kMarkSquare);
  DrawPointMarkScreen(POINT{50, 50}, context, Pt(0, 0, 0, 1), 0, kMarkDiamond);
  const std::vector<const plat::DrawRecord*> fills = dc.Find("FillRgn");
  ASSERT_EQ(fills.size(), 3u);
  EXPECT_EQ(fills[0]->values[0], RGB(0, 0, 255));
  EXPECT_EQ(fills[1]->values[0], RGB(1, 2, 3));
  EXPECT_EQ(fills[2]->values[0], RGB(4, 5, 6));
  EXPECT_EQ(dc.DevicePoints("MoveTo")[0].x, 46);  // 50 - 0.707 * 5 rounds to 46
}

}  // namespace
}  // namespace kuv
