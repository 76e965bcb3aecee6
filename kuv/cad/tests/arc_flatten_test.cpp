#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cad_test_util.h"
#include "kuv/cad/arc_flatten.h"

namespace kuv {
namespace {

using test::PointsOf;

constexpr double kThreeDegrees = 0.05235987755983333;

std::vector<CDBLPoint> DblPointsOf(const CDBLPointList& list) {
  std::vector<CDBLPoint> points;
  for (const CDBLPoint& p : list) points.push_back(p);
  return points;
}

int IndexOf(const std::vector<CPoint>& points, CPoint p) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (points[i] == p) return int(i);
  }
  return -1;
}

TEST(CadArcFlatten, CollinearPointsGiveThemBackAndFail) {
  const CPoint a(0, 0), b(50, 50), c(100, 100);
  IntPointList out = test::Polyline({{7, 7}});  // emptied first
  EXPECT_EQ(CircleThrough3PointsToPolyline(out, a, b, c, 0.5), 0);
  EXPECT_EQ(PointsOf(out), test::Points({a, b, c}));
  EXPECT_EQ(ArcThrough3PointsToPolyline(out, a, b, c, 0.5), 0);
  EXPECT_EQ(PointsOf(out), test::Points({a, b, c}));

  CDBLPointList dbl;
  dbl.AddTail(CDBLPoint(9, 9));
  EXPECT_EQ(ArcThrough3PointsToDblPolyline(CDBLPoint(0, 0), CDBLPoint(0.5, 0.5), CDBLPoint(1, 1), 0.5, dbl), 0);
  EXPECT_EQ(DblPointsOf(dbl),
            (std::vector<CDBLPoint>{CDBLPoint(0, 0), CDBLPoint(0.5, 0.5), CDBLPoint(1, 1)}));
}

TEST(CadArcFlatten, StepIsTheChordAngleButNeverBelowThreeDegrees) {
  EXPECT_EQ(ArcStepAngle(1000, 0.1), kThreeDegrees);   // 2 acos(0.9999) is about 1.6 degrees
  EXPECT_EQ(ArcStepAngle(1000, 3000), kThreeDegrees);  // q = -2
  EXPECT_DOUBLE_EQ(ArcStepAngle(1000, 100), 2.0 * std::acos(0.9));
  EXPECT_DOUBLE_EQ(ArcStepAngle(1000, 1000), 2.0 * std::acos(0.0));
  EXPECT_EQ(ArcStepAngle(0, 1), kThreeDegrees);  // no circle: the safe step
}

// A half circle of radius 1000 in 3-degree steps: 31 steps per quarter (the short pi makes it a hair over 30).
TEST(CadArcFlatten, ArcRunsFromStartToEndWhicheverWayItTurns) {
  for (const double tolerance : {0.1, 3000.0}) {
    IntPointList out;
    ASSERT_EQ(ArcThrough3PointsToPolyline(out, {1000, 0}, {0, 1000}, {-1000, 0}, tolerance), 1);
    const std::vector<CPoint> points = PointsOf(out);
    ASSERT_EQ(points.size(), 63u) << "tolerance " << tolerance;
    EXPECT_EQ(points.front(), CPoint(1000, 0));
    EXPECT_EQ(points[31], CPoint(0, 1000));
    EXPECT_EQ(points.back(), CPoint(-1000, 0));
    for (const CPoint& p : points) EXPECT_NEAR(std::hypot(p.x, p.y), 1000.0, 1.0);
  }
  // Clockwise (generated as it runs, not reversed), and through the lower half.
  for (const CPoint b : {CPoint(0, 1000), CPoint(0, -1000)}) {
    IntPointList out;
    ASSERT_EQ(ArcThrough3PointsToPolyline(out, {-1000, 0}, b, {1000, 0}, 0.1), 1);
    const std::vector<CPoint> points = PointsOf(out);
    ASSERT_EQ(points.size(), 63u);
    EXPECT_EQ(points.front(), CPoint(-1000, 0));
    EXPECT_EQ(points[31], b);
    EXPECT_EQ(points.back(), CPoint(1000, 0));
    for (const CPoint& p : points) EXPECT_GE(p.y * b.y, 0);
  }
}

TEST(CadArcFlatten, DoubleArcFollowsTheIntegerArc) {
  CDBLPointList out;
  ASSERT_EQ(ArcThrough3PointsToDblPolyline(CDBLPoint(10, 0), CDBLPoint(0, 10), CDBLPoint(-10, 0), 0.001, out), 1);
  const std::vector<CDBLPoint> points = DblPointsOf(out);
  ASSERT_EQ(points.size(), 63u);
  EXPECT_EQ(points.front(), CDBLPoint(10, 0));
  EXPECT_EQ(points.back(), CDBLPoint(-10, 0));
  for (const CDBLPoint& p : points) EXPECT_NEAR(std::hypot(p.x, p.y), 10.0, 1e-9);
  for (std::size_t i = 1; i < points.size(); ++i) EXPECT_GT(points[i - 1].x, points[i].x);
}

TEST(CadArcFlatten, CircleClosesWithoutRepeatingAndSplitsEachPartEvenly) {
  struct Case {
    CPoint a, b, c;
  };
  const Case cases[] = {
      {{1000, 0}, {0, 1000}, {-1000, 0}},  // counterclockwise (y up)
      {{-1000, 0}, {0, 1000}, {1000, 0}},  // clockwise
      {{1000, 0}, {-600, 800}, {0, -1000}},
  };
  for (const Case& k : cases) {
    IntPointList out;
    ASSERT_EQ(CircleThrough3PointsToPolyline(out, k.a, k.b, k.c, 0.1), 1);
    const std::vector<CPoint> points = PointsOf(out);
    ASSERT_GT(points.size(), 3u);
    EXPECT_EQ(points.front(), k.a);
    EXPECT_NE(points.back(), points.front());
    for (std::size_t i = 1; i < points.size(); ++i) EXPECT_NE(points[i], points[i - 1]);
    const int b = IndexOf(points, k.b), c = IndexOf(points, k.c);
    ASSERT_GT(b, 0);
    ASSERT_GT(c, b);
    EXPECT_EQ(b % 2, 0) << "A to B";
    EXPECT_EQ((c - b) % 2, 0) << "B to C";
    EXPECT_EQ((int(points.size()) - c) % 2, 0) << "C round to A";
    for (const CPoint& p : points) EXPECT_NEAR(std::hypot(p.x, p.y), 1000.0, 1.0);
  }
  // 31 steps per quarter rounded up to 32, 61 for the half rounded up to 62.
  IntPointList out;
  CircleThrough3PointsToPolyline(out, {1000, 0}, {0, 1000}, {-1000, 0}, 0.1);
  EXPECT_EQ(out.GetCount(), 32 + 32 + 62);
}

TEST(CadArcFlatten, NearDuplicatesAreJudgedAgainstTheOriginalPredecessor) {
  CDBLPointList list;
  for (const CDBLPoint& p : {CDBLPoint(0, 0), CDBLPoint(0.6e-6, 0), CDBLPoint(1.2e-6, 0), CDBLPoint(1.8e-6, 0),
                             CDBLPoint(1.8e-6, 5), CDBLPoint(2, 5)}) {
    list.AddTail(p);
  }
  RemoveDuplicateDblPoints(list);
  // The creeping run goes although its last point is 1.8e-6 from the first kept one.
  EXPECT_EQ(DblPointsOf(list), (std::vector<CDBLPoint>{CDBLPoint(0, 0), CDBLPoint(1.8e-6, 5), CDBLPoint(2, 5)}));
}

}  // namespace
}  // namespace kuv
