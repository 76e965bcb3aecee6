#include <algorithm>
#include <vector>

#include "plintor/base/units.h"
#include "plintor/geometry/tests/kernel_fixture.h"

namespace plintor {
namespace {

// The outline of the square from (x0, y0) with side s, as a closed unit-step chain.
std::vector<tagPOINT> SquareChain(int x0, int y0, int s) {
  std::vector<tagPOINT> out;
  for (int i = 0; i < s; ++i) out.push_back(tagPOINT{x0 + i, y0});
  for (int i = 0; i < s; ++i) out.push_back(tagPOINT{x0 + s, y0 + i});
  for (int i = 0; i < s; ++i) out.push_back(tagPOINT{x0 + s - i, y0 + s});
  for (int i = 0; i <= s; ++i) out.push_back(tagPOINT{x0, y0 + s - i});
  return out;
}

class StitchPairs : public KernelTest {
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

  // Places the pairs; answers the status.
  int Place(int& count, double step) {
    int status = 0;
    EXPECT_EQ(k_.GuardRun([&] { status = k_.PlaceStitchPairs(&count, step); }), 0);
    return status;
  }

  // The kept pick indices name the rail points the pairs were made of.
  void ExpectIndicesMatch(int count) {
    ASSERT_EQ(k_.m_nRungPairs, count);
    ASSERT_NE(k_.m_pRungIdxA, nullptr);
    ASSERT_NE(k_.m_pRungIdxB, nullptr);
    for (int i = 0; i < count; ++i) {
      const tagPOINT a = k_.m_pRailA[k_.m_pRungIdxA[i]], b = k_.m_pRailB[k_.m_pRungIdxB[i]];
      EXPECT_TRUE(a.x == k_.m_pStitchA[i].x && a.y == k_.m_pStitchA[i].y) << "pair " << i << " on A";
      EXPECT_TRUE(b.x == k_.m_pStitchB[i].x && b.y == k_.m_pStitchB[i].y) << "pair " << i << " on B";
    }
  }

  std::vector<int> Xs(const tagPOINT* p, int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(p[i].x);
    return out;
  }

