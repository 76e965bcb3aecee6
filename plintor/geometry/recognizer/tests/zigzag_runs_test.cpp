#include <gtest/gtest.h>

#include <vector>

#include "plintor/geometry/recognizer/tests/recognizer_fixture.h"

namespace plintor::recogtest {
namespace {

class ZigzagRuns : public RecognizerTest {
 protected:
  // Turns for n points: +t, -t, +t, ... at points 1 .. n-2 (entries 0 and n-1 are directions, never read).
  static std::vector<int> Alternating(int n, int t = 1700) {
    std::vector<int> turns(n, 0);
    for (int i = 1; i <= n - 2; ++i) turns[i] = i % 2 ? t : -t;
    return turns;
  }
};

TEST_F(ZigzagRuns, TurnArrayKeepsTheEndDirections) {
  Load({Pt(0, 0), Pt(10, 0), Pt(10, 10)});
  EXPECT_EQ(r_.m_nTurns, 2);
  EXPECT_EQ(std::vector<int>(r_.m_pTurns, r_.m_pTurns + 3), (std::vector<int>{0, 900, 900}));
}

TEST_F(ZigzagRuns, StepDirectionsCoverTheFullCircle) {
  // Down (y falling) is -900, left is 1800 and never -1800, down-left stays in (-1800, 0).
  Load({Pt(0, 0), Pt(0, -10), Pt(-10, -10), Pt(-20, -20), Pt(-20, -10)});
  int n = 0;
  const int* d = r_.ComputeStepDirections(points_.data(), 5, n);
  EXPECT_EQ(n, 5);
  EXPECT_EQ(std::vector<int>(d, d + 5), (std::vector<int>{0, -900, 1800, -1350, 900}));
}

TEST_F(ZigzagRuns, RepeatedPointTakesThePreviousDirection) {
  Load({Pt(0, 0), Pt(0, 0), Pt(10, 0), Pt(10, 0), Pt(10, 10)});
  // Steps: none (0), 0, none (keeps 0), 900; the turns stay finite.
  EXPECT_EQ(std::vector<int>(r_.m_pTurns, r_.m_pTurns + 5), (std::vector<int>{0, 0, 0, 900, 900}));
}

TEST(LegAngle, AngleBetweenTheLegs) {
  EXPECT_EQ(CStitchRecognizer::LegAngle(0), 0);
  EXPECT_EQ(CStitchRecognizer::LegAngle(1), 1799);
  EXPECT_EQ(CStitchRecognizer::LegAngle(-1750), 50);
  EXPECT_EQ(CStitchRecognizer::LegAngle(1800), 0);
  EXPECT_EQ(CStitchRecognizer::LegAngle(-900), 900);
}

TEST_F(ZigzagRuns, AlternatingLargeTurnsMakeOneRun) {
  LoadTurns(Alternating(10));
  Run([&] { return r_.FindZigzagRuns(); });
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_ZIGZAG, 0, 9}}));
  // The further fields of a detected segment are 0.
  EXPECT_EQ(r_.m_pSegments[0].nAngle, 0);
  EXPECT_EQ(r_.m_pSegments[0].dSpacing, 0.0);
}

TEST_F(ZigzagRuns, TwoTurnsTheSameWaySplitTheRun) {
  std::vector<int> turns = Alternating(20);
  for (int i = 10; i <= 18; ++i) turns[i] = i % 2 ? -1700 : 1700;  // point 10 repeats the side of point 9
  LoadTurns(turns);
  Run([&] { return r_.FindZigzagRuns(); });
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_ZIGZAG, 0, 10}, {SEG_ZIGZAG, 10, 19}}));
}

TEST_F(ZigzagRuns, ShortPiecesAreNotRecorded) {
  std::vector<int> turns = Alternating(14);
  turns[10] = 1700;  // breaks the run after point 9; 10..13 is too short
  turns[11] = -1700;
  turns[12] = 1700;
  LoadTurns(turns);
  Run([&] { return r_.FindZigzagRuns(); });
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_ZIGZAG, 0, 10}}));

  LoadTurns(Alternating(7));
  Run([&] { return r_.FindZigzagRuns(); });
  EXPECT_TRUE(Segments().empty());
}

TEST_F(ZigzagRuns, NearReversalsContinueWhateverTheirSign) {
  std::vector<int> turns = Alternating(12);
  turns[4] = -1700;
  turns[5] = -1800;  // the side of point 4 again, but a reversal goes on and flips the side
  LoadTurns(turns);
  Run([&] { return r_.FindZigzagRuns(); });
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_ZIGZAG, 0, 11}}));
}

TEST_F(ZigzagRuns, RunStartsAfterSmallTurnsWithThePointBefore) {
  std::vector<int> turns(16, 100);
  for (int i = 5; i <= 14; ++i) turns[i] = i % 2 ? 1700 : -1700;
  LoadTurns(turns);
  Run([&] { return r_.FindZigzagRuns(); });
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_ZIGZAG, 4, 15}}));
}

TEST_F(ZigzagRuns, GeometricZigzagIsOneRun) {
  Load(Zigzag(12));
  Run([&] { return r_.FindZigzagRuns(); });
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_ZIGZAG, 0, 11}}));
}

}  // namespace
}  // namespace plintor::recogtest
