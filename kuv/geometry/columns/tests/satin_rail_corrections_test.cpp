#include "kuv/geometry/columns/satin_rail_corrections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "rail_test_points.h"

namespace kuv {
namespace {

using railgeom::test::ExpectPoints;
using railgeom::test::Points;
using railgeom::test::Pt;
using railgeom::test::XY;

// A rail along y = `y` whose steps in x are the given lengths, starting at x = 0.
ColumnRail Steps(std::initializer_list<double> steps, double y = 0) {
  ColumnRail rail{Pt(0, y)};
  for (double step : steps) rail.push_back(Pt(rail.back().x + step, y));
  return rail;
}

TEST(SatinRailCorrections, OnePairOrEmptyRailsAreLeftAlone) {
  const ColumnRail single = Points({{1, 2}});
  const ColumnRail partner = Points({{1, 9}});
  ColumnRail a = single;
  ColumnRail b = partner;
  RotateRailsToStart(Pt(1, 9), a, b);
  DropCloseStitchPairs(a, b);
  SmoothShortSteps(4, a);
  EvenOutShortStitchRuns(a, b, 4);
  ExpectPoints(a, {{1, 2}});
  ExpectPoints(b, {{1, 9}});

  ColumnRail emptyA;
  ColumnRail emptyB;
  DropCloseStitchPairs(emptyA, emptyB);
  EvenOutShortStitchRuns(emptyA, emptyB, 4);
  RotateRailsToStart(Pt(0, 0), emptyA, emptyB);
  EXPECT_TRUE(emptyA.empty() && emptyB.empty());
}

TEST(RotateRailsToStart, StartsBothRailsAtThePairNearestTheStart) {
  ColumnRail a = Points({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
  ColumnRail b = Points({{0, 5}, {10, 5}, {20, 5}, {30, 5}});
  RotateRailsToStart(Pt(21, 6), a, b);  // nearest to B[2]
  ExpectPoints(a, {{20, 0}, {30, 0}, {0, 0}, {10, 0}});
  ExpectPoints(b, {{20, 5}, {30, 5}, {0, 5}, {10, 5}});
}

TEST(RotateRailsToStart, OnlyAStrictlyNearerPointMovesTheStart) {
  ColumnRail a = Points({{0, 0}, {10, 0}});
  ColumnRail b = Points({{0, 5}, {10, 5}});
  RotateRailsToStart(Pt(5, 0), a, b);  // A[0] and A[1] are equally near
  ExpectPoints(a, {{0, 0}, {10, 0}});
  ExpectPoints(b, {{0, 5}, {10, 5}});
}

TEST(DropCloseStitchPairs, DropsPairsThatHardlyMoveOnBothRails) {
  struct Case {
    const char* what;
    std::initializer_list<double> stepsA;
    std::initializer_list<double> stepsB;
    std::initializer_list<XY> keptA;
  };
  const Case cases[] = {
      {"every step 0.5", {0.5, 0.5, 0.5, 0.5}, {0.5, 0.5, 0.5, 0.5}, {{0, 0}}},
      {"one rail moves 1.5", {1.5, 0.5}, {0, 0}, {{0, 0}, {1.5, 0}}},
      {"the other rail moves 1.5", {0.5, 0.5}, {0, 1.5}, {{0, 0}, {1.0, 0}}},
      // Each pair is compared with its neighbour before anything was dropped, not with the last pair kept.
      {"short steps add up", {0.6, 0.6, 0.6}, {0.6, 0.6, 0.6}, {{0, 0}}},
      {"exactly 1.0 is close", {1.0, 2.0}, {1.0, 0}, {{0, 0}, {3.0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ColumnRail a = Steps(c.stepsA);
    ColumnRail b = Steps(c.stepsB, 10);
    DropCloseStitchPairs(a, b);
    ExpectPoints(a, c.keptA);
    EXPECT_EQ(b.size(), a.size());
  }
}

TEST(DropCloseStitchPairs, KeepsThePartnersOfTheKeptPairs) {
  ColumnRail a = Steps({0.5, 0.5, 2.0});
  ColumnRail b = Steps({1.5, 0.2, 0.2}, 10);
  DropCloseStitchPairs(a, b);
  ExpectPoints(a, {{0, 0}, {0.5, 0}, {3.0, 0}});
  ExpectPoints(b, {{0, 10}, {1.5, 10}, {1.9, 10}});
}

TEST(SmoothShortSteps, SplitsALongStepWithItsShortNeighbour) {
  struct Case {
    const char* what;
    std::initializer_list<double> steps;
    std::initializer_list<XY> expected;
  };
  const Case cases[] = {
      // The point after the step of 2 moves to the midpoint of its neighbours; the next point is skipped, though
      // its steps (5 then 1) would otherwise move it.
      {"short step before", {2, 6, 5, 1}, {{0, 0}, {4, 0}, {8, 0}, {13, 0}, {14, 0}}},
      {"short step after", {5, 6, 2}, {{0, 0}, {5, 0}, {9, 0}, {13, 0}}},
      {"step not above 1.2 s", {2, 4.8, 2}, {{0, 0}, {2, 0}, {6.8, 0}, {8.8, 0}}},
      {"no short neighbour", {4, 6, 4}, {{0, 0}, {4, 0}, {10, 0}, {14, 0}}},
      {"first step is never the long one", {6, 2, 6}, {{0, 0}, {6, 0}, {8, 0}, {14, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ColumnRail rail = Steps(c.steps);
    SmoothShortSteps(4, rail);
    ExpectPoints(rail, c.expected);
  }
}

TEST(RunSplitFraction, PullsTheMiddlePointClearOfTheOpeningStitch) {
  // Rail A (fixed) steps 4 along y = 0, rail B (moving) bunches along y = 10; the opening stitch is vertical.
  const double s = 4;
  double f = 0;
  RunSplitFraction(s, Pt(0, 10), Pt(0.5, 10), Pt(4, 0), Pt(0, 0), Pt(1, 10), Pt(8, 0), f);
  // The moving middle point lies within s / 1.9 of both stitch lines and the fixed one beyond both: the pull
  // off the opening line, (h - c) / (d - c), is the smaller one and is taken.
  EXPECT_NEAR(f, (s / 1.9 - 0.5) / (4 - 0.5), 1e-12);
}

TEST(RunSplitFraction, KeepsTheFractionWhenTheFixedPointIsNearAStitchLine) {
  double f = 0.25;
  // The moving middle point is far from the opening line, the fixed one lies on it.
  RunSplitFraction(4, Pt(0, 10), Pt(5, 10), Pt(0, 5), Pt(0, 0), Pt(10, 10), Pt(10, 0), f);
  EXPECT_EQ(f, 0.25);
}

TEST(RedistributeRunPoints, MovesTheMiddlePointOfTheRunTowardsTheOtherRail) {
  const double s = 4;
  const ColumnRail copyA = Points({{0, 0}, {4, 0}, {8, 0}});
  const ColumnRail copyB = Points({{0, 10}, {0.5, 10}, {1, 10}});
  ColumnRail a = copyA;
  ColumnRail b = copyB;
  RedistributeRunPoints(1, 0, 2, a, b, copyA, copyB, s);
  const double f = (s / 1.9 - 0.5) / 3.5;
  // The midpoint of B[0] pulled f towards A[1] and B[2] pulled f towards A[2].
  ExpectPoints(b, {{0, 10}, {(f * 4 + 1 + 7 * f) / 2, 10 - 10 * f}, {1, 10}});
  ExpectPoints(a, {{0, 0}, {4, 0}, {8, 0}});
}

TEST(RedistributeRunPoints, ReadsOnlyTheCopies) {
  // Without a fraction each inner point is the midpoint of its neighbours as they were; placing the middle first
  // and then the halves would otherwise chain the moves.
  const ColumnRail copyA = Points({{0, 100}, {0, 100}, {0, 100}, {0, 100}, {0, 100}});
  const ColumnRail copyB = Points({{0, 0}, {1, 0}, {1.5, 0}, {3, 0}, {8, 0}});
  ColumnRail a = copyA;
  ColumnRail b = copyB;
  RedistributeRunPoints(1, 0, 4, a, b, copyA, copyB, 4);
  // B[2] is placed first (at 2); B[1] and B[3] still see it at 1.5.
  ExpectPoints(b, {{0, 0}, {0.75, 0}, {2, 0}, {4.75, 0}, {8, 0}});
}

TEST(RedistributeRunPoints, SideZeroMovesRailA) {
  const ColumnRail copyA = Points({{0, 0}, {0.5, 0}, {1, 0}});
  const ColumnRail copyB = Points({{0, 10}, {4, 10}, {8, 10}});
  ColumnRail a = copyA;
  ColumnRail b = copyB;
  RedistributeRunPoints(0, 0, 2, a, b, copyA, copyB, 4);
  ExpectPoints(b, {{0, 10}, {4, 10}, {8, 10}});
  EXPECT_GT(a[1].y, 0);  // pulled across the column, towards rail B
  ExpectPoints({a[0], a[2]}, {{0, 0}, {1, 0}});
}

// A tight turn around the origin: stitch i runs radially at angle 0.2 i from radius 5 (rail B, steps of about 1)
// out to radius 20 (rail A, steps of about 4).
void TightTurn(int pairs, ColumnRail& a, ColumnRail& b) {
  for (int i = 0; i < pairs; ++i) {
    const double angle = 0.2 * i;
    a.push_back(Pt(20 * std::cos(angle), 20 * std::sin(angle)));
    b.push_back(Pt(5 * std::cos(angle), 5 * std::sin(angle)));
  }
}

double Radius(const tagsu_dPOINT& p) { return std::hypot(p.x, p.y); }

TEST(EvenOutShortStitchRuns, ReplacesTheInnerPointsOfEachRunOnTheInnerRail) {
  // The runs span pairs 0-3, 3-6 and 6-9 (the last one reaching the end) and move only rail B.
  ColumnRail a;
  ColumnRail b;
  TightTurn(10, a, b);
  const ColumnRail originalA = a;
  const ColumnRail originalB = b;
  EvenOutShortStitchRuns(a, b, 4);
  for (std::size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(railgeom::test::SameXY(a[i], originalA[i]));
    if (i % 3 == 0) {
      EXPECT_TRUE(railgeom::test::SameXY(b[i], originalB[i]));  // the ends of the runs stay
    } else {
      EXPECT_GT(Radius(b[i]), 5 + 1e-3);  // inner points are pulled out towards rail A
      EXPECT_LT(Radius(b[i]), 20);
    }
  }
}

TEST(EvenOutShortStitchRuns, ARunReachingTheLastPairEndsThere) {
  ColumnRail a;
  ColumnRail b;
  TightTurn(6, a, b);
  const ColumnRail originalB = b;
  EvenOutShortStitchRuns(a, b, 4);
  // Runs 0-3 and 3-5: the last pair closes the second run and stays, the pair before it moves.
  EXPECT_TRUE(railgeom::test::SameXY(b[5], originalB[5]));
  EXPECT_TRUE(railgeom::test::SameXY(b[3], originalB[3]));
  EXPECT_GT(Radius(b[4]), 5 + 1e-3);
}

TEST(EvenOutShortStitchRuns, EvenStitchesStayPut) {
  ColumnRail a;
  ColumnRail b;
  for (int i = 0; i < 8; ++i) {
    a.push_back(Pt(4.0 * i, 0));
    b.push_back(Pt(3.5 * i, 10));
  }
  const ColumnRail originalB = b;
  EvenOutShortStitchRuns(a, b, 4);
  for (std::size_t i = 0; i < b.size(); ++i) EXPECT_EQ(b[i].x, originalB[i].x) << i;
}

}  // namespace
}  // namespace kuv
