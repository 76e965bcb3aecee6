#include <gtest/gtest.h>

#include <vector>

#include "plintor/geometry/recognizer/tests/recognizer_fixture.h"

namespace plintor::recogtest {
namespace {

class BoundaryRepair : public RecognizerTest {
 protected:
  void SetUp() override { Load(Zigzag(71)); }
};

TEST_F(BoundaryRepair, ShortIrregularStretchBetweenMatchingZigzagsIsMerged) {
  SetSegments({{SEG_ZIGZAG, 0, 20}, {SEG_IRREGULAR, 20, 24}, {SEG_ZIGZAG, 24, 50}});
  Run([&] { return r_.MergeAcrossShortIrregular(); });
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_ZIGZAG, 0, 50}}));
}

TEST_F(BoundaryRepair, IrregularStretchOfEightPointsStays) {
  SetSegments({{SEG_ZIGZAG, 0, 20}, {SEG_IRREGULAR, 20, 27}, {SEG_ZIGZAG, 27, 50}});
  Run([&] { return r_.MergeAcrossShortIrregular(); });
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_ZIGZAG, 0, 20}, {SEG_IRREGULAR, 20, 27}, {SEG_ZIGZAG, 27, 50}}));
}

TEST_F(BoundaryRepair, OneRunMergesOnlyTheFirstTriple) {
  SetSegments({{SEG_ZIGZAG, 0, 10},
               {SEG_IRREGULAR, 10, 13},
               {SEG_REGULAR_INSIDE, 13, 23},
               {SEG_IRREGULAR, 23, 26},
               {SEG_ZIGZAG, 26, 40}});
  Run([&] { return r_.MergeAcrossShortIrregular(); });
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_ZIGZAG, 0, 23}, {SEG_IRREGULAR, 23, 26}, {SEG_ZIGZAG, 26, 40}}));
}

TEST_F(BoundaryRepair, TwoPointIrregularStretchTakenOverDisappears) {
  SetSegments({{SEG_IRREGULAR, 9, 10}, {SEG_ZIGZAG, 10, 40}});
  Run([&] { return r_.ExtendZigzagBackward(); });
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_ZIGZAG, 9, 40}}));
}

TEST_F(BoundaryRepair, FiveRoundsMoveBoundariesAtMostFivePoints) {
  SetSegments({{SEG_IRREGULAR, 0, 30}, {SEG_ZIGZAG, 30, 40}, {SEG_IRREGULAR, 40, 70}});
  Run([&] { return r_.RepairZigzagBoundaries(); });
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_IRREGULAR, 0, 25}, {SEG_ZIGZAG, 25, 45}, {SEG_IRREGULAR, 45, 70}}));
}

TEST_F(BoundaryRepair, AStepThatBreaksTheSpacingKeepsTheBoundary) {
  // Point 13 lies far out: the spacing behind the boundary at 10 no longer matches.
  points_[13].x += 40;
  r_.m_pTurns = r_.ComputeTurnAngles(points_.data(), r_.m_nPoints, r_.m_nTurns);
  r_.m_pSegments = r_.OpenSegmentList();
  SetSegments({{SEG_IRREGULAR, 0, 10}, {SEG_ZIGZAG, 10, 40}});
  Run([&] { return r_.ExtendZigzagBackward(); });
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_IRREGULAR, 0, 10}, {SEG_ZIGZAG, 10, 40}}));
}

TEST(Closeness, IntegerPercentTruncates) {
  EXPECT_EQ(CStitchRecognizer::IsCloseInt(6, 5, 15), 0);  // 6 * 15 / 100 = 0
  EXPECT_EQ(CStitchRecognizer::IsCloseInt(20, 19, 15), 1);
  EXPECT_EQ(CStitchRecognizer::IsCloseDouble(6, 5, 15), 0);
  EXPECT_EQ(CStitchRecognizer::IsCloseDouble(6, 5.5, 15), 1);
  EXPECT_EQ(CStitchRecognizer::SameSignOrZero(0, -5), 1);
  EXPECT_EQ(CStitchRecognizer::SameSignOrZero(-3, -5), 1);
  EXPECT_EQ(CStitchRecognizer::SameSignOrZero(3, -5), 0);
}

TEST_F(BoundaryRepair, SegmentMeasures) {
  // Two edges with different leg angles: the larger average counts.
  r_.m_pTurns[11] = -1000;  // leg angle 800 on the odd points
  const tagSTITCH_SEGMENT s = CStitchRecognizer::MakeSegment(SEG_ZIGZAG, 10, 14);
  EXPECT_EQ(r_.SideLegAngle(s), (800 + 152) / 2);
  EXPECT_EQ(r_.MaxLegAngle(s), 800);
  EXPECT_DOUBLE_EQ(r_.MeanStepLength(s), r_.MeanStepBetween(10, 14));
  EXPECT_DOUBLE_EQ(r_.MaxStepLength(s), CStitchRecognizer::PointDistance(points_.data(), 10, 11));
}

}  // namespace
}  // namespace plintor::recogtest
