#include <gtest/gtest.h>

#include <vector>

#include "plintor/geometry/recognizer/tests/recognizer_fixture.h"

namespace plintor::recogtest {
namespace {

class Finishing : public RecognizerTest {
 protected:
  // 16 rows of 5 steps joined by single-point row ends, with a 5-degree kink in each row of `kinked`.
  void LoadRows(std::vector<int> kinked) {
    std::vector<int> turns(81, 0);
    for (int k = 1; k < 16; ++k) turns[5 * k] = k % 2 ? 1790 : -1790;
    for (int row : kinked) turns[5 * row + 2] = 50;
    LoadTurns(turns);
    points_.assign(turns.size(), Pt(0, 0));
    r_.m_pPoints = points_.data();
  }
};

TEST_F(Finishing, RowRunsWithFewBentRowsBecomeStraightFills) {
  const struct {
    std::vector<int> kinked;
    int type;
  } cases[] = {{{}, SEG_STRAIGHT_FILL}, {{3}, SEG_STRAIGHT_FILL}, {{3, 9}, SEG_STRAIGHT_FILL}, {{3, 9, 12}, SEG_FILL}};
  for (const auto& c : cases) {
    LoadRows(c.kinked);
    SetSegments({{SEG_ZIGZAG, 0, 4}, {SEG_FILL, 0, 80}});
    Run([&] { return r_.MarkStraightRowRuns(); });
    EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_ZIGZAG, 0, 4}, {c.type, 0, 80}})) << c.kinked.size();
    for (int i = 0; i <= 80; ++i) {
      const bool rowEnd = c.type == SEG_STRAIGHT_FILL && i % 5 == 0;
      EXPECT_EQ(points_[i].byKind, rowEnd ? RECOG_MARK_ROW_RAIL : 0) << i;
    }
  }
}

TEST_F(Finishing, IntermediateZigzagTypesAreResolved) {
  LoadTurns(std::vector<int>(60, 0));
  SetSegments({{SEG_ZIGZAG, 0, 10}, {SEG_IRREGULAR, 10, 20}, {SEG_REGULAR_INSIDE, 20, 30}, {SEG_FILL, 30, 50}});
  Run([&] { return r_.FinishZigzagTypes(); });
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_ZIGZAG, 0, 10}, {SEG_ZIGZAG, 20, 30}, {SEG_FILL, 30, 50}}));
}

TEST_F(Finishing, ShortSegmentsAreDropped) {
  LoadTurns(std::vector<int>(60, 0));
  SetSegments({{SEG_ZIGZAG, 0, 6}, {SEG_FILL, 6, 13}, {SEG_CURVE, 20, 26}});
  Run([&] { return r_.FinishSegments(); });
  EXPECT_EQ(Segments(), (std::vector<Seg>{{SEG_FILL, 6, 13}}));
  LoadTurns(std::vector<int>(60, 0));
  Run([&] { return r_.FinishSegments(); });
  EXPECT_EQ(r_.m_nSegments, 0);
}

TEST_F(Finishing, SegmentOrderIsChecked) {
  const struct {
    std::initializer_list<Seg> segments;
    int inOrder;
  } cases[] = {
      {{}, 1},
      {{{SEG_ZIGZAG, 0, 10}, {SEG_FILL, 10, 20}}, 1},
      {{{SEG_ZIGZAG, 0, 10}, {SEG_FILL, 9, 20}}, 0},
      {{{SEG_ZIGZAG, 5, 5}}, 0},
  };
  for (const auto& c : cases) {
    LoadTurns(std::vector<int>(30, 0));
    SetSegments(c.segments);
    EXPECT_EQ(r_.SegmentsInOrder(), c.inOrder) << c.segments.size();
  }
}

}  // namespace
}  // namespace plintor::recogtest
