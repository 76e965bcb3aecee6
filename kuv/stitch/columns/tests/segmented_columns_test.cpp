#include "kuv/stitch/columns/segmented_columns.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "kuv/model/lineobjdata.h"
#include "kuv/stitch/columns/line_columns.h"
#include "kuv/stitch/columns/tests/column_test_util.h"

namespace kuv {
namespace {

using namespace test;

// A closed outline of ten points: rail 1 along y 0 (points 0 to 4), rail 2 back along y 40 (points 5 to 9).
struct DividedColumn : Column {
  tagRailDivide cuts;

  DividedColumn() : Column(GeometryKind::OppositeEdge, StitchType::StraightLine) {
    parm.m_byStitchType = BYTE(StitchType::StraightLine);
    for (double x : {0, 100, 200, 300, 400}) input.AddTail(Pt(x, 0));
    for (double x : {400, 300, 200, 100, 0}) input.AddTail(Pt(x, 40));
  }

  DividedColumn& Cuts(std::initializer_list<WORD> first, std::initializer_list<WORD> second) {
    for (WORD i : first) cuts.m_FirstRailIndices.Add(i);
    for (WORD i : second) cuts.m_SecondRailIndices.Add(i);
    return *this;
  }

  void Generate(StitchType type = StitchType::StraightLine) {
    GenerateSegmentedRailColumn(BYTE(type), input, geometry, settings, parm, out, cuts);
  }

  DesignPointList PointsAt(std::initializer_list<int> indices) const {
    DesignPointList rail;
    for (int i : indices) rail.AddTail(input.GetAt(input.FindIndex(i)));
    return rail;
  }

  // What the straight-line segment worker makes of the given rails, segment after segment.
  void AppendSegment(StitchPointList& expected, std::initializer_list<int> rail1, std::initializer_list<int> rail2) {
    DesignPointList r1 = PointsAt(rail1), r2 = PointsAt(rail2);
    GenerateStraightRailSegment(expected, parm, geometry, r1, r2);
  }
};

TEST(SegmentedRailColumn, FewerThanTwoCutsOrAnUnsewnTypeMakeNothing) {
  DividedColumn single;
  single.Cuts({0, 4}, {9}).Generate();
  EXPECT_TRUE(single.out.IsEmpty());
  DividedColumn zigzag;
  zigzag.Cuts({0, 2, 4}, {9, 7, 5}).Generate(StitchType::Zigzag);
  EXPECT_TRUE(zigzag.out.IsEmpty());
}

TEST(SegmentedRailColumn, ThreeCutsSewTwoSegmentsInOrderIntoOneList) {
  DividedColumn column;
  column.Cuts({0, 2, 4}, {9, 7, 5}).Generate();
  StitchPointList expected;
  column.AppendSegment(expected, {0, 1, 2}, {9, 8, 7});
  const INT firstSegment = INT(expected.GetCount());
  column.AppendSegment(expected, {2, 3, 4}, {7, 6, 5});
  ASSERT_GT(firstSegment, 0);
  EXPECT_TRUE(SameStitches(column.out, expected));
}

TEST(SegmentedRailColumn, ABackwardFirstCutTurnsEverySegmentBackward) {
  DividedColumn column;
  column.Cuts({4, 2, 3}, {5, 7, 6}).Generate();
  StitchPointList expected;
  column.AppendSegment(expected, {4, 3, 2}, {5, 6, 7});
  // The second pair runs forward on rail 1, yet both rails are taken the other way round the outline.
  column.AppendSegment(expected, {2, 1, 0, 9, 8, 7, 6, 5, 4, 3}, {7, 8, 9, 0, 1, 2, 3, 4, 5, 6});
  EXPECT_TRUE(SameStitches(column.out, expected));
}

}  // namespace
}  // namespace kuv
