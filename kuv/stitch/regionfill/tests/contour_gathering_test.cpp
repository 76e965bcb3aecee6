#include "kuv/stitch/regionfill/contour_gathering.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kuv/stitch/regionfill/point_geometry.h"
#include "kuv/stitch/regionfill/tests/point_list_test_util.h"
#include "kuv/stitch/regionfill/tests/region_outline_test_util.h"

namespace kuv::regionfill {
namespace {

using test::OwnedPoints;
using test::RegionOutline;
using test::XYList;
using test::XYs;

su_CalcBox BoxOf(const su_CalcList& list) {
  su_CalcBox box;
  GetPointListBox(list, box);
  return box;
}

struct Holes {
  su_CalcList lists[2];
  ~Holes() {
    for (su_CalcList& list : lists) CalcListDeleteAll(list);
  }
};

TEST(GatherContours, OuterGroupsShareOneListHolesFillTheirOwnDirectionLinesStayOut) {
  RegionOutline region;
  region.AddSquare(kGroupOuterContour, 0, 0, 10);
  region.AddGroup(kGroupDirectionLine, {{1, 1}, {9, 9}});
  region.AddSquare(kGroupHole, 2, 2, 2);
  region.AddSquare(kGroupOuterContour, 20, 0, 10);
  region.AddSquare(kGroupHole, 6, 6, 2);
  OwnedPoints outer;
  Holes holes;
  GatherContours(region.points, region.groups, outer.list, holes.lists);
  EXPECT_EQ(XYs(outer.list), (XYList{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {20, 0}, {30, 0}, {30, 10}, {20, 10}}));
  EXPECT_EQ(XYs(holes.lists[0]), (XYList{{2, 2}, {4, 2}, {4, 4}, {2, 4}}));
  EXPECT_EQ(XYs(holes.lists[1]), (XYList{{6, 6}, {8, 6}, {8, 8}, {6, 8}}));
  EXPECT_EQ(GetFirst(outer.list)->contourIndex, -1);  // plain default points
}

TEST(GatherClosedContours, EveryOuterGroupEndsOnTheListsFirstPoint) {
  RegionOutline region;
  region.AddSquare(kGroupOuterContour, 0, 0, 10);
  region.AddSquare(kGroupOuterContour, 20, 0, 10);
  region.AddSquare(kGroupHole, 2, 2, 2);
  OwnedPoints outer;
  Holes holes;
  GatherClosedContours(region.points, region.groups, outer.list, holes.lists);
  EXPECT_EQ(XYs(outer.list),
            (XYList{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {20, 0}, {30, 0}, {30, 10}, {20, 10}, {0, 0}}));
  EXPECT_EQ(XYs(holes.lists[0]), (XYList{{2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}}));
  EXPECT_EQ(holes.lists[1].count, 0);
}

TEST(GatherContours, HoleWithoutOuterGroupFillsTheFirstHoleList) {
  RegionOutline region;
  region.AddSquare(kGroupHole, 2, 2, 2);
  region.AddGroup(kGroupHole, {{9, 9}});  // a further hole group beyond the lists given is passed over
  region.AddSquare(kGroupHole, 5, 5, 2);
  OwnedPoints outer;
  Holes holes;
  GatherContours(region.points, region.groups, outer.list, holes.lists);
  EXPECT_EQ(outer.list.count, 0);
  EXPECT_EQ(holes.lists[0].count, 4);
  EXPECT_EQ(XYs(holes.lists[1]), (XYList{{9, 9}}));
}

TEST(AppendGroupContour, LastPointKindDecidesWhetherTheRunCloses) {
  for (BYTE lastKind : {BYTE(kPointSpline), BYTE(kPointLine)}) {
    SCOPED_TRACE(int(lastKind));
    RegionOutline region;
    region.AddGroup(kGroupOuterContour, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, lastKind);
    OwnedPoints outer;
    Holes holes;
    GatherContours(region.points, region.groups, outer.list, holes.lists);
    const su_CalcPoint& last = *PointOf(outer.list.tail);
    if (lastKind == kPointSpline) {
      EXPECT_GT(outer.list.count, 5);  // the spline back to the start is flattened
      EXPECT_NEAR(last.x, 0, 1e-9);
      EXPECT_NEAR(last.y, 0, 1e-9);
    } else {
      EXPECT_EQ(XYs(outer.list), (XYList{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    }
  }
}

TEST(GatherContoursInset, OffsetsByTheWholeDistanceTowardsTheInside) {
  struct Case {
    double distance;
    double inset;  // what the contour moves by
  };
  for (const Case& c : {Case{8.9, 8}, Case{0.5, 0}, Case{-0.9, 0}}) {
    SCOPED_TRACE(c.distance);
    RegionOutline region;
    region.AddSquare(kGroupOuterContour, 0, 0, 100);
    region.AddSquare(kGroupHole, 40, 40, 20);
    OwnedPoints outer;
    Holes holes;
    GatherContoursInset(region.points, region.groups, outer.list, holes.lists, 1, c.distance);
    const su_CalcBox box = BoxOf(outer.list);
    EXPECT_NEAR(box.min.x, c.inset, 1e-9);
    EXPECT_NEAR(box.max.y, 100 - c.inset, 1e-9);
    const su_CalcBox hole = BoxOf(holes.lists[0]);
    EXPECT_NEAR(hole.min.x, 40 - c.inset, 1e-9);
    EXPECT_NEAR(hole.max.x, 60 + c.inset, 1e-9);
  }
}

TEST(GatherContoursInset, TheTestedSideHoldsForEitherOrientation) {
  RegionOutline region;
  region.AddGroup(kGroupOuterContour, {{0, 0}, {0, 100}, {100, 100}, {100, 0}});  // clockwise
  OwnedPoints outer;
  Holes holes;
  GatherContoursInset(region.points, region.groups, outer.list, holes.lists, 1, 10);
  EXPECT_NEAR(BoxOf(outer.list).min.x, 10, 1e-9);
  EXPECT_NEAR(BoxOf(outer.list).max.x, 90, 1e-9);

  OwnedPoints plain;
  GatherContoursInset(region.points, region.groups, plain.list, holes.lists, 0, 10);  // no offset asked
  EXPECT_EQ(BoxOf(plain.list).min.x, 0);
}

TEST(GatherContoursOffset, OuterGoesToSideOneAndHolesToSideZero) {
  RegionOutline region;
  region.AddSquare(kGroupOuterContour, 0, 0, 100);
  region.AddSquare(kGroupHole, 40, 40, 20);
  OwnedPoints outer;
  Holes holes;
  GatherContoursOffset(region.points, region.groups, outer.list, holes.lists, 1, 5);
  // The opposite sides of one orientation: one of the two contours shrinks and the other grows.
  const double outerWidth = BoxOf(outer.list).max.x - BoxOf(outer.list).min.x;
  const double holeWidth = BoxOf(holes.lists[0]).max.x - BoxOf(holes.lists[0]).min.x;
  EXPECT_NEAR(std::fabs(outerWidth - 100), 10, 1e-9);
  EXPECT_NEAR(std::fabs(holeWidth - 20), 10, 1e-9);
  EXPECT_NE(outerWidth < 100, holeWidth < 20);
}

TEST(TestPointInContour, InsideOutsideAndOnTheBoundary) {
  RegionOutline region;
  region.AddSquare(kGroupOuterContour, 0, 0, 10);
  EXPECT_EQ(TestPointInContour(region.points, 5, 5), 1);
  EXPECT_EQ(TestPointInContour(region.points, 15, 5), -1);
  EXPECT_EQ(TestPointInContour(region.points, 10, 5), 0);
}

}  // namespace
}  // namespace kuv::regionfill
