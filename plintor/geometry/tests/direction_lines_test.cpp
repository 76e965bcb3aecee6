#include <algorithm>
#include <vector>

#include "plintor/geometry/tests/kernel_fixture.h"

namespace plintor {
namespace {

// Rail A along y = 0 and rail B along y = 20, both from x = 0 to 100.
class DirectionLines : public KernelTest {
 protected:
  DirectionLines() : railA_(RowChain(0, 100, 0)), railB_(RowChain(0, 100, 20)) {}

  std::vector<int> Match(std::vector<tagKERNEL_DIRLINE> lines) {
    const tagDIRLINE_SET set{lines.empty() ? nullptr : lines.data(), static_cast<int>(lines.size())};
    const int n = k_.MatchDirectionLines(railA_.data(), 101, railB_.data(), 101, set);
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(k_.m_pBreaksA[i]);
    for (int i = 0; i < n; ++i) out.push_back(k_.m_pBreaksB[i]);
    return out;
  }

  static tagKERNEL_DIRLINE Line(int x0, int y0, int x1, int y1) { return tagKERNEL_DIRLINE{x0, y0, x1, y1}; }

  std::vector<tagPOINT> railA_, railB_;
};

TEST_F(DirectionLines, WithoutLinesTheRailEndsAreTheOnlyBreaks) {
  BYTE* top = k_.m_pHigh;
  EXPECT_EQ(Match({}), (std::vector<int>{0, 100, 0, 100}));
  EXPECT_EQ(top - k_.m_pHigh, 2 * 2 * static_cast<int>(sizeof(int)));
}

TEST_F(DirectionLines, ALineShortOfRailBIsWalkedOnWithinItsOwnLength) {
  // Ends 5 short of rail B: the walk beyond its end finds B.
  EXPECT_EQ(Match({Line(30, -5, 30, 15)}), (std::vector<int>{0, 30, 100, 0, 30, 100}));
  // Ends 15 short but is only 10 long: B is out of reach and the line is dropped.
  EXPECT_EQ(Match({Line(30, -5, 30, 5)}), (std::vector<int>{0, 100, 0, 100}));
  // Starting past rail A, it finds A by the walk back from its start.
  EXPECT_EQ(Match({Line(60, 4, 60, 25)}), (std::vector<int>{0, 60, 100, 0, 60, 100}));
}

TEST_F(DirectionLines, CrossingLinesStillGiveAscendingBreaks) {
  const std::vector<int> got = Match({Line(20, -5, 60, 25), Line(50, -5, 10, 25)});
  ASSERT_EQ(got.size(), 8u);
  const std::vector<int> a(got.begin(), got.begin() + 4), b(got.begin() + 4, got.end());
  EXPECT_TRUE(std::is_sorted(a.begin(), a.end()));
  EXPECT_TRUE(std::is_sorted(b.begin(), b.end()));
  EXPECT_EQ(a.front(), 0);
  EXPECT_EQ(a.back(), 100);
  EXPECT_EQ(b.back(), 100);
  // The lines meet rail A near x = 27 and 43, rail B near 17 and 53; each rail keeps its own order.
  EXPECT_NEAR(a[1], 27, 1);
  EXPECT_NEAR(a[2], 43, 1);
  EXPECT_NEAR(b[1], 17, 1);
  EXPECT_NEAR(b[2], 53, 1);
}

TEST_F(DirectionLines, ARepeatedPairIsDropped) {
  EXPECT_EQ(Match({Line(40, -5, 40, 25), Line(40, -8, 40, 28)}), (std::vector<int>{0, 40, 100, 0, 40, 100}));
}

TEST(DirectionLine, InsertKeepsEntriesSorted) {
  int values[5] = {0, 10, 20, 0, 0};
  CRegionKernel::InsertSorted(values, 3, 15);
  CRegionKernel::InsertSorted(values, 4, 10);
  EXPECT_EQ(std::vector<int>(values, values + 5), (std::vector<int>{0, 10, 10, 15, 20}));
}

TEST(DirectionLine, ContactPairsComeFromDifferentRailsNearestFirst) {
  const std::vector<tagPOINT> a = ToPoints({{0, 0}, {0, 10}, {0, 30}});
  const std::vector<tagPOINT> b = ToPoints({{0, 5}, {0, 20}});
  const tagPOINT p0{0, -1}, p1{0, 40};
  int ia = -1, ib = -1;
  // One contact each: taken as they are.
  const int one[1] = {2}, other[1] = {1};
  EXPECT_EQ(CRegionKernel::ChooseContactPair(p0, p1, a.data(), b.data(), one, 1, other, 1, ia, ib), 1);
  EXPECT_EQ(ia, 2);
  EXPECT_EQ(ib, 1);
  // By distance: A0, B0 | A1, B1 | A2 -> the first neighbours from different rails.
  const int hitsA[3] = {0, 1, 2}, hitsB[2] = {0, 1};
  EXPECT_EQ(CRegionKernel::ChooseContactPair(p0, p1, a.data(), b.data(), hitsA, 3, hitsB, 2, ia, ib), 1);
  EXPECT_EQ(ia, 0);
  EXPECT_EQ(ib, 0);
  // A0, A1 | B1: the neighbours are from one rail, and a last entry has no partner.
  const int nearA[2] = {0, 1}, farB[1] = {1};
  EXPECT_EQ(CRegionKernel::ChooseContactPair(p0, p1, a.data(), b.data(), nearA, 2, farB, 1, ia, ib), 0);
  // A0, A1 | B1, A2: the second pair of neighbours decides.
  EXPECT_EQ(CRegionKernel::ChooseContactPair(p0, p1, a.data(), b.data(), hitsA, 3, farB, 1, ia, ib), 1);
  EXPECT_EQ(ia, 2);
  EXPECT_EQ(ib, 1);
}

TEST_F(DirectionLines, MultiContactMatchingUsesTheNearestPair) {
  const tagKERNEL_DIRLINE lines[1] = {Line(70, -5, 70, 25)};
  const int n = k_.MatchDirectionLinesMulti(railA_.data(), 101, railB_.data(), 101, tagDIRLINE_SET{
                                                const_cast<tagKERNEL_DIRLINE*>(lines), 1});
  ASSERT_EQ(n, 3);
  EXPECT_EQ(k_.m_pBreaksA[1], 70);
  EXPECT_EQ(k_.m_pBreaksB[1], 70);
}

// Rails built from input curves, so that their nodes map to rail points.
TEST_F(DirectionLines, KnownEqualNodesLimitTheSearchToThatNodesPoint) {
  const tagCEED_POINT nodes[5] = {Node(0, 0), Node(50, 0), Node(100, 0), Node(0, 20), Node(100, 20)};
  tagKERNEL_CURVE curves[2] = {};
  curves[0].nPoints = 3;
  curves[0].nKind = KCURVE_RAIL_A;
  curves[1].nPoints = 2;
  curves[1].nKind = KCURVE_RAIL_B;
  struct Case {
    int x;
    int breaks;
  };
  for (const Case c : {Case{50, 3}, Case{30, 2}}) {
    k_.InitArena(Start(), kBlockSize);
    tagKERNEL_DIRLINE line{c.x, -5, c.x, 25, 1, 1, -1, -1};
    k_.m_dirLines = tagDIRLINE_SET{&line, 1};
    ASSERT_EQ(k_.GuardRun([&] { k_.BuildRails(nodes, curves, 2); }), 0);
    EXPECT_EQ(k_.m_pRailAMap[1], 50);
    ASSERT_EQ(k_.m_nBreaks, c.breaks) << "line at x = " << c.x;
    if (c.breaks == 3) {
      EXPECT_EQ(k_.m_pBreaksA[1], 50);
      EXPECT_EQ(k_.m_pBreaksB[1], 50);
    }
  }
}

}  // namespace
}  // namespace plintor
