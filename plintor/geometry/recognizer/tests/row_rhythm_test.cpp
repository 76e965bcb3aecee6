#include <gtest/gtest.h>

#include <vector>

#include "plintor/geometry/recognizer/tests/recognizer_fixture.h"

namespace plintor::recogtest {
namespace {

class RowRhythm : public RecognizerTest {
 protected:
  std::vector<Seg> Split(std::vector<tagCEED_POINT> points, bool bySpacing) {
    const int last = static_cast<int>(points.size()) - 1;
    Load(std::move(points));
    SetSegments({{SEG_ZIGZAG, 0, 0}, {SEG_FILL, 0, last}});
    Run([&] { return bySpacing ? r_.SplitRowRunsAtSpacingJumps() : r_.SplitRowRunsByRowEnds(); });
    return Segments();
  }
};

TEST_F(RowRhythm, AlternatingRowEndsKeepTheRunWhole) {
  // Row ends of single points turning about 174 degrees, alternately left and right.
  EXPECT_EQ(Split(Boustrophedon(10), false), (std::vector<Seg>{{SEG_ZIGZAG, 0, 0}, {SEG_FILL, 0, 100}}));
  // 8 rows give 9 corners, the fewest that make a piece.
  EXPECT_EQ(Split(Boustrophedon(8), false), (std::vector<Seg>{{SEG_ZIGZAG, 0, 0}, {SEG_FILL, 0, 80}}));
  EXPECT_EQ(Split(Boustrophedon(7), false), (std::vector<Seg>{{SEG_ZIGZAG, 0, 0}}));
}

TEST_F(RowRhythm, RowEndsTurningTheSameWayCutTheRun) {
  // 10 rows climbing, one row down at 33 degrees whose start turns the same way as the row end before, then 9 rows
  // descending.
  std::vector<std::pair<int, tagCEED_POINT>> path{{0, Pt(0, 0)}};
  for (int k = 1; k <= 10; ++k) path.emplace_back(10 * k, Pt(k % 2 ? 200 : 0, 10 * k));
  path.emplace_back(110, Pt(200, -30));
  for (int k = 12; k <= 20; ++k) path.emplace_back(10 * k, Pt(k % 2 ? 200 : 0, -30 - 10 * (k - 11)));
  EXPECT_EQ(Split(Polyline(path), false),
            (std::vector<Seg>{{SEG_ZIGZAG, 0, 0}, {SEG_FILL, 0, 100}, {SEG_FILL, 100, 200}}));
}

TEST_F(RowRhythm, SpacingIsBrokenWhenIrregularOrUneven) {
  const struct {
    std::vector<double> w;
    int broken;
  } cases[] = {
      {{5, 5, 5, 5, 5, 5, 5}, 0},
      {{5, 5, 5, 12, 5, 5, 5}, 0},  // max / mean 2, mean deviation / mean 0.29
      {{5, 5, 5, 20, 5, 5, 5}, 1},  // max / mean 2.8
      {{5, 5, 8, 8, 8, 2, 2}, 1},   // uneven: mean deviation / mean above 0.35
      {{1, 1, 1, 6, 1, 1, 1}, 1},   // below 2: max - mean above 3
      {{1, 1, 1, 1.5, 1, 1, 1}, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CStitchRecognizer::IsSpacingBroken(c.w.data(), static_cast<int>(c.w.size())), c.broken) << c.w[3];
}

TEST_F(RowRhythm, RunsAreCutAtSpacingJumps) {
  LoadTurns(std::vector<int>(400, 0));
  // 24 corners 10 points apart, spacings below 2 except the 6 at index 10.
  std::vector<int> offsets;
  for (int i = 0; i < 24; ++i) offsets.push_back(10 * i);
  std::vector<double> w(21, 1.0);
  w[10] = 6;
  tagSTITCH_SEGMENT* list = r_.OpenSegmentList();
  int count = 0;
  r_.CutAtSpacingJumps(list, count, CStitchRecognizer::MakeSegment(SEG_FILL, 100, 330), offsets.data(), 24,
                       w.data());
  r_.m_nSegments = r_.CommitSegmentList(list, count);
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_FILL, 100, 210}, {SEG_FILL, 210, 330}}));
}

TEST_F(RowRhythm, EvenSpacingLeavesTheRunAndAJumpCutsIt) {
  EXPECT_EQ(Split(Boustrophedon(20), true), (std::vector<Seg>{{SEG_ZIGZAG, 0, 0}, {SEG_FILL, 0, 200}}));
  // Row 10 climbs 60 instead of 10: the rows around it are dropped.
  std::vector<int> climbs(20, 10);
  climbs[10] = 60;
  const std::vector<Seg> pieces = Split(RowsClimbing(climbs, 10, 200), true);
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(std::get<1>(pieces[1]), 0);
  EXPECT_LT(std::get<2>(pieces[1]), 100);
  EXPECT_GT(std::get<1>(pieces[2]), 110);
  EXPECT_EQ(std::get<2>(pieces[2]), 200);
}

}  // namespace
}  // namespace plintor::recogtest
