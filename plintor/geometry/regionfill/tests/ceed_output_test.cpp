#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "plintor/geometry/regionfill/tests/ceed_fixture.h"

namespace plintor {
namespace {

class CeedOutput : public CeedWithBlock {
 protected:
  // An empty output at the bottom of the block.
  void StartOutput() {
    e_.m_pOut = reinterpret_cast<tagCEED_POINT*>(e_.GetBottom());
    e_.m_nOut = 0;
  }
  // The output from point `from` on as (x, y, travel).
  std::vector<std::tuple<int, int, int>> Out(int from = 0) const {
    std::vector<std::tuple<int, int, int>> out;
    for (int i = from; i < e_.m_nOut; ++i) out.emplace_back(e_.m_pOut[i].x, e_.m_pOut[i].y, e_.m_pOut[i].byFlag);
    return out;
  }
  using Points = std::vector<std::tuple<int, int, int>>;
};

TEST_F(CeedOutput, TravelPointsSplitAlongTheNewRow) {
  e_.SetTravelStep(100);
  StartOutput();
  Run([&] { e_.AddPoint(100, 50); });
  EXPECT_EQ(Out(), (Points{{100, 50, 1}}));
  EXPECT_EQ(e_.GetBottom(), reinterpret_cast<BYTE*>(e_.m_pOut + 1));
  Run([&] { e_.AddPoint(350, 60); });
  EXPECT_EQ(Out(1), (Points{{200, 60, 1}, {300, 60, 1}, {350, 60, 1}}));
  // An exact multiple of the step ends on the point without a shorter step; leftwards likewise.
  Run([&] { e_.AddPoint(150, 70); });
  EXPECT_EQ(Out(4), (Points{{250, 70, 1}, {150, 70, 1}}));
  // After a row end nothing is split.
  Run([&] {
    e_.AppendRow(150, 80, 160, 80);
    e_.AddPoint(900, 90);
  });
  EXPECT_EQ(Out(6), (Points{{150, 80, 0}, {160, 80, 0}, {900, 90, 1}}));
  EXPECT_EQ(e_.m_nLastRowDir, -1);
  EXPECT_EQ(e_.m_iLastRowFrom, -1);
  EXPECT_EQ(e_.m_iLastRowTo, -1);
  // A travel step of 0 splits nothing.
  e_.SetTravelStep(0);
  Run([&] { e_.AddPoint(0, 90); });
  EXPECT_EQ(Out(9), (Points{{0, 90, 1}}));
}

TEST_F(CeedOutput, StraightSplitBeyondOneAndAFifthSteps) {
  e_.SetTravelStep(100);
  e_.SetSeqMode(1);
  StartOutput();
  Run([&] {
    e_.AddPoint(0, 0);
    e_.AddPoint(120, 0);  // exactly 1.2 steps: no split
  });
  EXPECT_EQ(Out(1), (Points{{120, 0, 1}}));
  Run([&] { e_.AddPoint(241, 0); });  // 121: two parts
  EXPECT_EQ(Out(2), (Points{{180, 0, 1}, {241, 0, 1}}));
  Run([&] { e_.AddPoint(241, 350); });  // 350 down: three parts
  EXPECT_EQ(Out(4), (Points{{241, 116, 1}, {241, 233, 1}, {241, 350, 1}}));
}

TEST_F(CeedOutput, RowEndsAndTravelPositions) {
  StartOutput();
  e_.SetRowEndInset(5);
  Run([&] {
    e_.AppendRow(10, 7, 18, 7);  // narrower than twice the inset: its middle, twice
    e_.AppendRow(50, 8, 10, 8);  // right to left keeps its direction
  });
  EXPECT_EQ(Out(), (Points{{14, 7, 0}, {14, 7, 0}, {45, 8, 0}, {15, 8, 0}}));

  e_.SetRowEndInset(0);
  e_.SetTravelInset(3);
  StartOutput();
  EXPECT_EQ(e_.TravelX(40, 60), 43);  // no needle yet: the left end
  Run([&] { e_.AppendRow(50, 0, 50, 0); });
  EXPECT_EQ(e_.TravelX(40, 60), 43);  // equally far from both ends
  Run([&] { e_.AppendRow(51, 0, 51, 0); });
  EXPECT_EQ(e_.TravelX(40, 60), 57);
  EXPECT_EQ(e_.TravelX(40, 45), 42);  // too narrow for the margins
  e_.SetRowEndInset(4);
  EXPECT_EQ(e_.TravelX(40, 60), 53);
}

TEST_F(CeedOutput, BorderFollowJoinsRowsThatTurnBack) {
  std::vector<tagCEED_POINT> input;
  AddSquare(input, 0, 0, 20, 20, 0);
  Reset();
  Run([&] { e_.BuildBoundary(input.data(), static_cast<int>(input.size()), 2.0); });
  // Up the left side first: row y's left end is point y, its right end point 41 - y.
  ASSERT_EQ(e_.m_nBorder, 42);
  ASSERT_EQ(e_.m_pBorder[5].x, 0);
  ASSERT_EQ(e_.m_pBorder[36].y, 5);
  e_.SetBorderFollow(1);
  e_.SetTravelStep(1);
  e_.SetStepLimits(0.5, 10);
  e_.m_nLastRowDir = -1;
  StartOutput();
  Run([&] {
    e_.m_bRowReverse = 0;
    e_.EmitRow(5, 36);
    e_.m_bRowReverse = 1;
    e_.EmitRow(33, 8);  // turns back three rows up: joined along the right side
  });
  ASSERT_GE(e_.m_nOut, 5);
  EXPECT_EQ(Out(0).front(), (std::tuple{0, 5, 0}));
  EXPECT_EQ(Out(e_.m_nOut - 2), (Points{{20, 8, 0}, {0, 8, 0}}));
  for (int i = 2; i < e_.m_nOut - 2; ++i) {
    EXPECT_EQ(e_.m_pOut[i].x, 20) << i;
    EXPECT_GT(e_.m_pOut[i].y, 5) << i;
    EXPECT_LT(e_.m_pOut[i].y, 8) << i;
    EXPECT_EQ(e_.m_pOut[i].byFlag, 1) << i;
  }
  EXPECT_EQ(e_.m_iLastRowFrom, 33);
  EXPECT_EQ(e_.m_iLastRowTo, 8);
  EXPECT_EQ(e_.GetBottom(), reinterpret_cast<BYTE*>(e_.m_pOut + e_.m_nOut));

  // Same direction again: no join.
  const int before = e_.m_nOut;
  Run([&] { e_.EmitRow(30, 11); });
  EXPECT_EQ(e_.m_nOut, before + 2);
}

TEST_F(CeedOutput, ClosingRunReachesTheEndPoint) {
  e_.AllocBottom(1, static_cast<int>(sizeof(tagCEED_POINT)));
  StartOutput();
  Run([&] {
    e_.AppendRow(0, 0, 0, 0);
    e_.AppendRow(10, 0, 3, 0);
  });
  e_.m_nOutTotal = e_.m_nOut;
  // Moved down by one record over its own first point.
  e_.MoveOutputTo(e_.m_pOut - 1);
  EXPECT_EQ(e_.m_pOut[3].x, 3);
  EXPECT_EQ(e_.GetBottom(), reinterpret_cast<BYTE*>(e_.m_pOut + 4));

  e_.SetStepLimits(5, 30);
  e_.SetStartEnd(0, 0, 7, 0);  // within the minimum length
  Run([&] { e_.CloseToEndPoint(); });
  EXPECT_EQ(e_.m_nOutTotal, 4);
  e_.SetStartEnd(0, 0, 103, 0);
  Run([&] { e_.CloseToEndPoint(); });
  ASSERT_EQ(e_.m_nOutTotal, 8);  // 100 / 30 + 1
  const int xs[4] = {28, 53, 78, 103};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(e_.m_pOut[4 + i].x, xs[i]);
    EXPECT_EQ(e_.m_pOut[4 + i].byKind, 69);
    EXPECT_EQ(e_.m_pOut[4 + i].byFlag, 0);
  }
  EXPECT_EQ(e_.GetBottom(), reinterpret_cast<BYTE*>(e_.m_pOut + 8));
  // Nothing when the walk recorded end-lock points.
  e_.m_bEndLockPts = 1;
  e_.SetStartEnd(0, 0, 500, 0);
  Run([&] { e_.CloseToEndPoint(); });
  EXPECT_EQ(e_.m_nOutTotal, 8);
}

}  // namespace
}  // namespace plintor
