#include <gtest/gtest.h>

#include <vector>

#include "plintor/geometry/recognizer/tests/recognizer_fixture.h"

namespace plintor::recogtest {
namespace {

class LineRuns : public RecognizerTest {
 protected:
  // Collinear points along x with the given steps.
  static std::vector<tagCEED_POINT> Steps(const std::vector<int>& steps) {
    std::vector<tagCEED_POINT> points{Pt(0, 0)};
    for (int s : steps) points.push_back(Pt(points.back().x + s, 0));
    return points;
  }
};

TEST_F(LineRuns, CollinearEvenPointsMakeOneRun) {
  const struct {
    int points;
    std::vector<Seg> found;
  } cases[] = {{13, {{SEG_LINE, 0, 12}}}, {12, {}}};
  for (const auto& c : cases) {
    Load(Steps(std::vector<int>(static_cast<std::size_t>(c.points - 1), 10)));
    Run([&] { return r_.FindLineRuns(); });
    EXPECT_EQ(Segments(), c.found) << c.points;
    if (!c.found.empty()) {
      EXPECT_EQ(points_[0].byKind, RECOG_MARK_LINE_BREAK);
      EXPECT_EQ(points_[12].byKind, RECOG_MARK_LINE_BREAK);
      EXPECT_EQ(points_[6].byKind, 0);
    }
  }
}

TEST_F(LineRuns, CornerOfAPolylineIsMarked) {
  // Two legs of 8 steps meeting at a turn of about 30 degrees.
  Load(Polyline({{0, Pt(0, 0)}, {8, Pt(320, 0)}, {16, Pt(600, 160)}}));
  Run([&] { return r_.FindLineRuns(); });
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_LINE, 0, 16}}));
  for (int i : {0, 8, 16}) EXPECT_EQ(points_[i].byKind, RECOG_MARK_LINE_BREAK) << i;
  EXPECT_EQ(points_[4].byKind, 0);
}

TEST_F(LineRuns, EvenStepsAndStraightStretches) {
  const struct {
    std::vector<int> steps;
    int even;
  } steps[] = {{{10, 20, 10, 20}, 1}, {{10, 10, 10, 40}, 0}, {{10, 10, 10, 10}, 1}};
  for (const auto& c : steps) {
    Load(Steps(c.steps));
    EXPECT_EQ(r_.HasEvenSteps(0, 4), c.even) << c.steps[3];
  }
  const struct {
    int offset;  // of the middle point, steps of 10
    int straight;
  } stretches[] = {{0, 1}, {2, 1}, {3, 0}};
  for (const auto& c : stretches) {
    Load({Pt(0, 0), Pt(10, 0), Pt(20, c.offset), Pt(30, 0), Pt(40, 0)});
    EXPECT_EQ(r_.IsStraightStretch(0, 4), c.straight) << c.offset;
  }
}

TEST_F(LineRuns, BentStretchEndsTheRunAtItsStart) {
  // 12 straight steps, a corner, a bend of five 10-degree turns, a corner, 12 straight steps.
  Load(Turtle().Steps(12, 100).Turn(40, 100).Steps(5, 100, 10).Turn(40, 100).Steps(11, 100).Points());
  Run([&] { return r_.FindLineRuns(); });
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_LINE, 0, 12}, {SEG_LINE, 18, 30}}));
}

TEST_F(LineRuns, AdaptiveLimitFollowsTheStretch) {
  const struct {
    std::vector<int> turns;  // at points 1..7 of a stretch 0..8
    int limit;
  } cases[] = {
      {{0, 0, 0, 0, 0, 0, 0}, 50},          // mostly exactly straight
      {{80, 80, 80, 80, 80, 80, 80}, 150},  // no gentle turns
      {{0, 0, 30, 30, 30, 30, 80}, 80},     // 4 * 120 / 6
      {{10, 10, 10, 10, 80, 80, 80}, 50},   // raised to the floor
  };
  for (const auto& c : cases) {
    std::vector<int> turns{0};
    turns.insert(turns.end(), c.turns.begin(), c.turns.end());
    turns.push_back(0);
    LoadTurns(turns);
    EXPECT_EQ(r_.AdaptiveTurnLimit(0, 8), c.limit);
  }
}

TEST_F(LineRuns, RunWithTooManyBreaksIsDropped) {
  // 11 points; turns above 15 degrees at 2, 4, 6, 8 and 9 make 6 breaks: 10 / 6 steps a stretch.
  std::vector<int> turns(12, 0);
  for (int i : {2, 4, 6, 8, 9}) turns[i] = 400;
  LoadTurns(turns);
  SetSegments({{SEG_LINE, 0, 10}});
  Run([&] { return r_.MarkLineBreaks(); });
  EXPECT_TRUE(Segments().empty());
}

}  // namespace
}  // namespace plintor::recogtest
