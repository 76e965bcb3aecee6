#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plintor/geometry/recognizer/tests/recognizer_fixture.h"

namespace plintor::recogtest {
namespace {

class ZigzagSplit : public RecognizerTest {
 protected:
  // The pieces that the scores cut from the run first..last.
  std::vector<Seg> Cut(int first, int last, const std::vector<double>& scores) {
    tagSTITCH_SEGMENT run = CStitchRecognizer::MakeSegment(SEG_ZIGZAG, first, last);
    run.nAngle = 77;
    tagSTITCH_SEGMENT* list = r_.OpenSegmentList();
    int count = 0;
    EXPECT_EQ(RunToExit(r_.m_classifyExit,
                        [&] { r_.CutZigzagRun(list, count, run, scores.data(), static_cast<int>(scores.size())); }),
              0);
    std::vector<Seg> out;
    for (int i = 0; i < count; ++i) {
      out.emplace_back(list[i].nType, list[i].nFirst, list[i].nLast);
      // Regular pieces keep the run's further fields; irregular stretches made here have none.
      EXPECT_EQ(list[i].nAngle, list[i].nType == SEG_ZIGZAG ? 77 : 0);
    }
    return out;
  }

  void SetUp() override { Load(Zigzag(60)); }
};

TEST_F(ZigzagSplit, EightPointRunStaysOnlyWhenBothScoresPass) {
  EXPECT_EQ(Cut(10, 17, {70, 70}), (std::vector<Seg>{{SEG_ZIGZAG, 10, 17}}));
  EXPECT_EQ(Cut(10, 17, {70, 40}), (std::vector<Seg>{{SEG_IRREGULAR, 10, 17}}));
  EXPECT_EQ(Cut(10, 17, {55, 70}), (std::vector<Seg>{{SEG_IRREGULAR, 10, 17}}));
}

TEST_F(ZigzagSplit, EightPointsGiveSixLegsAndTwoScores) {
  BYTE* high = r_.GetHighPtr();
  BYTE* low = r_.GetLowPtr();
  int q = 0;
  int m = 0;
  const double* scores = nullptr;
  ASSERT_EQ(RunToExit(r_.m_classifyExit, [&] {
              r_.BuildLegRecords(10, 17, q);
              r_.FreeLow(q * static_cast<int>(sizeof(tagLEG_RECORD)));
              scores = r_.ScoreZigzagLegs(10, 17, m);
            }),
            0);
  EXPECT_EQ(q, 6);
  ASSERT_EQ(m, 2);
  EXPECT_DOUBLE_EQ(scores[0], 100.0);
  EXPECT_DOUBLE_EQ(scores[1], 100.0);
  EXPECT_EQ(r_.GetLowPtr(), low);
  r_.SetHighPtr(high);

  SetSegments({{SEG_ZIGZAG, 10, 17}});
  Run([&] { return r_.SplitZigzagRuns(); });
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_ZIGZAG, 10, 17}}));
}

TEST_F(ZigzagSplit, NoScoreAboveTheOpeningThresholdMakesOneIrregularStretch) {
  EXPECT_EQ(Cut(0, 39, std::vector<double>(34, 58)), (std::vector<Seg>{{SEG_IRREGULAR, 0, 39}}));
}

TEST_F(ZigzagSplit, RegularRunStaysWhole) {
  EXPECT_EQ(Cut(0, 39, std::vector<double>(34, 100)), (std::vector<Seg>{{SEG_ZIGZAG, 0, 39}}));
}

TEST_F(ZigzagSplit, OneIrregularVertexCutsTwoPiecesSharingAPoint) {
  std::vector<double> scores(34, 100);
  scores[15] = 30;  // the vertex at point 18
  EXPECT_EQ(Cut(0, 39, scores), (std::vector<Seg>{{SEG_ZIGZAG, 0, 20}, {SEG_ZIGZAG, 20, 39}}));
}

TEST_F(ZigzagSplit, LowScoresAfterTheCutLeaveAnIrregularStretchBetween) {
  std::vector<double> scores(34, 100);
  for (int k = 15; k <= 20; ++k) scores[k] = 30;
  EXPECT_EQ(Cut(0, 39, scores),
            (std::vector<Seg>{{SEG_ZIGZAG, 0, 20}, {SEG_IRREGULAR, 20, 23}, {SEG_ZIGZAG, 23, 39}}));
}

TEST_F(ZigzagSplit, RaggedStartBecomesAnIrregularStretch) {
  std::vector<double> scores(34, 100);
  for (int k = 0; k <= 4; ++k) scores[k] = 40;
  EXPECT_EQ(Cut(0, 39, scores), (std::vector<Seg>{{SEG_IRREGULAR, 0, 5}, {SEG_ZIGZAG, 5, 39}}));
}

TEST_F(ZigzagSplit, RegularColumnKeepsItsRunAndOtherTypesAreCopied) {
  SetSegments({{SEG_FILL, 0, 5}, {SEG_ZIGZAG, 5, 40}, {SEG_CURVE, 40, 59}});
  BYTE* low = r_.GetLowPtr();
  Run([&] { return r_.SplitZigzagRuns(); });
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_FILL, 0, 5}, {SEG_ZIGZAG, 5, 40}, {SEG_CURVE, 40, 59}}));
  EXPECT_EQ(r_.GetLowPtr(), low);
  EXPECT_EQ(r_.GetHighPtr(), r_.m_pBuffer + r_.m_nBufferSize);
}

TEST_F(ZigzagSplit, LegsWithAZeroLengthStepScoreZero) {
  std::vector<tagCEED_POINT> points = Zigzag(30);
  points.insert(points.begin() + 15, points[15]);  // points 15 and 16 coincide
  Load(points);
  BYTE* high = r_.GetHighPtr();
  int m = 0;
  const double* scores = nullptr;
  ASSERT_EQ(RunToExit(r_.m_classifyExit, [&] { scores = r_.ScoreZigzagLegs(0, 30, m); }), 0);
  ASSERT_EQ(m, 25);
  // Records 14 and 15 (points 15 and 16) have the zero step; their scores are entries 12 and 13.
  EXPECT_EQ(scores[12], 0.0);
  EXPECT_EQ(scores[13], 0.0);
  EXPECT_GT(scores[0], 60.0);
  EXPECT_GT(scores[24], 60.0);
  r_.SetHighPtr(high);
}

TEST_F(ZigzagSplit, ExhaustedBlockEndsThePass) {
  SetSegments({{SEG_ZIGZAG, 0, 59}});
  r_.SetHighPtr(r_.GetLowPtr() + 100);  // no room for the leg records
  EXPECT_EQ(RunToExit(r_.m_classifyExit, [&] { r_.SplitZigzagRuns(); }), RECOG_EXIT_LOW);
  EXPECT_EQ(r_.m_nExitCode, RECOG_EXIT_LOW);
  EXPECT_EQ(std::string(r_.m_szMessage).rfind("\nMemory is not enough!,Exit_Code=1\n", 0), 0u);
}

TEST(ZigzagSides, AnEdgeIsTightWhenItsLegsAlmostCloseWithSmallSpacing) {
  std::vector<tagLEG_RECORD> legs;
  for (int k = 0; k < 10; ++k)
    legs.push_back(k % 2 ? tagLEG_RECORD{-1650, 30, 30, 8} : tagLEG_RECORD{1780, 30, 30, 3});
  int even = -1;
  int odd = -1;
  CStitchRecognizer::ClassifyZigzagSides(legs.data(), 10, even, odd);
  EXPECT_EQ(even, 1);
  EXPECT_EQ(odd, 0);
}

}  // namespace
}  // namespace plintor::recogtest
