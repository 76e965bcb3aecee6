#include <cmath>
#include <vector>

#include "plintor/base/angles.h"
#include "plintor/geometry/tests/kernel_fixture.h"

namespace plintor {
namespace {

// A straight column along x: rung i joins A[i] = (10 i, 0) and B[i] = (10 i, 100).
class ColumnCaps : public KernelTest {
 protected:
  void Column(int n) {
    a_.clear();
    b_.clear();
    for (int i = 0; i < n; ++i) {
      a_.push_back(tagPOINT{10 * i, 0});
      b_.push_back(tagPOINT{10 * i, 100});
    }
    k_.m_pStitchA = a_.data();
    k_.m_pStitchB = b_.data();
    route_ = tagCOLUMN_ROUTE{};
    route_.nRungs = n;
    k_.m_dMinLen = 1;
    k_.m_dMaxLen = 100;
  }
  static tagCAP_PARA Cap(int startMode, int endMode, double step, int count) {
    tagCAP_PARA cap{};
    cap.nStartKind = startMode;
    cap.nEndKind = endMode;
    cap.dLength = step;
    cap.nCount = count;
    return cap;
  }
  // The points a cap appended from the bottom mark `from` on.
  Pts Appended(BYTE* from, int count) const { return ToPts(reinterpret_cast<const tagPOINT*>(from), count); }

