#include <gtest/gtest.h>

#include <vector>

#include "plintor/geometry/recognizer/tests/recognizer_fixture.h"

namespace plintor::recogtest {
namespace {

// Turns of `rows` rows of `steps` steps from point `start`, each row end one turn (alternating) or two turns of
// 90 degrees the same way; `count` points in all, the rest straight.
std::vector<int> RowTurns(int count, int start, int rows, int steps, bool twoPointEnds = false) {
  std::vector<int> turns(count, 0);
  for (int k = 1; k < rows; ++k) {
    const int at = start + k * steps;
    if (twoPointEnds) {
      turns[at] = turns[at + 1] = k % 2 ? 900 : -900;
    } else {
      turns[at] = k % 2 ? 1790 : -1790;
    }
  }
  return turns;
}

class RowRuns : public RecognizerTest {};

TEST_F(RowRuns, RunsAreFoundInTheGaps) {
  // A fill of 9 rows of 4 steps (8 row ends) ahead of a zigzag run from point 36.
  LoadTurns(RowTurns(57, 0, 9, 4));
  SetSegments({{SEG_ZIGZAG, 36, 56}});
  Run([&] { return r_.FindRowRuns(); });
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_FILL, 0, 36}, {SEG_ZIGZAG, 36, 56}}));
  // 7 row ends are too few.
  LoadTurns(RowTurns(57, 0, 8, 4));
  SetSegments({{SEG_ZIGZAG, 32, 56}});
  Run([&] { return r_.FindRowRuns(); });
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_ZIGZAG, 32, 56}}));
}

TEST_F(RowRuns, WithoutSegmentsTheWholeRunIsOneGapAndARunReachingTheLastTurnEndsAtTheLastPoint) {
  LoadTurns(RowTurns(50, 0, 10, 4));  // rows up to point 36, then a straight tail to point 49
  Run([&] { return r_.FindRowRuns(); });
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_FILL, 0, 49}}));
}

TEST_F(RowRuns, GapsShorterThanSixteenTurnsAreNeverSearched) {
  // Row ends of two turns each at 2-3, 5-6, 8-9, 11-12 and 14-15: ten large turns inside turns 1 .. 15.
  for (int gapEnd : {15, 16}) {
    std::vector<int> turns(50, 0);
    for (int at : {2, 5, 8, 11, 14}) turns[at] = turns[at + 1] = 900;
    LoadTurns(turns);
    SetSegments({{SEG_ZIGZAG, gapEnd, 40}});
    Run([&] { return r_.FindRowRuns(); });
    if (gapEnd == 15)
      EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_ZIGZAG, 15, 40}}));
    else
      EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_FILL, 0, 16}, {SEG_ZIGZAG, 16, 40}}));
  }
}

TEST_F(RowRuns, CornersCutRunsWhereTwoPointRowEndsDoNot) {
  for (bool twoPointEnds : {false, true}) {
    // Two fills of 8 rows of 6 steps meeting at a single right-angle corner at point 48.
    std::vector<int> turns = RowTurns(100, 0, 8, 6, twoPointEnds);
    const std::vector<int> second = RowTurns(100, 48, 8, 6, twoPointEnds);
    for (int i = 49; i < 100; ++i) turns[i] = second[i];
    turns[48] = 900;
    LoadTurns(turns);
    SetSegments({{SEG_FILL, 0, 96}});
    Run([&] { return r_.SplitRowRunsAtCorners(); });
    EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_FILL, 0, 48}, {SEG_FILL, 48, 96}})) << twoPointEnds;
  }
  // Without the corner the two-point row ends keep the run whole.
  LoadTurns(RowTurns(100, 0, 16, 6, true));
  SetSegments({{SEG_FILL, 0, 96}});
  Run([&] { return r_.SplitRowRunsAtCorners(); });
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_FILL, 0, 96}}));
}

TEST_F(RowRuns, BentRowsAreLeftOutAndShortPiecesDropped) {
  const struct {
    int rows;
    int bentRow;  // -1 none
    std::vector<Seg> expected;
  } cases[] = {
      {7, -1, {{SEG_FILL, 0, 70}}},                       // 8 marks
      {6, -1, {}},                                        // 7 marks
      {16, 8, {{SEG_FILL, 0, 80}, {SEG_FILL, 90, 160}}},  // row 8 left out
      {16, 3, {{SEG_FILL, 40, 160}}},                     // the piece before it is too short
  };
  for (const auto& c : cases) {
    std::vector<tagCEED_POINT> points = Boustrophedon(c.rows);
    // A gentle arc, 25 units off the chord of a 200-unit row at its middle.
    if (c.bentRow >= 0)
      for (int i = 1; i < 10; ++i) points[c.bentRow * 10 + i].y += 25 * (25 - (i - 5) * (i - 5)) / 25;
    Load(points);
    r_.AppendSegment(r_.m_pSegments, r_.m_nSegments, {SEG_FILL, 0, c.rows * 10, 5, 1.5, 7, 8, 9, 10});
    Run([&] { return r_.SplitRowRunsAtBentRows(); });
    EXPECT_EQ(Segments(), c.expected) << c.rows << " " << c.bentRow;
    if (r_.m_nSegments > 0) {
      EXPECT_EQ(r_.m_pSegments[0].nValue3, 0);
      EXPECT_EQ(r_.m_pSegments[0].nExitPoint, 0);
    }
  }
}

TEST_F(RowRuns, IsolatedSharpTurnsCutRuns) {
  // 16 rows of 6 steps; a spike of three turns inside row 8 (points 51..53) ends the first piece there.
  std::vector<int> turns = RowTurns(100, 0, 16, 6);
  turns[51] = 400;
  turns[52] = 1700;
  turns[53] = 400;
  LoadTurns(turns);
  SetSegments({{SEG_FILL, 0, 96}});
  Run([&] { return r_.SplitRowRunsAtSharpTurns(); });
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_FILL, 0, 52}, {SEG_FILL, 52, 96}}));
}

TEST_F(RowRuns, TheStageKeepsACleanFillWhole) {
  std::vector<tagCEED_POINT> points = Boustrophedon(20);
  Load(points);
  Run([&] { return r_.RefineRowRuns(); });
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_FILL, 0, 200}}));
}

}  // namespace
}  // namespace plintor::recogtest
