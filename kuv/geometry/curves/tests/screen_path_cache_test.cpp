#include "kuv/geometry/curves/screen_path_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kuv/model/drawing/tests/drawing_test_util.h"
#include "platform/gfx/gdi_objects.h"

namespace kuv {
namespace {

using Calls = std::vector<std::string>;
using test::Outline;
using test::Pt;

// A cache filled directly with pieces of the given kinds and point counts, its pixels at zoom 1.
tagScreenPathCache CacheOf(std::initializer_list<std::pair<BYTE, int>> pieces) {
  tagScreenPathCache cache;
  int x = 0;
  for (const auto& [kind, count] : pieces) {
    for (int i = 0; i < count; ++i, x += 10) cache.m_PointArray.Add(Pt(x, (i % 2) * 10));
    cache.m_Values.Add(UINT(cache.m_PointArray.GetSize()));
    cache.m_Flags.Add(kind);
  }
  return cache;
}

TEST(ScreenPathCache, ANewCacheIsBuiltOnItsFirstDrawAndThenDrawnWithoutGeometry) {
  test::RecordingView view;
  const DesignPointList path = Outline({Pt(0, 0), Pt(10, 0), Pt(10, 10, kPointBezier), Pt(20, 10, kPointBezierControl),
                                        Pt(30, 20, kPointBezierControl), Pt(30, 30)});
  tagScreenPathCache cache;
  EXPECT_EQ(cache.m_dZoom, 0.0);
  ScreenPathRequest request;
  request.state = &view.state;
  request.path = &path;
  request.rebuild = 1;
  // Two straight pieces, one Bezier and the kind-5 piece of the path's ends.
  EXPECT_EQ(UpdateAndDrawScreenPath(cache, request), 4);
  const Calls first = view.Calls();
  EXPECT_EQ(first, (Calls{"MoveTo 0,0", "LineTo 10,0", "MoveTo 10,0", "LineTo 10,10", "MoveTo 10,10",
                          "PolyBezierTo 20,10 30,20 30,30"}));
  EXPECT_EQ(cache.m_PointArray.GetSize(), 2 + 2 + 4 + 2);
  EXPECT_EQ(cache.m_ScreenPoints.GetSize(), cache.m_PointArray.GetSize());

  // Unchanged zoom and scroll: another path changes nothing, the cached pieces are drawn again.
  view.dc.ClearRecords();
  const DesignPointList other = Outline({Pt(100, 100), Pt(200, 200)});
  request.path = &other;
  EXPECT_EQ(UpdateAndDrawScreenPath(cache, request), 4);
  EXPECT_EQ(view.Calls(), first);
  EXPECT_EQ(cache.m_PointArray.GetSize(), 10);
  EXPECT_EQ(cache.m_PointArray[0].x, 0.0);

  // A new zoom rebuilds it from the path given.
  view.dc.ClearRecords();
  view.state.m_dZoom = 2.0;
  EXPECT_EQ(UpdateAndDrawScreenPath(cache, request), 2);
  EXPECT_EQ(view.Calls(), (Calls{"MoveTo 200,200", "LineTo 400,400"}));

  // An empty path adds no piece, not even the marks.
  const DesignPointList empty;
  request.path = &empty;
  view.state.m_dZoom = 3.0;
  EXPECT_EQ(UpdateAndDrawScreenPath(cache, request), 0);
  EXPECT_EQ(cache.m_PointArray.GetSize(), 0);
}

TEST(ScreenPathCache, PieceKindsAndTheirPointCounts) {
  test::RecordingView view;
  // Bezier and arc pieces of the wrong size are polylines; kind 5 needs two points and both switches.
  tagScreenPathCache cache = CacheOf({{kScreenBezier, 3}, {kScreenArc, 4}, {kScreenMarks, 2}, {9, 2}});
  EXPECT_EQ(DrawScreenPath(view.state, cache, 1, 1), 4);
  EXPECT_EQ(view.Calls(), (Calls{"MoveTo 0,0", "LineTo 10,10", "LineTo 20,0", "MoveTo 30,0", "LineTo 40,10",
                                 "LineTo 50,0", "LineTo 60,10", "MoveTo 90,0", "LineTo 100,10"}));
  EXPECT_EQ(cache.m_dZoom, 1.0);  // the refresh took the view

  view.dc.ClearRecords();
  view.state.m_nShowStartEndMarks = 1;
  tagScreenPathCache marks = CacheOf({{kScreenMarks, 2}});
  DrawScreenPath(view.state, marks, 0, 1);
  EXPECT_TRUE(view.Calls().empty());
  DrawScreenPath(view.state, marks, 1, 0);
  EXPECT_EQ(view.dc.Count("Ellipse"), 1);

  // The exact sizes draw the curve and the arc; pens of kinds 6 and 7 are put back after their piece.
  view.dc.ClearRecords();
  CPen pen6(PS_SOLID, 3, RGB(255, 0, 0));
  view.state.m_pScreenPathPen6 = &pen6;
  tagScreenPathCache exact = CacheOf({{kScreenBezier, 4}, {kScreenArc, 3}, {kScreenPolylinePen6, 2}, {1, 2}});
  exact.m_PointArray[5].y = 30;  // the arc's middle off the line through its ends
  DrawScreenPath(view.state, exact, 0, 1);
  EXPECT_EQ(view.dc.Count("PolyBezierTo"), 1);
  EXPECT_GT(view.dc.Count("LineTo"), 4);
  const plat::DrawRecord* last = view.dc.Last("LineTo");
  ASSERT_NE(last, nullptr);
  EXPECT_NE(last->penWidth, 3);
  EXPECT_EQ(view.dc.Find("LineTo")[view.dc.Count("LineTo") - 2]->penWidth, 3);
}

TEST(ScreenPathCache, TheBackBufferTakesEveryPieceShiftedAlike) {
  test::RecordingView view;
  plat::RecordingDC backBuffer;
  view.state.m_pBackBuffer = &backBuffer;
  view.state.m_nScrollPosX = 100;
  view.state.m_nScrollPosY = 50;
  view.state.m_nShowStartEndMarks = 1;
  tagScreenPathCache cache = CacheOf({{kScreenPolyline, 2}, {kScreenBezier, 4}, {kScreenMarks, 2}});
  DrawScreenPath(view.state, cache, 1, 1);
  EXPECT_TRUE(view.Calls().empty());
  ASSERT_FALSE(backBuffer.Records().empty());
  EXPECT_EQ(backBuffer.Records().front().device[0].x, -100);
  EXPECT_EQ(backBuffer.Last("PolyBezierTo")->device[2].y, -50 + 10);
  EXPECT_EQ(backBuffer.Last("Ellipse")->device[0].x, 60 - 100 - 5);
}

TEST(ScreenPathCache, SegmentsAndRungsCarryTheirPixels) {
  test::RecordingView view;
  view.state.m_dZoom = 2.0;
  tagScreenPathCache cache;
  AddSegmentToScreenCache(Pt(5, 5), view.state, cache, Pt(0, 0), 0);
  const tagsu_dPOINT rung[2] = {Pt(10, 0), Pt(20, 0)};
  AddRungToScreenCache(view.state, rung, cache);
  AddRungToScreenCache(view.state, nullptr, cache);
  ASSERT_EQ(cache.m_Values.GetSize(), 2);
  EXPECT_EQ(cache.m_Flags[0], kScreenPolyline);
  EXPECT_EQ(cache.m_Values[1], 4u);
  EXPECT_EQ(cache.m_ScreenPoints[1], CPoint(10, 10));
  // Each rung end 10 pixels (5 design units at zoom 2) further out.
  EXPECT_EQ(cache.m_PointArray[2].x, 5.0);
  EXPECT_EQ(cache.m_ScreenPoints[3], CPoint(50, 0));

  ClearScreenPathCache(cache);
  EXPECT_EQ(cache.m_PointArray.GetSize() + cache.m_ScreenPoints.GetSize() + cache.m_Values.GetSize() +
                cache.m_Flags.GetSize(),
            0);
}

TEST(ScreenPathCache, ArcsEllipsesAndSplineRunsBecomePieces) {
  tagScreenPathCache cache;
  const DesignPointList path = Outline({Pt(0, 0, kPointArcStart), Pt(10, 10, kPointArcMiddle), Pt(20, 0),
                                        Pt(30, 0), Pt(40, 10, kPointSpline), Pt(50, 0)});
  EXPECT_EQ(AppendPathToScreenCache(path, cache, 0, 0), nullptr);
  ASSERT_EQ(cache.m_Flags.GetSize(), 3);  // the arc, 20-30, the spline run's curve from 30 through 40 to 50
  EXPECT_EQ(cache.m_Flags[0], kScreenArc);
  EXPECT_EQ(cache.m_Values[0], 3u);
  EXPECT_EQ(cache.m_Flags[2], kScreenPolyline);
  EXPECT_GT(cache.m_Values[2], cache.m_Values[1] + 2);

  // An open Bezier lacking its end stops the walk at its first point.
  tagScreenPathCache open;
  const DesignPointList bezier = Outline({Pt(0, 0), Pt(5, 0, kPointBezier), Pt(6, 1, kPointBezierControl)});
  const POSITION stop = AppendPathToScreenCache(bezier, open, 0, 0);
  ASSERT_NE(stop, nullptr);
  EXPECT_EQ(bezier.GetAt(stop).x, 5.0);

  // An ellipse is appended as its Bezier pieces and ends the walk.
  tagScreenPathCache ellipse;
  const DesignPointList withEllipse =
      Outline({Pt(0, 0, kPointEllipse), Pt(10, 5, kPointEllipseBox), Pt(20, 0), Pt(30, 0)});
  AppendPathToScreenCache(withEllipse, ellipse, 0, 0);
  ASSERT_EQ(ellipse.m_Flags.GetSize(), 4);
  for (INT_PTR i = 0; i < 4; ++i) EXPECT_EQ(ellipse.m_Flags[i], kScreenBezier);
}

}  // namespace
}  // namespace kuv
