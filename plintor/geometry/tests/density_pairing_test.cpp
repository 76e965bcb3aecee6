#include <cmath>
#include <vector>

#include "plintor/geometry/tests/kernel_fixture.h"

namespace plintor {
namespace {

// A kernel whose rails are given chains and whose density law is a position law between lo and hi.
class DensityPairing : public KernelTest {
 protected:
  void Rails(std::vector<tagPOINT> a, std::vector<tagPOINT> b) {
    railA_ = std::move(a);
    railB_ = std::move(b);
    k_.m_pRailA = railA_.data();
    k_.m_nRailA = static_cast<int>(railA_.size());
    k_.m_pRailB = railB_.data();
    k_.m_nRailB = static_cast<int>(railB_.size());
    k_.m_nBreaks = 0;
  }

  void Law(int kind, double lo, double hi) {
    k_.m_bDensityTable = 1;
    k_.m_nDensityKind = kind;
    k_.m_dMinSpacing = lo;
    k_.m_dMaxSpacing = hi;
  }

  // Runs the column pass; answers its status (or minus the exit code).
  int Pair(int& count) {
    int status = 0;
    const int exit = k_.GuardRun([&] { status = k_.PairRailsByDensity(&count); });
    return exit ? -exit : status;
  }

  std::vector<tagPOINT> railA_, railB_;
};

TEST_F(DensityPairing, RailsShorterThanOneUnitGiveOnePair) {
  Rails(ToPoints({{5, 5}}), ToPoints({{5, 10}}));
  Law(11, 5, 5);
  int count = 0;
  ASSERT_EQ(Pair(count), 1);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(ToPts(k_.m_pStitchA, 1), (Pts{{5, 5}}));
  EXPECT_EQ(ToPts(k_.m_pStitchB, 1), (Pts{{5, 10}}));
}

TEST_F(DensityPairing, SpacingByWidthFallsFromWideToNarrow) {
  Law(0, 2, 6);
  const std::vector<tagPOINT> a = ToPoints({{0, 0}, {10, 0}, {20, 0}});
  const std::vector<tagPOINT> b = ToPoints({{0, 20}, {10, 20}, {20, 20}});
  k_.MeasureWidthRange(a.data(), b.data(), 3);
  EXPECT_DOUBLE_EQ(k_.m_dMinWidth, 20);
  EXPECT_DOUBLE_EQ(k_.m_dMaxWidth, 20);
  // All rungs equally wide: the mean spacing whatever the width.
  EXPECT_DOUBLE_EQ(k_.SpacingAt(20, 0), 4);
  EXPECT_DOUBLE_EQ(k_.SpacingAt(35, 0), 4);

  k_.m_dMinWidth = 10;
  k_.m_dMaxWidth = 30;
  EXPECT_DOUBLE_EQ(k_.SpacingAt(10, 0), 6);
  EXPECT_DOUBLE_EQ(k_.SpacingAt(20, 0), 4);
  EXPECT_DOUBLE_EQ(k_.SpacingAt(40, 0), 2);  // never below lo
  EXPECT_DOUBLE_EQ(k_.SpacingAt(5, 0), 7);   // but above hi below the narrowest rung
}

TEST_F(DensityPairing, PositionLawsInsideAndOutsideTheColumn) {
  k_.m_dLenTotal = 100;
  k_.m_dLenDone = 20;  // positions count from the column's start
  struct Case {
    int kind;
    double position, spacing;
  };
  const double root5 = std::sqrt(5.0);
  const Case cases[] = {
      {11, 30, 4},  {12, 30, 4},  {13, 30, 6},  {14, 30, 2},           {15, 30, root5 + 1}, {16, 30, root5 + 1},
      {11, -30, 2}, {11, 90, 6},  {12, -30, 6}, {13, 90, 2},           {14, -30, 6},        {16, 90, 2},
      {17, 5, 6},   {18, 5, 2},   {19, 5, 4},   {17, -21, 4},          {17, 81, 4},         {18, -21, 4},
      {18, 81, 4},  {19, -21, 6}, {19, 81, 6},
  };
  for (const Case& c : cases) {
    Law(c.kind, 2, 6);
    EXPECT_NEAR(k_.SpacingAt(10, c.position), c.spacing, 1e-12) << "kind " << c.kind << " at " << c.position;
  }
}

TEST_F(DensityPairing, TablesInterpolateBetweenTheirRows) {
  tagDENSITY_STEP rows[3] = {{10, 6}, {20, 4}, {20.0005, 2}};
  Law(3, 0, 0);
  k_.m_pDensityTable = rows;
  k_.m_nDensityCount = 3;
  EXPECT_DOUBLE_EQ(k_.SpacingAt(5, 0), 6);
  EXPECT_DOUBLE_EQ(k_.SpacingAt(15, 0), 5);
  EXPECT_DOUBLE_EQ(k_.SpacingAt(20.0002, 0), 3);  // rows too close to interpolate: their mean
  EXPECT_DOUBLE_EQ(k_.SpacingAt(99, 0), 2);
}

TEST_F(DensityPairing, ASpacingBelowTheLeastEndsTheRunWithTen) {
  Law(11, 0.005, 0.005);
  EXPECT_EQ(k_.GuardRun([&] { k_.SpacingAt(10, 0); }), KERNEL_EXIT_SPACING);
  EXPECT_EQ(k_.m_nExitCode, KERNEL_EXIT_SPACING);

  tagDENSITY_STEP rows[2] = {{10, 0.001}, {20, 0.001}};
  Law(3, 0, 0);
  k_.m_pDensityTable = rows;
  k_.m_nDensityCount = 2;
  EXPECT_EQ(k_.GuardRun([&] { k_.SpacingAt(15, 0); }), KERNEL_EXIT_SPACING);

  Rails(RowChain(0, 100, 0), RowChain(0, 100, 20));
  int count = 0;
  EXPECT_EQ(Pair(count), -KERNEL_EXIT_SPACING);
}

TEST_F(DensityPairing, ALeftoverWithinTheEndFractionMovesTheLastPairToTheEnds) {
  Rails(RowChain(0, 100, 0), RowChain(0, 100, 20));
  Law(11, 32, 32);
  int count = 0;
  ASSERT_EQ(Pair(count), 1);
  EXPECT_EQ(ToPts(k_.m_pStitchA, count), (Pts{{0, 0}, {32, 0}, {64, 0}, {100, 0}}));
  EXPECT_EQ(ToPts(k_.m_pStitchB, count), (Pts{{0, 20}, {32, 20}, {64, 20}, {100, 20}}));
}

TEST_F(DensityPairing, ASpanHoldingOnlyItsFirstPairGetsTheEndPair) {
  Rails(RowChain(0, 100, 0), RowChain(0, 60, 20));
  Law(11, 500, 500);
  int count = 0;
  ASSERT_EQ(Pair(count), 1);
  EXPECT_EQ(ToPts(k_.m_pStitchA, count), (Pts{{0, 0}, {100, 0}}));
  EXPECT_EQ(ToPts(k_.m_pStitchB, count), (Pts{{0, 20}, {60, 20}}));
}

TEST_F(DensityPairing, HalfShiftPutsRailBHalfAStepLaterAndEndsOnItsLastPoint) {
  Rails(RowChain(0, 100, 0), RowChain(0, 100, 20));
  Law(11, 20, 20);
  k_.m_bHalfShift = 1;
  k_.m_dEndFraction = 0.001;
  int count = 0;
  ASSERT_EQ(Pair(count), 1);
  EXPECT_EQ(ToPts(k_.m_pStitchA, count), (Pts{{0, 0}, {20, 0}, {40, 0}, {60, 0}, {80, 0}, {100, 0}}));
  // The end pair lands on both rail ends, so the shifted pair before it ends there too.
  EXPECT_EQ(ToPts(k_.m_pStitchB, count), (Pts{{10, 20}, {30, 20}, {50, 20}, {70, 20}, {100, 20}, {100, 20}}));
}

TEST_F(DensityPairing, TheLongerRailLeadsAndPairsStayInRailOrder) {
  Rails(RowChain(0, 40, 0), RowChain(0, 80, 20));
  Law(11, 20, 20);
  int count = 0;
  ASSERT_EQ(Pair(count), 1);
  EXPECT_DOUBLE_EQ(k_.m_dLenTotal, 80);
  EXPECT_EQ(ToPts(k_.m_pStitchA, count), (Pts{{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}}));
  EXPECT_EQ(ToPts(k_.m_pStitchB, count), (Pts{{0, 20}, {20, 20}, {40, 20}, {60, 20}, {80, 20}}));
  EXPECT_EQ(k_.m_pRungIdxA, nullptr);
  EXPECT_EQ(k_.m_nRungPairs, 0);
}

TEST_F(DensityPairing, ParallelEndRungsWalkByProjection) {
  // Both end rungs are vertical: the rails are measured along x.
  std::vector<tagPOINT> b;
  for (int x = 0; x <= 100; ++x) b.push_back(tagPOINT{x, 20 + x / 5});
  Rails(RowChain(0, 100, 0), b);
  Law(11, 25, 25);
  k_.m_nPairMode = 2;
  int count = 0;
  ASSERT_EQ(Pair(count), 1);
  ASSERT_EQ(count, 5);
  for (int i = 0; i < count; ++i) EXPECT_EQ(k_.m_pStitchA[i].x, k_.m_pStitchB[i].x) << i;
}

TEST_F(DensityPairing, SectionsRestartAtTheirBoundaries) {
  Rails(RowChain(0, 100, 0), RowChain(0, 100, 20));
  Law(11, 10, 10);
  int breaks[3] = {0, 50, 100};
  k_.m_pBreaksA = breaks;
  k_.m_pBreaksB = breaks;
  k_.m_nBreaks = 3;
  int count = 0;
  ASSERT_EQ(Pair(count), 1);
  EXPECT_EQ(k_.m_pSectionPairs[0] + k_.m_pSectionPairs[1], count);
  std::vector<int> xs;
  for (int i = 0; i < count; ++i) xs.push_back(k_.m_pStitchA[i].x);
  EXPECT_EQ(xs, (std::vector<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
  for (int i = 0; i < count; ++i) EXPECT_EQ(k_.m_pStitchB[i].x, xs[i]);
}

TEST_F(DensityPairing, AnUnknownPairModeFails) {
  Rails(RowChain(0, 100, 0), RowChain(0, 100, 20));
  Law(11, 10, 10);
  k_.m_nPairMode = 3;
  int count = 0;
  EXPECT_EQ(Pair(count), -1);
}

}  // namespace
}  // namespace plintor
