#include "kuv/geometry/paths/path_point_deletion.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::ExpectPath;
using test::Items;
using test::Outline;
using test::Pt;

constexpr BYTE kSel = 1;

// Deletes over the whole path (head to tail) without a list kept in step.
bool DeleteWhole(DesignPointList& path, BYTE closed = 0) {
  POSITION start = path.GetHeadPosition();
  POSITION end = path.GetTailPosition();
  return DeleteSelectedPathPointsPlain(path, start, end, closed);
}

TEST(DeleteSelectedPathPoints, DeletesEachKindWithThePointsThatDependOnIt) {
  struct Case {
    const char* name;
    DesignPointList path;
    std::vector<test::KindedPoint> expected;
  };
  const Case cases[] = {
      {"a straight point alone; its neighbours keep their kinds",
       Outline({Pt(0, 0, kPointArcStart), Pt(1, 1, kPointArcMiddle), Pt(2, 0), Pt(3, 0, 0, kSel),
                Pt(4, 0, kPointSpline)}),
       {{0, 0, kPointArcStart}, {1, 1, kPointArcMiddle}, {2, 0, 0}, {4, 0, kPointSpline}}},
      {"an arc start takes its middle point: the arc's end follows the predecessor",
       Outline({Pt(0, 0), Pt(1, 0, kPointArcStart, kSel), Pt(2, 1, kPointArcMiddle), Pt(3, 0), Pt(4, 0)}),
       {{0, 0, 0}, {3, 0, 0}, {4, 0, 0}}},
      {"an arc middle point leaves a straight segment from the arc's start",
       Outline({Pt(0, 0), Pt(1, 0, kPointArcStart), Pt(2, 1, kPointArcMiddle, kSel), Pt(3, 0), Pt(4, 0)}),
       {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {4, 0, 0}}},
      {"an anchor starting a run takes its control points; the following joint starts the run",
       Outline({Pt(0, 0), Pt(1, 0, kPointBezier, kSel), Pt(1, 1, kPointBezierControl), Pt(2, 1, kPointBezierControl),
                Pt(3, 0, kPointBezierInRun), Pt(3, 1, kPointBezierControl), Pt(4, 1, kPointBezierControl),
                Pt(5, 0)}),
       {{0, 0, 0}, {3, 0, kPointBezier}, {3, 1, kPointBezierControl}, {4, 1, kPointBezierControl}, {5, 0, 0}}},
      {"a joint takes the control points on both sides: two pieces become one",
       Outline({Pt(0, 0, kPointBezier), Pt(0, 1, kPointBezierControl), Pt(1, 1, kPointBezierControl),
                Pt(2, 0, kPointBezierInRun, kSel), Pt(3, 1, kPointBezierControl), Pt(4, 1, kPointBezierControl),
                Pt(5, 0)}),
       {{0, 0, kPointBezier}, {0, 1, kPointBezierControl}, {4, 1, kPointBezierControl}, {5, 0, 0}}},
      {"the selected range end takes the control points before it; the new end is a line point",
       Outline({Pt(0, 0), Pt(1, 0, kPointBezier), Pt(1, 1, kPointBezierControl), Pt(2, 1, kPointBezierControl),
                Pt(3, 0, 0, kSel)}),
       {{0, 0, 0}, {1, 0, 0}}},
      {"a selected control point is not deleted on its own",
       Outline({Pt(0, 0, kPointBezier), Pt(0, 1, kPointBezierControl, kSel), Pt(1, 1, kPointBezierControl),
                Pt(2, 0)}),
       {{0, 0, kPointBezier}, {0, 1, kPointBezierControl}, {1, 1, kPointBezierControl}, {2, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DesignPointList path = c.path;
    EXPECT_TRUE(DeleteWhole(path));
    ExpectPath(path, c.expected);
  }
}

TEST(DeleteSelectedPathPoints, RangeWithoutSelectedPointsIsUnchanged) {
  DesignPointList path =
      Outline({Pt(0, 0), Pt(1, 0, kPointArcStart), Pt(2, 1, kPointArcMiddle), Pt(3, 0, 0, kSel), Pt(4, 0)});
  // The range stops before the only selected point.
  POSITION start = path.GetHeadPosition();
  POSITION end = start;
  for (int i = 0; i < 2; ++i) path.GetNext(end);
  const POSITION startBefore = start, endBefore = end;
  EXPECT_FALSE(DeleteSelectedPathPointsPlain(path, start, end, 0));
  EXPECT_EQ(path.GetCount(), 5);
  EXPECT_EQ(start, startBefore);
  EXPECT_EQ(end, endBefore);
}

TEST(DeleteSelectedPathPoints, WholeRangeSelectedLeavesAnEmptyRange) {
  DesignPointList path = Outline({Pt(9, 9), Pt(0, 0, 0, kSel), Pt(1, 0, 0, kSel), Pt(2, 0, 0, kSel), Pt(8, 8)});
  POSITION start = path.GetHeadPosition();
  path.GetNext(start);
  POSITION end = path.GetTailPosition();
  path.GetPrev(end);
  EXPECT_TRUE(DeleteSelectedPathPointsPlain(path, start, end, 0));
  EXPECT_EQ(start, nullptr);
  EXPECT_EQ(end, nullptr);
  ExpectPath(path, {{9, 9, 0}, {8, 8, 0}});
}

TEST(DeleteSelectedPathPoints, RangeStartMovesPastADeletedArc) {
  DesignPointList path =
      Outline({Pt(0, 0, kPointArcStart, kSel), Pt(1, 1, kPointArcMiddle), Pt(2, 0), Pt(3, 0)});
  POSITION start = path.GetHeadPosition();
  POSITION end = path.GetTailPosition();
  EXPECT_TRUE(DeleteSelectedPathPointsPlain(path, start, end, 0));
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(path.GetAt(start).x, 2);
  EXPECT_EQ(start, path.GetHeadPosition());
  EXPECT_EQ(end, path.GetTailPosition());
}

TEST(DeleteSelectedPathPoints, ParallelListStaysInStep) {
  DesignPointList path = Outline({Pt(0, 0), Pt(1, 0, kPointArcStart, kSel), Pt(2, 1, kPointArcMiddle), Pt(3, 0),
                                  Pt(4, 0, kPointBezier), Pt(4, 1, kPointBezierControl),
                                  Pt(5, 1, kPointBezierControl), Pt(6, 0, 0, kSel)});
  CList<int, int> parallel;
  for (int i = 0; i < 8; ++i) parallel.AddTail(i);
  POSITION start = path.GetHeadPosition(), end = path.GetTailPosition();
  POSITION parStart = parallel.GetHeadPosition(), parEnd = parallel.GetTailPosition();
  EXPECT_TRUE(DeleteSelectedPathPoints(path, parallel, start, end, parStart, parEnd, 0));
  ExpectPath(path, {{0, 0, 0}, {3, 0, 0}, {4, 0, 0}});
  EXPECT_EQ(Items(parallel), (std::vector<int>{0, 3, 4}));
  EXPECT_EQ(end, path.GetTailPosition());
  EXPECT_EQ(parEnd, parallel.GetTailPosition());
  EXPECT_EQ(parStart, parallel.GetHeadPosition());
}

}  // namespace
}  // namespace kuv
