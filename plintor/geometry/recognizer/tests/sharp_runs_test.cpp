#include <gtest/gtest.h>

#include <vector>

#include "plintor/geometry/recognizer/tests/recognizer_fixture.h"

namespace plintor::recogtest {
namespace {

class SharpRuns : public RecognizerTest {
 protected:
  // Collinear points 0..n-1 with steps of 5, the steps leaving the given points 40 long.
  static std::vector<tagCEED_POINT> Steps(int n, std::vector<int> longFrom) {
    std::vector<tagCEED_POINT> points{Pt(0, 0)};
    for (int i = 1; i < n; ++i) {
      bool isLong = false;
      for (int j : longFrom) isLong = isLong || j == i - 1;
      points.push_back(Pt(points.back().x + (isLong ? 40 : 5), 0));
    }
    return points;
  }
};

TEST_F(SharpRuns, RunsOfSharpTurnsInAGap) {
  const struct {
    int middle;  // turn at point 13
    std::vector<Seg> found;
  } cases[] = {
      {1400, {{SEG_SHARP, 10, 16}}},
      {1300, {}},  // two runs of too few points
  };
  for (const auto& c : cases) {
    std::vector<int> turns(30, 20);
    turns[11] = 1500;
    turns[12] = -1600;
    turns[13] = c.middle;
    turns[14] = 1700;
    turns[15] = -1500;
    LoadTurns(turns);
    Run([&] { return r_.FindSharpTurnRuns(); });
    EXPECT_EQ(Segments(), c.found) << c.middle;
  }
}

TEST_F(SharpRuns, FarTooLongStepsCutTheRun) {
  const struct {
    int n;
    std::vector<int> longFrom;
    std::vector<Seg> pieces;
  } cases[] = {
      {12, {5}, {{SEG_SHARP, 0, 5}, {SEG_SHARP, 6, 11}}},
      {12, {2}, {{SEG_SHARP, 3, 11}}},  // the piece 0..2 is too short
      {12, {8}, {{SEG_SHARP, 0, 8}}},
      {20, {5, 12}, {{SEG_SHARP, 0, 5}, {SEG_SHARP, 6, 12}, {SEG_SHARP, 13, 19}}},
      {20, {5, 15}, {{SEG_SHARP, 0, 5}, {SEG_SHARP, 6, 15}}},
      {12, {}, {{SEG_SHARP, 0, 11}}},
  };
  for (const auto& c : cases) {
    Load(Steps(c.n, c.longFrom));
    SetSegments({{SEG_SHARP, 0, c.n - 1}});
    r_.m_pSegments[0].nValue9 = 7;
    Run([&] { return r_.SplitAtLongSteps(); });
    EXPECT_EQ(Segments(), c.pieces) << c.n << " " << c.longFrom.size();
    for (int i = 0; i < r_.m_nSegments; ++i) EXPECT_EQ(r_.m_pSegments[i].nValue9, 7);  // pieces keep the fields
  }
}

TEST_F(SharpRuns, FarTooOpenPointsCutTheRunSharingThePoint) {
  std::vector<int> turns(12, 0);
  for (int i = 1; i <= 10; ++i) turns[i] = i % 2 ? 1700 : -1700;  // leg angles of 100
  turns[6] = 1100;                                                  // a leg angle of 700
  LoadTurns(turns);
  SetSegments({{SEG_SHARP, 0, 11}});
  Run([&] { return r_.SplitAtOpenPoints(); });
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_SHARP, 0, 6}, {SEG_SHARP, 6, 11}}));
}

TEST_F(SharpRuns, ShortCurlsTurningOneWayAreDropped) {
  const struct {
    int last;
    bool alternate;
    int type;
    bool kept;
  } cases[] = {
      {9, false, SEG_SHARP, false},
      {9, false, SEG_BRIDGE, false},
      {9, true, SEG_SHARP, true},
      {16, false, SEG_SHARP, true},  // 17 points are never examined
      {9, false, SEG_ZIGZAG, true},
  };
  for (const auto& c : cases) {
    std::vector<int> turns(20, 0);
    for (int k = 1; k < c.last; ++k) turns[k] = c.alternate && k % 2 ? -1700 : 1700;
    LoadTurns(turns);
    SetSegments({{c.type, 0, c.last}});
    Run([&] { return r_.DropShortCurls(); });
    EXPECT_EQ(r_.m_nSegments, c.kept ? 1 : 0) << c.last << c.alternate << c.type;
  }
}

}  // namespace
}  // namespace plintor::recogtest
