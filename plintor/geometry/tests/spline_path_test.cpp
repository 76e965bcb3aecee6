#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "plintor/geometry/outline/segment_flatteners.h"
#include "plintor/geometry/outline/spline_curve.h"

namespace plintor::test {
namespace {

std::vector<CPoint> Path(std::vector<CCurvePoint> in) {
  CPoint* out = nullptr;
  int count = 0;
  SplineCurve::FlattenPath(in.data(), static_cast<int>(in.size()), out, count);
  std::vector<CPoint> result(out, out + count);
  delete[] out;
  return result;
}

TEST(SplinePathTest, StraightPiecesComeOutUnchanged) {
  EXPECT_EQ(Path({{0, 0, 0, 0}, {10, 0, 0, 0}, {10, 20, 0, 0}}),
            (std::vector<CPoint>{{0, 0}, {10, 0}, {10, 20}}));
  // A collinear arc is sewn straight.
  EXPECT_EQ(Path({{0, 0, 0, 0}, {50, 0, 2, 0}, {100, 0, 0, 0}}), (std::vector<CPoint>{{0, 0}, {100, 0}}));
}

TEST(SplinePathTest, TheSemicircleStepsByEqualAngles) {
  const std::vector<CPoint> out = Path({{0, 0, 0, 0}, {50, 50, 2, 0}, {100, 0, 0, 0}});
  ASSERT_EQ(out.size(), 26u);
  EXPECT_EQ(out.front(), CPoint(0, 0));
  EXPECT_EQ(out.back(), CPoint(100, 0));
  double* traced = nullptr;
  int n = 0;
  ArcFlattener::TraceArc({0, 0}, {50, 50}, {100, 0}, traced, n, 0.1);
  ASSERT_EQ(n, 26);
  const double step = 2 * std::acos(1 - 0.1 / 50);
  for (int i = 1; i < n - 1; ++i) {
    EXPECT_NEAR(std::hypot(traced[2 * i] - 50, traced[2 * i + 1]), 50, 1e-9);
    EXPECT_NEAR(std::atan2(-traced[2 * i + 1], traced[2 * i] - 50), i * step - std::numbers::pi, 1e-9);
  }
  delete[] traced;
}

TEST(SplinePathTest, TheQuadraticStaysWithinOneOfTheCurve) {
  const std::vector<CPoint> out = Path({{0, 0, 0, 0}, {50, 100, 3, 0}, {100, 0, 0, 0}});
  ASSERT_GT(out.size(), 3u);
  EXPECT_EQ(out.back(), CPoint(100, 0));
  for (int i = 0; i <= 400; ++i) {
    const double t = i / 400.0;
    const double x = 2 * t * (1 - t) * 50 + t * t * 100, y = 2 * t * (1 - t) * 100;
    double best = 1e9;
    for (size_t j = 1; j < out.size(); ++j) {
      const double ax = out[j - 1].x, ay = out[j - 1].y, bx = out[j].x - ax, by = out[j].y - ay;
      const double u = std::clamp(((x - ax) * bx + (y - ay) * by) / (bx * bx + by * by), 0.0, 1.0);
      best = std::min(best, std::hypot(x - ax - u * bx, y - ay - u * by));
    }
    EXPECT_LE(best, 1.0 + 0.71) << t;
  }
}

TEST(SplinePathTest, ALongPathComesOutWhole) {
  std::vector<CCurvePoint> in;
  for (int i = 0; i < 12000; ++i) in.emplace_back(i * 10, (i % 2) * 10, 0, 0);
  const std::vector<CPoint> out = Path(in);
  ASSERT_EQ(out.size(), 12000u);
  EXPECT_EQ(out.back(), CPoint(119990, 10));
}

TEST(SplinePathTest, SplineRunsAndCubicsShareTheirJoints) {
  const std::vector<CPoint> out =
      Path({{0, 0, 0, 0}, {100, 100, 1, 0}, {200, 0, 0, 0}, {250, 50, 4, 0}, {300, 50, 4, 0}, {350, 0, 0, 0}});
  ASSERT_GT(out.size(), 6u);
  EXPECT_EQ(out.front(), CPoint(0, 0));
  EXPECT_EQ(out.back(), CPoint(350, 0));
  EXPECT_EQ(std::count(out.begin(), out.end(), CPoint(200, 0)), 1);
}

}  // namespace
}  // namespace plintor::test
