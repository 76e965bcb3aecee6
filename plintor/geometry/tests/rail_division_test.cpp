#include <cmath>
#include <vector>

#include "platform/base/exceptions.h"
#include "plintor/base/angles.h"
#include "plintor/geometry/tests/kernel_fixture.h"

namespace plintor {
namespace {

using RailDivision = KernelTest;

// Divides by length with the tolerance mode off and the usual tail fraction.
struct LengthDivision {
  tagPOINT* points;
  int count;
  int status;
  int lastButOne;
};

LengthDivision ByLength(CRegionKernel& k, const std::vector<tagPOINT>& chain, int wanted, double step,
                        int halfStep = 0, double tail = 0.15) {
  LengthDivision d{};
  d.count = wanted;
  d.points = k.DivideByLength(chain.data(), static_cast<int>(chain.size()), -1.0, d.count, step, halfStep, 0, 0.0,
                              tail, d.lastButOne, d.status);
  return d;
}

TEST(ChainMeasures, LengthsDistancesAndAngles) {
  const std::vector<tagPOINT> chain = ToPoints({{0, 0}, {1, 0}, {2, 1}, {2, 1}, {5, 5}});
  EXPECT_DOUBLE_EQ(CRegionKernel::ChainLength(chain.data(), 5), 1 + std::sqrt(2.0) + 5);
  EXPECT_DOUBLE_EQ(CRegionKernel::ChainLength(chain.data(), 1), 0);
  EXPECT_DOUBLE_EQ(CRegionKernel::PointDistance(Node(0, 0, 3), Node(3, 4, 1)), 5);

  const tagPOINT p{10, 0}, q{0, -10};  // a quarter turn about the origin, upwards on screen
  EXPECT_DOUBLE_EQ(CRegionKernel::SweptAngle(p, q, 0, 0, 1), g_Pi / 2);
  EXPECT_DOUBLE_EQ(CRegionKernel::SweptAngle(p, q, 0, 0, 0), 3 * g_Pi / 2);
  EXPECT_DOUBLE_EQ(CRegionKernel::AngleStep(p, q, 0, 0, 0), -g_Pi / 2);
  EXPECT_DOUBLE_EQ(CRegionKernel::AngleBetween(q, p, 0, 0), g_Pi / 2);
  EXPECT_DOUBLE_EQ(CRegionKernel::ProjectedLength(p, q, 0.6, 0.8), 14);
}

TEST(ChainMeasures, StepsAreWidenedToFillTheLength) {
  struct Case {
    double length, step, fitted;
    int count;
  };
  const Case cases[] = {{10, 3, 3 + 1.0 / 3, 4}, {9, 3, 3, 4}, {2, 3, 2, 1}, {5, 0, 5, 1}, {-1, 2, -1, 1}};
  for (const Case& c : cases) {
    int count = 0;
    EXPECT_DOUBLE_EQ(CRegionKernel::FitStepToLength(c.length, c.step, count), c.fitted) << c.length << "/" << c.step;
    EXPECT_EQ(count, c.count);
  }
}

TEST_F(RailDivision, ShortChainsGiveTheirFirstPoint) {
  const std::vector<tagPOINT> chain = ToPoints({{4, 4}, {4, 4}});
  LengthDivision one = ByLength(k_, chain, 0, 5.0);
  EXPECT_EQ(one.status, 1);
  EXPECT_EQ(ToPts(one.points, one.count), (Pts{{4, 4}}));
  EXPECT_EQ(one.lastButOne, 1);
  LengthDivision four = ByLength(k_, chain, 4, 5.0);
  EXPECT_EQ(ToPts(four.points, four.count), (Pts{{4, 4}, {4, 4}, {4, 4}, {4, 4}}));
}

TEST_F(RailDivision, OnePointCannotBeWanted) {
  LengthDivision d = ByLength(k_, RowChain(0, 20), 1, 5.0);
  EXPECT_EQ(d.status, -1);
  EXPECT_EQ(d.points, nullptr);
  EXPECT_EQ(ByLength(k_, RowChain(0, 20), 0, 0.0).status, -1);
}

TEST_F(RailDivision, ExactMultiplesOfTheStepFallOnEveryStep) {
  struct Case {
    int k, step;
  };
  const Case cases[] = {{2, 5}, {3, 10}, {4, 7}, {6, 3}, {2, 1}};
  for (const Case& c : cases) {
    const std::vector<tagPOINT> chain = RowChain(0, c.k * c.step);
    BYTE* bottom = k_.GetBottom();
    LengthDivision d = ByLength(k_, chain, 0, c.step);
    ASSERT_EQ(d.status, 1);
    Pts expected;
    for (int i = 0; i <= c.k; ++i) expected.emplace_back(i * c.step, 0);
    EXPECT_EQ(ToPts(d.points, d.count), expected) << c.k << " x " << c.step;
    EXPECT_EQ(reinterpret_cast<BYTE*>(d.points), bottom);  // the result is all that stays
    EXPECT_EQ(k_.GetBottom(), bottom + d.count * sizeof(tagPOINT));
    EXPECT_EQ(k_.m_pHigh, End());
  }
}

TEST_F(RailDivision, HalfStepStartsHalfAStepIn) {
  LengthDivision d = ByLength(k_, RowChain(0, 30), 0, 10.0, 1);
  ASSERT_EQ(d.status, 1);
  ASSERT_GE(d.count, 2);
  EXPECT_EQ(d.points[0].x, 5);
  EXPECT_EQ(d.points[1].x, 15);
  EXPECT_EQ(d.points[d.count - 1].x, 30);
}

TEST_F(RailDivision, FixedCountsGiveExactlyThatManyPointsEndingOnTheChainEnd) {
  // A wavy chain, so that the steps do not divide it evenly.
  tagPOINT* chain = BeginChain();
  const tagCEED_POINT nodes[] = {Node(0, 0), Node(40, 25, NODE_ARC), Node(80, 0), Node(130, 17)};
  k_.RasterCurve(nodes, 4, chain, 0);
  const std::vector<tagPOINT> rail(chain, chain + k_.m_nChainCount);
  k_.InitArena(Start(), kBlockSize);
  for (const int wanted : {2, 3, 5, 7, 13, 40}) {
    LengthDivision d = ByLength(k_, rail, wanted, 0);
    ASSERT_EQ(d.status, 1) << wanted;
    EXPECT_EQ(d.count, wanted);
    EXPECT_EQ(ToPts(d.points, d.count).back(), std::make_pair(130, 17)) << wanted;
    EXPECT_EQ(ToPts(d.points, d.count).front(), std::make_pair(0, 0)) << wanted;
  }
}

TEST_F(RailDivision, ASmallRemainderMovesTheLastPickToTheEnd) {
  // 51 units at a step of 25: picks at 0, 25 and 50 leave 1 = 0.04 of a step.
  LengthDivision d = ByLength(k_, RowChain(0, 51), 0, 25.0);
  ASSERT_EQ(d.status, 1);
  EXPECT_EQ(ToPts(d.points, d.count), (Pts{{0, 0}, {25, 0}, {51, 0}}));
  EXPECT_EQ(d.lastButOne, 25);
}

TEST_F(RailDivision, PickIndicesCanBeKept) {
  const std::vector<tagPOINT> chain = RowChain(0, 40, 3);
  int wanted = 5, lastButOne = 0, status = 0;
  int* kept = nullptr;
  tagPOINT* result =
      k_.DivideByLength(chain.data(), 41, -1.0, wanted, 0, 0, 0, 0, 0.15, lastButOne, status, &kept);
  ASSERT_EQ(status, 1);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(reinterpret_cast<BYTE*>(kept), End() - wanted * sizeof(int));
  for (int i = 0; i < wanted; ++i) EXPECT_EQ(chain[kept[i]].x, result[i].x) << i;
  EXPECT_EQ(kept[wanted - 2], lastButOne);
}

TEST_F(RailDivision, AnglesAboutACentreAreDividedEvenly) {
  // A quarter circle of radius 100 about (0, 0), divided into three equal angles.
  tagPOINT* chain = BeginChain();
  k_.RasterArc(100, 0, 71, -71, 0, -100, chain);
  const std::vector<tagPOINT> rail(chain, chain + k_.m_nChainCount);
  k_.InitArena(Start(), kBlockSize);
  int wanted = 4, lastButOne = 0, status = 0;
  tagPOINT* picks = k_.DivideByAngle(rail.data(), static_cast<int>(rail.size()), -1.0, wanted, 0, 0, 0, 0, 0, 0,
                                     0.15, lastButOne, status);
  ASSERT_EQ(status, 1);
  ASSERT_EQ(wanted, 4);
  for (int i = 0; i < 4; ++i) {
    const double angle = CRegionKernel::AngleOf(picks[i].x, -picks[i].y);
    EXPECT_NEAR(angle, i * g_Pi / 6, 0.02) << i;
  }

  // By step: one pick per step of rail length; a step of 0 cannot be divided.
  int byStep = 0;
  EXPECT_NE(k_.DivideByAngle(rail.data(), static_cast<int>(rail.size()), -1.0, byStep, 60.0, 0, 0, 0, 0, 0, 0.15,
                             lastButOne, status),
            nullptr);
  EXPECT_EQ(byStep, 3);  // about 160 units of length: 2 steps and the start
  byStep = 0;
  EXPECT_EQ(k_.DivideByAngle(rail.data(), static_cast<int>(rail.size()), -1.0, byStep, 0.0, 0, 0, 0, 0, 0, 0.15,
                             lastButOne, status),
            nullptr);
  EXPECT_EQ(status, -1);
}

TEST_F(RailDivision, ProjectionsOnADirectionAreDividedEvenly) {
  tagPOINT* chain = BeginChain();
  k_.RasterLine(0, 0, 40, 17, chain);
  k_.RasterLine(40, 17, 80, 0, chain);
  const std::vector<tagPOINT> rail(chain, chain + k_.m_nChainCount);
  k_.InitArena(Start(), kBlockSize);
  int wanted = 5, lastButOne = 0, status = 0;
  tagPOINT* picks = k_.DivideByProjection(rail.data(), static_cast<int>(rail.size()), -1.0, wanted, 0, 1.0, 0.0, 0,
                                          0, 0, 0.15, lastButOne, status);
  ASSERT_EQ(status, 1);
  ASSERT_EQ(wanted, 5);
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(picks[i].x, 20 * i, 1) << i;
}

TEST(RailBalancing, PicksMoveTowardsEqualNeighbourIntervals) {
  const std::vector<tagPOINT> chain = RowChain(0, 30);
  // Odd positions below bound - 1 (bound = count - 2): the last three picks never move.
  int picks[7] = {0, 2, 10, 12, 20, 21, 30};
  EXPECT_EQ(CRegionKernel::BalanceByLength(chain.data(), picks, 1, 5, 1.0), 2);
  EXPECT_EQ(std::vector<int>(picks, picks + 7), (std::vector<int>{0, 3, 10, 13, 20, 21, 30}));
  // Balanced picks stay.
  int even[5] = {0, 5, 10, 15, 20};
  EXPECT_EQ(CRegionKernel::BalanceByLength(chain.data(), even, 1, 3, 1.0), 0);
}

TEST_F(RailDivision, PickingPassesEndOnTheChainEnd) {
  const std::vector<tagPOINT> chain = RowChain(0, 23);
  int* picks = nullptr;
  int count = 0;
  double remainder = 0;
  EXPECT_EQ(k_.PickByLength(chain.data(), 24, 0, 0, 0, 0.15, 10.0, picks, count, remainder), 1);
  // 3 remains after 20: more than 0.15 of a step, so the end is added.
  EXPECT_EQ(std::vector<int>(picks, picks + count), (std::vector<int>{0, 10, 20, 23}));
  EXPECT_DOUBLE_EQ(remainder, 3);
  EXPECT_THROW(k_.PickByLength(chain.data(), 24, 0, 0, 0, 0.15, 0.0, picks, count, remainder), CInvalidArgException);
}

}  // namespace
}  // namespace plintor
