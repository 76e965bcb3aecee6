#include "kuv/stitch/regionfill/point_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/stitch/regionfill/tests/point_list_test_util.h"

namespace kuv::regionfill {
namespace {

using test::OwnedPoints;

su_CalcPoint P(double x, double y) { return CalcPointAt(x, y); }

TEST(DirectionAngle, FullTurnByTheArcCosine) {
  EXPECT_DOUBLE_EQ(DirectionAngle(P(0, -1), P(0, 0)), 3 * kPi / 2);
  EXPECT_DOUBLE_EQ(DirectionAngle(P(0, 1), P(0, 0)), kPi / 2);
  EXPECT_DOUBLE_EQ(DirectionAngle(P(-1, 0), P(0, 0)), kPi);
  EXPECT_EQ(DirectionAngle(P(1e-7, 0), P(0, 0)), 0);
  EXPECT_EQ(DirectionAngle(P(2, 3), P(2, 3)), 0);
}

TEST(PointAtDistance, AlongBehindAndOnACoincidentPair) {
  su_CalcPoint out = P(9, 9);
  out.contourIndex = 5;
  EXPECT_EQ(PointAtDistance(out, P(1, 1), P(4, 5), 10), 1);
  EXPECT_DOUBLE_EQ(out.x, 7);
  EXPECT_DOUBLE_EQ(out.y, 9);
  EXPECT_EQ(out.contourIndex, 5);  // only x and y are written
  PointAtDistance(out, P(1, 1), P(4, 5), -5);
  EXPECT_DOUBLE_EQ(out.x, -2);
  EXPECT_DOUBLE_EQ(out.y, -3);
  PointAtDistance(out, P(2, 2), P(2, 2), 3);
  EXPECT_EQ(out.x, 2);
  EXPECT_EQ(out.y, 2);
}

TEST(PointGeometry, DistancesFeetAndProjections) {
  double d = 0;
  EXPECT_EQ(DistancePointToLine(P(0, 0), P(10, 0), P(3, -4), d), 0);
  EXPECT_DOUBLE_EQ(d, 4);
  DistancePointToLine(P(1, 1), P(1, 1), P(4, 5), d);  // a degenerate line measures from its point
  EXPECT_DOUBLE_EQ(d, 5);

  su_CalcPoint foot;
  FootOfPerpendicular(foot, P(0, 0), P(10, 10), P(10, 0));
  EXPECT_DOUBLE_EQ(foot.x, 5);
  EXPECT_DOUBLE_EQ(foot.y, 5);
  FootOfPerpendicular(foot, P(3, 3), P(3, 3), P(10, 0));
  EXPECT_EQ(foot.x, 3);

  su_CalcPoint meet;
  PerpendicularMeetsLine(meet, P(0, 0), P(10, 0), P(4, 7), P(0, 2), P(10, 2));
  EXPECT_DOUBLE_EQ(meet.x, 4);
  EXPECT_DOUBLE_EQ(meet.y, 2);

  su_CalcPoint a = P(0, 0), b = P(10, 0);
  a.lineIndex = 3;
  su_CalcPoint outA, outB;
  ProjectSegmentToParallel(P(20, 6), a, b, outA, outB);
  EXPECT_DOUBLE_EQ(outA.x, 0);
  EXPECT_DOUBLE_EQ(outA.y, 6);
  EXPECT_DOUBLE_EQ(outB.x, 10);
  EXPECT_DOUBLE_EQ(outB.y, 6);
  EXPECT_EQ(outA.lineIndex, 3);  // a full copy, moved
}

TEST(PointGeometry, CollinearClassesAndCrossProduct) {
  EXPECT_EQ(CrossProduct3(P(0, 0), P(1, 0), P(0, 1)), 1);
  EXPECT_EQ(ClassifyCollinearPoint(P(5, 1), P(0, 0), P(10, 0)), 2);
  EXPECT_EQ(ClassifyCollinearPoint(P(5, 0), P(0, 0), P(10, 0)), 0);
  EXPECT_EQ(ClassifyCollinearPoint(P(12, 0), P(0, 0), P(10, 0)), 1);
  EXPECT_EQ(ClassifyCollinearPoint(P(-2, 0), P(0, 0), P(10, 0)), -1);
}

TEST(PointGeometry, SegmentCrossingGivesADefaultPoint) {
  su_CalcPoint out = P(0, 0);
  out.contourIndex = 4;
  EXPECT_EQ(IntersectSegments(P(0, 0), P(10, 10), P(0, 10), P(10, 0), out), 1);
  EXPECT_DOUBLE_EQ(out.x, 5);
  EXPECT_DOUBLE_EQ(out.y, 5);
  EXPECT_EQ(out.contourIndex, -1);
  EXPECT_EQ(IntersectSegments(P(0, 0), P(1, 1), P(5, 0), P(6, -1), out), 0);
  EXPECT_EQ(IntersectSegments(P(0, 0), P(10, 0), P(2, 0), P(5, 0), out), 0);  // collinear
}

TEST(PointGeometry, ListLengthBoxAndTurn) {
  OwnedPoints list{{0, 0}, {3, 4}, {3, 10}, {-2, 10}};
  double length = 0;
  PolylineLengthTo(list.list, list.list.head->next->next, length);
  EXPECT_DOUBLE_EQ(length, 11);
  PolylineLengthTo(list.list, nullptr, length);
  EXPECT_DOUBLE_EQ(length, 16);
  OwnedPoints empty;
  PolylineLengthTo(empty.list, nullptr, length);
  EXPECT_EQ(length, 0);

  su_CalcBox box;
  GetPointListBox(list.list, box);
  EXPECT_EQ(box.min.x, -2);
  EXPECT_EQ(box.min.y, 0);
  EXPECT_EQ(box.max.x, 3);
  EXPECT_EQ(box.max.y, 10);
  EXPECT_EQ(box.centre.x, 0.5);
  su_CalcBox untouched;
  untouched.min.x = 7;
  GetPointListBox(empty.list, untouched);
  EXPECT_EQ(untouched.min.x, 7);

  OwnedPoints turned{{1, 0}};
  RotatePointListBySegment(turned.list, P(0, 0), P(0, 5));  // a quarter turn
  EXPECT_NEAR(GetFirst(turned.list)->x, 0, 1e-12);
  EXPECT_NEAR(GetFirst(turned.list)->y, 1, 1e-12);
  RotatePointListBySegment(turned.list, P(2, 2), P(2, 2));  // no direction: left alone
  EXPECT_NEAR(GetFirst(turned.list)->y, 1, 1e-12);
}

}  // namespace
}  // namespace kuv::regionfill
