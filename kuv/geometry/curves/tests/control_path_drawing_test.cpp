#include "kuv/geometry/curves/control_path_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kuv/geometry/curves/bezier_pixel_points.h"
#include "kuv/geometry/points/view_mapping.h"
#include "kuv/model/drawing/tests/drawing_test_util.h"

namespace kuv {
namespace {

using Calls = std::vector<std::string>;
using test::Outline;
using test::Pt;

TEST(ViewMapping, ScreenPointsByZoomAloneViewPointsByBackBufferOffsetOrViewOrigin) {
  tagDocEditState state;
  state.m_dZoom = 2.0;
  state.m_ptViewOrigin = {10, 20};
  POINT p;
  DesignToScreenPoint(p, Pt(0.25, -0.25), state);
  EXPECT_EQ(CPoint(p), CPoint(1, -1));
  DesignToScreenPoint(p, Pt(0.75, -0.75), state);
  EXPECT_EQ(CPoint(p), CPoint(2, -2));

  DesignToViewPoint(state, Pt(10.25, 19.75), p);  // (0.25, -0.25) from the view origin
  EXPECT_EQ(CPoint(p), CPoint(1, -1));

  plat::RecordingDC backBuffer;
  state.m_pBackBuffer = &backBuffer;
  state.m_nScrollPosX = 5;
  state.m_nScrollPosY = -7;
  DesignToViewPoint(state, Pt(10.25, 19.75), p);  // the view origin no longer counts
  EXPECT_EQ(CPoint(p), CPoint(21 - 5, 40 + 7));
}

TEST(ViewMapping, DesignLinesGoToTheLineDcArcsNeedACircle) {
  test::RecordingView view;
  plat::RecordingDC lineDc;
  DrawDesignLineInView(Pt(1, 2), view.state, Pt(3, 4));  // no line DC: nothing
  view.state.m_pLineDC = &lineDc;
  DrawDesignLineInView(Pt(1, 2), view.state, Pt(3, 4));
  EXPECT_TRUE(view.Calls().empty());
  ASSERT_EQ(lineDc.Records().size(), 2u);
  EXPECT_EQ(lineDc.Records()[1].op, "LineTo");
  EXPECT_EQ(lineDc.Records()[1].device[0].x, 3);

  DrawArcThroughPoints(view.dc, {0, 0}, {5, 5}, {10, 10});  // on a line: no circle
  DrawArcThroughPoints(view.dc, {0, 0}, {5, 5}, {0, 0});    // two points coincide
  EXPECT_TRUE(view.Calls().empty());
  DrawArcThroughPoints(view.dc, {-10, 0}, {0, 10}, {10, 0});
  const std::vector<POINT> lines = view.dc.DevicePoints("LineTo");
  ASSERT_GT(lines.size(), 4u);
  EXPECT_EQ(lines.back().x, 10);
  EXPECT_EQ(view.dc.Records().front().op, "MoveTo");
}

TEST(PathInView, ControlArmsOnlyInModeThreeAndAClosingLineOnlyWithTheMarksSwitch) {
  test::RecordingView view;
  view.state.m_nShowControlHandles = 1;
  const DesignPointList path = Outline({Pt(0, 0, kPointBezier, 1), Pt(10, 0, kPointBezierControl),
                                        Pt(20, 10, kPointBezierControl), Pt(30, 10, kPointLine, 1)});
  DrawPathInView(view.state, path, 1, 0);
  EXPECT_EQ(view.Calls(), (Calls{"MoveTo 0,0", "PolyBezierTo 10,0 20,10 30,10"}));

  view.dc.ClearRecords();
  DrawPathInView(view.state, path, kDrawModeControlArms, 1);  // closing, but the marks switch is off
  EXPECT_EQ(view.Calls(), (Calls{"MoveTo 0,0", "PolyBezierTo 10,0 20,10 30,10", "MoveTo 0,0", "LineTo 10,0",
                                 "MoveTo 20,10", "LineTo 30,10"}));

  view.dc.ClearRecords();
  view.state.m_nShowStartEndMarks = 1;
  DrawPathInView(view.state, Outline({Pt(4, 5)}), 1, 1);
  EXPECT_EQ(view.Calls(), (Calls{"MoveTo 4,5", "LineTo 4,5"}));
}

TEST(PathInView, ALinePointBeforeControlPointsStartsABezierAndNeverWraps) {
  test::RecordingView view;
  // 0 -> 3, 3 -> end: a Bezier; then an arc; then a kind-1 point lacking its end, which ends the walk.
  const DesignPointList path =
      Outline({Pt(0, 0), Pt(10, 0, kPointBezierControl), Pt(20, 10, kPointBezierControl), Pt(30, 10),
               Pt(40, 10), Pt(50, 20, kPointArcStart), Pt(60, 30, kPointArcMiddle), Pt(70, 20, kPointBezier),
               Pt(80, 20, kPointBezierControl)});
  DrawPathInView(view.state, path, 1, 0);
  const Calls calls = view.Calls();
  ASSERT_GE(calls.size(), 5u);
  EXPECT_EQ(calls[0], "MoveTo 0,0");
  EXPECT_EQ(calls[1], "PolyBezierTo 10,0 20,10 30,10");
  // The walk went on at the second control point, drew nothing for it and then the line 30-40, 40-50.
  EXPECT_EQ(calls[2], "MoveTo 30,10");
  EXPECT_EQ(calls[3], "LineTo 40,10");
  EXPECT_EQ(calls[4], "MoveTo 40,10");
  EXPECT_EQ(calls.back(), "LineTo 70,20");  // the arc's last point; nothing for the open Bezier
}

TEST(BezierPixelPoints, FourteenPointsFromStartToEnd) {
  PixelPointArray out;
  AppendBezierPixelPointsD(3, 4, 3, 4, 3, 4, 3, 4, 1, 2, out);
  ASSERT_EQ(out.GetSize(), kBezierPixelPointCount);
  for (INT_PTR i = 0; i < out.GetSize(); ++i) EXPECT_EQ(out[i], CPoint(4, 6)) << i;

  out.RemoveAll();
  out.Add(CPoint(-1, -1));  // appended to
  AppendBezierPixelPointsD(0, 0, 0, 130, 130, 130, 130, 0, 0, 0, out);
  ASSERT_EQ(out.GetSize(), 1 + kBezierPixelPointCount);
  EXPECT_EQ(out[1], CPoint(0, 0));
  EXPECT_EQ(out[14], CPoint(130, 0));
  // Points 7 and 8 lie at t = 6/13 and 7/13: x = 57.5 and 72.5, y = 96.9 on the curve.
  EXPECT_NEAR(out[7].x, 57.5, 1.0);
  EXPECT_NEAR(out[8].x, 72.5, 1.0);
  EXPECT_NEAR(out[7].y, 96.9, 1.0);
  // Negative values truncate toward zero.
  out.RemoveAll();
  AppendBezierPixelPoints(out, -150, -250, -150, -250, -150, -250, -150, -250, 0, 0);
  EXPECT_EQ(out[0], CPoint(-1, -2));
}

TEST(ControlPath, SegmentsOutsideTheVisibleRectangleOnlyMoveThePen) {
  test::RecordingView view;  // visible (0, 0) to (200, 100)
  DrawScreenSegment({300, 250}, view.state, {250, 150});
  EXPECT_EQ(view.Calls(), (Calls{"MoveTo 300,250"}));
  EXPECT_EQ(view.state.m_ptSegment[0].x, 250);
  EXPECT_EQ(view.state.m_ptSegment[1].y, 250);

  view.dc.ClearRecords();
  DrawStraightPiece(Pt(10, 10), view.state, Pt(20, 30));
  EXPECT_EQ(view.Calls(), (Calls{"MoveTo 10,10", "LineTo 20,30", "MoveTo 20,30"}));
}

TEST(ControlPath, OpenPathsStopWherePiecesLackPointsClosedOnesTakeTheHeadOnce) {
  test::RecordingView view;
  view.state.m_nShowControlHandles = 1;
  const DesignPointList path = Outline({Pt(0, 0, kPointBezier, 1), Pt(10, 0, kPointBezierControl),
                                        Pt(20, 10, kPointBezierControl), Pt(30, 10), Pt(40, 40)});
  DrawControlPath(view.state, path, 0, kDrawModeControlArms, 0);
  EXPECT_EQ(view.Calls(), (Calls{"MoveTo 0,0", "PolyBezierTo 10,0 20,10 30,10", "MoveTo 0,0", "LineTo 10,0",
                                 "MoveTo 30,10", "LineTo 40,40", "MoveTo 40,40"}));
  EXPECT_EQ(view.state.m_PiecePoints[0].x, 40);  // the last point looked at

  view.dc.ClearRecords();
  DrawControlPath(view.state, path, 1, 1, 0);  // the last straight piece runs back to the head, once
  const Calls closed = view.Calls();
  EXPECT_EQ(closed.back(), "MoveTo 0,0");
  EXPECT_EQ(closed[closed.size() - 2], "LineTo 0,0");

  // A Bezier group whose end is missing on an open path draws nothing; the closing line needs both switches.
  view.dc.ClearRecords();
  const DesignPointList open = Outline({Pt(0, 0, kPointBezier), Pt(10, 0, kPointBezierControl),
                                        Pt(20, 10, kPointBezierControl)});
  DrawControlPath(view.state, open, 0, 1, 1);
  EXPECT_TRUE(view.Calls().empty());
  view.state.m_bShowClosingLine = 1;
  DrawControlPath(view.state, open, 0, 1, 1);
  EXPECT_EQ(view.Calls(), (Calls{"MoveTo 20,10", "LineTo 0,0"}));
}

TEST(ControlPath, SpiralsMoveThePenAndDrawEachTripleFromThere) {
  test::RecordingView view;
  const DesignPointList spiral =
      Outline({Pt(50, 50, kPointIgnored), Pt(60, 50, kPointCurveLeadIn), Pt(60, 60, kPointCurveLeadIn),
               Pt(50, 60, 15), Pt(40, 60, kPointCurveLeadIn), Pt(40, 40, kPointCurveLeadIn), Pt(60, 40, 15)});
  const Calls expected{"MoveTo 50,50", "PolyBezierTo 60,50 60,60 50,60", "PolyBezierTo 40,60 40,40 60,40"};
  DrawOutlineInView(spiral, view.state, 0, 1);
  EXPECT_EQ(view.Calls(), expected);
  view.dc.ClearRecords();
  DrawControlPath(view.state, spiral, 0, 1, 0);
  EXPECT_EQ(view.Calls(), expected);
}

}  // namespace
}  // namespace kuv
