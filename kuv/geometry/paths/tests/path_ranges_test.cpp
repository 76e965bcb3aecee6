#include "kuv/geometry/paths/path_ranges.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/geometry/curves/curve_construction.h"
#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::ExpectPath;
using test::KindedPoint;
using test::PathOf;
using test::Pt;

tagGROUP_INFO Range(POSITION first, POSITION last, BYTE closed) {
  tagGROUP_INFO range;
  range.first = first;
  range.last = last;
  range.flags = closed;
  return range;
}

tagGROUP_INDEX Ordinals(int first, int last, BYTE closed) {
  tagGROUP_INDEX group;
  group.first = OrdinalToSlot(first);
  group.last = OrdinalToSlot(last);
  group.flags = closed;
  return group;
}

TEST(AppendDesignPointList, AppendsAndNamesTheCopiesOfTheEnds) {
  const DesignPointList source = PathOf({{1, 0, 1}, {2, 0, 3}, {3, 0, 0}});
  DesignPointList out = PathOf({{9, 9, 0}});
  POSITION first = nullptr, last = nullptr;
  AppendDesignPointList(source, out, first, last);
  ExpectPath(out, {{9, 9, 0}, {1, 0, 1}, {2, 0, 3}, {3, 0, 0}});
  EXPECT_EQ(first, out.FindIndex(1));
  EXPECT_EQ(last, out.GetTailPosition());
  AppendDesignPointList(DesignPointList(), out, first, last);
  EXPECT_EQ(first, nullptr);
  EXPECT_EQ(last, nullptr);
  EXPECT_EQ(out.GetCount(), 4);
}

