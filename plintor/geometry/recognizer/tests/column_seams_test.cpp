#include <gtest/gtest.h>

#include <vector>

#include "plintor/geometry/recognizer/tests/recognizer_fixture.h"

namespace plintor::recogtest {
namespace {

class ColumnSeams : public RecognizerTest {};

TEST_F(ColumnSeams, SharedPointStaysWithTheFirstColumnOnlyWhereTurnsAlternate) {
  const struct {
    int a, b, c;  // turns at x - 1, x, x + 1
    int type;     // of the second segment
    int firstLast;
  } cases[] = {
      {1700, -1700, 1700, SEG_ZIGZAG, 10},
      {1700, 1700, -1700, SEG_ZIGZAG, 9},
      {-1700, 1700, 1700, SEG_SHARP, 9},  // b turns like c
      {1700, -1700, 1700, SEG_STRAIGHT_FILL, 9},
      {1700, 1700, -1700, SEG_FILL, 10},  // not a column: left alone
  };
  for (const auto& c : cases) {
    std::vector<int> turns(30, 0);
    turns[9] = c.a;
    turns[10] = c.b;
    turns[11] = c.c;
    LoadTurns(turns);
    SetSegments({{SEG_ZIGZAG, 0, 10}, {c.type, 10, 20}});
    Run([&] { return r_.ResolveSharedPoints(); });
    EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_ZIGZAG, 0, c.firstLast}, {c.type, 10, 20}}))
        << c.a << " " << c.b << " " << c.c << " " << c.type;
  }
}

TEST_F(ColumnSeams, ColumnGivesASharedPointToAFill) {
  LoadTurns(std::vector<int>(40, 0));
  SetSegments({{SEG_ZIGZAG, 0, 10}, {SEG_FILL, 10, 30}});
  Run([&] { return r_.JoinColumns(); });
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_ZIGZAG, 0, 9}, {SEG_FILL, 10, 30}}));
}

TEST_F(ColumnSeams, ColumnsAcrossAGapThatContinuesTheZigzagBecomeOne) {
  Load(Zigzag(40));
  SetSegments({{SEG_ZIGZAG, 0, 15}, {SEG_ZIGZAG, 19, 39}});
  Run([&] { return r_.JoinColumns(); });
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_ZIGZAG, 0, 39}}));
}

TEST_F(ColumnSeams, LastColumnRunsOnWhileTheZigzagGoesOn) {
  // The last column ends early; the zigzag goes on to point 29, then a run of longer steps follows.
  std::vector<tagCEED_POINT> points = Zigzag(30);
  for (int i = 1; i <= 10; ++i) points.push_back(Pt(116 + 40 * i, 0));
  Load(points);
  SetSegments({{SEG_LINE, 0, 3}, {SEG_ZIGZAG, 5, 12}});
  Run([&] { return r_.JoinColumns(); });
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_LINE, 0, 3}, {SEG_ZIGZAG, 5, 29}}));
}

// A column of count points whose turns alternate, except that the turns at points `from` and from + 1 go the same
// way.
std::vector<tagCEED_POINT> ColumnBrokenAt(int count, int from) {
  std::vector<tagCEED_POINT> points{Pt(0, 0)};
  bool up = true;
  for (int i = 1; i < count; ++i) {
    if (i == from + 1) {
      points.push_back(Pt(points.back().x + 20, points.back().y));  // a flat step between two alike turns
      continue;
    }
    points.push_back(Pt(points.back().x + 4, up ? 30 : 0));
    up = !up;
  }
  return points;
}

TEST_F(ColumnSeams, ColumnsAreCutWhereTheAlternationBreaks) {
  const struct {
    int count;
    int from;  // 0: no break
    std::vector<Seg> pieces;
  } cases[] = {
      {40, 19, {{SEG_ZIGZAG, 0, 19}, {SEG_ZIGZAG, 20, 39}}},
      {9, 0, {{SEG_ZIGZAG, 0, 8}}},
      {8, 0, {}},  // one point short of what the splitter keeps
  };
  for (const auto& c : cases) {
    Load(c.from ? ColumnBrokenAt(c.count, c.from) : Zigzag(c.count));
    SetSegments({{SEG_ZIGZAG, 0, c.count - 1}});
    Run([&] { return r_.SplitColumns(); });
    EXPECT_EQ(Segments(), c.pieces) << c.count;
  }
}

TEST_F(ColumnSeams, MostlyReversingColumnsBecomeReversalColumns) {
  // 12 and 15 of the 18 interior turns of a 20-point column are more than 0.7 * 17.
  for (int reversals : {12, 15}) {
    std::vector<int> turns(21, 0);
    for (int k = 1; k <= reversals; ++k) turns[k] = 1795 + k % 2 * 5;
    LoadTurns(turns);
    SetSegments({{SEG_SHARP, 0, 19}, {SEG_FILL, 19, 20}});
    Run([&] { return r_.SplitColumns(); });
    EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_REVERSAL, 0, 19}, {SEG_FILL, 19, 20}})) << reversals;
  }
}

}  // namespace
}  // namespace plintor::recogtest
