#include "kuv/geometry/curves/outline_path_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kuv/geometry/curves/control_path_drawing.h"
#include "kuv/model/drawing/tests/drawing_test_util.h"

namespace kuv {
namespace {

using Calls = std::vector<std::string>;
using test::Outline;
using test::Pt;

TEST(OutlinePathDrawing, PixelsRoundHalfAwayFromZeroLessTheViewOffset) {
  test::RecordingView view;
  view.state.m_dZoom = 2.0;
  DrawScaledSegment(Pt(-1.25, -1.25), Pt(1.25, 1.25), view.state);
  EXPECT_EQ(view.Calls(), (Calls{"MoveTo 3,3", "LineTo -3,-3"}));

  view.dc.ClearRecords();
  plat::RecordingDC backBuffer;
  view.state.m_pBackBuffer = &backBuffer;
  view.state.m_nScrollPosX = 10;
  view.state.m_nScrollPosY = 20;
  DrawScaledSegment(Pt(-1.25, -1.25), Pt(1.25, 1.25), view.state);
  EXPECT_EQ(view.Calls(), (Calls{"MoveTo -7,-17", "LineTo -13,-23"}));
}

TEST(OutlinePathDrawing, ClosedPathGetsItsFinalPieceBackToTheHead) {
  test::RecordingView view;
  const DesignPointList path = Outline({Pt(0, 0), Pt(10, 0), Pt(10, 10)});
  DrawOutlinePath(view.state, path, 1, 0);
  EXPECT_EQ(view.Calls(), (Calls{"MoveTo 0,0", "LineTo 10,0", "MoveTo 10,0", "LineTo 10,10", "MoveTo 10,10",
                                 "LineTo 0,0"}));
  view.dc.ClearRecords();
  DrawOutlinePath(view.state, path, 0, 0);
  EXPECT_EQ(view.dc.Count("LineTo"), 2);
}

TEST(OutlinePathDrawing, OpenPathStopsAtAnAnchorWithoutItsControls) {
  test::RecordingView view;
  DrawOutlinePath(view.state, Outline({Pt(0, 0), Pt(10, 0, kPointBezier), Pt(20, 5, kPointBezierControl)}), 0, 0);
  EXPECT_EQ(view.Calls(), (Calls{"MoveTo 0,0", "LineTo 10,0"}));
}

TEST(OutlinePathDrawing, BezierArmsOfSelectedEndsInModeThree) {
  test::RecordingView view;
  view.state.m_nShowControlHandles = 1;
  const DesignPointList path = Outline({Pt(0, 0, kPointBezier, 1), Pt(10, 0, kPointBezierControl),
                                        Pt(20, 10, kPointBezierControl), Pt(30, 10, kPointLine, 0)});
  DrawOutlinePath(view.state, path, 0, kDrawModeControlArms);
  EXPECT_EQ(view.Calls(), (Calls{"MoveTo 0,0", "PolyBezierTo 10,0 20,10 30,10", "MoveTo 0,0", "LineTo 10,0"}));
}

TEST(OutlinePathDrawing, MovesSegmentsArcsAndTheClosingLine) {
  test::RecordingView view;
  view.state.m_bShowClosingLine = 1;
  // The segment's end (15, 5) is taken with it; the walk goes on after it.
  const DesignPointList path =
      Outline({Pt(5, 5, kPointIgnored), Pt(0, 0, kPointCurveLeadIn), Pt(10, 0), Pt(15, 5),
               Pt(20, 10, kPointArcStart), Pt(30, 20, kPointArcMiddle), Pt(40, 10)});
  DrawOutlinePath(view.state, path, 0, 0);
  const Calls calls = view.Calls();
  ASSERT_GE(calls.size(), 6u);
  EXPECT_EQ(calls[0], "MoveTo 5,5");
  EXPECT_EQ(calls[1], "PolyBezierTo 0,0 10,0 15,5");
  EXPECT_EQ(calls[2], "MoveTo 20,10");
  EXPECT_EQ(calls[calls.size() - 3], "LineTo 40,10");  // the arc's end
  EXPECT_EQ(calls[calls.size() - 2], "MoveTo 5,5");
  EXPECT_EQ(calls.back(), "LineTo 40,10");
}

TEST(OutlinePathDrawing, EllipseIsDrawnAsAClosedBezierRun) {
  test::RecordingView view;
  DrawOutlinePath(view.state, Outline({Pt(0, 50, kPointEllipse), Pt(50, 0, kPointEllipseBox), Pt(100, 50)}), 1, 0);
  const std::vector<const plat::DrawRecord*> curves = view.dc.Find("PolyBezierTo");
  ASSERT_EQ(curves.size(), 4u);
  EXPECT_EQ(CPoint(curves.back()->device.back()), CPoint(0, 50));
  EXPECT_EQ(view.Calls().front(), "MoveTo 0,50");

  DesignPointList built;
  view.state.m_PiecePoints[0] = Pt(0, 50);
  view.state.m_PiecePoints[1] = Pt(50, 0);
  view.state.m_PiecePoints[2] = Pt(100, 50);
  BuildEllipsePath(view.state, built);
  EXPECT_EQ(built.GetHead().kind, kPointBezier);
  EXPECT_EQ(built.GetHead().x, built.GetTail().x);
  EXPECT_EQ(built.GetHead().y, built.GetTail().y);
}

}  // namespace
}  // namespace kuv
