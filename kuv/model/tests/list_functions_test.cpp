// Point ranges, scaling and path re-basing, rectangle unions and byte-pair values.
#include "kuv/model/parm/list_functions.h"

#include <gtest/gtest.h>

#include <vector>

namespace kuv {
namespace {

tagsu_dPOINT Pt(double x, double y, BYTE mark = 0) {
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  p.mark = mark;
  return p;
}

DesignPointList Points(std::initializer_list<double> xs) {
  DesignPointList list;
  for (double x : xs) list.AddTail(Pt(x, -x));
  return list;
}

std::vector<double> Xs(const DesignPointList& list) {
  std::vector<double> xs;
  for (const tagsu_dPOINT& p : list) xs.push_back(p.x);
  return xs;
}

TEST(PointRanges, RangesRunFromTheFirstIndexToTheLastOrTheEnd) {
  struct Case {
    INT first, last;
    std::vector<double> expected;
  };
  const Case cases[] = {
      {1, 2, {1, 2}},
      {2, 1, {2, 3, 4}},  // the last index is never met
      {3, 99, {3, 4}},
      {-1, 2, {}},
      {5, 9, {}},
  };
  const DesignPointList source = Points({0, 1, 2, 3, 4});
  for (const Case& c : cases) {
    DesignPointList target = Points({9});
    AppendSuPointRange(target, source, c.first, c.last);
    std::vector<double> expected{9};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(Xs(target), expected) << c.first << " " << c.last;
  }
}

TEST(PointRanges, PointsUntilANodeIncludeItOrRunToTheEnd) {
  const DesignPointList source = Points({0, 1, 2, 3});
  DesignPointList target;
  AppendSuPointsUntil(target, source, source.FindIndex(1), source.FindIndex(2));
  EXPECT_EQ(Xs(target), (std::vector<double>{1, 2}));
  AppendSuPointsUntil(target, source, source.FindIndex(2), source.FindIndex(0));
  EXPECT_EQ(Xs(target), (std::vector<double>{1, 2, 2, 3}));
}

TEST(PointRanges, ScalingWorksFromTheBoxCornerAndFactorOneMovesNothing) {
  const DesignPointList path = Points({10, 20});  // box from (10, -20) to (20, -10)
  GroupIndexList groups;
  tagGROUP_INDEX whole;
  whole.first = OrdinalToSlot(0);
  whole.last = OrdinalToSlot(1);
  groups.AddTail(whole);
  DesignPointList points;
  points.AddTail(Pt(12, -12, 5));
  points.AddTail(Pt(20, -20, 7));

  ScaleSuPointList(path, groups, points, 1.0);
  EXPECT_EQ(Xs(points), (std::vector<double>{12, 20}));
  EXPECT_EQ(points.GetHead().y, -12);

  ScaleSuPointList(path, groups, points, 2.0);
  EXPECT_EQ(Xs(points), (std::vector<double>{14, 30}));
  EXPECT_EQ(points.GetHead().y, -4);
  EXPECT_EQ(points.GetHead().mark, 5);
}

TEST(PathAppend, ReferencesAreReBasedOnTheTargetsCountsAndNullOutsideTheLists) {
  // The target already holds a = 2 points and b = 1 group.
  DesignPointList targetPoints = Points({100, 101});
  GroupIndexList targetGroups;
  targetGroups.AddTail(tagGROUP_INDEX{});

  const DesignPointList sourcePoints = Points({0, 1, 2});
  GroupIndexList sourceGroups;
  tagGROUP_INDEX plain;
  plain.first = OrdinalToSlot(0);
  plain.last = OrdinalToSlot(1);
  plain.value = 7;
  auto* connection = new tagDirection_Info;
  connection->firstPoint = Pt(5, 6, 1);
  connection->firstGroup = OrdinalToSlot(1);   // the second source group: a later one
  connection->secondGroup = OrdinalToSlot(4);  // outside
  connection->firstPiece = OrdinalToSlot(2);
  connection->secondPiece = OrdinalToSlot(3);  // outside
  connection->firstT = 0.25;
  tagGROUP_INDEX linked;
  linked.first = OrdinalToSlot(1);
  linked.last = OrdinalToSlot(5);  // outside
  linked.flags = WORD(kGroupConnection) << 8;
  linked.attached = connection;
  sourceGroups.AddTail(plain);
  sourceGroups.AddTail(linked);

  AppendPathWithSegments(sourcePoints, sourceGroups, targetPoints, targetGroups);

  ASSERT_EQ(targetPoints.GetCount(), 5);
  ASSERT_EQ(targetGroups.GetCount(), 3);
  const tagGROUP_INDEX& first = targetGroups.GetAt(targetGroups.FindIndex(1));
  EXPECT_EQ(first.first, targetPoints.FindIndex(2));
  EXPECT_EQ(first.last, targetPoints.FindIndex(3));
  EXPECT_EQ(first.value, 7);
  const tagGROUP_INDEX& second = targetGroups.GetAt(targetGroups.FindIndex(2));
  EXPECT_EQ(second.first, targetPoints.FindIndex(3));
  EXPECT_EQ(second.last, nullptr);
  ASSERT_NE(second.attached, nullptr);
  ASSERT_NE(second.attached, connection);
  const auto& copy = *static_cast<const tagDirection_Info*>(second.attached);
  EXPECT_EQ(copy.firstGroup, targetGroups.FindIndex(2));  // b + 1
  EXPECT_EQ(copy.secondGroup, nullptr);
  EXPECT_EQ(copy.firstPiece, targetPoints.FindIndex(4));  // a + 2
  EXPECT_EQ(copy.secondPiece, nullptr);
  EXPECT_EQ(copy.firstPoint.x, 5);
  EXPECT_EQ(copy.firstT, 0.25);

  delete static_cast<tagDirection_Info*>(second.attached);
  delete connection;
}

TEST(Rectangles, EmptyRectanglesAddNothing) {
  struct Case {
    RECT a, b, expected;
  };
  const Case cases[] = {
      {{5, 5, 5, 5}, {1, 2, 3, 4}, {1, 2, 3, 4}},
      {{1, 2, 3, 4}, {7, 7, 7, 7}, {1, 2, 3, 4}},
      {{5, 5, 5, 5}, {7, 7, 7, 7}, {0, 0, 0, 0}},
      {{1, 2, 3, 4}, {0, 3, 2, 9}, {0, 2, 3, 9}},
  };
  for (const Case& c : cases) {
    RECT out{-1, -1, -1, -1};
    UnionRectangles(c.a, out, c.b);
    EXPECT_EQ(out.left, c.expected.left);
    EXPECT_EQ(out.top, c.expected.top);
    EXPECT_EQ(out.right, c.expected.right);
    EXPECT_EQ(out.bottom, c.expected.bottom);
  }
}

TEST(BytePairs, ValuesPackIntoWholeAndHundredthsAndBack) {
  ValueList values;
  values.AddTail(3.456);
  values.AddTail(0.0);
  values.AddTail(12.5);
  std::unique_ptr<BYTE[]> bytes;
  INT count = -1;
  ValuesToBytePairs(values, bytes, count);
  ASSERT_EQ(count, 6);
  EXPECT_EQ(std::vector<BYTE>(bytes.get(), bytes.get() + 6), (std::vector<BYTE>{3, 45, 0, 0, 12, 50}));

  ValueList back;
  BytePairsToValues(bytes.get(), back, count);
  ASSERT_EQ(back.GetCount(), 3);
  EXPECT_DOUBLE_EQ(back.GetHead(), 3.45);
  EXPECT_DOUBLE_EQ(back.GetTail(), 12.5);
}

}  // namespace
}  // namespace kuv
