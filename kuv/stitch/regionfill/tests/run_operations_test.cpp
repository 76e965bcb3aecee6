#include "kuv/stitch/regionfill/run_operations.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kuv/stitch/regionfill/tests/point_list_test_util.h"

namespace kuv::regionfill {
namespace {

using test::ExpectXs;
using test::NodeAt;
using test::OwnedPoints;
using test::XYList;
using test::XYs;

TEST(ResampleRun, LongGapsAreCutShortOnesThinnedAndTheLastGapKept) {
  // Step 4: F 0, G 10 (2.5 steps), H 12, J 13, K 20, T 60.
  OwnedPoints points{{0, 0}, {10, 0}, {12, 0}, {13, 0}, {20, 0}, {60, 0}};
  su_StitchRun run{points.list.head, points.list.tail, kRunTravel};
  EXPECT_EQ(ResampleRun(4, run, points.list), 0);
  // F-G in three pieces; H and J are closer than 4 to G and go; G-K (10) in three pieces; K-T stays.
  ExpectXs(points.list, {0, 10.0 / 3, 20.0 / 3, 10, 10 + 10.0 / 3, 10 + 20.0 / 3, 20, 60});
  EXPECT_EQ(run.last, points.list.tail);
  EXPECT_EQ(run.first, points.list.head);
  EXPECT_EQ(PointOf(NodeAt(points.list, 1))->stitchType, 0);
}

TEST(ResampleRun, TheDemonstratedRun) {
  // F, G, H, T with |FG| = 2.5 steps, |GH| = 1.5 steps and T far away.
  OwnedPoints points{{0, 0}, {25, 0}, {40, 0}, {400, 0}};
  su_StitchRun run{points.list.head, points.list.tail, kRunTravel};
  ResampleRun(10, run, points.list);
  ExpectXs(points.list, {0, 25.0 / 3, 50.0 / 3, 25, 32.5, 40, 400});
  EXPECT_EQ(PointOf(run.last)->x, 400);
}

TEST(ResampleRun, SinglePointRunTakesTheNextGapAndEndsOnItsLastPiece) {
  OwnedPoints points{{0, 0}, {32, 0}};
  su_StitchRun run{points.list.head, points.list.head, kRunTravel};
  ResampleRun(10, run, points.list);
  ExpectXs(points.list, {0, 8, 16, 24, 32});
  EXPECT_EQ(run.last, NodeAt(points.list, 3));

  OwnedPoints alone{{0, 0}};
  su_StitchRun single{alone.list.head, alone.list.head, kRunTravel};
  ResampleRun(10, single, alone.list);
  EXPECT_EQ(alone.list.count, 1);
}

TEST(ResampleRun, StepThatIsNotPositiveOrNotFiniteChangesNothing) {
  OwnedPoints points{{0, 0}, {25, 0}, {26, 0}, {400, 0}};
  su_StitchRun run{points.list.head, points.list.tail, kRunTravel};
  for (double step : {0.0, -3.0, double(NAN), double(INFINITY)}) ResampleRun(step, run, points.list);
  EXPECT_EQ(points.list.count, 4);
}

TEST(ReverseTrailingRuns, RunsFromTheGivenOneStandReversedAtTheEnd) {
  // Runs a ... e of two points each: a 0-1, b 10-11, c 20-21, d 30-31, e 40-41.
  OwnedPoints points{{0, 0}, {1, 0}, {10, 0}, {11, 0}, {20, 0}, {21, 0}, {30, 0}, {31, 0}, {40, 0}, {41, 0}};
  su_CalcList runs;
  for (int i = 0; i < 5; ++i) {
    auto* run = new su_StitchRun{NodeAt(points.list, 2 * i), NodeAt(points.list, 2 * i + 1), kRunRow, 0, i, 10 + i, 1};
    CalcListAddTail(runs, run);
  }
  ReverseTrailingRuns(points.list, runs, runs.head->next, runs.tail);
  std::vector<INT> order;
  for (const su_CalcNode* node = runs.head; node; node = node->next) {
    const auto& run = *static_cast<su_StitchRun*>(node->data);
    order.push_back(run.blockId);
    EXPECT_EQ(run.rowIndex, 10 + run.blockId);
    EXPECT_EQ(PointOf(run.first)->x, 10 * run.blockId);
    EXPECT_EQ(run.first->next, run.last);
  }
  EXPECT_EQ(order, (std::vector<INT>{0, 4, 3, 2, 1}));
  ExpectXs(points.list, {0, 1, 40, 41, 30, 31, 20, 21, 10, 11});
  EXPECT_EQ(points.list.count, 10);
  EXPECT_EQ(points.list.tail->next, nullptr);
  EXPECT_EQ(points.list.head->prev, nullptr);

  ReverseTrailingRuns(points.list, runs, runs.tail, runs.tail);  // nothing to do
  ExpectXs(points.list, {0, 1, 40, 41, 30, 31, 20, 21, 10, 11});
  CalcListDeleteAll<su_StitchRun>(runs);
}

}  // namespace
}  // namespace kuv::regionfill
