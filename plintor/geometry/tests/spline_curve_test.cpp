#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "plintor/geometry/outline/spline_curve.h"

namespace plintor::test {
namespace {

std::vector<CPoint> Flat(std::vector<POINT> in, double tolerance) {
  CPoint* out = nullptr;
  int count = 0;
  { SplineCurve curve(in.data(), static_cast<int>(in.size()), tolerance, out, count); }
  std::vector<CPoint> result(out, out + count);
  delete[] out;
  return result;
}

TEST(SplineCurveTest, FewOrStraightPointsComeOutAsTheyAre) {
  EXPECT_EQ(Flat({{5, 7}}, 0.1), (std::vector<CPoint>{{5, 7}}));
  EXPECT_EQ(Flat({{5, 7}, {5, 7}, {5, 7}}, 0.1), (std::vector<CPoint>{{5, 7}}));
  EXPECT_EQ(Flat({{0, 0}, {0, 0}, {30, 40}}, 0.1), (std::vector<CPoint>{{0, 0}, {30, 40}}));
  EXPECT_EQ(Flat({{0, 0}, {50, 50}, {100, 100}}, 0.1), (std::vector<CPoint>{{0, 0}, {50, 50}, {100, 100}}));
  EXPECT_TRUE(Flat({}, 0.1).empty());
}

TEST(SplineCurveTest, TheArchStaysWithinTheToleranceOfItsChords) {
  const std::vector<CPoint> out = Flat({{0, 0}, {100, 100}, {200, 0}}, 0.1);
  ASSERT_GT(out.size(), 10u);
  EXPECT_EQ(out.front(), CPoint(0, 0));
  EXPECT_EQ(out.back(), CPoint(200, 0));
  for (size_t i = 1; i < out.size(); ++i) EXPECT_NE(out[i], out[i - 1]);
  EXPECT_NE(std::find(out.begin(), out.end(), CPoint(100, 100)), out.end());

  // The spline itself, its end derivatives solved by hand (symmetric arch, chord length h per span): every
  // sample lies within the tolerance of the output polyline, plus the rounding of its vertices.
  const double h = std::hypot(100.0, 100.0);
  const double mx[3] = {100 / h, 100 / h, 100 / h}, my[3] = {150 / h, 0, -150 / h};
  const double px[3] = {0, 100, 200}, py[3] = {0, 100, 0};
  const auto at = [&](const double* c, const double* m, int k, double t) {
    const double a = 3 * (c[k + 1] - c[k]) / (h * h) - (2 * m[k] + m[k + 1]) / h;
    const double b = (m[k] + m[k + 1]) / (h * h) + 2 * (c[k] - c[k + 1]) / (h * h * h);
    return c[k] + t * (m[k] + t * (a + t * b));
  };
  for (int k = 0; k < 2; ++k)
    for (int i = 0; i <= 200; ++i) {
      const double t = h * i / 200, sx = at(px, mx, k, t), sy = at(py, my, k, t);
      double best = 1e9;
      for (size_t j = 1; j < out.size(); ++j) {
        const double ax = out[j - 1].x, ay = out[j - 1].y, bx = out[j].x - ax, by = out[j].y - ay;
        const double u = std::clamp(((sx - ax) * bx + (sy - ay) * by) / (bx * bx + by * by), 0.0, 1.0);
        best = std::min(best, std::hypot(sx - ax - u * bx, sy - ay - u * by));
      }
      EXPECT_LE(best, 0.1 + 0.71) << k << " " << t;
    }
}

TEST(SplineCurveTest, TheSolverSolvesAndRefusesASingularPivot) {
  SplineCurve::TriRow rows[3] = {{2, 1, 1}, {2, 1, 1}, {2, 0, 0}};
  double v[3] = {3, 4, 3};
  ASSERT_EQ(SplineCurve::SolveTridiagonal(rows, 3, v), 1);
  EXPECT_NEAR(v[0], 1, 1e-12);
  EXPECT_NEAR(v[1], 1, 1e-12);
  EXPECT_NEAR(v[2], 1, 1e-12);
  SplineCurve::TriRow singular[2] = {{0, 1, 1}, {2, 0, 0}};
  double w[2] = {1, 1};
  EXPECT_EQ(SplineCurve::SolveTridiagonal(singular, 2, w), 0);
}

TEST(SplineCurveTest, RoundsHalfAwayAndKeepsASuppliedList) {
  EXPECT_EQ(SplineCurve::RoundHalfAway(2.5), 3);
  EXPECT_EQ(SplineCurve::RoundHalfAway(2.4999999), 2);
  EXPECT_EQ(SplineCurve::RoundHalfAway(-2.5), -3);
  CObList list;
  {
    SplineCurve curve(&list);
    curve.AppendPoint(1, 2);
    curve.AppendPoint(1, 2);
    curve.AppendPoint(3, 4);
  }
  EXPECT_EQ(list.GetCount(), 2);
  while (!list.IsEmpty()) delete list.RemoveHead();
}

}  // namespace
}  // namespace plintor::test
