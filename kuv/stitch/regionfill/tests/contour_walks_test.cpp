#include "kuv/stitch/regionfill/contour_walks.h"

#include <gtest/gtest.h>

#include "kuv/stitch/regionfill/tests/block_test_util.h"
#include "kuv/stitch/regionfill/tests/run_test_util.h"

namespace kuv::regionfill {
namespace {

using test::OwnedPoints;
using test::OwnedRuns;
using test::TestRegion;
using test::XYList;

// A square with a 20 x 20 hole, each contour closed on its first point as the gathering leaves it.
TestRegion Square() {
  return TestRegion({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}},
                    {{{40, 40}, {60, 40}, {60, 60}, {40, 60}, {40, 40}}});
}

TEST(WalkContour, FollowsAHoleTheShorterWayAndTouchesTheOuterContourOnce) {
  TestRegion region = Square();
  struct Case {
    const char* what;
    su_CalcPoint start;
    INT contour;
    su_CalcPoint target;
    XYList path;
  };
  const Case cases[] = {
      {"along the hole", CalcPointAt(41, 39), 1, CalcPointAt(61, 41), {{40, 40}, {60, 40}}},
      {"the other way round", CalcPointAt(41, 39), 1, CalcPointAt(39, 61), {{40, 40}, {40, 60}}},
      {"both ends nearest one vertex", CalcPointAt(59, 39), 1, CalcPointAt(61, 41), {{60, 40}}},
      {"the outer contour: its vertex nearest the start", CalcPointAt(90, 3), 0, CalcPointAt(2, 95), {{100, 0}}},
      {"no such hole", CalcPointAt(41, 39), 2, CalcPointAt(61, 41), {}},
      {"no contour", CalcPointAt(41, 39), -1, CalcPointAt(61, 41), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OwnedPoints path{{-1, -1}};  // appended to
    WalkContour(c.start, c.contour, region.outer, region.holes, c.target, path.list);
    XYList expected{{-1, -1}};
    expected.insert(expected.end(), c.path.begin(), c.path.end());
    EXPECT_EQ(test::XYs(path.list), expected);
  }
}

TEST(JoinRunsAlongContours, ARowRunsOnAlongItsEndHoleToTheNextRow) {
  TestRegion region = Square();
  for (const BYTE forward : {BYTE(1), BYTE(0)}) {
    SCOPED_TRACE(int(forward));
    OwnedRuns laid;
    // Sewn from (0, 45) to the hole at (40, 45), whichever way its points stand.
    if (forward)
      laid.Add(kRunRow, 1, 4, {{0, 45}, {40, 45}});
    else
      laid.Add(kRunRow, 0, 4, {{40, 45}, {0, 45}});
    laid.Add(kRunTravel, 1, -1, {});  // no nodes: passed over
    laid.Add(kRunRow, 1, 5, {{40, 55}, {0, 55}});
    laid.Add(kRunTravel, 1, -1, {{0, 55}, {0, 90}});
    OwnedRuns order;
    order.Add(kRunRow, 1, 4, {{0, 0}}).endHole = 1;
    order.Add(kRunRow, 1, 5, {{0, 0}}).endHole = 1;
    order.Add(kRunRow, 1, 5, {{0, 0}}).endHole = 1;
    order.Add(kRunRow, 1, 5, {{0, 0}}).endHole = 1;

    JoinRunsAlongContours(laid.runs, region.outer, region.holes, order.runs, laid.points);
    const XYList joined{{0, 45}, {40, 45}, {40, 40}, {40, 60}};
    XYList sewn = laid.View()[0].points;
    if (!forward) std::reverse(sewn.begin(), sewn.end());
    EXPECT_EQ(sewn, joined);
    // The second row is followed by travel: it stays as it was.
    EXPECT_EQ(laid.View()[2].points, (XYList{{40, 55}, {0, 55}}));
    EXPECT_EQ(laid.points.count, 8);
  }
}

TEST(AddLeadRuns, LeadInAndOutTouchTheOuterVertexNearestTheirStart) {
  TestRegion region = Square();
  OwnedRuns laid;
  laid.Add(kRunRow, 0, 3, {{0, 45}, {40, 45}});  // entered at (40, 45)
  laid.Add(kRunRow, 1, 4, {{60, 55}, {100, 55}});
  su_RowEndChoice start;
  start.point = CalcPointAt(5, 90);
  su_RowEndChoice end;
  end.point = CalcPointAt(5, 5);

  AddLeadRuns(laid.runs, region.outer, region.holes, start, end, laid.points);
  const std::vector<test::RunView> runs = laid.View();
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].points, (XYList{{0, 100}}));   // nearest the start point
  EXPECT_EQ(runs[3].points, (XYList{{100, 100}}));  // nearest the last row's exit, not the end point
  for (const test::RunView* lead : {&runs[0], &runs[3]}) {
    EXPECT_EQ(lead->kind, kRunTravel);
    EXPECT_EQ(lead->forward, 1);
    EXPECT_EQ(lead->blockId, 0);
    EXPECT_EQ(lead->edgeRow, 1);
  }
  test::ExpectPointsInRunOrder(laid);
}

}  // namespace
}  // namespace kuv::regionfill
