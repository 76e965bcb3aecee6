#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "kuv/stitch/columnengine/centre_travel_runs.h"
#include "kuv/stitch/columnengine/column_points.h"
#include "kuv/stitch/columnengine/satin_entry_exit.h"
#include "kuv/stitch/columnengine/satin_leg_repeats.h"
#include "kuv/stitch/columnengine/satin_zigzag.h"
#include "kuv/stitch/columnengine/tests/column_rail_test_points.h"
#include "kuv/stitch/dispatch/tests/generation_test_util.h"

namespace kuv::columnengine {
namespace {

using namespace test;

using kuv::test::Stitch;
using kuv::test::Stitches;

// Leg points L0, L1, ... at x = 0, 1, ...; a 't' in the pattern makes a travel stitch there.
StitchPointList Legs(const char* pattern) {
  StitchPointList list;
  for (int i = 0; pattern[i] != 0; ++i) list.AddTail(Stitch(i, pattern[i] == 't' ? 1 : 0, pattern[i] == 't' ? 3 : 6));
  return list;
}

std::vector<int> Roles(const StitchPointList& list) {
  std::vector<int> roles;
  for (const tagSTITCH_PT& s : list) roles.push_back(s.role);
  return roles;
}

TEST(RepeatSatinLegs, SewsEveryChosenLegTheOddNumberOfTimes) {
  struct Case {
    int start, repeat, interval;
    std::vector<double> xs;
  };
  const std::vector<Case> cases = {
      {0, 3, 0, {0, 1, 0, 1, 2, 1, 2, 3, 2, 3}},
      {0, 2, 0, {0, 1, 0, 1, 2, 1, 2, 3, 2, 3}},
      {0, 5, 0, {0, 1, 0, 1, 0, 1, 2, 1, 2, 1, 2, 3, 2, 3, 2, 3}},
      {0, 3, 1, {0, 1, 0, 1, 2, 3, 2, 3}},
      {2, 3, 0, {0, 1, 2, 3, 2, 3}},
      {-3, 3, 1, {0, 1, 0, 1, 2, 3, 2, 3}},
      {7, 3, 0, {0, 1, 2, 3}},
      {0, 1, 0, {0, 1, 2, 3}},
      {0, 0, 0, {0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    StitchPointList legs = Legs("LLLL");
    RepeatSatinLegs(c.start, c.repeat, legs, c.interval);
    EXPECT_EQ(Xs(legs), c.xs) << "start " << c.start << " repeat " << c.repeat << " interval " << c.interval;
  }
}

TEST(RepeatSatinLegs, LegsBetweenTravelStitchesAreNotRepeated) {
  StitchPointList legs = Legs("LttL");
  RepeatSatinLegs(0, 3, legs, 0);
  EXPECT_EQ(Xs(legs), (std::vector<double>{0, 1, 0, 1, 2, 3, 2, 3}));
  // A copied travel stitch becomes a leg point.
  EXPECT_EQ(Roles(legs), (std::vector<int>{6, 6, 6, 3, 3, 6, 6, 6}));
  // The interval passes over travel runs.
  StitchPointList spaced = Legs("LLttLL");
  RepeatSatinLegs(0, 3, spaced, 1);
  EXPECT_EQ(Xs(spaced), (std::vector<double>{0, 1, 0, 1, 2, 3, 4, 5, 4, 5}));
}

TEST(RecoverRailsFromLegs, PairsTheLegEndsAndSkipsLeadingTravel) {
  DesignPointList first, second;
  RecoverRailsFromLegs(Legs("ttLLLLL"), first, second);
  EXPECT_EQ(Xs(first), (std::vector<double>{2, 4}));
  EXPECT_EQ(Xs(second), (std::vector<double>{3, 5}));
  for (const tagsu_dPOINT& p : first) EXPECT_EQ(p.mark, 0);

  DesignPointList none1, none2;
  RecoverRailsFromLegs(Legs("L"), none1, none2);
  EXPECT_TRUE(none1.IsEmpty());
  EXPECT_TRUE(none2.IsEmpty());
}

TEST(IndexOfNearestPoint, FirstOfEquallyNearAndZeroForAnEmptyList) {
  EXPECT_EQ(IndexOfNearestPoint(DesignPointList(), Pt(5, 5)), 0);
  EXPECT_EQ(IndexOfNearestPoint(Path({Pt(9, 9)}), Pt(0, 0)), 0);
  EXPECT_EQ(IndexOfNearestPoint(Path({Pt(9, 9), Pt(0, 1), Pt(1, 0), Pt(0, 0.5)}), Pt(0, 0)), 3);
  EXPECT_EQ(IndexOfNearestPoint(Path({Pt(9, 9), Pt(0, 1), Pt(1, 0)}), Pt(0, 0)), 1);

  DesignPointList middle;
  MidpointList(Path({Pt(0, 10), Pt(10, 10), Pt(20, 10)}), middle, Path({Pt(0, 0), Pt(10, 0)}));
  ExpectPoints(PointsOf(middle), {{0, 5}, {10, 5}}, 0);
}

// A straight column: rungs at x = 0, 10, ... 100 between y = 10 (first) and y = 0 (second), zigzagged second rail
// first, so stitch 2k is (10k, 0) and 2k + 1 is (10k, 10).
struct StraightSatin {
  DesignPointList first, second;
  StitchPointList satin;
  StraightSatin() {
    for (int x = 0; x <= 100; x += 10) {
      first.AddTail(Pt(x, 10));
      second.AddTail(Pt(x, 0));
    }
    ZigzagRailPoints(satin, first, second, 0);
  }
};

struct Geometry : tagGroupParamBlock {
  Geometry(XY start, XY end, BYTE closed) {
    m_Points[kGeometryStartPointSlot] = Pt(start.x, start.y);
    m_Points[kGeometryEndPointSlot] = Pt(end.x, end.y);
    m_byFlags[kGeometryClosedFlag] = closed;
  }
};

TEST(FindSatinEntryExit, NearestLegPointsOrTheWholeClosedColumn) {
  const StraightSatin column;
  const DesignPointList path = Path({Pt(0, 5), Pt(100, 5)});
  SatinEntryExit found;
  FindSatinEntryExit(column.satin, path, Geometry({51, 1}, {99, 9}, 0), found);
  EXPECT_EQ(found.entry, 10);
  EXPECT_EQ(found.exit, 21);
  // Equal distances: the earlier stitch keeps them.
  FindSatinEntryExit(column.satin, path, Geometry({5, 0}, {0, 5}, 0), found);
  EXPECT_EQ(found.entry, 0);
  EXPECT_EQ(found.exit, 0);
  // A closed path starting and ending at its first point is sewn whole.
  FindSatinEntryExit(column.satin, path, Geometry({0, 5}, {0, 5}, 1), found);
  EXPECT_EQ(found.entry, 0);
  EXPECT_EQ(found.exit, 21);
  FindSatinEntryExit(column.satin, path, Geometry({0, 5}, {0, 5}, 0), found);
  EXPECT_EQ(found.exit, 0);
}

TEST(FindRailEntryExit, TheSecondRailWinsTiesAndTheLaterPointTheExitTie) {
  const DesignPointList first = Path({Pt(0, 10), Pt(10, 10), Pt(20, 10)});
  const DesignPointList second = Path({Pt(0, 0), Pt(10, 0), Pt(20, 0)});
  RailEntryExit found;
  FindRailEntryExit(first, Geometry({10, 5}, {15, 5}, 0), second, found);
  EXPECT_EQ(found.firstEntry, -1);
  EXPECT_EQ(found.secondEntry, 1);
  EXPECT_EQ(found.firstExit, -1);
  EXPECT_EQ(found.secondExit, 2);  // 10 and 20 are equally near: the later one
  FindRailEntryExit(first, Geometry({10, 9}, {20, 11}, 0), second, found);
  EXPECT_EQ(found.firstEntry, 1);
  EXPECT_EQ(found.secondEntry, -1);
  EXPECT_EQ(found.firstExit, 2);
  EXPECT_EQ(found.EntryRung(), 1);
  // A closed column entered and left at rung 0 leaves at the last rung.
  FindRailEntryExit(first, Geometry({0, 5}, {0, 5}, 1), second, found);
  EXPECT_EQ(found.secondEntry, 0);
  EXPECT_EQ(found.secondExit, 2);
  FindRailEntryExit(DesignPointList(), Geometry({0, 5}, {0, 5}, 0), DesignPointList(), found);
  EXPECT_EQ(found.EntryRung(), -1);
  EXPECT_EQ(found.ExitRung(), -1);
}

struct Split {
  StitchPointList first, last;
  int result = 0;
  Split(const StitchPointList& satin, int entry, int exit, int overlap) {
    result = SplitSatinAtExit({entry, exit}, satin, overlap, first, last);
  }
};

TEST(SplitSatinAtExit, OpenColumnsFromEndToEndAreSewnWhole) {
  const StraightSatin column;
  const Split split(column.satin, 0, 21, 0);
  EXPECT_EQ(split.result, 0);
  EXPECT_EQ(Xs(split.first), Xs(column.satin));
  EXPECT_TRUE(split.last.IsEmpty());
  const Split outside(column.satin, 0, 22, 0);
  EXPECT_TRUE(outside.first.IsEmpty());
  EXPECT_TRUE(outside.last.IsEmpty());
}

TEST(SplitSatinAtExit, ThePartsMeetAtTheExitAndOnlyTheOverlapIsSewnTwice) {
  const StitchPointList satin = Legs("LLLLtLLLL");
  // Entry before the exit: 0..3 plus two overlap stitches (the travel stitch goes along uncounted).
  const Split forwards(satin, 1, 3, 2);
  EXPECT_EQ(forwards.result, 1);
  EXPECT_EQ(Xs(forwards.first), (std::vector<double>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Xs(forwards.last), (std::vector<double>{8, 7, 6, 5, 4, 3}));
  // Entry after the exit: the column from its end back to the exit plus the overlap, then 0..exit.
  const Split backwards(satin, 7, 5, 2);
  EXPECT_EQ(Xs(backwards.first), (std::vector<double>{8, 7, 6, 5, 4, 3, 2}));
  EXPECT_EQ(Xs(backwards.last), (std::vector<double>{0, 1, 2, 3, 4, 5}));
  // Without overlap only the exit stitch, where the parts meet, is in both.
  const Split plain(satin, 1, 3, 0);
  EXPECT_EQ(Xs(plain.first), (std::vector<double>{0, 1, 2, 3}));
  EXPECT_EQ(Xs(plain.last), (std::vector<double>{8, 7, 6, 5, 4, 3}));
}

TEST(SplitSatinAtExit, AReversedPartKeepsItsTravelRunAheadOfTheFanThatCoversIt) {
  // In column order: a leg, a travel run along y = 5 from x = 2 to 20, two fan legs across it, a leg beyond it.
  const StitchPointList satin = Stitches({Stitch(0, 0, 6), Stitch(0, 10, 6), Stitch(2, 5, 3), Stitch(11, 5, 3),
                                          Stitch(20, 5, 3), Stitch(10, 0, 6), Stitch(10, 10, 6), Stitch(15, 0, 6),
                                          Stitch(15, 10, 6), Stitch(30, 0, 6), Stitch(30, 10, 6)});
  const Split split(satin, 0, 0, 0);
  EXPECT_TRUE(split.first.IsEmpty());
  ExpectPoints(PointsOf(split.last),
               {{30, 10}, {30, 0}, {2, 5}, {11, 5}, {20, 5}, {10, 0}, {10, 10}, {15, 0}, {15, 10}, {0, 10}, {0, 0}},
               0);
}

TEST(BuildCentreTravelRuns, RunsAlongTheCentreLineToTheColumnEnds) {
  const StraightSatin column;
  struct Runs {
    StitchPointList entry, exit;
  };
  const auto build = [&](int s, int e, int overlap, double step) {
    Runs runs;
    BuildCentreTravelRuns(column.first, runs.entry, column.satin, {s, e}, overlap, column.second, runs.exit, step);
    return runs;
  };
  // Entry at (50, 0): back along the centre line towards the first stitch, which the first part starts from.
  const Runs entered = build(10, 21, 0, 30);
  ExpectPoints(PointsOf(entered.entry), {{50, 0}, {23.090169943749473, 5}}, 1e-9);
  for (const tagSTITCH_PT& s : entered.entry) EXPECT_EQ(s.role, 3);
  EXPECT_TRUE(entered.exit.IsEmpty());  // the exit is the last stitch

  // Exit at (50, 0) after the entry: from there to the column's last stitch, neither end repeated.
  const Runs left = build(0, 10, 0, 30);
  EXPECT_TRUE(left.entry.IsEmpty());
  ExpectPoints(PointsOf(left.exit), {{75, 5}}, 1e-9);
  // The overlap moves the run's start on: two stitches on from stitch 10 is (60, 0), and the run's first stitch
  // lies one step from there along the centre line.
  const Runs overlapped = build(0, 10, 2, 10);
  ASSERT_FALSE(overlapped.exit.IsEmpty());
  ExpectPoints({PointsOf(overlapped.exit)[0]}, {{65, 5}}, 1e-9);

  // Entry after the exit: the entry run goes to the column's end, the exit run back to its start.
  const Runs mirrored = build(15, 5, 0, 10);
  ASSERT_GE(mirrored.entry.GetCount(), 2);
  ExpectPoints({PointsOf(mirrored.entry)[0]}, {{70, 10}}, 1e-9);
  EXPECT_LT(mirrored.entry.GetTail().x, 100);
  ExpectPoints(PointsOf(mirrored.exit), {{15, 5}, {5, 5}}, 1e-9);

  const Runs none = build(10, 15, 0, 0);
  EXPECT_TRUE(none.entry.IsEmpty());
  EXPECT_TRUE(none.exit.IsEmpty());
}

}  // namespace
}  // namespace kuv::columnengine
