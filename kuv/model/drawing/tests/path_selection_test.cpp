#include "kuv/model/drawing/path_selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "kuv/geometry/points/point_markers.h"
#include "kuv/model/drawing/tests/drawing_test_util.h"

namespace kuv {
namespace {

using test::Outline;
using test::RecordingView;

tagsu_dPOINT P(double x, double y, BYTE kind = kPointLine, BYTE mark = 0, BYTE extra = 0) {
  tagsu_dPOINT p = test::Pt(x, y, kind, mark);
  p.extra = extra;
  return p;
}

bool Within(const POINT& p, LONG x, LONG y, LONG reach) {
  return std::abs(p.x - x) <= reach && std::abs(p.y - y) <= reach;
}

// Every point handed to MoveTo and LineTo lies within `reach` of (x, y).
bool AllNear(const RecordingView& view, LONG x, LONG y, LONG reach) {
  for (const char* op : {"MoveTo", "LineTo"}) {
    for (const POINT& p : view.dc.DevicePoints(op)) {
      if (!Within(p, x, y, reach)) return false;
    }
  }
  return true;
}

TEST(DrawSelectedPathSegments, NothingSelectedDrawsNothingButAdjustFrames) {
  const DesignPointList path = Outline({P(0, 0), P(50, 0, kPointLine, 0, 5), P(50, 50)});
  RecordingView plain;
  DrawSelectedPathSegments(nullptr, nullptr, plain.state, path, 1, 0);
  EXPECT_TRUE(plain.Calls().empty());

  RecordingView adjust;
  DrawSelectedPathSegments(nullptr, nullptr, adjust.state, path, 0, 5);
  EXPECT_EQ(adjust.dc.Count("FrameRect"), 2);  // the mark's two frames
  EXPECT_TRUE(AllNear(adjust, 50, 0, 6));
}

TEST(DrawSelectedPathSegments, TheLastPointOfAnOpenPolyline) {
  const DesignPointList path = Outline({P(0, 0), P(50, 0), P(50, 50, kPointLine, 1)});
  RecordingView view;
  DrawSelectedPathSegments(nullptr, nullptr, view.state, path, 0, 0);
  const std::vector<std::string> calls = view.Calls();
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[0], "MoveTo 50,0");
  EXPECT_EQ(calls[1], "LineTo 50,50");
  const std::vector<POINT> mark = view.dc.DevicePoints("LineTo");
  ASSERT_EQ(mark.size(), 5u);  // the segment, then the square's four sides
  EXPECT_TRUE(std::all_of(mark.begin() + 1, mark.end(), [](const POINT& p) { return Within(p, 50, 50, 4); }));
}

TEST(DrawSelectedPathSegments, AClosedPathLeadsBackToTheFirstPointOfItsRange) {
  const DesignPointList path =
      Outline({P(0, 0, kPointLine, 1), P(50, 0), P(50, 50), P(90, 90, kPointLine, 1), P(90, 60), P(70, 60)});
  RecordingView whole;
  DrawSelectedPathSegments(nullptr, nullptr, whole.state, path, 1, 0);
  const std::vector<std::string> calls = whole.Calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "LineTo 0,0"), calls.end());  // 70,60 back to 0,0

  // The range from the fourth point on closes at the fourth point.
  RecordingView range;
  DrawSelectedPathSegments(path.FindIndex(3), path.FindIndex(5), range.state, path, 1, 0);
  const std::vector<std::string> rangeCalls = range.Calls();
  EXPECT_EQ(std::find(rangeCalls.begin(), rangeCalls.end(), "LineTo 0,0"), rangeCalls.end());
  const auto closing = std::find(rangeCalls.begin(), rangeCalls.end(), "MoveTo 70,60");
  ASSERT_NE(closing, rangeCalls.end());
  EXPECT_EQ(*(closing + 1), "LineTo 90,90");
}

TEST(DrawSelectedPathSegments, OnlyTheSelectedStretchOfACurveRun) {
  const DesignPointList path = Outline({P(0, 0), P(30, 20, kPointSpline), P(60, 20, kPointSpline, 1), P(100, 0),
                                        P(150, 0, kPointLine, 1)});
  RecordingView view;
  DrawSelectedPathSegments(nullptr, nullptr, view.state, path, 0, 0);
  const std::vector<POINT> moves = view.dc.DevicePoints("MoveTo");
  ASSERT_FALSE(moves.empty());
  EXPECT_TRUE(Within(moves[0], 30, 20, 0));  // from the point before the selected one
  // Up to the run's end and no further: the later selected point is left to the next call.
  const std::vector<POINT> lines = view.dc.DevicePoints("LineTo");
  EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const POINT& p) { return p.x < 29 || p.x > 104; }));
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const POINT& p) { return Within(p, 100, 0, 0); }));
}

