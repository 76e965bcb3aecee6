#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "dxf_test_files.h"
#include "kuv/cad/dxf_arc_points.h"

namespace kuv {
namespace {

using test::ExpectPoint;
using test::PointsOf;

TEST(CadDxfArcPoints, ArcAcrossZeroDegreesHasItsMiddleAtZero) {
  CPointDataList list;
  ArcToPoints(list, 350, 10, CPointData(3, -4), 2);
  const std::vector<CPointData> points = PointsOf(list);
  ASSERT_EQ(points.size(), 3u);
  ExpectPoint(points[1], 5, -4);
  EXPECT_EQ(points[0].m_nType, 0);
  EXPECT_EQ(points[1].m_nType, 2);
  EXPECT_EQ(points[2].m_nType, 0);
}

TEST(CadDxfArcPoints, QuarterArcRunsClockwiseInTheNegatedFrame) {
  CPointDataList list;
  ArcToPoints(list, 0, 90, CPointData(0, 0), 10);
  const std::vector<CPointData> points = PointsOf(list);
  ASSERT_EQ(points.size(), 3u);
  ExpectPoint(points[0], 10, 0);
  ExpectPoint(points[1], 7.0710678118654755, -7.0710678118654755);
  ExpectPoint(points[2], 0, -10);
}

TEST(CadDxfArcPoints, CircleIsThreeThroughPoints) {
  CPointDataList list;
  CircleToPoints(list, CPointData(1, 1), 5);
  const std::vector<CPointData> points = PointsOf(list);
  ASSERT_EQ(points.size(), 3u);
  ExpectPoint(points[0], 1, 6, 0);
  ExpectPoint(points[1], 6, 1, 0);
  ExpectPoint(points[2], 1, -4, 0);
  for (const CPointData& point : points) EXPECT_EQ(point.m_nType, 2);
}

TEST(CadDxfArcPoints, WholeEllipseIsTwentyEightPointsAndTheFirstAgain) {
  for (double t1 : {6.283185307179586, 6.2}) {
    CPointDataList list;
    EXPECT_EQ(EllipseToPoints(list, 0, t1, CPointData(10, 10), CPointData(0, -4), 0.5), 1);
    const std::vector<CPointData> points = PointsOf(list);
    ASSERT_EQ(points.size(), 29u) << t1;
    ExpectPoint(points.back(), points.front().m_dX, points.front().m_dY, 0);
    ExpectPoint(points.front(), 10, 6);  // u = 0 is the end of the major axis
    for (const CPointData& point : points) EXPECT_EQ(point.m_nType, 1);
  }
}

TEST(CadDxfArcPoints, ShortMajorAxisGivesNoEllipse) {
  CPointDataList list;
  list.AddTail(CPointData(1, 1));
  EXPECT_EQ(EllipseToPoints(list, 0, 1, CPointData(0, 0), CPointData(0.05, 0), 1), 0);
  EXPECT_TRUE(list.IsEmpty());
}

TEST(CadDxfArcPoints, EllipticalArcAcrossParameterZeroIsTracedOpen) {
  CPointDataList list;
  const CPointData centre(0, 0), major(10, 0);
  EXPECT_EQ(EllipseToPoints(list, 5.5, 0.5, centre, major, 0.5), 1);
  const std::vector<CPointData> points = PointsOf(list);
  // t = 5.5 .. 6.78 in steps of 2 pi / 28, then the end.
  ASSERT_EQ(points.size(), 7u);
  ExpectPoint(points.front(), 10 * std::cos(-5.5), 5 * std::sin(-5.5));
  ExpectPoint(points.back(), 10 * std::cos(-0.5), 5 * std::sin(-0.5));
  EXPECT_EQ(points.front().m_nType, 0);
  EXPECT_EQ(points.back().m_nType, 0);
  for (std::size_t i = 1; i + 1 < points.size(); ++i) EXPECT_EQ(points[i].m_nType, 1);
  EXPECT_FALSE(IsWholeEllipse(5.5, 0.5));
}

struct BulgeCase {
  double bulge;
  double x, y;
};

TEST(CadDxfArcPoints, BulgeThroughPointIsTheArcMiddleByBothConstructions) {
  const CPointData p(0, 0), q(10, 0);
  for (const BulgeCase& c : {BulgeCase{1, 5, 5}, BulgeCase{-1, 5, -5}, BulgeCase{0.5, 5, 2.5}, BulgeCase{-0.5, 5, -2.5},
                             BulgeCase{2, 5, 10}}) {
    SCOPED_TRACE(c.bulge);
    CPointDataList polyline, lwPolyline, closing;
    AddPolylineBulgePoint(polyline, p, q, c.bulge);
    AddLwPolylineBulgePoint(lwPolyline, p, q, c.bulge, 0.0001);
    AddLwPolylineBulgePoint(closing, p, q, c.bulge, 1e-6);
    for (const CPointDataList* list : {&polyline, &lwPolyline, &closing}) {
      ASSERT_EQ(list->GetCount(), 1);
      ExpectPoint(list->GetHead(), c.x, c.y);
      EXPECT_EQ(list->GetHead().m_nType, 2);
    }
  }
}

TEST(CadDxfArcPoints, NegligibleBulgeOrSegmentAddsNothing) {
  CPointDataList list;
  AddPolylineBulgePoint(list, CPointData(0, 0), CPointData(10, 0), 1e-11);
  AddLwPolylineBulgePoint(list, CPointData(0, 0), CPointData(10, 0), 1e-11, 0.0001);
  AddPolylineBulgePoint(list, CPointData(0, 0), CPointData(0.001, 0), 1);      // sagitta 0.0005
  AddLwPolylineBulgePoint(list, CPointData(0, 0), CPointData(0.02, 0), 1, 0.0001);  // half chord 0.01
  EXPECT_TRUE(list.IsEmpty());
}

}  // namespace
}  // namespace kuv
