#include "kuv/stitch/columnengine/two_rail_split.h"

#include <gtest/gtest.h>

#include "kuv/stitch/columnengine/tests/running_test_points.h"

namespace kuv::columnengine {
namespace {

using test::ExpectPoints;
using test::PointsOf;
using test::Pt;
using test::XY;

// Rungs 10 apart along y from the first rail (x = 0) to the second (x = 10).
struct Ladder {
  explicit Ladder(int rungs) {
    for (int i = 0; i < rungs; ++i) {
      first.AddTail(Pt(0, 10.0 * i));
      second.AddTail(Pt(10, 10.0 * i));
    }
  }
  DesignPointList first, second;
};

RailEntryExit OnFirst(int entry, int exit) {
  RailEntryExit e;
  e.firstEntry = entry;
  e.firstExit = exit;
  return e;
}

struct Parts {
  StitchPointList first, second;
};

Parts Split(const Ladder& ladder, const RailEntryExit& entryExit, int overlap, INT split = 1) {
  Parts parts;
  tagStitchParamBlock satin;
  satin.m_byStitchType = 3;
  BuildColumnSatinParts(ladder.first, ladder.second, satin, entryExit, overlap, parts.first, parts.second,
                        split);
  return parts;
}

TEST(BuildColumnSatinParts, EntryAndExitAtTheFirstRungLeaveTheColumnToTheSecondPart) {
  const Parts parts = Split(Ladder(6), OnFirst(0, 0), 2);
  ExpectPoints(PointsOf(parts.first), {{0, 0}}, 0);
  ASSERT_EQ(parts.second.GetCount(), 12);  // every rung, other rail first, nothing carried
  ExpectPoints({PointsOf(parts.second)[0], PointsOf(parts.second)[11]}, {{10, 50}, {0, 0}}, 0);
  for (const tagSTITCH_PT& s : parts.second) EXPECT_EQ(s.role, 6);
}

TEST(BuildColumnSatinParts, AnInnerExitEndsBothPartsThereAndCarriesTheOverlap) {
  const Parts parts = Split(Ladder(6), OnFirst(3, 3), 2);
  ExpectPoints(PointsOf(parts.first),
               {{0, 0}, {10, 0}, {0, 10}, {10, 10}, {0, 20}, {10, 20}, {0, 30}, {10, 30}, {0, 40}}, 0);
  ExpectPoints(PointsOf(parts.second), {{10, 50}, {0, 50}, {10, 40}, {0, 40}, {10, 30}, {0, 30}}, 0);

  // Backwards, entry on the second rail: the first part comes down from the last rung.
  RailEntryExit backwards;
  backwards.secondEntry = 4;
  backwards.firstExit = 1;
  const Parts down = Split(Ladder(4), backwards, 0);
  ExpectPoints(PointsOf(down.first), {{10, 30}, {0, 30}, {10, 20}, {0, 20}, {10, 10}, {0, 10}}, 0);
  ExpectPoints(PointsOf(down.second), {{0, 0}, {10, 0}, {0, 10}}, 0);  // one value set: its last stitch goes
}

TEST(BuildColumnSatinParts, DropsASecondPartOfOneStitch) {
  RailEntryExit entryExit;
  entryExit.firstEntry = 0;
  entryExit.secondExit = 3;
  const Parts parts = Split(Ladder(4), entryExit, 2);
  EXPECT_EQ(parts.first.GetCount(), 8);
  EXPECT_TRUE(parts.second.IsEmpty());
}

TEST(BuildColumnSatinParts, WithoutTheSplitSewsTheWholeColumnDownwards) {
  const Ladder ladder(3);
  const Parts parts = Split(ladder, OnFirst(1, 2), 2, 0);
  EXPECT_TRUE(parts.first.IsEmpty());
  ExpectPoints(PointsOf(parts.second), {{0, 20}, {10, 20}, {0, 10}, {10, 10}, {0, 0}, {10, 0}}, 0);

  StitchPointList firstRun, secondRun;
  BuildColumnTravelRuns(ladder.first, ladder.second, OnFirst(1, 2), 2, firstRun, secondRun, 0, 10);
  EXPECT_TRUE(firstRun.IsEmpty() && secondRun.IsEmpty());

  Ladder uneven(3);
  uneven.second.RemoveTail();
  const Parts none = Split(uneven, OnFirst(1, 2), 2);
  EXPECT_TRUE(none.first.IsEmpty() && none.second.IsEmpty());
}

struct Runs {
  StitchPointList first, second;
};

Runs Travel(const Ladder& ladder, const RailEntryExit& entryExit, int overlap, double length) {
  Runs runs;
  BuildColumnTravelRuns(ladder.first, ladder.second, entryExit, overlap, runs.first, runs.second, 1, length);
  return runs;
}

TEST(BuildColumnTravelRuns, RunAlongTheCentreToBothEnds) {
  // Forwards from rung 5 down to rung 0, then from rung 6 (the exit and half the odd carry) up to rung 9.
  const Runs runs = Travel(Ladder(10), OnFirst(5, 5), 3, 10);
  const std::vector<XY> first = PointsOf(runs.first);
  ASSERT_EQ(first.size(), 5u);  // 52.4 long in five steps, the end at rung 0 left to the satin
  ExpectPoints({first[0]}, {{0, 50}}, 0);
  for (const tagSTITCH_PT& s : runs.first) EXPECT_EQ(s.role, 3);
  // (10, 60), (5, 70), (5, 80), (10, 90) is one travel length of 100 at most: its start and half-way point, less
  // the start where the first part ends.
  const Runs longSteps = Travel(Ladder(10), OnFirst(5, 5), 3, 100);
  ExpectPoints(PointsOf(longSteps.second), {{5, 75}}, 1e-9);
}

TEST(BuildColumnTravelRuns, KeepStartAndHalfWayOfAShortRun) {
  // Entry next to the column end: through the middle of the end point and the other rail's point.
  const Runs runs = Travel(Ladder(4), OnFirst(1, 3), 0, 20);
  ExpectPoints(PointsOf(runs.first), {{0, 10}, {5, 5}}, 1e-9);

  // The second run's inner rung next to the end is met the same way: from rung 1 through (10, 5) to (10, 0).
  const Runs back = Travel(Ladder(10), OnFirst(7, 2), 2, 10);
  ExpectPoints(PointsOf(back.first), {{0, 70}, {5, 80}}, 1e-9);
  const double along = 16.180339887498949 / 2 / 11.180339887498949;
  ExpectPoints(PointsOf(back.second), {{10 * along, 10 - 5 * along}}, 1e-9);

  for (double unusable : {0.0, -3.0}) {
    const Runs none = Travel(Ladder(10), OnFirst(7, 2), 2, unusable);
    EXPECT_TRUE(none.first.IsEmpty() && none.second.IsEmpty());
  }
}

}  // namespace
}  // namespace kuv::columnengine