  std::vector<tagPOINT> railA_, railB_;
};

TEST_F(StitchPairs, ECharactersKeepWholeGroupsOfIntervals) {
  struct Case {
    int railLength;
    int pairs;  // the step of 10 fits length / 10 + 1
  };
  for (const Case c : {Case{80, 7}, Case{90, 10}, Case{5, 2}}) {
    k_.InitArena(Start(), kBlockSize);
    Rails(RowChain(0, c.railLength, 0), RowChain(0, c.railLength, 20));
    k_.m_bEChar = 1;
    k_.m_nPairMultiple = 3;
    k_.m_bCarryCheck = 1;
    int count = 0;
    ASSERT_EQ(Place(count, 10), 1) << c.railLength;
    EXPECT_EQ(count, c.pairs) << c.railLength;
    EXPECT_EQ(k_.m_bCarryCheck, 0);
    EXPECT_EQ(k_.m_pStitchA[count - 1].x, c.railLength);
    ExpectIndicesMatch(count);
  }
}

TEST_F(StitchPairs, AStepBelowTheLeastFailsWithoutAWantedCount) {
  Rails(RowChain(0, 100, 0), RowChain(0, 100, 20));
  int count = 0;
  EXPECT_EQ(Place(count, 0.009), -1);
  int breaks[3] = {0, 50, 100};
  k_.m_pBreaksA = breaks;
  k_.m_pBreaksB = breaks;
  k_.m_nBreaks = 3;
  count = 0;
  EXPECT_EQ(Place(count, 0.009), -1);
  // A wanted count needs no step.
  k_.m_nBreaks = 0;
  count = 5;
  EXPECT_EQ(Place(count, 0.009), 1);
  EXPECT_EQ(count, 5);
}

TEST_F(StitchPairs, TheLongerRailBIsDividedFirstButRailAComesFirst) {
  Rails(RowChain(0, 50, 0), RowChain(0, 100, 20));
  int count = 0;
  ASSERT_EQ(Place(count, 10), 1);
  // Eleven pairs: the count comes from rail B's length.
  ASSERT_EQ(count, 11);
  EXPECT_EQ(Xs(k_.m_pStitchA, count), (std::vector<int>{0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50}));
  EXPECT_EQ(Xs(k_.m_pStitchB, count), (std::vector<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(k_.m_pStitchA[i].y, 0);
    EXPECT_EQ(k_.m_pStitchB[i].y, 20);
  }
  ExpectIndicesMatch(count);
}

TEST_F(StitchPairs, ClosedRailsWithOneRungAtBothEndsAreDividedByLength) {
  const std::vector<tagPOINT> inner = SquareChain(0, 0, 20), outer = SquareChain(-10, -10, 40);
  auto placed = [&](int mode) {
    k_.InitArena(Start(), kBlockSize);
    Rails(inner, outer);
    k_.m_nPairMode = mode;
    int count = 0;
    EXPECT_EQ(Place(count, 8), 1);
    return std::make_pair(ToPts(k_.m_pStitchA, count), ToPts(k_.m_pStitchB, count));
  };
  const auto byLength = placed(1);
  EXPECT_GT(byLength.first.size(), 10u);
  EXPECT_EQ(placed(2), byLength);
}

TEST_F(StitchPairs, AnUnknownPairModeFails) {
  Rails(RowChain(0, 100, 0), RowChain(0, 100, 20));
  k_.m_nPairMode = 0;
  int count = 0;
  EXPECT_EQ(Place(count, 10), -1);
  EXPECT_EQ(k_.m_nRungPairs, 0);
}

TEST_F(StitchPairs, HalfShiftSectionsStartAtTheBoundaryAndDropOnePair) {
  Rails(RowChain(0, 100, 0), RowChain(0, 100, 20));
  int breaks[3] = {0, 50, 100};
  k_.m_pBreaksA = breaks;
  k_.m_pBreaksB = breaks;
  k_.m_nBreaks = 3;
  k_.m_bHalfShift = 1;
  BYTE* top = k_.m_pHigh;
  int count = 0;
  ASSERT_EQ(Place(count, 10), 1);
  ASSERT_EQ(count, 11);
  EXPECT_EQ(k_.m_pSectionPairs[0], 5);
  EXPECT_EQ(k_.m_pSectionPairs[1], 6);
  // Section two starts on the middle boundary, which appears once.
  EXPECT_EQ(k_.m_pStitchA[5].x, 50);
  EXPECT_EQ(Xs(k_.m_pStitchA, count), (std::vector<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
  EXPECT_EQ(Xs(k_.m_pStitchB, count), (std::vector<int>{5, 15, 25, 35, 45, 55, 65, 75, 85, 95, 100}));
  ExpectIndicesMatch(count);

  // The pick indices are the last thing on top, above the section pair counts.
  k_.FreeRungIndices();
  EXPECT_EQ(reinterpret_cast<BYTE*>(k_.m_pSectionPairs), k_.m_pHigh);
  k_.FreeTop(2 * sizeof(int));
  EXPECT_EQ(k_.m_pHigh, top);
}

TEST_F(StitchPairs, SectionsWithoutHalfShiftRestartTwoPairsBack) {
  Rails(RowChain(0, 100, 0), RowChain(0, 100, 20));
  int breaks[3] = {0, 50, 100};
  k_.m_pBreaksA = breaks;
  k_.m_pBreaksB = breaks;
  k_.m_nBreaks = 3;
  int count = 0;
  ASSERT_EQ(Place(count, 10), 1);
  EXPECT_EQ(k_.m_pSectionPairs[0], 4);
  EXPECT_EQ(k_.m_pSectionPairs[1], 7);
  EXPECT_EQ(Xs(k_.m_pStitchA, count), (std::vector<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
  EXPECT_EQ(Xs(k_.m_pStitchB, count), Xs(k_.m_pStitchA, count));
  ExpectIndicesMatch(count);
}

TEST_F(StitchPairs, SplitPointsKeepTheTailBehindTheLastUsedPoints) {
  Rails(RowChain(0, 100, 0), RowChain(0, 100, 20));
  POINT table[300] = {};
  int countA = 0, countB = 0;
  k_.SetSplitPoints(table, &countA, &countB);
  int count = 0;
  ASSERT_EQ(Place(count, 10), 1);
  // The second-to-last picks were at 90 on both rails.
  EXPECT_EQ(countA, 11);
  EXPECT_EQ(countB, 11);
  EXPECT_EQ(table[0].x, 90);
  EXPECT_EQ(table[11].x, 90);
  EXPECT_EQ(table[11].y, 20);
}

TEST(StitchPair, WideningPushesBothEndsFromTheCentre) {
  tagPOINT a{3, 3}, b{3, 3};
  CRegionKernel::WidenPair(&a, &b, 50);
  EXPECT_EQ(ToPts(&a, 1), (Pts{{3, 3}}));
  EXPECT_EQ(ToPts(&b, 1), (Pts{{3, 3}}));

  // The amount is in 0.1 mm: 25 makes 2.5 units at 10 units per 0.1 mm; results are cut toward zero.
  const double resolution = g_dResolution;
  g_dResolution = 10;
  tagPOINT c{0, 0}, d{10, 0};
  CRegionKernel::WidenPair(&c, &d, 25);
  g_dResolution = resolution;
  EXPECT_EQ(ToPts(&c, 1), (Pts{{-2, 0}}));
  EXPECT_EQ(ToPts(&d, 1), (Pts{{12, 0}}));

  tagPOINT out{7, 7};
  EXPECT_EQ(CRegionKernel::PushFromCentre(tagPOINT{1, 1}, tagPOINT{1, 1}, &out, 5), 0);
  EXPECT_EQ(ToPts(&out, 1), (Pts{{7, 7}}));
  EXPECT_EQ(CRegionKernel::PushFromCentre(tagPOINT{0, 0}, tagPOINT{3, 4}, &out, 5), 1);
  EXPECT_EQ(ToPts(&out, 1), (Pts{{6, 8}}));
}

TEST_F(StitchPairs, LongestStitchIsMeasuredOnTheLongerRail) {
  tagPOINT a[3] = {{0, 0}, {10, 0}, {30, 0}};
  tagPOINT b[3] = {{0, 20}, {5, 20}, {10, 20}};
  k_.m_pStitchA = a;
  k_.m_pStitchB = b;
  k_.m_nStitchPairs = 3;
  k_.m_dLenA = 30;
  k_.m_dLenB = 10;
  EXPECT_DOUBLE_EQ(k_.GetLongestStitch(), 20);
  k_.m_dLenB = 40;
  EXPECT_DOUBLE_EQ(k_.GetLongestStitch(), 5);
  k_.m_nStitchPairs = 1;
  EXPECT_DOUBLE_EQ(k_.GetLongestStitch(), 0);
}

// Rails from input curves: the overlay curves own no points, and the rails get their node maps.
TEST_F(StitchPairs, RailsAreBuiltFromTheFirstCurvesOfTheirKinds) {
  const tagCEED_POINT nodes[6] = {Node(5, 5), Node(0, 0), Node(40, 0), Node(0, 20), Node(40, 20), Node(9, 9)};
  tagKERNEL_CURVE curves[5] = {};
  const int kinds[5] = {KCURVE_INNER_RUN, KCURVE_PATTERN, KCURVE_RAIL_A, KCURVE_RAIL_B, KCURVE_RAIL_A};
  const int sizes[5] = {1, 7, 2, 2, 1};
  for (int i = 0; i < 5; ++i) {
    curves[i].nKind = kinds[i];
    curves[i].nPoints = sizes[i];
  }
  ASSERT_EQ(k_.GuardRun([&] { k_.BuildRails(nodes, curves, 5); }), 0);
  EXPECT_EQ(k_.m_nRailAStart, 1);
  EXPECT_EQ(k_.m_nRailBStart, 3);
  EXPECT_EQ(k_.m_nRailA, 41);
  EXPECT_EQ(k_.m_nRailB, 41);
  EXPECT_EQ(k_.m_pRailAMap[1], 40);
  EXPECT_EQ(k_.m_pRailB[0].y, 20);
  EXPECT_EQ(k_.m_nBreaks, 0);

  curves[3].nKind = KCURVE_INNER_RUN;
  k_.InitArena(Start(), kBlockSize);
  EXPECT_EQ(k_.GuardRun([&] { k_.BuildRails(nodes, curves, 4); }), KERNEL_EXIT_BOTTOM);
  EXPECT_EQ(k_.m_szMessage[0], '\0');
}

}  // namespace
}  // namespace plintor
