#include "kuv/geometry/columns/column_corners.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::Pt;

// `count` points from (x, y) in steps of (dx, dy).
ColumnRail Rail(double x, double y, double dx, double dy, int count) {
  ColumnRail rail;
  for (int i = 0; i < count; ++i) rail.push_back(Pt(x + i * dx, y + i * dy));
  return rail;
}

// Rails compare by x and y only.
bool SameXY(const ColumnRail& a, const ColumnRail& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
  return true;
}

double Gap(const tagsu_dPOINT& a, const tagsu_dPOINT& b) { return std::hypot(a.x - b.x, a.y - b.y); }

void ExpectDense(const ColumnRail& rail) {
  for (std::size_t i = 1; i < rail.size(); ++i) EXPECT_LE(Gap(rail[i - 1], rail[i]), 0.1 + 1e-9) << "at " << i;
}

void ExpectXY(const tagsu_dPOINT& p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
}

TEST(FindInnerCrossing, AnyRailUnderEightPointsLeavesTheOutputs) {
  const ColumnRail full = Rail(0, 0, 1, 0, 8);
  const ColumnRail shortRail = Rail(0, 0, 1, 0, 7);
  for (int shortOne = 0; shortOne < 4; ++shortOne) {
    SCOPED_TRACE(shortOne);
    const ColumnRail* rails[4] = {&full, &full, &full, &full};
    rails[shortOne] = &shortRail;
    int tail = 0, head = 0;
    tagsu_dPOINT inner = Pt(0, 0);
    BYTE innerIsSide1 = 0;
    double smallest = 0;
    FindInnerCrossing(*rails[0], *rails[1], *rails[2], *rails[3], tail, head, inner, innerIsSide1, smallest);
    EXPECT_EQ(tail, 0);
    EXPECT_EQ(head, 0);
    ExpectXY(inner, 0, 0);
    EXPECT_EQ(innerIsSide1, 0);
    EXPECT_EQ(smallest, 0);
  }
}

TEST(FindInnerCrossing, SideWhoseRailsConvergeIsInner) {
  // One side crosses itself: its tail runs right along y = 0, its head comes down x = 5.02 through it. The other
  // side stays 10 apart.
  const ColumnRail crossingTail = Rail(0, 0, 0.1, 0, 60);      // ends at (5.9, 0)
  const ColumnRail crossingHead = Rail(5.02, -1, 0, 0.1, 40);  // passes (5.02, 0) at index 10
  const ColumnRail apartTail = Rail(0, 20, 0.1, 0, 60);
  const ColumnRail apartHead = Rail(20, 20, 0, 0.1, 40);
  for (const BYTE side1Crosses : {BYTE(1), BYTE(0)}) {
    SCOPED_TRACE(int(side1Crosses));
    int tail = -1, head = -1;
    tagsu_dPOINT inner = Pt(-1, -1);
    BYTE innerIsSide1 = 7;
    double smallest = -1;
    if (side1Crosses)
      FindInnerCrossing(crossingTail, apartTail, crossingHead, apartHead, tail, head, inner, innerIsSide1, smallest);
    else
      FindInnerCrossing(apartTail, crossingTail, apartHead, crossingHead, tail, head, inner, innerIsSide1, smallest);
    EXPECT_EQ(innerIsSide1, side1Crosses);
    EXPECT_EQ(tail, 50);
    EXPECT_EQ(head, 10);
    ExpectXY(inner, crossingTail[50].x, 0);
    EXPECT_NEAR(smallest, 0.02, 1e-9);
  }
}

TEST(FindClosestRailPoints, RailsInDifferentColumnsMeetAtTheirEndLines) {
  struct Case {
    const char* name;
    int count;
    int indexA, indexB;
    double meetX, meetY;
  };
  // Two vertical rails at x = 0.5 and 1.5 share no integer column. Long rails search the other rail along the
  // end line; its hit on the first point counts as none, and the parallel end lines leave the meeting point.
  const Case cases[] = {
      {"long rails", 12, 0, 11, -7, -7},
      {"short rails", 9, 0, 0, 0.5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int indexA = -1, indexB = -1;
    double smallest = -1;
    tagsu_dPOINT meeting = Pt(-7, -7);
    FindClosestRailPoints(Rail(0.5, 0, 0, 0.1, c.count), Rail(1.5, 0, 0, 0.1, c.count), indexA, indexB, smallest,
                          meeting);
    EXPECT_EQ(smallest, 100);
    EXPECT_EQ(indexA, c.indexA);
    EXPECT_EQ(indexB, c.indexB);
    ExpectXY(meeting, c.meetX, c.meetY);
  }
}

TEST(BuildStraightCorner, JoinsThroughTheClampedCrossingOfTheEndLines) {
  // Tail along y = 10 to (10, 10), head up x = 12 from (12, 12): the end lines cross at (12, 10), 2 from both ends.
  struct Case {
    double halfWidth;
    double outerX, outerY;
  };
  const Case cases[] = {
      {1.0, 12, 10},       // within three half widths: the crossing itself
      {0.5, 11.75, 10.25},  // 1.5 from each end at most: the midpoint of the two clamped points
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.halfWidth);
    ColumnRail tail = Rail(0, 10, 1, 0, 11);
    const ColumnRail head = Rail(12, 12, 0, 1, 11);
    ColumnRail rail1, rail2;
    tagsu_dPOINT outer = Pt(0, 0);
    BuildStraightCorner(outer, head, c.halfWidth, tail, rail1, rail2);
    ExpectXY(outer, c.outerX, c.outerY);
    ASSERT_FALSE(rail1.empty());
    ASSERT_FALSE(rail2.empty());
    ExpectXY(rail1.front(), 0, 10);
    ExpectXY(rail1.back(), c.outerX, c.outerY);
    ExpectXY(rail2.front(), c.outerX, c.outerY);
    ExpectXY(rail2.back(), 12, 22);
    ExpectDense(rail1);
    ExpectDense(rail2);
    EXPECT_TRUE(SameXY(tail, rail1));  // the tail is densified in place
  }
}

