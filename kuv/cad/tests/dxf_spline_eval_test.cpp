#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "dxf_test_files.h"
#include "kuv/cad/dxf_spline_eval.h"

namespace kuv {
namespace {

using test::ExpectPoint;
using test::PointsOf;

CCurveInfor Spline(std::initializer_list<std::pair<double, double>> points, std::initializer_list<double> knots,
                   int controlPoints = 1) {
  CCurveInfor curve;
  curve.m_nType = 4;
  curve.m_bCtrlPoints = controlPoints;
  for (const auto& [x, y] : points) curve.m_CtrlPointList.AddTail(CPointData(x, y, controlPoints ? 3 : 1));
  for (double knot : knots) curve.m_KnotList.AddTail(knot);
  return curve;
}

TEST(CadDxfSplineEval, FitPointsBecomeCurvePointsBetweenCornerEnds) {
  CCurveInfor curve = Spline({{1, 1}, {2, 3}, {4, 3}}, {}, 0);
  EvaluateSpline(curve);
  const std::vector<CPointData> points = PointsOf(curve.m_PointList);
  ASSERT_EQ(points.size(), 3u);
  ExpectPoint(points[1], 2, 3, 0);
  EXPECT_EQ(points[0].m_nType, 0);
  EXPECT_EQ(points[1].m_nType, 1);
  EXPECT_EQ(points[2].m_nType, 0);
  EXPECT_EQ(points[0].m_nIndex, 0);
  EXPECT_EQ(points[1].m_nIndex, -1);
  EXPECT_EQ(points[2].m_nIndex, 0);
}

TEST(CadDxfSplineEval, OnlyCurvesOfKindFourAreEvaluated) {
  CCurveInfor curve = Spline({{1, 1}, {2, 3}, {4, 3}}, {}, 0);
  curve.m_nType = -1;
  curve.m_PointList.AddTail(CPointData(7, 7));
  EvaluateSpline(curve);
  ASSERT_EQ(curve.m_PointList.GetCount(), 1);
  ExpectPoint(curve.m_PointList.GetHead(), 7, 7, 0);
}

TEST(CadDxfSplineEval, ThreeControlPointsMakeAQuadraticCurve) {
  // x = 10 t, y = 20 t (1 - t): the parabola y = 2 x - 0.2 x^2.
  CCurveInfor curve = Spline({{0, 0}, {5, 10}, {10, 0}}, {0, 0, 0, 1, 1, 1});
  EvaluateSpline(curve);
  const std::vector<CPointData> points = PointsOf(curve.m_PointList);
  ASSERT_GT(points.size(), 2u);
  ExpectPoint(points.front(), 0, 0, 0);
  ExpectPoint(points.back(), 10, 0, 0);
  EXPECT_EQ(points.front().m_nType, 0);
  EXPECT_EQ(points.back().m_nType, 0);
  EXPECT_EQ(points.front().m_nIndex, 0);
  EXPECT_EQ(points.back().m_nIndex, 0);
  for (const CPointData& point : points) {
    EXPECT_NEAR(point.m_dY, 2 * point.m_dX - 0.2 * point.m_dX * point.m_dX, 0.001) << point.m_dX;
  }
  for (std::size_t i = 1; i + 1 < points.size(); ++i) EXPECT_EQ(points[i].m_nType, 1);
  EXPECT_EQ(curve.m_bClosed, 0);
}

TEST(CadDxfSplineEval, MismatchedKnotsGiveTheControlPolygon) {
  CCurveInfor curve = Spline({{0, 0}, {1, 2}, {3, 2}, {4, 0}}, {0, 0, 0, 1, 1});
  EvaluateSpline(curve);
  const std::vector<CPointData> points = PointsOf(curve.m_PointList);
  ASSERT_EQ(points.size(), 4u);
  ExpectPoint(points[2], 3, 2, 0);
  const int kinds[] = {0, 1, 1, 0};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(points[i].m_nType, kinds[i]) << i;
}

TEST(CadDxfSplineEval, TripleInnerKnotKeepsACorner) {
  // Two cubic pieces meeting at (10, 0): arriving downwards, leaving to the lower right.
  CCurveInfor curve = Spline({{0, 0}, {0, 10}, {10, 10}, {10, 0}, {15, -8}, {20, 8}, {25, 0}},
                             {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2});
  EvaluateSpline(curve);
  const std::vector<CPointData> points = PointsOf(curve.m_PointList);
  std::vector<CPointData> ends;
  for (const CPointData& point : points) {
    if (point.m_nIndex == 0) ends.push_back(point);
  }
  ASSERT_EQ(ends.size(), 3u);
  ExpectPoint(ends[0], 0, 0, 0);
  ExpectPoint(ends[1], 10, 0, 0);
  ExpectPoint(ends[2], 25, 0, 0);
  for (const CPointData& end : ends) EXPECT_EQ(end.m_nType, 0);
  // The corner is there once: the first piece gave up its last point to the second.
  int atCorner = 0;
  for (const CPointData& point : points) atCorner += point.m_dX == 10 && point.m_dY == 0;
  EXPECT_EQ(atCorner, 1);
}

TEST(CadDxfSplineEval, CoincidingEndsCloseTheCurve) {
  CCurveInfor curve = Spline({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0.00002, 0.00003}},
                             {0, 0, 0, 0, 0.5, 1, 1, 1, 1});
  ASSERT_EQ(curve.m_bClosed, 0);
  EvaluateSpline(curve);
  EXPECT_EQ(curve.m_bClosed, 1);
  EXPECT_GT(curve.m_PointList.GetCount(), 2);
}

}  // namespace
}  // namespace kuv
