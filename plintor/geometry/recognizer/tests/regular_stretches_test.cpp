#include <gtest/gtest.h>

#include <vector>

#include "plintor/geometry/recognizer/tests/recognizer_fixture.h"

namespace plintor::recogtest {
namespace {

class RegularStretches : public RecognizerTest {};

TEST_F(RegularStretches, ShortIrregularStretchIsCopied) {
  Load(Zigzag(30));
  SetSegments({{SEG_IRREGULAR, 0, 6}, {SEG_ZIGZAG, 6, 29}});
  Run([&] { return r_.SplitIrregularStretches(); });
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_IRREGULAR, 0, 6}, {SEG_ZIGZAG, 6, 29}}));
}

TEST_F(RegularStretches, AlikeLegsBecomeOneRegularStretch) {
  Load(Zigzag(30));
  SetSegments({{SEG_IRREGULAR, 0, 29}});
  r_.m_pSegments[0].nAngle = 5;
  Run([&] { return r_.SplitIrregularStretches(); });
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_REGULAR_INSIDE, 0, 29}}));
  EXPECT_EQ(r_.m_pSegments[0].nAngle, 5);
}

TEST_F(RegularStretches, FiveContinuingLegsAreNotEnough) {
  // From point 6 on the column lies 80 further right: the vertex at point 6 and the long step into point 7 break
  // the stretch after five legs, and the search goes on behind them.
  std::vector<tagCEED_POINT> points = Zigzag(30);
  for (int i = 7; i < 30; ++i) points[i].x += 80;
  Load(points);
  SetSegments({{SEG_IRREGULAR, 0, 29}});
  Run([&] { return r_.SplitIrregularStretches(); });
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_IRREGULAR, 0, 7}, {SEG_REGULAR_INSIDE, 7, 29}}));
}

TEST_F(RegularStretches, EdgesWithDifferentSpacingAreEachJudgedByTheirOwnAverage) {
  // Straight up 30 on one side, 50 across on the other.
  std::vector<tagCEED_POINT> points;
  for (int i = 0; i < 24; ++i) points.push_back(Pt(40 * (i / 2), (i % 2) * 30));
  Load(points);
  SetSegments({{SEG_IRREGULAR, 0, 23}});
  Run([&] { return r_.SplitIrregularStretches(); });
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_REGULAR_INSIDE, 0, 23}}));
}

TEST(RegularBand, StrictBandAroundTheReference) {
  EXPECT_EQ(CStitchRecognizer::InBand(10, 10, 2), 1);
  EXPECT_EQ(CStitchRecognizer::InBand(20, 10, 2), 0);
  EXPECT_EQ(CStitchRecognizer::InBand(2, 10, 2), 0);
  EXPECT_EQ(CStitchRecognizer::InBand(2.1, 10, 2), 1);
}

}  // namespace
}  // namespace plintor::recogtest