TEST(BuildStraightCorner, ParallelEndLinesFallBackToTheThirdPoints) {
  // From the middle points the end lines are both horizontal (y = 1 and y = 2); through the third points from the
  // ends they are y = x and x = 4, crossing at (4, 4).
  ColumnRail tail = {Pt(-5, 1), Pt(-4, 1), Pt(-3, 1), Pt(-2, 1), Pt(-1, -1), Pt(0, 0), Pt(1, 1)};
  const ColumnRail head = {Pt(4, 2), Pt(4, 3), Pt(4, 5), Pt(7, 2), Pt(8, 2), Pt(9, 2), Pt(10, 2)};
  ColumnRail rail1, rail2;
  tagsu_dPOINT outer = Pt(0, 0);
  BuildStraightCorner(outer, head, 10, tail, rail1, rail2);
  ExpectXY(outer, 4, 4);
}

TEST(BuildStraightCorner, ShortRailIsJoinedToTheOther) {
  struct Case {
    const char* name;
    int tailCount, headCount;
    std::size_t tailAfter;  // tail points before densifying
    bool rail2Empty;
  };
  const Case cases[] = {
      {"one-point head", 5, 1, 6, true},
      {"two-point tail", 2, 5, 7, true},
      {"neither", 3, 2, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ColumnRail tail = Rail(0, 0, 0.1, 0, c.tailCount);
    const ColumnRail head = Rail(1, 0.05, 0.1, 0, c.headCount);
    const ColumnRail tailBefore = tail;
    ColumnRail rail1, rail2;
    tagsu_dPOINT outer = Pt(0, 0);
    BuildStraightCorner(outer, head, 1, tail, rail1, rail2);
    ExpectXY(outer, 0, 0);
    if (c.rail2Empty) {
      EXPECT_TRUE(rail2.empty());
      ExpectXY(rail1.back(), head.back().x, head.back().y);
      ExpectDense(rail1);
      EXPECT_TRUE(SameXY(tail, rail1));
      EXPECT_GT(rail1.size(), c.tailAfter);
    } else {
      EXPECT_TRUE(SameXY(rail1, tailBefore));
      EXPECT_TRUE(SameXY(rail2, head));
    }
  }
}

TEST(BuildRoundCorner, ArcJoinsTheRailsAwayFromTheInnerPoint) {
  // Tail along y = 0 to M = (0, 0), head up x = 10 from K = (10, 10); the reference point (10, 0) makes the arc a
  // circle of radius 10 about it (the flattened curve through the arc points stays near it), bulging away from the
  // inner point on the right.
  const ColumnRail tail = Rail(-10, 0, 1, 0, 11);
  const ColumnRail head = Rail(10, 10, 0, 1, 11);
  ColumnRail rail1, rail2;
  BuildRoundCorner(Pt(10, 0), Pt(20, 5), tail, head, rail1, rail2);
  ASSERT_FALSE(rail1.empty());
  ASSERT_FALSE(rail2.empty());
  ColumnRail outer = rail1;
  outer.insert(outer.end(), rail2.begin(), rail2.end());
  ExpectXY(outer.front(), -10, 0);
  ExpectXY(outer.back(), 10, 20);
  ExpectDense(outer);
  for (const tagsu_dPOINT& p : outer) {
    EXPECT_LE(p.x, 10 + 1e-9);
    // Between the rail ends the rail stays on the far side of the chord from M to K, near the circle.
    if (p.x > 0 && p.y < 10) {
      EXPECT_GE(p.y, p.x);
      EXPECT_NEAR(Gap(p, Pt(10, 0)), 10, 0.6);
    }
  }
  // Split where the outer rail crosses the line from the inner point to (0, 10), the middle of the ends.
  const double distance = std::fabs(rail2.front().y - (10 - 0.25 * rail2.front().x)) / std::hypot(1, 0.25);
  EXPECT_LT(distance, 1);
}

TEST(BuildRoundCorner, DegenerateCornersGiveEmptyRails) {
  struct Case {
    const char* name;
    ColumnRail tail, head;
    tagsu_dPOINT reference;
  };
  const Case cases[] = {
      {"two-point tail", Rail(-2, 0, 1, 0, 2), Rail(10, 10, 0, 1, 5), Pt(10, 0)},
      {"two-point head", Rail(-4, 0, 1, 0, 5), Rail(10, 10, 0, 1, 2), Pt(10, 0)},
      // The tail end (0, 0) lies between the reference point and the head: the arc has no centre.
      {"tail end on the line", Rail(-4, 0, 1, 0, 5), Rail(10, 0, 0, 1, 5), Pt(-10, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ColumnRail rail1 = {Pt(1, 1)};
    ColumnRail rail2 = {Pt(1, 1)};
    BuildRoundCorner(c.reference, Pt(5, 5), c.tail, c.head, rail1, rail2);
    EXPECT_TRUE(rail1.empty());
    EXPECT_TRUE(rail2.empty());
  }
}

}  // namespace
}  // namespace kuv
