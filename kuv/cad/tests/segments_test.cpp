#include <gtest/gtest.h>

#include <cmath>

#include "cad_test_util.h"
#include "kuv/cad/line_distance.h"
#include "kuv/cad/polyline_measure.h"
#include "kuv/cad/segment_intersection.h"

namespace kuv {
namespace {

using test::Polyline;

TEST(CadSegments, ClassifiesHowSegmentsMeet) {
  struct Case {
    CPoint p1, p2, p3, p4;
    int code;
    CPoint reported;  // checked for codes 1, 2, 4, 5
  };
  const CPoint s1(0, 0), s2(10, 0);
  const Case cases[] = {
      {s1, s2, {5, -5}, {5, 5}, 1, {5, 0}},
      {s1, s2, {11, -5}, {11, 5}, 1, {11, 0}},  // inside the one-unit slack
      {s1, s2, {12, -5}, {12, 5}, 2, {12, 0}},
      {s1, s2, {10, 0}, {20, 0}, 4, {10, 0}},   // end to end
      {s1, s2, {-10, 0}, {0, 0}, 4, {0, 0}},
      {s1, s2, {0, 0}, {5, 0}, 5, {5, 0}},      // same first ends: the nearer last end
      {s1, s2, {4, 0}, {10, 0}, 5, {4, 0}},     // same last ends: the later first end
      {s1, s2, {10, 0}, {0, 0}, 5, {0, 0}},     // the same segment reversed: P1
      {s1, s2, {5, 0}, {15, 0}, 3, {}},
      {s1, s2, {2, 0}, {8, 0}, 3, {}},
      {s1, s2, {20, 0}, {30, 0}, 0, {}},
      {s1, s2, {0, 5}, {10, 5}, 0, {}},         // parallel, apart
      {s1, s2, {3, 1}, {3, 1}, 1, {3, 1}},      // a point near the segment
      {s1, s2, {3, 2}, {3, 2}, 0, {}},          // a point too far from the line
      {s1, s2, {15, 1}, {15, 1}, 2, {15, 1}},   // near the line, outside the box
      {{3, 1}, {3, 1}, s1, s2, 1, {3, 1}},      // the point as the first segment
      {{4, 4}, {4, 4}, {4, 4}, {4, 4}, 1, {4, 4}},
      {{0, 0}, {0, 10}, {0, 10}, {0, 20}, 4, {0, 10}},  // vertical, ordered along y
  };
  for (const Case& c : cases) {
    CPoint reported(-99, -99);
    const int code = ClassifySegmentIntersection(c.p1, c.p2, c.p3, c.p4, reported);
    EXPECT_EQ(code, c.code) << "T = " << c.p3.x << "," << c.p3.y << " - " << c.p4.x << "," << c.p4.y;
    if (code == c.code && (code == 1 || code == 2 || code == 4 || code == 5)) {
      EXPECT_EQ(reported, c.reported);
    }
  }
}

TEST(CadSegments, SegmentAgainstALine) {
  CPoint crossing;
  // x = 5 as 1*x + 0*y - 5 = 0
  EXPECT_EQ(IntersectSegmentWithLine(CPoint(0, 0), CPoint(10, 0), 1, 0, -5, crossing), 1);
  EXPECT_EQ(crossing, CPoint(5, 0));
  EXPECT_EQ(IntersectSegmentWithLine(CPoint(0, 0), CPoint(10, 0), 1, 0, -20, crossing), 2);
  EXPECT_EQ(crossing, CPoint(20, 0));
  EXPECT_EQ(IntersectSegmentWithLine(CPoint(0, 0), CPoint(10, 0), 0, 1, 0, crossing), 3);   // y = 0
  EXPECT_EQ(IntersectSegmentWithLine(CPoint(0, 0), CPoint(10, 0), 0, 1, -4, crossing), 0);  // y = 4
  EXPECT_EQ(IntersectSegmentWithSegmentLine(CPoint(5, -1), CPoint(5, 1), CPoint(0, 3), CPoint(10, 3), crossing), 1);
  EXPECT_EQ(crossing, CPoint(5, 3));
  EXPECT_EQ(IntersectLinesInt(CPoint(0, 0), CPoint(10, 10), CPoint(0, 10), CPoint(10, 0), crossing), 1);
  EXPECT_EQ(crossing, CPoint(5, 5));
}

TEST(CadSegments, DistancesAndFeet) {
  EXPECT_DOUBLE_EQ(DistancePointToSegmentInt(CPoint(20, 5), CPoint(0, 0), CPoint(10, 0)), std::sqrt(125.0));
  EXPECT_DOUBLE_EQ(DistancePointToSegmentInt(CPoint(5, 5), CPoint(0, 0), CPoint(10, 0)), 5.0);
  EXPECT_DOUBLE_EQ(DistancePointToLineInt(CPoint(20, 5), CPoint(0, 0), CPoint(10, 0)), 5.0);
  EXPECT_EQ(DistancePointToLineInt(CPoint(20, 5), CPoint(3, 3), CPoint(3, 3)), 0.0);
  EXPECT_EQ(DistanceInt(CPoint(0, 0), CPoint(3, 4)), 5);
  EXPECT_EQ(ProjectPointOnLineInt(CPoint(5, 7), CPoint(0, 0), CPoint(10, 0)), CPoint(5, 0));
  EXPECT_EQ(FootOnLineInt(CPoint(5, 7), 0, 1, 0), CPoint(5, 0));
  EXPECT_EQ(ParamAlongSegmentInt(CPoint(5, 3), CPoint(0, 0), CPoint(10, 2)), 0.5);
  EXPECT_EQ(IsPointOnLineInt(CPoint(20, 0), CPoint(0, 0), CPoint(10, 0)), 1);
  EXPECT_EQ(IsPointOnLineInt(CPoint(20, 1), CPoint(0, 0), CPoint(10, 0)), 0);
  const CDBLPoint foot = ProjectPointOnLine(CDBLPoint(0, 0), CDBLPoint(10, 10), CDBLPoint(10, 0));
  EXPECT_DOUBLE_EQ(foot.x, 5.0);
  EXPECT_DOUBLE_EQ(foot.y, 5.0);
}

TEST(CadSegments, PointsAlongASegment) {
  EXPECT_EQ(PointTowardsAtDistance(CPoint(0, 0), CPoint(10, 0), 3.5), CPoint(4, 0));  // 3.5 rounds away from 0
  EXPECT_EQ(PointTowardsAtDistance(CPoint(2, 2), CPoint(2, 2), 3.5), CPoint(2, 2));
  EXPECT_EQ(LerpPointInt(CPoint(0, 0), CPoint(-10, 10), 0.25), CPoint(-3, 3));
  EXPECT_EQ(IntersectLinesThroughPointsInt(CPoint(10, 0), CPoint(5, 10), CPoint(0, 0), CPoint(5, -10)),
            CPoint(5, 0));
}

TEST(CadSegments, PolygonSignedAreaIsNegativeCounterclockwise) {
  EXPECT_EQ(PolygonSignedArea(Polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}})), -100.0);
  EXPECT_EQ(PolygonSignedArea(Polyline({{0, 10}, {10, 10}, {10, 0}, {0, 0}})), 100.0);
  EXPECT_EQ(PolygonSignedArea(Polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}})), -100.0);
  EXPECT_EQ(PolygonSignedArea(Polyline({{0, 0}, {10, 0}})), 0.0);
}

}  // namespace
}  // namespace kuv
