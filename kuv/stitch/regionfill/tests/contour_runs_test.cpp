#include "kuv/stitch/regionfill/contour_runs.h"

#include <gtest/gtest.h>

#include "kuv/stitch/regionfill/tests/block_test_util.h"
#include "kuv/stitch/regionfill/tests/run_test_util.h"

namespace kuv::regionfill {
namespace {

using test::OwnedRuns;
using test::RunView;
using test::TestBlocks;
using test::TestRegion;
using test::TestTree;
using test::XYList;
using test::XYs;

void ExpectContourRun(const RunView& run) {
  EXPECT_EQ(run.kind, kRunRow);
  EXPECT_EQ(run.forward, 1);
  EXPECT_EQ(run.edgeRow, 1);
  EXPECT_EQ(run.blockId, -1);
  EXPECT_EQ(run.rowIndex, -1);
}

void ExpectNear(const XYList& actual, const XYList& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i].first, expected[i].first, 1e-9) << "at " << i;
    EXPECT_NEAR(actual[i].second, expected[i].second, 1e-9) << "at " << i;
  }
}

TEST(LayContourRunsDirect, OuterContourAloneIsOneRunClosedOnItsFirstPoint) {
  TestRegion region({{0, 0}, {100, 0}, {100, 100}});
  OwnedRuns laid;
  LayContourRunsDirect(region.outer, region.Holes(), laid.points, laid.runs);
  const std::vector<RunView> runs = laid.View();
  ASSERT_EQ(runs.size(), 1u);
  ExpectContourRun(runs[0]);
  EXPECT_EQ(runs[0].points, (XYList{{0, 0}, {100, 0}, {100, 100}, {0, 0}}));
  EXPECT_EQ(region.outer.count, 4);  // the contour keeps its closing point
}

TEST(LayContourRunsDirect, HolesFollowInGatheringOrderWithNothingBetween) {
  TestRegion region({{0, 0}, {100, 0}, {100, 100}}, {{{60, 20}, {70, 20}, {70, 30}}, {}, {{10, 5}, {20, 5}}});
  OwnedRuns laid;
  LayContourRunsDirect(region.outer, region.Holes(), laid.points, laid.runs);
  const std::vector<RunView> runs = laid.View();
  ASSERT_EQ(runs.size(), 3u);
  for (const RunView& run : runs) ExpectContourRun(run);
  // Holes are not closed.
  EXPECT_EQ(runs[1].points, (XYList{{60, 20}, {70, 20}, {70, 30}}));
  EXPECT_EQ(runs[2].points, (XYList{{10, 5}, {20, 5}}));

  TestRegion empty({});
  OwnedRuns none;
  LayContourRunsDirect(empty.outer, empty.Holes(), none.points, none.runs);
  EXPECT_EQ(none.runs.count, 0);
}

TEST(LayContourRuns, EachHoleIsReachedByTravelAndSewnRoundFromItsNearestPoint) {
  // The far hole comes first in gathering order and is visited first.
  TestRegion region({{0, 0}, {100, 0}, {100, 100}, {0, 100}},
                    {{{60, 60}, {80, 60}, {80, 80}, {60, 80}}, {{30, 10}, {10, 10}, {10, 30}, {30, 30}}});
  su_CalcList noBlocks;
  su_RegionTREE noTree;
  const ContourTravel travel(noBlocks, noTree);
  OwnedRuns laid;
  LayContourRuns(region.outer, region.Holes(), travel, laid.points, laid.runs);

  const std::vector<RunView> runs = laid.View();
  ASSERT_EQ(runs.size(), 5u);
  for (const RunView& run : runs) ExpectContourRun(run);
  EXPECT_EQ(runs[0].points, (XYList{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}));
  // Straight to the first hole's first point in four steps, which leave the point itself out.
  ExpectNear(runs[1].points, {{0, 0}, {15, 15}, {30, 30}, {45, 45}});
  // Its first point is the nearest: round from it to a copy of it.
  EXPECT_EQ(runs[2].points, (XYList{{60, 60}, {80, 60}, {80, 80}, {60, 80}, {60, 60}}));
  // From that ring's first point towards the second hole's first point (30, 10) ...
  ExpectNear(runs[3].points, {{60, 60}, {50, 130.0 / 3}, {40, 80.0 / 3}});
  // ... and round the second hole from its point nearest to where the travel ended.
  EXPECT_EQ(runs[4].points, (XYList{{30, 30}, {30, 10}, {10, 10}, {10, 30}, {30, 30}}));
}

TEST(LayContourRuns, NoTravelWhenTheHoleIsNear) {
  TestRegion region({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {{{10, 20}, {12, 8}, {20, 20}}});
  su_CalcList noBlocks;
  su_RegionTREE noTree;
  OwnedRuns laid;
  LayContourRuns(region.outer, region.Holes(), ContourTravel(noBlocks, noTree), laid.points, laid.runs);
  const std::vector<RunView> runs = laid.View();
  ASSERT_EQ(runs.size(), 2u);
  // Nearest to the current position (0, 0).
  EXPECT_EQ(runs[1].points, (XYList{{12, 8}, {20, 20}, {10, 20}, {12, 8}}));
}

TEST(ContourTravel, PassesBetweenBlocksThroughTheirSharedRow) {
  TestBlocks blocks;
  su_CalcNode* upper = blocks.AddStack(0, 3, 0, 100);
  su_CalcNode* lower = blocks.AddStack(3, 3, 0, 100);
  TestBlocks::Link(upper, lower);
  BuildPairOutlines(blocks.list);
  TestTree tree(upper);
  BuildRegionTree(blocks.list, upper, tree.top, tree.top);
  const ContourTravel travel(blocks.list, tree.top);

  test::OwnedPoints path;
  travel.Build(CalcPointAt(0, 0), CalcPointAt(100, 50), path.list);
  // From the start to the middle of the lower block's first row, then straight on in three steps.
  ExpectNear(XYs(path.list), {{0, 0}, {50, 30}, {50 + 50.0 / 3, 30 + 20.0 / 3}, {50 + 100.0 / 3, 30 + 40.0 / 3}});

  // Within one block the way is straight, and empty when 25 or shorter.
  test::OwnedPoints inside;
  travel.Build(CalcPointAt(0, 0), CalcPointAt(60, 0), inside.list);
  ExpectNear(XYs(inside.list), {{0, 0}, {20, 0}, {40, 0}});
  test::OwnedPoints near;
  travel.Build(CalcPointAt(0, 0), CalcPointAt(25, 0), near.list);
  EXPECT_EQ(near.list.count, 0);
}

}  // namespace
}  // namespace kuv::regionfill