  std::vector<tagPOINT> a_, b_;
  tagCOLUMN_ROUTE route_{};
};

TEST_F(ColumnCaps, NextDistinctRailPointSkipsRepeatsAndTurnsAtTheEnds) {
  a_ = {{0, 0}, {0, 0}, {10, 0}, {20, 0}, {20, 0}};
  b_ = a_;
  k_.m_pStitchA = a_.data();
  k_.m_pStitchB = b_.data();
  const struct {
    int backward, count, from, expected;
  } cases[] = {
      {0, 1, 0, 0},  {1, 0, 3, 0},                 // fewer than two rungs
      {0, 5, 0, 2},  {1, 5, 4, 2},  {0, 5, 4, 2},  // forward from the last turns back
      {1, 5, 0, 2},                                // backward from the first turns forward
      {0, 5, -1, 2}, {1, 5, -1, 2}, {0, 5, 3, 4}, {1, 5, 2, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(k_.NextDistinctRailPoint(c.backward, 0, c.count, c.from), c.expected)
        << c.backward << " " << c.count << " " << c.from;
}

TEST(ColumnCapGeometry, PolarPointMeasuresTheAngleWithYUp) {
  EXPECT_EQ(ToPts(std::vector<tagPOINT>{CRegionKernel::PolarPoint({10, 10}, g_Pi / 2, 10)}.data(), 1), (Pts{{10, 0}}));
  EXPECT_EQ(ToPts(std::vector<tagPOINT>{CRegionKernel::PolarPoint({0, 0}, 0, 2.5)}.data(), 1), (Pts{{3, 0}}));
}

TEST(ColumnCapGeometry, WedgeCrossingCountsCrossingsInsideTheSegmentOnBothFullLines) {
  const double w = 45 * g_RadPerDegree;
  tagPOINT x1{}, x2{};
  EXPECT_EQ(CRegionKernel::WedgeCrossing({100, 0}, {0, 0}, {100, -200}, {100, 200}, w, x1, x2), 2);
  EXPECT_EQ(ToPts(std::vector<tagPOINT>{x1, x2}.data(), 2), (Pts{{100, -100}, {100, 100}}));
  // Only the second line crosses: its point moves into the first.
  EXPECT_EQ(CRegionKernel::WedgeCrossing({100, 0}, {0, 0}, {100, 0}, {100, 200}, w, x1, x2), 1);
  EXPECT_EQ(ToPts(&x1, 1), (Pts{{100, 100}}));
  // Behind the apex counts too; outside the segment does not.
  EXPECT_EQ(CRegionKernel::WedgeCrossing({100, 0}, {0, 0}, {-100, -200}, {-100, 200}, w, x1, x2), 2);
  EXPECT_EQ(CRegionKernel::WedgeCrossing({100, 0}, {0, 0}, {100, 300}, {100, 400}, w, x1, x2), 0);
}

TEST_F(ColumnCaps, StartAcrossOnAShortEdgeGivesItsMidpointAndTheFirstPoint) {
  Column(4);
  route_.ptEntryFootA = {0, -50};
  route_.ptEntryFootB = {1, -50};
  BYTE* from = k_.GetBottom();
  EXPECT_EQ(k_.StartCapAcross(route_, Cap(2, 0, 10, 3)), 2);
  EXPECT_EQ(Appended(from, 2), (Pts{{1, -50}, {0, 0}}));
}

TEST_F(ColumnCaps, StartAcrossOnAWideEdgeGoesThereAndBack) {
  Column(4);
  route_.ptEntryFootA = {0, -50};
  route_.ptEntryFootB = {100, -50};
  BYTE* from = k_.GetBottom();
  EXPECT_EQ(k_.StartCapAcross(route_, Cap(2, 0, 10, 3)), 8);
  EXPECT_EQ(Appended(from, 8),
            (Pts{{35, -50}, {45, -50}, {55, -50}, {65, -50}, {55, -50}, {45, -50}, {35, -50}, {0, 0}}));
}

TEST_F(ColumnCaps, StartAcrossAlongAnEntryRungFromRailB) {
  Column(4);
  route_.nEntryFootAt = 1;
  route_.nTurnRung = 2;
  route_.nEntryRail = 1;
  route_.nEntryRung = 1;
  BYTE* from = k_.GetBottom();
  EXPECT_EQ(k_.StartCapAcross(route_, Cap(2, 0, 10, 3)), 8);
  EXPECT_EQ(Appended(from, 8), (Pts{{20, 65}, {20, 55}, {20, 45}, {20, 35}, {20, 45}, {20, 55}, {20, 65}, {10, 100}}));
  EXPECT_EQ(k_.StartCapAcross(route_, Cap(1, 0, 10, 3)), 0);  // another start form
}

TEST_F(ColumnCaps, PointedStartFindsTipInsetAndSidePoint) {
  Column(8);
  k_.m_dLenA = 700;
  route_.ptEntryFootA = a_[0];
  route_.ptEntryFootB = b_[0];
  route_.bForward = -1;
  tagPOINT p1{}, p2{}, p3{};
  int k = 0;
  BYTE* from = k_.GetBottom();
  const int count = k_.StartCapPointed(route_, Cap(1, 0, 10, 3), p1, p2, p3, 0.25, k, 0, 0);
  EXPECT_EQ(ToPts(std::vector<tagPOINT>{p1, p2, p3}.data(), 3), (Pts{{4, 50}, {21, 50}, {25, 25}}));
  EXPECT_EQ(k, 3);
  // Running stitches from the tip over the centres to the inset, then P3: the 17 on the centre line are shorter
  // than two steps of 10, so the step is lengthened to one stitch.
  EXPECT_DOUBLE_EQ(CPathStitcher::FitStep(17, 10, 1), 17);
  EXPECT_EQ(Appended(from, count), (Pts{{4, 50}, {21, 50}, {25, 25}}));
  // With a cap step of 4 the same 17 take four steps of 4.25.
  from = k_.GetBottom();
  EXPECT_EQ(k_.StartCapPointed(route_, Cap(1, 0, 4, 3), p1, p2, p3, 0.25, k, 0, 0), 6);
  EXPECT_EQ(Appended(from, 6), (Pts{{4, 50}, {8, 50}, {13, 50}, {17, 50}, {21, 50}, {25, 25}}));
}

TEST_F(ColumnCaps, PointedStartWithoutATipFallsBackToTheCentreLine) {
  Column(8);
  k_.m_dLenA = 700;
  route_.ptEntryFootA = {-100, 50};  // the start edge lies on the centre line: no rung leaves it
  route_.ptEntryFootB = {1000, 50};
  tagPOINT p1{}, p2{}, p3{};
  int k = 0;
  BYTE* from = k_.GetBottom();
  EXPECT_EQ(k_.StartCapPointed(route_, Cap(1, 0, 10, 3), p1, p2, p3, 0.5, k, 0, 0), 3);
  EXPECT_EQ(k, -1);
  EXPECT_EQ(Appended(from, 3), (Pts{{3, 50}, {8, 50}, {68, 50}}));
}

TEST_F(ColumnCaps, EndAcrossGoesOutFromTheEdgeStartAndBack) {
  Column(4);
  route_.ptExitFootOwn = {0, 200};
  route_.ptExitFootOther = {100, 200};
  BYTE* from = k_.GetBottom();
  EXPECT_EQ(k_.EndCap(route_, Cap(0, 2, 10, 3)), 7);
  EXPECT_EQ(Appended(from, 7), (Pts{{0, 200}, {10, 200}, {20, 200}, {30, 200}, {20, 200}, {10, 200}, {0, 200}}));
}

TEST_F(ColumnCaps, PointedEndOnASingleRungActsAsAcross) {
  Column(1);
  route_.ptExitFootOwn = {0, 100};
  route_.ptExitFootOther = {0, 0};
  BYTE* pointed = k_.GetBottom();
  const int n1 = k_.EndCap(route_, Cap(0, 1, 10, 3));
  BYTE* across = k_.GetBottom();
  const int n2 = k_.EndCap(route_, Cap(0, 2, 10, 3));
  EXPECT_EQ(Appended(pointed, n1), Appended(across, n2));
  EXPECT_EQ(n1, 7);
}

TEST_F(ColumnCaps, PointedEndGivesATipAndTheEdgeStart) {
  Column(4);
  route_.ptExitFootOwn = b_[3];
  route_.ptExitFootOther = a_[3];
  route_.nExitRail = 1;
  route_.nExitSecond = 3;
  BYTE* from = k_.GetBottom();
  ASSERT_EQ(k_.EndCap(route_, Cap(0, 1, 10, 3)), 2);
  const Pts points = Appended(from, 2);
  EXPECT_EQ(points[1], (std::pair<int, int>{30, 100}));
  EXPECT_NEAR(std::hypot(points[0].first - 30, points[0].second - 100), 10, 0.8);  // one cap step from F0
}

TEST_F(ColumnCaps, ECharacterEndWorksOnExchangedRailsAndPutsThemBack) {
  Column(4);
  b_[2] = {22, 100};  // rails that differ when exchanged
  route_.ptExitFootOwn = b_[3];
  route_.ptExitFootOther = a_[3];
  route_.nExitRail = 0;
  route_.nExitSecond = 3;
  const tagCAP_PARA cap = Cap(0, 1, 10, 3);

  std::swap(k_.m_pStitchA, k_.m_pStitchB);
  BYTE* expected = k_.GetBottom();
  const int n1 = k_.EndCap(route_, cap);
  std::swap(k_.m_pStitchA, k_.m_pStitchB);

  k_.m_bEChar = 1;
  BYTE* actual = k_.GetBottom();
  const int n2 = k_.EndCap(route_, cap);
  EXPECT_EQ(Appended(actual, n2), Appended(expected, n1));
  EXPECT_EQ(k_.m_pStitchA, a_.data());
  EXPECT_EQ(k_.m_pStitchB, b_.data());
}

TEST_F(ColumnCaps, FanOfTwoGoesOutAndBackAtAlternatingDepths) {
  Column(2);
  BYTE* from = k_.GetBottom();
  // End edge (0, 0)-(100, 0), rung (0, 100)-(100, 100): depth e lies at y = 100 - 100 e.
  EXPECT_EQ(k_.EndCapFan({0, 0}, {100, 0}, {0, 100}, {100, 100}, 10, 2), 4);
  EXPECT_EQ(Appended(from, 4), (Pts{{33, 75}, {67, 50}, {33, 25}, {0, 50}}));
  EXPECT_EQ(k_.EndCapFan({0, 0}, {100, 0}, {0, 100}, {100, 100}, 10, 1), 0);
  EXPECT_EQ(k_.EndCapFan({0, 0}, {100, 0}, {0, 100}, {100, 100}, 10, 0), 0);
}

TEST_F(ColumnCaps, FanOfThreeTurnsWithTwoPointsAtTheFarSide) {
  Column(2);
  BYTE* from = k_.GetBottom();
  EXPECT_EQ(k_.EndCapFan({0, 0}, {100, 0}, {0, 100}, {100, 100}, 10, 3), 5);
  EXPECT_EQ(Appended(from, 5), (Pts{{33, 75}, {67, 25}, {67, 75}, {33, 25}, {0, 50}}));
}

TEST(ColumnCapGeometry, QuadPointAndAngleMix) {
  EXPECT_EQ(
      ToPts(std::vector<tagPOINT>{CRegionKernel::QuadPoint({0, 0}, {100, 0}, {0, 100}, {100, 100}, 0.5, 0.5)}.data(),
            1),
      (Pts{{50, 50}}));
  // From east to north about the origin is a quarter turn: 0.5 of it is 45 degrees.
  EXPECT_NEAR(CRegionKernel::AngleMix({10, 0}, {0, -10}, {0, 0}, 0.5), g_Pi / 4, 1e-12);
}

}  // namespace
}  // namespace plintor
