#include <gtest/gtest.h>
#include <omp.h>

#include <cmath>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "kuv/cad/nurbs_curve.h"

namespace kuv {
namespace {

CPDSNurbsPointList ControlPoints(std::initializer_list<CPDSNurbsPoint> points) {
  CPDSNurbsPointList list;
  for (const CPDSNurbsPoint& p : points) list.AddTail(p);
  return list;
}

CPDSNurbsKnotList Knots(std::initializer_list<double> values) {
  CPDSNurbsKnotList list;
  for (double v : values) list.AddTail(v);
  return list;
}

std::vector<CPDSNurbsPoint> PointsOf(const CPDSNurbsPointList& list) {
  return std::vector<CPDSNurbsPoint>(list.begin(), list.end());
}

bool SamePoint(const CPDSNurbsPoint& a, const CPDSNurbsPoint& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w && a.u == b.u && a.flag == b.flag;
}

struct Evaluation {
  int result;
  std::vector<CPDSNurbsPoint> breaks, curve;
};

Evaluation Evaluate(const CPDSNurbsPointList& control, const CPDSNurbsKnotList& knots, double tolerance = 0.05) {
  CPDSNurbsCurve nurbs;
  CPDSNurbsPointList breaks = ControlPoints({{9, 9, 9}});  // outputs are emptied first
  CPDSNurbsPointList curve = ControlPoints({{9, 9, 9}});
  const int result = nurbs.EvaluateNurbsCurve(control, knots, breaks, curve, tolerance);
  return {result, PointsOf(breaks), PointsOf(curve)};
}

TEST(CadNurbs, KnotCountMustMatchTheControlPoints) {
  const CPDSNurbsPointList three = ControlPoints({{0, 0, 0}, {5, 10, 0}, {10, 0, 0}});
  const Evaluation good = Evaluate(three, Knots({0, 0, 0, 1, 1, 1}));
  EXPECT_EQ(good.result, 1);
  EXPECT_GT(good.curve.size(), 2u);
  const Evaluation bad = Evaluate(three, Knots({0, 0, 0, 0.5, 1, 1, 1}));
  EXPECT_EQ(bad.result, 0);
  EXPECT_TRUE(bad.curve.empty());
  EXPECT_TRUE(bad.breaks.empty());
}

TEST(CadNurbs, ClampedCubicRunsExactlyFromFirstToLastControlPoint) {
  const Evaluation e = Evaluate(ControlPoints({{0, 0, 0}, {10, 20, 0}, {30, 20, 0}, {40, 0, 0}}),
                                Knots({0, 0, 0, 0, 1, 1, 1, 1}));
  ASSERT_EQ(e.result, 1);
  ASSERT_GT(e.curve.size(), 2u);
  EXPECT_EQ(e.curve.front().x, 0.0);
  EXPECT_EQ(e.curve.front().y, 0.0);
  EXPECT_EQ(e.curve.back().x, 40.0);
  EXPECT_EQ(e.curve.back().y, 0.0);
  ASSERT_EQ(e.breaks.size(), 2u);
  CPDSNurbsPoint start = e.curve.front(), end = e.curve.back();
  start.flag = end.flag = 1;
  EXPECT_TRUE(SamePoint(e.breaks[0], start));
  EXPECT_TRUE(SamePoint(e.breaks[1], end));
  // Parameters rise along the curve and the chords follow the curve within the tolerance.
  CPDSNurbsCurve nurbs;
  const CPDSNurbsPointList control = ControlPoints({{0, 0, 0}, {10, 20, 0}, {30, 20, 0}, {40, 0, 0}});
  const CPDSNurbsKnotList knots = Knots({0, 0, 0, 0, 1, 1, 1, 1});
  for (std::size_t i = 1; i < e.curve.size(); ++i) {
    ASSERT_LT(e.curve[i - 1].u, e.curve[i].u);
    const CPDSNurbsPoint mid = nurbs.NurbsPointAt(control, knots, 3, (e.curve[i - 1].u + e.curve[i].u) / 2);
    EXPECT_LT(NurbsPointDistance(mid, NurbsMidpoint(e.curve[i - 1], e.curve[i])), 0.05);
  }
}

TEST(CadNurbs, InnerKnotsGiveBreakPointsFlaggedByMultiplicity) {
  struct Case {
    int controlCount;
    std::vector<double> knots;
    int innerFlag;
  };
  const Case cases[] = {
      {7, {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2}, 1},  // multiplicity 3: a possible corner
      {5, {0, 0, 0, 0, 1, 2, 2, 2, 2}, 0},        // multiplicity 1: smooth
  };
  for (const Case& c : cases) {
    CPDSNurbsPointList control;
    for (int i = 0; i < c.controlCount; ++i) control.AddTail(CPDSNurbsPoint(i * 10.0, (i % 2) * 15.0, 0));
    CPDSNurbsKnotList knots;
    for (double k : c.knots) knots.AddTail(k);
    const Evaluation e = Evaluate(control, knots);
    ASSERT_EQ(e.result, 1);
    ASSERT_EQ(e.breaks.size(), 3u);
    EXPECT_EQ(e.breaks[0].flag, 1);
    EXPECT_EQ(e.breaks[1].u, 1.0);
    EXPECT_EQ(e.breaks[1].flag, c.innerFlag);
    EXPECT_EQ(e.breaks[2].flag, 1);
    // The break point is the curve point at that knot.
    bool found = false;
    for (const CPDSNurbsPoint& p : e.curve) {
      found = found || (p.u == 1.0 && p.x == e.breaks[1].x && p.y == e.breaks[1].y);
    }
    EXPECT_TRUE(found);
  }
}

TEST(CadNurbs, OneOrTwoControlPointsAreDividedByTheirWeights) {
  const Evaluation e = Evaluate(ControlPoints({{2, 4, 0, 2}, {6, 8, 0, 2}}), Knots({}));
  ASSERT_EQ(e.result, 1);
  ASSERT_EQ(e.curve.size(), 2u);
  EXPECT_TRUE(SamePoint(e.curve[0], CPDSNurbsPoint(1, 2, 0, 1)));
  EXPECT_TRUE(SamePoint(e.curve[1], CPDSNurbsPoint(3, 4, 0, 1)));
  ASSERT_EQ(e.breaks.size(), 2u);
  EXPECT_TRUE(SamePoint(e.breaks[0], e.curve[0]));
  // A weight below 1e-6 leaves the point as it is.
  const Evaluation zero = Evaluate(ControlPoints({{2, 4, 0, 0}}), Knots({}));
  ASSERT_EQ(zero.curve.size(), 1u);
  EXPECT_TRUE(SamePoint(zero.curve[0], CPDSNurbsPoint(2, 4, 0, 0)));
}

TEST(CadNurbs, UnclampedCurveRunsOverItsDomainOnly) {
  // One uniform cubic span (knots 0 .. 7, domain 3 .. 4): it starts at (P0 + 4 P1 + P2) / 6, ends at
  // (P1 + 4 P2 + P3) / 6, and every point is a weighted mean of the control points.
  const Evaluation e = Evaluate(ControlPoints({{0, 0, 0}, {6, 12, 0}, {18, 12, 0}, {24, 0, 0}}),
                                Knots({0, 1, 2, 3, 4, 5, 6, 7}));
  ASSERT_EQ(e.result, 1);
  ASSERT_GT(e.curve.size(), 2u);
  EXPECT_NEAR(e.curve.front().x, 7.0, 1e-9);
  EXPECT_NEAR(e.curve.front().y, 10.0, 1e-9);
  EXPECT_NEAR(e.curve.back().x, 17.0, 1e-9);
  EXPECT_NEAR(e.curve.back().y, 10.0, 1e-9);
  EXPECT_DOUBLE_EQ(e.curve.front().u, 3.0);
  EXPECT_DOUBLE_EQ(e.curve.back().u, 4.0);
}

TEST(CadNurbs, DegreeAskedForCountsWhenTheKnotsFitIt) {
  const CPDSNurbsPointList control = ControlPoints({{0, 0, 0}, {10, 20, 0}, {30, 20, 0}, {40, 0, 0}});
  const CPDSNurbsKnotList quadratic = Knots({0, 0, 0, 0.5, 1, 1, 1});
  CPDSNurbsCurve nurbs;
  CPDSNurbsPointList breaks, curve;
  EXPECT_EQ(nurbs.EvaluateNurbsCurve(control, quadratic, breaks, curve, 0.05), 0);  // cubic: one knot short
  ASSERT_EQ(nurbs.EvaluateNurbsCurve(control, quadratic, breaks, curve, 0.05, 2), 1);
  ASSERT_EQ(breaks.GetCount(), 3);
  // At the inner knot the quadratic is halfway between the middle control points.
  const CPDSNurbsPoint middle = *std::next(breaks.begin());
  EXPECT_NEAR(middle.x, 20.0, 1e-9);
  EXPECT_NEAR(middle.y, 20.0, 1e-9);
}

TEST(CadNurbs, WeightedCurvePointsArePositions) {
  // The rational quarter circle of radius 10: every sample lies on the circle and is a position (weight 1).
  const double w = std::sqrt(0.5);
  const Evaluation e = Evaluate(ControlPoints({{10, 0, 0, 1}, {10, 10, 0, w}, {0, 10, 0, 1}}), Knots({0, 0, 0, 1, 1, 1}));
  ASSERT_EQ(e.result, 1);
  ASSERT_GT(e.curve.size(), 4u);
  for (const CPDSNurbsPoint& p : e.curve) {
    EXPECT_NEAR(std::hypot(p.x, p.y), 10.0, 1e-9);
    EXPECT_EQ(p.w, 1.0);
  }
}

TEST(CadNurbs, CurveNeedingTooManyPointsIsReported) {
  const CPDSNurbsPointList control = ControlPoints({{0, 0, 0}, {1e6, 1e6, 0}, {2e6, -1e6, 0}, {3e6, 0, 0}});
  const CPDSNurbsKnotList knots = Knots({0, 0, 0, 0, 1, 1, 1, 1});
  CPDSNurbsCurve nurbs;
  CPDSNurbsPointList breaks, curve;
  EXPECT_EQ(nurbs.EvaluateNurbsCurve(control, knots, breaks, curve, 0.05, 0, 100), -1);
  EXPECT_TRUE(curve.IsEmpty());
  EXPECT_TRUE(breaks.IsEmpty());
  EXPECT_EQ(nurbs.EvaluateNurbsCurve(control, knots, breaks, curve, 0.05), 1);
}

TEST(CadNurbs, StraightSpanNeedsOnlyItsEnds) {
  CPDSNurbsCurve nurbs;
  const CPDSNurbsPointList control = ControlPoints({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}});
  const CPDSNurbsKnotList knots = Knots({0, 0, 0, 0, 1, 1, 1, 1});
  CPDSNurbsPointList span;
  nurbs.SampleNurbsSpan(control, knots, 3, span, 0.0, 1.0, 0.05);
  ASSERT_EQ(span.GetCount(), 2);
  EXPECT_EQ(span.GetHead().x, 0.0);
  EXPECT_EQ(span.GetTail().x, 30.0);
  nurbs.SampleNurbsSpan(control, knots, 3, span, 0.5, 0.5, 0.05);
  EXPECT_EQ(span.GetCount(), 1);
}

TEST(CadNurbs, BasisFunctionsSumToOne) {
  CPDSNurbsCurve nurbs;
  const CPDSNurbsKnotList knots = Knots({0, 0, 0, 0, 1, 2, 3, 3, 3, 3});
  for (double u : {0.1, 0.5, 1.0, 1.7, 2.9}) {
    double sum = 0;
    for (int i = 0; i < 6; ++i) sum += nurbs.BSplineBasis(knots, i, 3, u);
    EXPECT_NEAR(sum, 1.0, 1e-12) << u;
  }
  EXPECT_EQ(FindKnotSpan(knots, 0.0), 3);
  EXPECT_EQ(FindKnotSpan(knots, 1.5), 4);
  EXPECT_EQ(FindKnotSpan(knots, 3.0), 9);  // no span holds the last knot
  EXPECT_EQ(nurbs.BSplineBasis(knots, 8, 3, 1.0), 0.0);  // past the knot vector
}

TEST(CadNurbs, CoincidentPointsAreAddedOnce) {
  CPDSNurbsPointList list;
  AddNurbsPointUnlessCoincident(1, CPDSNurbsPoint(1, 1, 0), list);
  const POSITION again = AddNurbsPointUnlessCoincident(1, CPDSNurbsPoint(1.0005, 1, 0), list);
  EXPECT_EQ(list.GetCount(), 1);
  EXPECT_EQ(again, list.GetTailPosition());
  AddNurbsPointUnlessCoincident(0, CPDSNurbsPoint(0, 0, 0), list);
  EXPECT_EQ(list.GetHead().x, 0.0);
  EXPECT_EQ(NurbsPointsCoincide(CPDSNurbsPoint(2, 2, 0, 2), CPDSNurbsPoint(1, 1, 0, 1)), 1);

  // Source order is kept whichever end receives the points.
  const CPDSNurbsPointList source = ControlPoints({{5, 0, 0}, {6, 0, 0}});
  CPDSNurbsPointList tail = ControlPoints({{5, 0, 0}});
  AppendNurbsPoints(tail, 1, source);
  ASSERT_EQ(tail.GetCount(), 2);
  EXPECT_EQ(tail.GetTail().x, 6.0);
  CPDSNurbsPointList head = ControlPoints({{9, 0, 0}});
  AppendNurbsPoints(head, 0, source);
  ASSERT_EQ(head.GetCount(), 3);
  EXPECT_EQ(head.GetHead().x, 5.0);
}

TEST(CadNurbs, ParallelSpansGiveTheSerialResult) {
  CPDSNurbsPointList control;
  for (int i = 0; i < 40; ++i) control.AddTail(CPDSNurbsPoint(i * 7.0, 25.0 * std::sin(i * 0.7), 0, 1.0 + (i % 3)));
  CPDSNurbsKnotList knots;
  for (int i = 0; i < 4; ++i) knots.AddTail(0.0);
  for (int i = 1; i <= 36; ++i) knots.AddTail(double(i));
  for (int i = 0; i < 4; ++i) knots.AddTail(37.0);

  const int threadsBefore = omp_get_max_threads();
  omp_set_num_threads(1);
  const Evaluation serial = Evaluate(control, knots);
  omp_set_num_threads(4);
  const Evaluation parallel = Evaluate(control, knots);
  omp_set_num_threads(threadsBefore);

  ASSERT_EQ(serial.result, 1);
  ASSERT_EQ(parallel.result, 1);
  ASSERT_EQ(serial.curve.size(), parallel.curve.size());
  ASSERT_EQ(serial.breaks.size(), parallel.breaks.size());
  EXPECT_EQ(serial.breaks.size(), 38u);
  for (std::size_t i = 0; i < serial.curve.size(); ++i) EXPECT_TRUE(SamePoint(serial.curve[i], parallel.curve[i]));
  for (std::size_t i = 0; i < serial.breaks.size(); ++i) EXPECT_TRUE(SamePoint(serial.breaks[i], parallel.breaks[i]));
}

}  // namespace
}  // namespace kuv