TEST(CopyPointListRange, CopiesInclusiveRangesAndRunsToTheTailWithoutAnEnd) {
  DesignPointList path = PathOf({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
  const POSITION p1 = path.FindIndex(1), p2 = path.FindIndex(2);
  DesignPointList out = PathOf({{9, 9, 0}});

  EXPECT_EQ(CopyPointListRange(out, path, p1, p1), p1);
  ExpectPath(out, {{1, 0, 0}});
  EXPECT_EQ(CopyPointListRange(out, path, p1, p2), p2);
  ExpectPath(out, {{1, 0, 0}, {2, 0, 0}});
  // An end before the start is never met.
  EXPECT_EQ(CopyPointListRange(out, path, p2, p1), path.GetTailPosition());
  ExpectPath(out, {{2, 0, 0}, {3, 0, 0}});
  EXPECT_EQ(CopyPointListRange(out, path, nullptr, p1), nullptr);
  EXPECT_TRUE(out.IsEmpty());
}

TEST(CopyPointListRangeClosed, ClosesWithAKindZeroCopyOfTheFirstPoint) {
  DesignPointList path = PathOf({{0, 0, 1}, {4, 0, 3}, {4, 3, 3}, {7, 7, 0}});
  path.GetHead().mark = 1;
  path.GetHead().extra = 5;
  DesignPointList out;
  CopyPointListRangeClosed(out, path, Range(path.GetHeadPosition(), path.FindIndex(2), 1));
  ExpectPath(out, {{0, 0, 1}, {4, 0, 3}, {4, 3, 3}, {0, 0, 0}});
  EXPECT_EQ(out.GetTail().mark, 1);
  EXPECT_EQ(out.GetTail().extra, 5);

  CopyPointListRangeClosed(out, path, Range(path.GetHeadPosition(), path.FindIndex(2), 0));
  EXPECT_EQ(out.GetCount(), 3);
}

TEST(CopyPointListGroupClosed, IndexesOutsideThePathNameNoPoint) {
  const DesignPointList path = PathOf({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  DesignPointList out;
  CopyPointListGroupClosed(out, path, Ordinals(3, 2, 1));
  EXPECT_TRUE(out.IsEmpty());
  CopyPointListGroupClosed(out, path, Ordinals(-1, 2, 1));
  EXPECT_TRUE(out.IsEmpty());
  // No last point: to the tail, and nothing to close at.
  CopyPointListGroupClosed(out, path, Ordinals(1, 7, 1));
  ExpectPath(out, {{1, 0, 0}, {2, 0, 0}});
  CopyPointListGroupClosed(out, path, Ordinals(0, 1, 1));
  ExpectPath(out, {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}});
}

struct ReversalCase {
  const char* name;
  std::vector<KindedPoint> piece;
  std::vector<KindedPoint> reversed;
};

// Reversed copies and in-place reversal agree on the kinds 0, 1 and 4 of moved points.
const ReversalCase kReversals[] = {
    {"open Bezier", {{0, 0, 1}, {1, 1, 3}, {2, 1, 3}, {3, 0, 0}}, {{3, 0, 1}, {2, 1, 3}, {1, 1, 3}, {0, 0, 0}}},
    {"open arc", {{0, 0, 4}, {1, 1, 5}, {2, 0, 0}}, {{2, 0, 4}, {1, 1, 5}, {0, 0, 0}}},
    {"lines", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {{2, 0, 0}, {1, 0, 0}, {0, 0, 0}}},
    {"line then Bezier",
     {{0, 0, 0}, {1, 0, 1}, {2, 1, 3}, {3, 1, 3}, {4, 0, 0}},
     {{4, 0, 1}, {3, 1, 3}, {2, 1, 3}, {1, 0, 0}, {0, 0, 0}}},
};

TEST(CopyPointListIndexRange, AppendsTheOrdinalsThatExist) {
  const DesignPointList path = PathOf({{0, 0, 1}, {1, 0, 3}, {2, 0, 3}, {3, 0, 0}});
  struct Case {
    int first, last;
    std::vector<KindedPoint> want;
  };
  const Case cases[] = {
      {1, 2, {{9, 9, 0}, {1, 0, 3}, {2, 0, 3}}},
      {2, 99, {{9, 9, 0}, {2, 0, 3}, {3, 0, 0}}},  // to the end
      {4, 9, {{9, 9, 0}}},                          // first beyond the path
      {-1, 2, {{9, 9, 0}}},
      {2, 1, {{9, 9, 0}}},
  };
  for (const Case& c : cases) {
    DesignPointList out = PathOf({{9, 9, 0}});
    CopyPointListIndexRange(out, path, c.first, c.last);
    ExpectPath(out, c.want);
  }
}

TEST(DropRepeatedLinePoints, DropsTheLaterOfTwoCoincidentLinePoints) {
  DesignPointList path =
      PathOf({{0, 0, 0}, {0, 5e-7, 0}, {0, 0, 0}, {4, 4, 0}, {4, 4, 1}, {4, 4, 0}, {6, 6, 0}, {6, 6, 0}});
  DropRepeatedLinePoints(path);
  ExpectPath(path, {{0, 0, 0}, {4, 4, 0}, {4, 4, 1}, {4, 4, 0}, {6, 6, 0}});
}

TEST(AppendPathRange, ReversedPiecesRunOnTheWayTheirPredecessorsDid) {
  for (const ReversalCase& c : kReversals) {
    SCOPED_TRACE(c.name);
    DesignPointList path;
    for (const KindedPoint& p : c.piece) path.AddTail(Pt(p.x, p.y, p.kind));
    DesignPointList out = PathOf({{-5, -5, 0}});
    AppendPathRange(1, out, path, path.GetHeadPosition(), path.GetTailPosition());
    out.RemoveHead();
    ExpectPath(out, c.reversed);

    DesignPointList forward;
    AppendPathRange(0, forward, path, path.GetHeadPosition(), path.GetTailPosition());
    ExpectPath(forward, c.piece);
  }
}

TEST(AppendPathRange, AClosingCurvePieceLeadsWithItsStart) {
  const DesignPointList bezier = PathOf({{0, 0, 1}, {1, 1, 3}, {2, 1, 3}});
  DesignPointList out;
  AppendPathRange(1, out, bezier, bezier.GetHeadPosition(), bezier.GetTailPosition());
  ExpectPath(out, {{0, 0, 1}, {2, 1, 3}, {1, 1, 3}});

  const DesignPointList arc = PathOf({{0, 0, 4}, {1, 1, 5}});
  out.RemoveAll();
  AppendPathRange(1, out, arc, arc.GetHeadPosition(), arc.GetTailPosition());
  ExpectPath(out, {{0, 0, 4}, {1, 1, 5}});
}

TEST(ReversePathRangeInPlace, RewritesTheNodesOfTheRangeOnly) {
  for (const ReversalCase& c : kReversals) {
    SCOPED_TRACE(c.name);
    DesignPointList path = PathOf({{-1, -1, 0}});
    for (const KindedPoint& p : c.piece) path.AddTail(Pt(p.x, p.y, p.kind));
    path.AddTail(Pt(99, 99, 0));
    const std::vector<const tagsu_dPOINT*> nodes = test::PointersOf(path);
    ReversePathRangeInPlace(path, Range(path.FindIndex(1), path.FindIndex(INT_PTR(c.piece.size())), 0));
    EXPECT_EQ(test::PointersOf(path), nodes);
    std::vector<KindedPoint> want{{-1, -1, 0}};
    want.insert(want.end(), c.reversed.begin(), c.reversed.end());
    want.push_back({99, 99, 0});
    ExpectPath(path, want);
  }
}

TEST(ReversePathRangeInPlace, ClosedRangeKeepsItsStartInFront) {
  DesignPointList path = PathOf({{0, 0, 1}, {1, 1, 3}, {2, 1, 3}});
  ReversePathRangeInPlace(path, Range(path.GetHeadPosition(), path.GetTailPosition(), 1));
  ExpectPath(path, {{0, 0, 1}, {2, 1, 3}, {1, 1, 3}});

  path = PathOf({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  ReversePathRangeInPlace(path, Range(path.GetHeadPosition(), path.GetTailPosition(), 1));
  ExpectPath(path, {{0, 0, 0}, {1, 1, 0}, {1, 0, 0}});
}

TEST(AppendGroupPoints, ReversedGroupStartsAsABezierWhenAControlPointFollows) {
  DesignPointList path = PathOf({{0, 0, 0}, {1, 0, 1}, {2, 1, 3}, {3, 1, 3}, {4, 0, 0}});
  GroupIndexList groups;
  groups.AddTail(Range(path.GetHeadPosition(), path.GetHeadPosition(), 0));
  groups.AddTail(Range(path.FindIndex(1), path.GetTailPosition(), 0));
  DesignPointList out;
  AppendGroupPoints(out, path, groups, 1, 1);
  ExpectPath(out, {{4, 0, 1}, {3, 1, 3}, {2, 1, 3}, {1, 0, 0}});
  out.RemoveAll();
  AppendGroupPoints(out, path, groups, 1, 0);
  ExpectPath(out, {{1, 0, 1}, {2, 1, 3}, {3, 1, 3}, {4, 0, 0}});
  AppendGroupPoints(out, path, groups, 2, 0);
  EXPECT_EQ(out.GetCount(), 4);
}

TEST(AppendBoxOutline, CornersAndGroupsByType) {
  tagsu_dBOX box;
  box.min = Pt(1, 2);
  box.max = Pt(5, 7);
  struct Case {
    int type;
    std::vector<KindedPoint> corners;
    int groups;
    BYTE flags;
  };
  const Case cases[] = {
      {0, {{1, 2, 0}, {5, 2, 0}, {5, 7, 0}, {1, 7, 0}}, 0, 0}, {1, {{1, 2, 0}, {5, 2, 0}}, 1, 0},
      {2, {{5, 7, 0}, {1, 7, 0}}, 1, 0},  {3, {{1, 7, 0}, {5, 7, 0}}, 1, 0},
      {4, {{1, 2, 0}, {5, 2, 0}, {5, 7, 0}, {1, 7, 0}}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    DesignPointList path;
    GroupIndexList groups;
    AppendBoxOutline(c.type, path, groups, box);
    ExpectPath(path, c.corners);
    ASSERT_EQ(groups.GetCount(), c.groups);
    if (c.groups == 0) continue;
    EXPECT_EQ(groups.GetHead().first, path.GetHeadPosition());
    EXPECT_EQ(groups.GetHead().last, path.GetTailPosition());
    EXPECT_EQ(groups.GetHead().flags, c.flags);
  }
}

TEST(AppendPointRangeWithGroup, GroupNamesTheAppendedNodes) {
  const DesignPointList path = PathOf({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  DesignPointList out = PathOf({{9, 9, 0}});
  GroupIndexList groups;
  AppendPointRangeWithGroup(out, path, path.FindIndex(1), path.GetTailPosition(), 1, groups);
  ExpectPath(out, {{9, 9, 0}, {1, 0, 0}, {2, 0, 0}});
  ASSERT_EQ(groups.GetCount(), 1);
  EXPECT_EQ(groups.GetHead().first, out.FindIndex(1));
  EXPECT_EQ(groups.GetHead().last, out.GetTailPosition());
  EXPECT_EQ(groups.GetHead().flags, 1);
}

TEST(CopyPathExpandingEllipses, OnCurveCopyMarksFarVertices) {
  tagsu_dBOX box;
  box.min = Pt(0, 0);
  box.max = Pt(400, 200);
  DesignPointList source;
  AppendBoxEllipse(source, box);
  DesignPointList out;
  CopyPathExpandingEllipses(out, source, 1);
  ExpectPath(out, {{0, 100, 6}, {200, 0, 6}, {400, 100, 6}, {200, 200, 6}, {0, 100, 0}});
}

TEST(CopyPathExpandingEllipses, FullCopyExpandsTheEllipseAndGoesOnWithItsThirdPoint) {
  DesignPointList source = PathOf({{5, 5, 6}, {-1, 0, 8}, {0, 1, 9}, {1, 0, 0}});
  DesignPointList out;
  CopyPathExpandingEllipses(out, source, 0);
  ASSERT_EQ(out.GetCount(), 14);
  EXPECT_EQ(out.GetHead().kind, 0);  // kind 6 becomes 0
  EXPECT_EQ(out.GetAt(out.FindIndex(1)).kind, 1);  // the ellipse's first Bezier point

  source.AddTail(Pt(7, 7, 7));
  out.RemoveAll();
  CopyPathExpandingEllipses(out, source, 0);
  // 1 + 13 ellipse points, then the third point again and the kind-7 point as a line vertex.
  ASSERT_EQ(out.GetCount(), 16);
  const std::vector<tagsu_dPOINT> points = test::Items(out);
  EXPECT_DOUBLE_EQ(points[14].x, 1);
  EXPECT_EQ(points[15].kind, 0);

  // Without two points after it the ellipse point is copied as it is.
  const DesignPointList shortPath = PathOf({{0, 0, 8}, {1, 1, 9}});
  out.RemoveAll();
  CopyPathExpandingEllipses(out, shortPath, 0);
  ExpectPath(out, {{0, 0, 8}, {1, 1, 9}});
}

TEST(OrderTwoContoursOuterFirst, PutsTheLargerContourFirst) {
  DesignPointList path = PathOf({{4, 4, 0}, {6, 4, 0}, {6, 6, 0}, {0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
  GroupIndexList groups;
  groups.AddTail(Ordinals(0, 2, 1));
  groups.AddTail(Ordinals(3, 5, 1));
  EXPECT_TRUE(OrderTwoContoursOuterFirst(path, groups));
  ExpectPath(path, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {4, 4, 0}, {6, 4, 0}, {6, 6, 0}});
  ASSERT_EQ(groups.GetCount(), 2);
  EXPECT_EQ(SlotToOrdinal(groups.GetHead().first), 0);
  EXPECT_EQ(SlotToOrdinal(groups.GetHead().last), 2);
  EXPECT_EQ(SlotToOrdinal(groups.GetTail().first), 3);
  EXPECT_EQ(groups.GetTail().flags, 1);

  // Already outer first: nothing moves.
  EXPECT_TRUE(OrderTwoContoursOuterFirst(path, groups));
  EXPECT_DOUBLE_EQ(path.GetHead().x, 0);
  EXPECT_DOUBLE_EQ(path.GetTail().x, 6);

  groups.GetTail().flags = 0;
  EXPECT_FALSE(OrderTwoContoursOuterFirst(path, groups));
}

TEST(IntRectOfPointRange, RoundsUpOnlyAPositiveRestAboveOneHalf) {
  const DesignPointList path = PathOf({{1.5, -2.7, 0}, {2.6, 0.4, 0}});
  RECT rect{9, 9, 9, 9};
  IntRectOfPointRange(path, path.GetHeadPosition(), path.GetTailPosition(), rect);
  EXPECT_EQ(rect.left, 1);
  EXPECT_EQ(rect.top, -2);
  EXPECT_EQ(rect.right, 3);
  EXPECT_EQ(rect.bottom, 0);
}

TEST(IsPathTurningClockwise, TakesLineAndBezierPointsOnly) {
  DesignPointList path = PathOf({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
  EXPECT_TRUE(IsPathTurningClockwise(path));
  const DesignPointList reversed = PathOf({{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}});
  EXPECT_FALSE(IsPathTurningClockwise(reversed));
  // A control point far to the other side does not count.
  path.InsertAfter(path.GetHeadPosition(), Pt(-50, 0.5, 3));
  EXPECT_TRUE(IsPathTurningClockwise(path));
}

TEST(ClearGroupEndKinds, OnlyPlainGroupsLoseABezierEnd) {
  DesignPointList path = PathOf({{0, 0, 0}, {1, 0, 1}, {2, 0, 0}, {3, 0, 1}});
  GroupIndexList groups;
  groups.AddTail(Range(path.GetHeadPosition(), path.FindIndex(1), 0));
  tagGROUP_INFO shaped = Range(path.FindIndex(2), path.FindIndex(3), 0);
  shaped.flags = WORD(kGroupFromShaping << 8);
  groups.AddTail(shaped);
  EXPECT_EQ(ClearGroupEndKinds(path, groups), path.FindIndex(1));
  ExpectPath(path, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 1}});
}

TEST(StitchListToDesignPoints, KeepsEveryStitchAndThePositionsOfPlainOnes) {
  StitchPointList stitches;
  tagSTITCH_PT plain;
  plain.x = 1;
  plain.y = 2;
  tagSTITCH_PT trim = plain;
  trim.x = 3;
  trim.funcCode = 1;
  stitches.AddTail(plain);
  stitches.AddTail(trim);
  StitchPointList copies;
  DesignPointList points;
  StitchListToDesignPoints(stitches, copies, points);
  EXPECT_EQ(copies.GetCount(), 2);
  ExpectPath(points, {{1, 2, 0}});

  StitchPointList range;
  const POSITION last = CopyStitchListRange(stitches, stitches.GetTailPosition(), nullptr, range);
  EXPECT_EQ(last, range.GetTailPosition());
  ASSERT_EQ(range.GetCount(), 1);
  EXPECT_DOUBLE_EQ(range.GetHead().x, 3);
}

TEST(CopyParallelRange, TakesTheValuesAtTheRangesPlaces) {
  const DesignPointList positions = PathOf({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
  CList<double, double> values;
  for (double v : {10.0, 11.0, 12.0, 13.0}) values.AddTail(v);
  CList<double, double> out;
  CopyParallelRange(out, values, positions.FindIndex(1), positions.FindIndex(2), positions);
  EXPECT_EQ(test::Items(out), (std::vector<double>{11, 12}));
  const DesignPointList other = PathOf({{0, 0, 0}});
  CopyParallelRange(out, values, other.GetHeadPosition(), nullptr, positions);
  EXPECT_TRUE(out.IsEmpty());
}

}  // namespace
}  // namespace kuv
