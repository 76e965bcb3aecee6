#include "kuv/stitch/regionfill/fill_frame.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/stitch/regionfill/contour_gathering.h"
#include "kuv/stitch/regionfill/curve_groups.h"
#include "kuv/stitch/regionfill/point_geometry.h"
#include "kuv/stitch/regionfill/tests/point_list_test_util.h"
#include "kuv/stitch/regionfill/tests/region_outline_test_util.h"

namespace kuv::regionfill {
namespace {

using test::OwnedPoints;
using test::RegionOutline;
using test::XYList;
using test::XYs;

void ExpectAt(const su_CalcPoint& p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
}

double Degrees(double radians) { return radians * 180 / kPi; }

class FrameFixture : public testing::Test {
 protected:
  // A direction line from (50, 25) at the given angle in degrees, over the rectangle (0, 0) - (100, 50).
  void ComputeAt(double degrees) {
    CalcListDeleteAll(direction.list);
    const double a = degrees * kPi / 180;
    AppendPointCopy(direction.list, CalcPointAt(50, 25));
    AppendPointCopy(direction.list, CalcPointAt(50 + 10 * std::cos(a), 25 + 10 * std::sin(a)));
    ComputeFillFrame(rectangle.list, direction.list, frame, 1);
  }
  double NewAngle() const { return Degrees(DirectionAngle(*PointOf(direction.list.tail), *GetFirst(direction.list))); }

  OwnedPoints rectangle{{0, 0}, {100, 0}, {100, 50}, {0, 50}};
  OwnedPoints direction;
  FillFrame frame{};
};

TEST_F(FrameFixture, LeftToRightOverARectangleRunsAlongTheLowerEdgeFiveBeyondEachCorner) {
  ComputeAt(0);
  ExpectAt(frame[0], 0, 50);
  ExpectAt(frame[1], 0, 0);
  ExpectAt(frame[2], 100, 50);
  ExpectAt(frame[3], 100, 0);
  ExpectAt(frame[kFrameCentre], 50, 25);
  EXPECT_EQ(frame[1].contourIndex, 0);  // only coordinates
  ASSERT_EQ(direction.list.count, 2);
  ExpectAt(*GetFirst(direction.list), -5, 0);
  ExpectAt(*PointOf(direction.list.tail), 105, 0);
  EXPECT_EQ(GetFirst(direction.list)->workF, 0);
}

TEST_F(FrameFixture, HalfATurnStaysAndTakesCornersOneAndThree) {
  ComputeAt(180);
  EXPECT_NEAR(NewAngle(), 180, 1e-9);
  ExpectAt(frame[1], 100, 50);  // the lower edge of the turned frame
  ExpectAt(frame[3], 0, 50);
  ExpectAt(*GetFirst(direction.list), 105, 50);
  ExpectAt(*PointOf(direction.list.tail), -5, 50);
}

TEST_F(FrameFixture, MoreThanHalfATurnFoldsBackAndTakesCornersZeroAndTwo) {
  ComputeAt(181);
  EXPECT_NEAR(NewAngle(), 1, 1e-9);
  const su_CalcPoint& p = *GetFirst(direction.list);
  const su_CalcPoint& q = *PointOf(direction.list.tail);
  EXPECT_NEAR(std::hypot(p.x - frame[0].x, p.y - frame[0].y), 5, 1e-9);
  EXPECT_NEAR(std::hypot(q.x - frame[2].x, q.y - frame[2].y), 5, 1e-9);
  EXPECT_GT(frame[0].y, frame[1].y);  // corner 0 is on the upper edge
}

TEST_F(FrameFixture, EmptyListsOrNoReplaceLeaveTheDirectionLine) {
  AppendPointCopy(direction.list, CalcPointAt(0, 0));
  AppendPointCopy(direction.list, CalcPointAt(0, 10));
  ComputeFillFrame(rectangle.list, direction.list, frame, 0);
  EXPECT_EQ(XYs(direction.list), (XYList{{0, 0}, {0, 10}}));
  ExpectAt(frame[1], 100, 0);  // running up, the frame's lower edge is the rectangle's right one
  ExpectAt(frame[3], 100, 50);

  FillFrame untouched{};
  OwnedPoints empty;
  ComputeFillFrame(empty.list, direction.list, untouched, 1);
  ComputeFillFrame(rectangle.list, empty.list, untouched, 1);
  EXPECT_EQ(untouched[1].x, 0);
  EXPECT_EQ(direction.list.count, 2);

  const BoxEdgeDistances distances = DistancesToBoxEdges(frame, direction.list);
  EXPECT_NEAR(distances.lower, 100, 1e-9);
  EXPECT_NEAR(distances.upper, 0, 1e-9);
  EXPECT_EQ(DistancesToBoxEdges(frame, empty.list).upper, 0);
}

TEST(GatherDirectionLine, TheLastDirectionGroupWins) {
  RegionOutline region;
  region.AddSquare(kGroupOuterContour, 0, 0, 10);
  region.AddGroup(kGroupDirectionLine, {{1, 1}, {9, 9}});
  region.AddGroup(kGroupDirectionLine, {{1, 9}, {5, 5}, {9, 1}});
  region.points.GetTail().mark = 1;
  OwnedPoints direction{{7, 7}};
  GatherDirectionLine(region.points, direction.list, region.groups);
  EXPECT_EQ(XYs(direction.list), (XYList{{1, 9}, {5, 5}, {9, 1}}));
  EXPECT_EQ(PointOf(direction.list.tail)->pointFlag, 1);

  OwnedPoints kept{{7, 7}};
  GatherDirectionLine(DesignPointList(), kept.list, region.groups);
  EXPECT_EQ(kept.list.count, 1);
}

TEST(FlattenCurveGroups, StraightPointsAreCopiedAndCurvesBecomePolylines) {
  OwnedPoints straight{{0, 0}, {10, 0}, {10, 10}};
  OwnedPoints flat{{5, 5}};
  FlattenCurveGroups(straight.list, flat.list);
  EXPECT_EQ(XYs(flat.list), XYs(straight.list));

  // A half circle-like group from (0, 0) to (300, 0) bulging to y = 150, then a straight point.
  OwnedPoints curved{{0, 0}, {0, 200}, {300, 200}, {300, 0}, {150, -50}};
  GetFirst(curved.list)->pointKind = 1;
  FlattenCurveGroups(curved.list, flat.list);
  EXPECT_GT(flat.list.count, 5);
  ExpectAt(*GetFirst(flat.list), 0, 0);
  ExpectAt(*PointOf(flat.list.tail->prev), 300, 0);  // the end point, copied by the walk
  ExpectAt(*PointOf(flat.list.tail), 150, -50);
  for (const su_CalcNode* node = flat.list.head; node->next; node = node->next) {
    const double step =
        std::hypot(PointOf(node->next)->x - PointOf(node)->x, PointOf(node->next)->y - PointOf(node)->y);
    EXPECT_LE(step, 200);
  }
}

TEST(RefineCurveGroups, ShortChordsAreNeverSplitHoweverCurved) {
  OwnedPoints chain{{0, 0}, {0, 500}, {60, 500}, {60, 0}};
  RefineCurveGroups(chain.list);
  EXPECT_EQ(XYs(chain.list), (XYList{{0, 0}, {60, 0}}));

  OwnedPoints longChain{{0, 0}, {100, 0}, {200, 0}, {300, 0}};  // straight but longer than 200
  RefineCurveGroups(longChain.list);
  EXPECT_EQ(XYs(longChain.list), (XYList{{0, 0}, {150, 0}, {300, 0}}));
}

}  // namespace
}  // namespace kuv::regionfill
