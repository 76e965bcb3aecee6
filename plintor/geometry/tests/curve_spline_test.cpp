#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plintor/geometry/curvekernel/curve_kernel.h"
#include "plintor/geometry/tests/curve_kernel_fixture.h"

namespace plintor::curvetest {
namespace {

class Spline : public CurveKernelTest {
 protected:
  XYs Run(const std::vector<tagCEED_POINT>& pts, double tolerance, int periodic = 0) {
    XYs out;
    const int code = k_.GuardRun([&] {
      k_.AttachBlock(Block(), kBlockSize);
      int n = -1;
      const POINT* r = k_.InterpolateSpline(pts.data(), int(pts.size()), tolerance, periodic, n);
      ASSERT_NE(r, nullptr);
      EXPECT_EQ(reinterpret_cast<const BYTE*>(r), Block());
      EXPECT_EQ(k_.GetLow(), Block() + n * sizeof(POINT)) << "the result is claimed";
      EXPECT_EQ(k_.m_pHigh, k_.m_pEnd) << "the working arrays are released";
      out = ToXY(r, n);
    });
    EXPECT_EQ(code, 0);
    return out;
  }
};

TEST_F(Spline, TwoPointsGiveTheStraightRunWithTheSamplesTheToleranceNeeds) {
  EXPECT_EQ(Run({P(0, 0), P(311, 394)}, 1.0), (XYs{{0, 0}, {270, 341}, {311, 394}}));
}

TEST_F(Spline, EqualPointsGiveThatPointOnce) {
  EXPECT_EQ(Run({P(5, -7, 1), P(5, -7, 1), P(5, -7, 1)}, 1.0), (XYs{{5, -7}}));
  EXPECT_EQ(Run({P(5, -7, 1)}, 1.0), (XYs{{5, -7}}));
}

TEST_F(Spline, HugeToleranceKeepsOnlyTheInputPointsWithoutDuplicates) {
  const std::vector<tagCEED_POINT> run = {P(0, 0), P(100, 50), P(100, 50), P(200, -30), P(260, 80), P(260, 80)};
  EXPECT_EQ(Run(run, 1e9), (XYs{{0, 0}, {100, 50}, {200, -30}, {260, 80}}));
}

TEST_F(Spline, EveryInputPointIsInTheResultInOrder) {
  const std::vector<tagCEED_POINT> run = {P(-500, 20), P(-120, 400), P(300, 380), P(310, 390),
                                          P(700, -200), P(0, -600), P(-40, -580)};
  for (const double tol : {0.00001, 0.5, 3.0, 50.0}) {
    const XYs r = Run(run, tol);
    ASSERT_GE(r.size(), run.size());
    EXPECT_EQ(r.front(), (XY{-500, 20}));
    EXPECT_EQ(r.back(), (XY{-40, -580}));
    size_t next = 0;
    for (const XY& p : r) {
      if (next < run.size() && p == XY{run[next].x, run[next].y}) ++next;
    }
    EXPECT_EQ(next, run.size()) << "tolerance " << tol;
    for (size_t i = 1; i < r.size(); ++i) EXPECT_NE(r[i], r[i - 1]);
  }
}

TEST_F(Spline, SmallerToleranceKeepsMoreSamples) {
  const std::vector<tagCEED_POINT> run = {P(0, 0), P(400, 300), P(800, 0)};
  EXPECT_GT(Run(run, 0.5).size(), Run(run, 20.0).size());
}

TEST_F(Spline, PeriodicRunHasOneSlopeAtItsJoint) {
  // A square closed on its first point: periodic, the curve leaves point 0 where it arrives.
  const std::vector<tagCEED_POINT> run = {P(0, -800), P(800, 0), P(0, 800), P(-800, 0), P(0, -800)};
  const XYs r = Run(run, 0.00001, 1);
  ASSERT_GT(r.size(), 6u);
  EXPECT_EQ(r.front(), r.back());
  // By symmetry the tangent at (0, -800) is horizontal: its two neighbours lie level with each other.
  EXPECT_EQ(r[1].second, r[r.size() - 2].second);
  EXPECT_EQ(r[1].first, -r[r.size() - 2].first);
}

TEST_F(Spline, PeriodicRunOfTwoSegmentsRunsOpen) {
  const XYs periodic = Run({P(0, 0), P(300, 100), P(0, 0)}, 1.0, 1);
  const XYs open = Run({P(0, 0), P(300, 100), P(0, 0)}, 1.0, 0);
  EXPECT_EQ(periodic, open);
}

TEST_F(Spline, ClosingRunAppendsThePathsFirstPoint) {
  const std::vector<tagCEED_POINT> run = {P(800, 0, 1), P(0, 800, 1), P(-800, 0, 1)};
  XYs r;
  k_.GuardRun([&] {
    k_.AttachBlock(Block(), kBlockSize);
    int n = 0;
    const POINT* p = k_.InterpolateClosingSpline(run.data(), P(0, -800), 3, 1.0, 0, n);
    r = ToXY(p, n);
    EXPECT_EQ(k_.m_pHigh, k_.m_pEnd);
  });
  ASSERT_GE(r.size(), 4u);
  EXPECT_EQ(r.front(), (XY{800, 0}));
  EXPECT_EQ(r.back(), (XY{0, -800}));
}

TEST_F(Spline, OutputThatDoesNotFitEndsTheRunWithOne) {
  k_.AttachBlock(Block(), 340);  // room for the working arrays and a few output points
  const std::vector<tagCEED_POINT> run = {P(0, 0), P(3000, 4000), P(6000, 0)};
  EXPECT_EQ(k_.GuardRun([&] {
    int n = 0;
    k_.InterpolateSpline(run.data(), 3, 0.00001, 0, n);
  }),
            CURVE_EXIT_LOW);
}

TEST(SplineSolvers, TridiagonalSolvesAndRefusesAZeroPivot) {
  // 2x0 + x1 = 4; x0 + 2x1 + x2 = 8; x1 + 2x2 = 8  ->  (1, 2, 3)
  double rows[9] = {2, 1, 1, 2, 1, 1, 2, 0, 0};
  double rhs[3] = {4, 8, 8};
  ASSERT_EQ(CCurveKernel::SolveTridiagonal(rows, 3, rhs), 1);
  EXPECT_NEAR(rhs[0], 1, 1e-12);
  EXPECT_NEAR(rhs[1], 2, 1e-12);
  EXPECT_NEAR(rhs[2], 3, 1e-12);

  double zero[6] = {0, 1, 1, 2, 0, 0};
  double b[2] = {1, 1};
  EXPECT_EQ(CCurveKernel::SolveTridiagonal(zero, 2, b), 0);
}

TEST(SplineSolvers, CyclicSystemMatchesTheKnownSolution) {
  // Equations k: lower*x[k-1] + 2*x[k] + upper*x[k+1] = rhs[k], indices modulo n.
  for (const int n : {3, 4, 7}) {
    std::vector<double> x(n), lower(n), upper(n);
    for (int k = 0; k < n; ++k) {
      x[k] = 1.5 * k - 2.0 + (k % 2);
      lower[k] = 0.2 + 0.05 * k;
      upper[k] = 1.0 - lower[k];
    }
    std::vector<double> rhs(n);
    for (int k = 0; k < n; ++k) rhs[k] = lower[k] * x[(k + n - 1) % n] + 2 * x[k] + upper[k] * x[(k + 1) % n];
    std::vector<double> rows(4 * n, 0.0);
    for (int k = 0; k < n; ++k) {
      rows[4 * k] = 2.0;
      rows[4 * k + 1] = upper[k];
      if (k + 1 < n) rows[4 * k + 3] = lower[k + 1];
    }
    rows[2] = lower[0];                 // x[n-1] in equation 0
    rows[4 * (n - 2) + 2] = upper[n - 1];  // x[0] in equation n-1
    ASSERT_EQ(CCurveKernel::SolveCyclicTridiagonal(rows.data(), n, rhs.data()), 1) << n;
    for (int k = 0; k < n; ++k) EXPECT_NEAR(rhs[k], x[k], 1e-9) << n << ":" << k;
  }
}

}  // namespace
}  // namespace plintor::curvetest
