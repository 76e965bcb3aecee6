#include "kuv/stitch/regionfill/row_geometry.h"

#include <gtest/gtest.h>

#include "kuv/stitch/regionfill/tests/point_list_test_util.h"

namespace kuv::regionfill {
namespace {

using test::OwnedPoints;
using test::XYList;

// Rows as a shared point list with su_CalcSpan runs over it, released with it.
struct OwnedRows {
  su_CalcList points;
  su_CalcList runs;
  ~OwnedRows() {
    CalcListDeleteAll(points);
    CalcListDeleteAll<su_CalcSpan>(runs);
  }
  void Add(std::initializer_list<std::pair<double, double>> xy, INT flag, INT index) {
    auto* run = new su_CalcSpan{nullptr, nullptr, flag, index, 7 * index};
    for (const auto& [x, y] : xy) {
      run->last = AppendPointCopy(points, CalcPointAt(x, y));
      if (!run->first) run->first = run->last;
    }
    CalcListAddTail(runs, run);
  }
  XYList Row(int i) const {
    const su_CalcNode* node = test::NodeAt(runs, i);
    const auto& run = *static_cast<const su_CalcSpan*>(node->data);
    XYList xy;
    for (const su_CalcNode* at = run.first; at; at = at->next) {
      xy.emplace_back(test::Rounded(PointOf(at)->x), test::Rounded(PointOf(at)->y));
      if (at == run.last) break;
    }
    return xy;
  }
};

TEST(SubdivideSegment, StartsAtThePhaseReducedByWholeSteps) {
  struct Case {
    double phase;
    std::vector<double> xs;
  };
  const Case cases[] = {
      {7, {0, 1, 4, 7, 10}},  // 7 - 3 x 2
      {2, {0, 2, 5, 8, 10}},  // below the step: the phase itself
      {-2, {0, 2, 5, 8, 10}},
      {12, {0, 0, 3, 6, 9, 10}},  // a whole number of steps: the first point at A itself
      {3, {0, 3, 6, 9, 10}},     // equal to the step: not reduced
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phase);
    OwnedPoints segment{{0, 0}, {10, 0}};
    SubdivideSegment(3, c.phase, segment.list);
    test::ExpectXs(segment.list, c.xs);
  }
}

TEST(IsMultipleOf, WholeQuotientsWithinAMillionthAbove) {
  EXPECT_TRUE(IsMultipleOf(6, 2));
  EXPECT_FALSE(IsMultipleOf(6, 0));
  EXPECT_FALSE(IsMultipleOf(5.9999999, 2));
  EXPECT_TRUE(IsMultipleOf(6.0000004, 2));
  EXPECT_TRUE(IsMultipleOf(-6, 2));
}

TEST(MakeParallelRow, LaysTheRowStraightThroughTheGivenPoint) {
  // A two-point row: its chord moved through T, every field of the ends kept.
  OwnedPoints chord{{0, 0}, {10, 0}};
  PointOf(chord.list.head)->stitchType = 6;
  PointOf(chord.list.tail)->crossIndex = 4;
  OwnedPoints out{{99, 99}};
  MakeParallelRow(out.list, chord.list, CalcPointAt(3, 5));
  EXPECT_EQ(test::XYs(out.list), (XYList{{0, 5}, {10, 5}}));
  EXPECT_EQ(PointOf(out.list.head)->stitchType, 6);
  EXPECT_EQ(PointOf(out.list.tail)->crossIndex, 4);

  // A bent row: its inner points at their straight distances from the first point, on the parallel line.
  OwnedPoints bent{{0, 0}, {3, 4}, {10, 0}};
  PointOf(bent.list.head->next)->pointFlag = 10;
  PointOf(bent.list.head->next)->crossIndex = 3;
  MakeParallelRow(out.list, bent.list, CalcPointAt(0, -2));
  EXPECT_EQ(test::XYs(out.list), (XYList{{0, -2}, {5, -2}, {10, -2}}));
  const su_CalcPoint& inner = *PointOf(out.list.head->next);
  EXPECT_EQ(inner.pointFlag, 10);
  EXPECT_EQ(inner.crossIndex, -1);  // only the type and flag come over
}

TEST(OffsetRow, MovesAwayFromTheReferenceRowOrFromItselfTowardsTheOtherEnd) {
  OwnedRows rows;
  rows.Add({{0, 0}, {10, 0}}, 1, 0);
  rows.Add({{0, 10}, {10, 10}}, 0, 1);
  rows.Add({{0, 20}, {10, 20}}, 1, 2);
  struct Case {
    int row;
    BYTE fromLast;
    XYList expected;
  };
  const Case cases[] = {
      {0, 0, {{0, 2}, {10, 2}}},    // the first row itself: towards the last row's start
      {1, 0, {{0, 12}, {10, 12}}},  // away from the first row
      {1, 1, {{0, 8}, {10, 8}}},    // away from the last row
      {2, 1, {{0, 18}, {10, 18}}},  // the last row itself: towards the first row's start
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    OwnedPoints row;
    for (const auto& [x, y] : rows.Row(c.row)) AppendPointCopy(row.list, CalcPointAt(x, y));
    OwnedPoints out;
    OffsetRow(rows.points, rows.runs, row.list, c.fromLast, out.list, 2);
    EXPECT_EQ(test::XYs(out.list), c.expected);
  }
  OwnedPoints row{{0, 10}, {10, 10}};
  OwnedPoints out;
  OffsetRow(rows.points, rows.runs, row.list, 0, out.list, 1e-7);
  EXPECT_EQ(out.list.head, nullptr);
}

TEST(OffsetRows, ShiftsFlaggedRowsByTheFirstDistanceAndTheOthersByTheSecond) {
  OwnedRows rows;
  rows.Add({{0, 0}, {4, 3}, {10, 0}}, 1, 0);
  rows.Add({{0, 10}, {10, 10}}, 0, 1);
  rows.Add({{0, 20}, {10, 20}}, 1, 2);
  rows.Add({{0, 30}, {10, 30}}, 0, 3);
  OffsetRows(rows.points, rows.runs, 2, 0);
  ASSERT_EQ(rows.runs.count, 4);
  EXPECT_EQ(rows.Row(0), (XYList{{0, 2}, {5, 2}, {10, 2}}));  // the first row: towards the last
  EXPECT_EQ(rows.Row(1), (XYList{{0, 10}, {10, 10}}));        // b = 0 leaves it
  EXPECT_EQ(rows.Row(2), (XYList{{0, 22}, {10, 22}}));
  EXPECT_EQ(rows.Row(3), (XYList{{0, 30}, {10, 30}}));
  EXPECT_EQ(rows.points.count, 9);
  const auto& last = *static_cast<const su_CalcSpan*>(rows.runs.tail->data);
  EXPECT_EQ(last.flag, 0);
  EXPECT_EQ(last.index, 3);
  EXPECT_EQ(last.extra, 21);
  EXPECT_EQ(last.last, rows.points.tail);
}

TEST(BoxSideDistances, MeasuresFromTheTwoCrossEdges) {
  FillFrame frame{};
  const double corners[4][2] = {{0, 50}, {0, 0}, {100, 50}, {100, 0}};
  for (int i = 0; i < 4; ++i) frame[size_t(i)] = CalcPointAt(corners[i][0], corners[i][1]);
  OwnedPoints row{{30, 20}, {60, 20}};
  double first = -1;
  double second = -1;
  BoxSideDistances(frame, row.list, first, second);
  EXPECT_DOUBLE_EQ(first, 70);
  EXPECT_DOUBLE_EQ(second, 30);
  OwnedPoints empty;
  BoxSideDistances(frame, empty.list, first, second);
  EXPECT_DOUBLE_EQ(first, 70);
}

}  // namespace
}  // namespace kuv::regionfill
