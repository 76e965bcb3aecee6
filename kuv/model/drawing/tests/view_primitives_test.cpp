#include <gtest/gtest.h>

#include "kuv/geometry/points/view_mapping.h"
#include "kuv/model/drawing/design_primitives.h"
#include "kuv/model/drawing/screen_primitives.h"
#include "kuv/model/drawing/tests/drawing_test_util.h"
#include "kuv/model/object_drawing.h"

namespace kuv {
namespace {

using Calls = std::vector<std::string>;
using test::Outline;
using test::Pt;

TEST(ViewRounding, ScreenPointsRoundHalfAwayFromZeroStitchPointsTruncateTowardZero) {
  tagDocEditState state;
  state.m_dZoom = 1.0;
  struct Case {
    double v;
    LONG halfAway, truncRound;
  };
  for (const Case c : {Case{-2.5, -3, -2}, Case{2.5, 3, 2}, Case{2.6, 3, 3}, Case{-2.6, -3, -2}, Case{0, 0, 0}}) {
    POINT a;
    DesignToScreenPoint(a, c.v, c.v, state);
    EXPECT_EQ(a.x, c.halfAway) << c.v;
    EXPECT_EQ(a.y, c.halfAway) << c.v;
    POINT b;
    DesignPointToScreenTruncRound(c.v, c.v, state, b);
    EXPECT_EQ(b.x, c.truncRound) << c.v;
  }
  // The zoom scales first; no visible origin is subtracted.
  state.m_dZoom = 2.0;
  state.m_ptScrollOrigin = Pt(40, 40);
  POINT p;
  DesignToScreenPoint(p, Pt(0.25, -0.75), state);
  EXPECT_EQ(p.x, 1);
  EXPECT_EQ(p.y, -2);
}

TEST(ViewPrimitives, BackBufferShiftsWhatTheDcGetsWhileCullingUsesTheDesignPixels) {
  test::RecordingView view;
  plat::RecordingDC backBuffer;
  view.state.m_pBackBuffer = &backBuffer;
  view.state.m_nScrollPosX = 100;
  view.state.m_nScrollPosY = 50;
  view.state.m_ptScrollOrigin = Pt(100, 50);  // visible: (100, 50) to (300, 150)

  ViewDrawLine(view.state, 110, 60, 120, 70);
  // Visible before the shift, though the shifted box (10, 10)-(20, 20) lies outside the visible rectangle.
  ViewDrawLineCulled(view.state, 110, 60, 120, 70);
  // Outside before the shift: only the move to its end.
  ViewDrawLineCulled(view.state, 0, 0, 10, 10);
  EXPECT_EQ(view.Calls(), (Calls{"MoveTo 10,10", "LineTo 20,20", "MoveTo 10,10", "LineTo 20,20", "MoveTo 20,20",
                                 "MoveTo -90,-40"}));

  view.dc.ClearRecords();
  DrawDesignSegment(view.state, 0, Pt(110.5, 60.4), Pt(120, 70));
  EXPECT_EQ(view.Calls(), (Calls{"MoveTo 11,10", "LineTo 20,20"}));

  // Without the back buffer the scroll positions are not subtracted.
  view.dc.ClearRecords();
  view.state.m_pBackBuffer = nullptr;
  ViewDrawLine(view.state, 110, 60, 120, 70);
  EXPECT_EQ(view.Calls(), (Calls{"MoveTo 110,60", "LineTo 120,70"}));
}

TEST(ViewPrimitives, EdgesAndBeziersOutsideTheVisibleRectangleOnlyMoveToTheirEnd) {
  test::RecordingView view;  // visible (0, 0) to (200, 100)
  ViewDrawLineCulled(view.state, 200, 100, 250, 150);  // touches the corner: drawn
  ViewDrawLineCulled(view.state, 201, 101, 250, 150);
  EXPECT_EQ(view.Calls(), (Calls{"MoveTo 200,100", "LineTo 250,150", "MoveTo 250,150", "MoveTo 250,150"}));

  view.dc.ClearRecords();
  const POINT outside[4] = {{205, 10}, {220, 0}, {240, 30}, {260, 20}};  // the widened rectangle ends at 204
  ViewDrawBezier(outside, view.state);
  const POINT inside[4] = {{204, 10}, {220, 0}, {240, 30}, {260, 20}};
  ViewDrawBezier(inside, view.state);
  EXPECT_EQ(view.Calls(), (Calls{"MoveTo 260,20", "MoveTo 204,10", "PolyBezierTo 220,0 240,30 260,20"}));

  // During a full repaint the fixed rectangle decides.
  view.dc.ClearRecords();
  view.state.m_bFixedVisibleRect = 1;
  view.state.m_rcFixedVisible = RECT{0, 0, 300, 300};
  ViewDrawBezier(outside, view.state);
  EXPECT_EQ(view.dc.Count("PolyBezierTo"), 1);
}

TEST(OutlineWalk, AnOpenOutlineStopsWhereAPieceLacksPointsAClosedOneTakesThemFromTheHead) {
  const DesignPointList outline = Outline({Pt(0, 0), Pt(10, 0), Pt(10, 10), Pt(0, 10, kPointBezier)});
  test::RecordingView open;
  DrawObjectOutlineInView(open.state, outline, 0, 1, 0);
  EXPECT_EQ(open.Calls(), (Calls{"MoveTo 0,0", "LineTo 10,0", "MoveTo 10,0", "LineTo 10,10", "MoveTo 10,10",
                                 "LineTo 0,10"}));

  test::RecordingView closed;
  DrawObjectOutlineInView(closed.state, outline, 1, 1, 0);
  const Calls calls = closed.Calls();
  ASSERT_EQ(calls.size(), 8u);
  EXPECT_EQ(calls[6], "MoveTo 0,10");
  EXPECT_EQ(calls[7], "PolyBezierTo 0,0 10,0 10,10");
}

TEST(OutlineWalk, PiecesByPointKind) {
  test::RecordingView view;
  view.state.m_nShowControlHandles = 1;
  const DesignPointList outline = Outline({Pt(0, 0, kPointBezier, 1), Pt(5, -5, kPointBezierControl),
                                           Pt(15, -5, kPointBezierControl), Pt(20, 0, kPointIgnored),
                                           Pt(30, 0, kPointArcStart), Pt(40, 10, kPointArcMiddle),
                                           Pt(50, 0, kPointCurveLeadIn), Pt(55, 5), Pt(60, 0, 7), Pt(70, 0)});
  DrawObjectOutlineInView(view.state, outline, 0, 3, 0);
  const Calls calls = view.Calls();
  ASSERT_GE(calls.size(), 6u);
  EXPECT_EQ(calls[0], "MoveTo 0,0");
  EXPECT_EQ(calls[1], "PolyBezierTo 5,-5 15,-5 20,0");
  // Mode 3 with the handles shown: the control line of the selected start.
  EXPECT_EQ(calls[2], "MoveTo 0,0");
  EXPECT_EQ(calls[3], "LineTo 5,-5");
  // Pen up at (20, 0), then the arc from (30, 0) as a polyline through (40, 10) to (50, 0).
  EXPECT_EQ(calls[4], "MoveTo 20,0");
  EXPECT_EQ(calls[5], "MoveTo 30,0");
  EXPECT_EQ(calls.back(), "PolyBezierTo 50,0 55,5 60,0") << "the curve lead-in continues from the pen";
  EXPECT_EQ(calls[calls.size() - 2], "LineTo 50,0");
}

TEST(OutlineWalk, OnePointWithMarksGetsTheStartCircleAndTheEndCrossOnIt) {
  test::RecordingView view;
  view.state.m_nShowStartEndMarks = 1;
  DrawObjectOutlineInView(view.state, Outline({Pt(50, 40)}), 0, 1, 1);
  EXPECT_EQ(view.Calls(), (Calls{"Ellipse 45,35 55,45", "MoveTo 40,40", "LineTo 60,40", "MoveTo 50,30",
                                 "LineTo 50,50"}));
  // Without the state's switch, or without the request, no marks.
  view.dc.ClearRecords();
  DrawObjectOutlineInView(view.state, Outline({Pt(50, 40)}), 0, 1, 0);
  view.state.m_nShowStartEndMarks = 0;
  DrawObjectOutlineInView(view.state, Outline({Pt(50, 40)}), 0, 1, 1);
  EXPECT_TRUE(view.Calls().empty());
}

TEST(OutlineWalk, AThreePointEllipseIsDrawnAsItsBezierOutlineAndEndsTheWalk) {
  test::RecordingView view;
  DrawObjectOutlineInView(view.state, Outline({Pt(0, 0, kPointEllipse), Pt(20, 10), Pt(40, 0), Pt(90, 90)}), 0, 1,
                          0);
  EXPECT_EQ(view.dc.Count("PolyBezierTo"), 4);
  EXPECT_EQ(view.dc.Count("LineTo"), 0);
}

TEST(DesignPrimitives, ExtendedLinesReachTenPixelsBeyondBothEnds) {
  test::RecordingView view;
  view.state.m_dZoom = 2.0;
  const tagsu_dPOINT segment[2] = {Pt(10, 10, 0, 1), Pt(30, 10, kPointBezier)};
  tagsu_dPOINT a;
  tagsu_dPOINT b;
  ExtendSegmentEnds(segment, view.state, a, b);
  EXPECT_DOUBLE_EQ(a.x, 5);
  EXPECT_DOUBLE_EQ(b.x, 35);
  EXPECT_EQ(a.mark, 1);
  EXPECT_EQ(b.kind, kPointBezier);
  DrawExtendedLine(view.state, segment);
  EXPECT_EQ(view.Calls(), (Calls{"MoveTo 10,20", "LineTo 70,20"}));
  ExtendSegmentEnds(nullptr, view.state, a, b);  // nothing happens
  EXPECT_DOUBLE_EQ(a.x, 5);
}

TEST(DesignPrimitives, VertexAngleCosine) {
  EXPECT_NEAR(VertexAngleCosine(Pt(1, 0), Pt(0, 0), Pt(0, 1)), 0.0, 1e-12);
  EXPECT_NEAR(VertexAngleCosine(Pt(1, 0), Pt(0, 0), Pt(-2, 0)), -1.0, 1e-12);
  EXPECT_EQ(VertexAngleCosine(Pt(0, 0), Pt(0, 0), Pt(3, 4)), 1.0);
}

TEST(DesignPrimitives, NothingIsDrawnWithoutACurrentDc) {
  tagDocEditState state;
  state.m_nShowStartEndMarks = 1;
  DrawObjectOutlineInView(state, Outline({Pt(0, 0), Pt(10, 0, kPointBezier)}), 1, 3, 1);
  ViewDrawArc(state, 0, 0, 5, 5, 10, 0);
}

}  // namespace
}  // namespace kuv
