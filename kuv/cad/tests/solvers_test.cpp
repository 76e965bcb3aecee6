#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kuv/cad/circle_from_points.h"
#include "kuv/cad/solvers.h"
#include "kuv/cad/tridiagonal.h"

namespace kuv {
namespace {

TEST(CadSolvers, LinearPairDistinguishesOneSolutionParallelAndSameLine) {
  struct Case {
    double a, b, c, d, e, f;
    int expected;
    double x, y;
  };
  const Case cases[] = {
      {1, 0, 0, 0, 1, 0, 1, 0, 0},     // x = 0, y = 0
      {1, 1, -3, 1, -1, -1, 1, 2, 1},  // x + y = 3, x - y = 1
      {1, 1, 1, 1, 1, 2, 0, 0, 0},     // parallel, distinct
      {1, 1, 1, 2, 2, 2, 2, 0, 0},     // one line written twice
      {1, 0, 1, 1, 0, 2, 0, 0, 0},     // parallel, no y terms at all
      {1, 0, 1, 2, 0, 2, 2, 0, 0},     // the same vertical line
  };
  for (const Case& c : cases) {
    double x = -7, y = -7;
    EXPECT_EQ(SolveLinear2x2(c.a, c.b, c.c, c.d, c.e, c.f, x, y), c.expected);
    if (c.expected == 1) {
      EXPECT_DOUBLE_EQ(x, c.x);
      EXPECT_DOUBLE_EQ(y, c.y);
    } else {
      EXPECT_EQ(x, -7);  // nothing written
      EXPECT_EQ(y, -7);
    }
  }
}

TEST(CadSolvers, IntegerLinearPairRoundsTheSolution) {
  int x = 0, y = 0;
  // 2x = 5, 2y = -5.
  ASSERT_EQ(SolveLinear2x2Int(2, 0, -5, 0, 2, 5, x, y), 1);
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, -3);
}

TEST(CadSolvers, Quadratic) {
  struct Case {
    double a, b, c;
    int expected;
    double first, second;
  };
  const Case cases[] = {
      {0, 0, 0, 3, 0, 0},      // everything negligible
      {1, 0, 1, 3, 0, 0},      // no real solution
      {1, -2, 1, 1, 1, 1},     // repeated
      {1, 0, -4, 2, -2, 2},    // two
      {0, 2, -4, 1, 2, 2},     // linear
      {0, 0, 5, 0, 0, 0},      // only the constant left
  };
  for (const Case& c : cases) {
    double first = 99, second = 99;
    EXPECT_EQ(SolveQuadratic(c.a, c.b, c.c, first, second), c.expected) << c.a << " " << c.b << " " << c.c;
    if (c.expected == 1 || c.expected == 2) {
      EXPECT_DOUBLE_EQ(first, c.first);
      EXPECT_DOUBLE_EQ(second, c.second);
    }
  }
}

TEST(CadCircle, ThroughThreeIntegerPointsSignsTheRadiusBySense) {
  CPoint centre;
  int radius = 0;
  ASSERT_EQ(CircleFrom3PointsInt(CPoint(0, 0), CPoint(10, 10), CPoint(20, 0), centre, radius), 1);
  EXPECT_EQ(centre, CPoint(10, 0));
  EXPECT_EQ(radius, 10);
  ASSERT_EQ(CircleFrom3PointsInt(CPoint(20, 0), CPoint(10, 10), CPoint(0, 0), centre, radius), 1);
  EXPECT_EQ(radius, -10);

  EXPECT_EQ(CircleFrom3PointsInt(CPoint(0, 0), CPoint(5, 5), CPoint(10, 10), centre, radius), 0);  // collinear
  EXPECT_EQ(CircleFrom3PointsInt(CPoint(0, 0), CPoint(0, 0), CPoint(10, 10), centre, radius), 0);  // repeated
}

TEST(CadCircle, ThroughThreeDoublePoints) {
  CDBLPoint centre;
  double radius = 0;
  ASSERT_EQ(CircleFrom3Points(CDBLPoint(0, 0), CDBLPoint(1, 1), CDBLPoint(2, 0), centre, radius), 1);
  EXPECT_DOUBLE_EQ(centre.x, 1.0);
  EXPECT_NEAR(centre.y, 0.0, 1e-15);
  EXPECT_DOUBLE_EQ(radius, 1.0);
  ASSERT_EQ(CircleFrom3Points(CDBLPoint(2, 0), CDBLPoint(1, 1), CDBLPoint(0, 0), centre, radius), 1);
  EXPECT_DOUBLE_EQ(radius, -1.0);
  // Below one unit is fine for doubles (the integer form refuses it).
  ASSERT_EQ(CircleFrom3Points(CDBLPoint(0, 0), CDBLPoint(0.1, 0.1), CDBLPoint(0.2, 0), centre, radius), 1);
  EXPECT_NEAR(radius, 0.1, 1e-12);
  EXPECT_EQ(CircleFrom3Points(CDBLPoint(0, 0), CDBLPoint(1, 1), CDBLPoint(2, 2), centre, radius), 0);
}

TEST(CadTridiagonal, SolvesThePackedSystem) {
  // [2 1 0; 1 2 1; 0 1 2] x = [4 8 8] -> x = [1 2 3]
  const double matrix[] = {2, 1, 1, 2, 1, 1, 2};
  double values[] = {4, 8, 8};
  ASSERT_EQ(SolveTridiagonal(3, values, matrix), 1);
  EXPECT_DOUBLE_EQ(values[0], 1);
  EXPECT_DOUBLE_EQ(values[1], 2);
  EXPECT_DOUBLE_EQ(values[2], 3);

  const double singular[] = {0, 1, 1, 2, 1, 1, 2};
  double more[] = {1, 1, 1};
  EXPECT_EQ(SolveTridiagonal(3, more, singular), 0);
}

// Dense product of the cyclic system in the four-per-row layout.
std::vector<double> CyclicProduct(const std::vector<double>& rows, const std::vector<double>& x) {
  const int n = int(x.size());
  std::vector<double> b(x.size(), 0.0);
  for (int i = 0; i < n; ++i) {
    b[i] += rows[4 * i + 1] * x[i];
    if (i > 0) b[i] += rows[4 * i] * x[i - 1];
    if (i + 1 < n) b[i] += rows[4 * i + 2] * x[i + 1];
  }
  b[0] += rows[3] * x[n - 1];
  b[n - 1] += rows[4 * (n - 1) + 3] * x[0];
  return b;
}

TEST(CadTridiagonal, SolvesCyclicSystemsOfSeveralSizes) {
  for (int n : {1, 2, 3, 4, 7}) {
    std::vector<double> rows(static_cast<std::size_t>(4 * n), 0.0), x(static_cast<std::size_t>(n), 0.0);
    for (int i = 0; i < n; ++i) {
      rows[4 * i] = i == 0 ? 0 : 0.3 + 0.05 * i;
      rows[4 * i + 1] = 2.0;
      rows[4 * i + 2] = i + 1 == n ? 0 : 0.7 - 0.05 * i;
      x[i] = 1.5 * i - 2.0;
    }
    if (n > 1) {
      rows[3] = 0.4;                    // first row, last column
      rows[4 * (n - 1) + 3] = 0.6;      // last row, first column
    }
    std::vector<double> values = CyclicProduct(rows, x);
    ASSERT_EQ(SolveCyclicTridiagonal(values.data(), rows.data(), n), 1) << n;
    for (int i = 0; i < n; ++i) EXPECT_NEAR(values[i], x[i], 1e-12) << n << " " << i;
  }
  std::vector<double> zero(12, 0.0), values(3, 1.0);
  EXPECT_EQ(SolveCyclicTridiagonal(values.data(), zero.data(), 3), 0);
}

}  // namespace
}  // namespace kuv
