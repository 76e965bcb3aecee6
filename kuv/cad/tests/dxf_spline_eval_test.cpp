#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "dxf_test_files.h"
#include "kuv/cad/dxf_read_error.h"
#include "kuv/cad/dxf_spline_eval.h"

namespace kuv {
namespace {

using test::ExpectPoint;
using test::PointsOf;

CCurveInfor Spline(std::initializer_list<std::pair<double, double>> points, std::initializer_list<double> knots,
                   int controlPoints = 1, std::initializer_list<double> weights = {}) {
  CCurveInfor curve;
  curve.m_nType = 4;
  curve.m_bCtrlPoints = controlPoints;
  for (const auto& [x, y] : points) curve.m_CtrlPointList.AddTail(CPointData(x, y, controlPoints ? 3 : 1));
  for (double knot : knots) curve.m_KnotList.AddTail(knot);
  for (double weight : weights) curve.m_WeightList.AddTail(weight);
  return curve;
}

// Whether the point lies within the tolerance of one of the curve's points.
bool Passes(const CCurveInfor& curve, double x, double y, double tolerance = 1e-3) {
  for (const CPointData& point : curve.m_PointList) {
    if (std::hypot(point.m_dX - x, point.m_dY - y) <= tolerance) return true;
  }
  return false;
}

TEST(CadDxfSplineEval, ThreeFitPointsAreTheKeysOfTheirCurve) {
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

TEST(CadDxfSplineEval, FitPointsAreInterpolatedAsCadProgramsDo) {
  // Through every fit point, smoothly: more points than the fit points themselves, ends as corners.
  const std::initializer_list<std::pair<double, double>> fit = {{0, 0}, {15, 15}, {30, 0}, {45, 20}, {60, 0}};
  CCurveInfor curve = Spline(fit, {}, 0);
  EvaluateSpline(curve);
  for (const auto& [x, y] : fit) EXPECT_TRUE(Passes(curve, x, y)) << x << ", " << y;
  EXPECT_GT(curve.m_PointList.GetCount(), 5);
  EXPECT_EQ(curve.m_PointList.GetHead().m_nType, 0);
  EXPECT_EQ(curve.m_PointList.GetTail().m_nType, 0);
  // Given end tangents bend the curve at its ends, and it still passes every fit point.
  CCurveInfor steered = Spline(fit, {}, 0);
  steered.m_bEndTangents = 1;
  steered.m_StartTangent = CPointData(1, -1);
  steered.m_EndTangent = CPointData(1, 1);
  EvaluateSpline(steered);
  for (const auto& [x, y] : fit) EXPECT_TRUE(Passes(steered, x, y)) << x << ", " << y;
  // Leaving downwards, the steered curve dips below its start where the plain one rises at once.
  const auto lowest = [](const CCurveInfor& c) {
    double low = 0;
    for (const CPointData& point : c.m_PointList) low = std::min(low, point.m_dY);
    return low;
  };
  EXPECT_GT(lowest(curve), -0.1);
  EXPECT_LT(lowest(steered), -0.5);
}

TEST(CadDxfSplineEval, WeightsAreEvaluated) {
  // The rational quarter circle of radius 100.
  CCurveInfor curve = Spline({{100, 0}, {100, 100}, {0, 100}}, {0, 0, 0, 1, 1, 1}, 1, {1, std::sqrt(0.5), 1});
  EvaluateSpline(curve);
  ASSERT_GE(curve.m_PointList.GetCount(), 3);
  // Keys lie on the sampled curve, whose chords stay within 0.05 of it; unweighted, the middle would be 6 out.
  for (const CPointData& point : curve.m_PointList) EXPECT_NEAR(std::hypot(point.m_dX, point.m_dY), 100.0, 0.06);
  // Weights that do not match the control points are left out.
  CCurveInfor plain = Spline({{100, 0}, {100, 100}, {0, 100}}, {0, 0, 0, 1, 1, 1}, 1, {1, 2});
  EvaluateSpline(plain);
  double farthest = 0;
  for (const CPointData& point : plain.m_PointList) farthest = std::max(farthest, std::hypot(point.m_dX, point.m_dY));
  EXPECT_GT(farthest, 104.0);  // the parabola bulges out to (75, 75)
}

TEST(CadDxfSplineEval, PeriodicSplineRunsRoundItsControlPoints) {
  // Four control points with the first three again and a uniform knot vector, as CAD programs write closed
  // splines: a closed curve round the centre of the square.
  CCurveInfor curve = Spline({{0, -50}, {50, 0}, {0, 50}, {-50, 0}, {0, -50}, {50, 0}, {0, 50}},
                             {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  EvaluateSpline(curve);
  EXPECT_EQ(curve.m_bClosed, 1);
  ASSERT_GT(curve.m_PointList.GetCount(), 4);
  ExpectPoint(curve.m_PointList.GetHead(), curve.m_PointList.GetTail().m_dX, curve.m_PointList.GetTail().m_dY, 1e-3);
  for (const CPointData& point : curve.m_PointList) {
    const double r = std::hypot(point.m_dX, point.m_dY);
    EXPECT_GT(r, 20.0);
    EXPECT_LT(r, 40.0);
  }
}

TEST(CadDxfSplineEval, DegreeOfTheFileCountsWhenTheKnotsFitIt) {
  // A quadratic of five control points: a curve, not its control polygon.
  CCurveInfor curve = Spline({{0, 0}, {10, 20}, {20, 0}, {30, 20}, {40, 0}}, {0, 0, 0, 1, 2, 3, 3, 3});
  curve.m_nDegree = 2;
  EvaluateSpline(curve);
  EXPECT_FALSE(Passes(curve, 10, 20));
  EXPECT_TRUE(Passes(curve, 15, 10));  // halfway between the second and third control points, at the first inner knot
}

TEST(CadDxfSplineEval, SplineThatWouldSampleWithoutEndIsRefused) {
  // A zigzag a million kilometres high, sampled to 0.05.
  CCurveInfor curve;
  curve.m_nType = 4;
  for (int i = 0; i < 12; ++i) curve.m_CtrlPointList.AddTail(CPointData(i * 1e8, i % 2 ? 1e9 : -1e9, 3));
  for (const double knot : {0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 9}) curve.m_KnotList.AddTail(knot);
  EXPECT_THROW(EvaluateSpline(curve), DxfReadError);
}

}  // namespace
}  // namespace kuv
