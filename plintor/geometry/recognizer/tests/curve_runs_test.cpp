#include <gtest/gtest.h>

#include <vector>

#include "plintor/geometry/recognizer/tests/recognizer_fixture.h"

namespace plintor::recogtest {
namespace {

class SharpBridges : public RecognizerTest {};

TEST_F(SharpBridges, GapBetweenMatchingZigzagRunsIsBridged) {
  // One even zigzag throughout: the gap between the two runs looks like the same column.
  const struct {
    int gapEnd;     // first point of the second run; the first run ends at 10
    int flatPoint;  // a point whose turn is set to 80 degrees, or 0
    bool bridge;
  } cases[] = {
      {16, 0, false},  // B - A = 6: too short to test
      {17, 0, true},
      {20, 0, true},
      {20, 13, false},  // one turn under 90 degrees
  };
  for (const auto& c : cases) {
    Load(Zigzag(40));
    if (c.flatPoint) r_.m_pTurns[c.flatPoint] = 800;
    SetSegments({{SEG_ZIGZAG, 0, 10}, {SEG_ZIGZAG, c.gapEnd, 39}});
    Run([&] { return r_.FindSharpBridges(); });
    std::vector<Seg> expected{{SEG_ZIGZAG, 0, 10}, {SEG_ZIGZAG, c.gapEnd, 39}};
    if (c.bridge) expected.insert(expected.begin() + 1, Seg{SEG_BRIDGE, 10, c.gapEnd});
    EXPECT_EQ(Segments(), expected) << c.gapEnd << " " << c.flatPoint;
  }
}

TEST_F(SharpBridges, UnevenEdgesOrOtherCodesGiveNoBridge) {
  Load(Zigzag(40));
  SetSegments({{SEG_ZIGZAG, 0, 10}, {SEG_FILL, 20, 39}});
  Run([&] { return r_.FindSharpBridges(); });
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_ZIGZAG, 0, 10}, {SEG_FILL, 20, 39}}));
}

class CurveRuns : public RecognizerTest {
 protected:
  // The points of t followed by a zigzag column held by a segment, so the walk has room after the run.
  void LoadBeforeColumn(Turtle t) {
    t.Turn(120, 40);
    for (int i = 0; i < 16; ++i) t.Turn(i % 2 ? 165 : -165, 40);
    Load(t.Points());
    last_ = static_cast<int>(points_.size()) - 1;
  }
  int last_ = 0;
};

TEST_F(CurveRuns, EvenArcBecomesOneCurveRun) {
  LoadBeforeColumn(std::move(Turtle().Steps(11, 100, 5)));  // points 0..11
  SetSegments({{SEG_ZIGZAG, 12, last_}});
  Run([&] { return r_.FindCurveRuns(); });
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_CURVE, 0, 11}, {SEG_ZIGZAG, 12, last_}}));
}

TEST_F(CurveRuns, StraightRunIsFoundFlatButNotKept) {
  LoadBeforeColumn(std::move(Turtle().Steps(19, 100)));  // points 0..19
  SetSegments({{SEG_ZIGZAG, 20, last_}});
  Run([&] { return r_.FindFlatRuns(); });
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_CURVE, 0, 19}, {SEG_ZIGZAG, 20, last_}}));
  Run([&] { return r_.KeepConstantCurvature(); });
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_ZIGZAG, 20, last_}}));
}

TEST_F(CurveRuns, FlatRunAtTheEndReachesTheLastPoint) {
  Turtle t;
  for (int i = 0; i < 19; ++i) t.Turn(i % 2 ? 165 : -165, 40);  // points 0..19
  t.Turn(100, 100).Steps(14, 100, 4);                           // points 20..34
  Load(t.Points());
  SetSegments({{SEG_ZIGZAG, 0, 19}});
  Run([&] { return r_.FindFlatRuns(); });
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_ZIGZAG, 0, 19}, {SEG_CURVE, 19, 34}}));
}

TEST_F(CurveRuns, SShapedRunIsCutWhereTheBendFlips) {
  std::vector<int> turns(30, 0);
  for (int i = 1; i <= 11; ++i) turns[i] = 50;
  for (int i = 12; i <= 22; ++i) turns[i] = -50;
  const struct {
    int last;
    std::vector<Seg> pieces;
  } cases[] = {
      {23, {{SEG_CURVE, 0, 13}, {SEG_CURVE, 13, 23}}},
      {20, {{SEG_CURVE, 0, 13}}},  // the second piece, 13..20, is too short
  };
  for (const auto& c : cases) {
    LoadTurns(turns);
    SetSegments({{SEG_CURVE, 0, c.last}});
    Run([&] { return r_.SplitAtInflections(); });
    EXPECT_EQ(Segments(), c.pieces) << c.last;
  }
}

TEST_F(CurveRuns, UnevenStepsAreDropped) {
  const struct {
    int other;
    bool kept;
  } cases[] = {{10, true}, {11, true}, {14, false}};
  for (const auto& c : cases) {
    std::vector<tagCEED_POINT> points{Pt(0, 0)};
    for (int i = 1; i < 12; ++i) points.push_back(Pt(points.back().x + (i % 2 ? 10 : c.other), 0));
    Load(points);
    SetSegments({{SEG_CURVE, 0, 11}});
    Run([&] { return r_.KeepEvenSteps(); });
    EXPECT_EQ(r_.m_nSegments, c.kept ? 1 : 0) << c.other;
  }
}

}  // namespace
}  // namespace plintor::recogtest