TEST(DrawSelectedPathSegments, AGroupRunningPastTheLastPointNeedsAClosedPath) {
  const DesignPointList path = Outline({P(10, 10, kPointBezier, 1), P(40, 40, kPointBezierControl),
                                        P(70, 40, kPointBezierControl)});
  RecordingView open;
  DrawSelectedPathSegments(nullptr, nullptr, open.state, path, 0, 0);
  EXPECT_TRUE(open.Calls().empty());
  RecordingView closed;
  DrawSelectedPathSegments(nullptr, nullptr, closed.state, path, 1, 0);
  EXPECT_FALSE(closed.Calls().empty());
  EXPECT_TRUE(AllNear(closed, 40, 30, 35));  // the curve back to (10,10) and the mark on it
}

TEST(GetSelectedPathSegmentsBox, AnArcClosingOnTheFirstPoint) {
  // The arc through (100,0), (150,50) and (0,0) lies on the circle about (50,100) of radius 111.8.
  const DesignPointList path = Outline({P(0, 0), P(100, 0, kPointArcStart), P(150, 50, kPointArcMiddle, 1)});
  tagsu_dBOX box;
  GetSelectedPathSegmentsBox(box, path, 1);
  EXPECT_NEAR(box.min.x, 50 - 111.8 - 4, 1.0);
  EXPECT_NEAR(box.max.x, 50 + 111.8 + 4, 1.0);
  EXPECT_NEAR(box.max.y, 100 + 111.8 + 4, 1.0);
  EXPECT_NEAR(box.min.y, -4, 1.0);
}

TEST(GetSelectedPathSegmentsBox, CurveRunsCountUnselectedAndStraightSegmentsWhenSelected) {
  const DesignPointList path =
      Outline({P(10, 10), P(60, 40, kPointSpline), P(110, 10), P(150, 10), P(210, 10, kPointLine, 1)});
  tagsu_dBOX box;
  GetSelectedPathSegmentsBox(box, path, 0);
  EXPECT_DOUBLE_EQ(box.min.x, 6);
  EXPECT_DOUBLE_EQ(box.max.x, 214);
  EXPECT_DOUBLE_EQ(box.min.y, 6);
  EXPECT_GE(box.max.y, 44);
}

TEST(DrawUnselectedPointMarks, MarksPointsOnTheEdgeOfTheVisibleRectangleOnly) {
  for (const auto& [x, drawn] : {std::pair{200.0, true}, std::pair{201.0, false}, std::pair{0.0, true},
                                 std::pair{-1.0, false}}) {
    RecordingView view;
    DrawUnselectedPointMarks(view.state, Outline({P(x, 50), P(100, 50, kPointLine, 1)}));
    EXPECT_EQ(!view.Calls().empty(), drawn) << x;
  }
  RecordingView kinds;
  DrawUnselectedPointMarks(kinds.state, Outline({P(10, 10, kPointArcMiddle), P(20, 10, kPointBezierControl)}));
  EXPECT_EQ(kinds.dc.DevicePoints("LineTo").size(), 3u);  // a triangle on the arc's middle; control points unmarked
}

TEST(PathSelection, AnEmptyPath) {
  const DesignPointList empty;
  RecordingView view;
  DrawSelectedPathSegments(nullptr, nullptr, view.state, empty, 1, 5);
  DrawUnselectedPointMarks(view.state, empty);
  EXPECT_TRUE(view.Calls().empty());
  tagsu_dBOX box;
  box.max.x = 3;
  GetSelectedPathSegmentsBox(box, empty, 1);
  EXPECT_EQ(box.min.x, 0);
  EXPECT_EQ(box.max.x, 0);
  EXPECT_EQ(box.max.y, 0);
  EXPECT_EQ(PathHasCurvePoints(empty), 0);
  EXPECT_EQ(PathHasCurvePoints(Outline({P(0, 0), P(1, 1, kPointSpline2)})), 1);
}

}  // namespace
}  // namespace kuv
