#include "plintor/base/solvers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plintor/base/bezier.h"
#include "plintor/base/random_sequence.h"
#include "plintor/base/spline_pieces.h"

namespace plintor {
namespace {

TEST(Zeros, QuadraticCases) {
  double out[2] = {0, 0};
  ASSERT_EQ(QuadraticZeros(2, -6, 4, out), 2);
  EXPECT_DOUBLE_EQ(out[0], 2);
  EXPECT_DOUBLE_EQ(out[1], 1);
  ASSERT_EQ(QuadraticZeros(0, 2, -4, out), 1);
  EXPECT_DOUBLE_EQ(out[0], 2);
  EXPECT_EQ(QuadraticZeros(0, 0, 0, out), -1);
  EXPECT_EQ(QuadraticZeros(0, 0, 1, out), 0);
  EXPECT_EQ(QuadraticZeros(1, 0, 1, out), 0);
  ASSERT_EQ(QuadraticZeros(1, -4, 4, out), 1);
  EXPECT_DOUBLE_EQ(out[0], 2);
}

TEST(Zeros, CubicCasesInTheirOrder) {
  double out[3] = {0, 0, 0};
  ASSERT_EQ(CubicZeros(1, -6, 11, -6, out), 3);
  EXPECT_NEAR(out[0], 3, 1e-12);
  EXPECT_NEAR(out[1], 1, 1e-12);
  EXPECT_NEAR(out[2], 2, 1e-12);
  ASSERT_EQ(CubicZeros(1, 0, 0, -8, out), 1);
  EXPECT_NEAR(out[0], 2, 1e-12);
  ASSERT_EQ(CubicZeros(1, -3, 3, -1, out), 1);  // the triple zero, through the near-zero branch
  EXPECT_DOUBLE_EQ(out[0], 1);
  ASSERT_EQ(CubicZeros(1, 0, -3, 2, out), 2);  // (x - 1)^2 (x + 2)
  EXPECT_NEAR(out[0], -2, 1e-9);
  EXPECT_NEAR(out[1], 1, 1e-9);
  ASSERT_EQ(CubicZeros(0, 2, -6, 4, out), 2);  // falls back to the quadratic
  EXPECT_DOUBLE_EQ(out[0], 2);
  EXPECT_DOUBLE_EQ(EvalCubic(1, -6, 11, -6, 2.5), -0.375);
}

TEST(BandSolvers, TridiagonalSolvesAndRefusesAZeroPivot) {
  // 2a + b = 4, a + 2b + c = 8, b + 2c = 8: a = 1, b = 2, c = 3.
  double rows[9] = {2, 1, 1, 2, 1, 1, 2, 0, 0};
  double rhs[3] = {4, 8, 8};
  ASSERT_EQ(SolveTridiagonal(rows, 3, rhs), 1);
  EXPECT_NEAR(rhs[0], 1, 1e-12);
  EXPECT_NEAR(rhs[1], 2, 1e-12);
  EXPECT_NEAR(rhs[2], 3, 1e-12);

  double zero[6] = {0, 1, 1, 2, 0, 0};
  double b[2] = {5, 7};
  EXPECT_EQ(SolveTridiagonal(zero, 2, b), 0);
  EXPECT_EQ(b[0], 5);  // nothing was divided
  EXPECT_EQ(b[1], 7);
}

TEST(BandSolvers, CyclicSolvesAPeriodicSystem) {
  // 4 x_k + x_{k-1} + x_{k+1} = 6 x for x = (1, 2, 3, 4) wrapping round.
  const double x[4] = {1, 2, 3, 4};
  double rhs[4];
  for (int k = 0; k < 4; ++k) rhs[k] = 4 * x[k] + x[(k + 3) % 4] + x[(k + 1) % 4];
  double rows[16] = {4, 1, 1, 1,  // row 0: x1, corner x3, x0 in equation 1
                     4, 1, 0, 1,  // row 1
                     4, 1, 1, 1,  // row 2 = n-2: x3 in equation 2, corner x0 in equation 3, x2 in equation 3
                     4, 0, 0, 0};
  ASSERT_EQ(SolveCyclicTridiagonal(rows, 4, rhs), 1);
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(rhs[k], x[k], 1e-12) << k;
  double small[8] = {1, 1, 1, 1, 1, 1, 1, 1};
  EXPECT_EQ(SolveCyclicTridiagonal(small, 2, rhs), 0);
}

TEST(RandomSequence, SixteenBitStepsAndTheirCap) {
  double value = -1;
  EXPECT_EQ(NextRandom(0, &value, 0, 1), 13849);
  EXPECT_DOUBLE_EQ(value, 13849.0 / 65536);
  EXPECT_EQ(NextRandom(65535, &value, 0, 1), std::fmod(65535.0 * 2053 + 13849, 65536));

  // A fraction no value can meet stops after one period, which brings the seed back where it started.
  value = 5;
  EXPECT_EQ(NextRandomApart(1234, &value, 0, 10, 2.0), 1234);
  value = 5;
  EXPECT_NE(NextRandomApart(1234, &value, 0, 10, 0.4), 1234);
  EXPECT_GE(std::fabs(value - 5), 4.0);
}

TEST(RandomSequence, BreaksALongPieceInBandSteps) {
  // min 0: lo + hi = max, so no draw is ever refused and each step is a drawn one.
  std::vector<double> breaks;
  BreakPieceRandomly(77, 1000, 0, 100, 20, 80, 0.3, [&](double s) { breaks.push_back(s); });
  ASSERT_GT(breaks.size(), 8u);
  double last = 0, lastStep = 50;
  for (double s : breaks) {
    const double step = s - last;
    EXPECT_GE(step, 20);
    EXPECT_LE(step, 80);
    EXPECT_GE(std::fabs(step - lastStep), 0.3 * 60 - 1e-9);
    lastStep = step;
    last = s;
  }
  EXPECT_GT(1000 - last, 0);
  EXPECT_LT(1000 - last, 100);
}

TEST(SplinePieces, TwoPointsGiveAStraightUnitSpeedPiece) {
  const POINT pts[3] = {{10, 20}, {10, 20}, {40, 60}};
  tagDPOINT A[2], B[2], C[2], D[2];
  ASSERT_EQ(CubicSplineCoefficients(pts, 3, A, B, C, D), 1);
  EXPECT_DOUBLE_EQ(A[0].x, 10);
  EXPECT_DOUBLE_EQ(A[0].y, 20);
  EXPECT_NEAR(B[0].x, 0.6, 1e-12);
  EXPECT_NEAR(B[0].y, 0.8, 1e-12);
  EXPECT_NEAR(C[0].x, 0, 1e-12);
  EXPECT_NEAR(C[0].y, 0, 1e-12);
  EXPECT_NEAR(D[0].x, 0, 1e-12);
  EXPECT_NEAR(D[0].y, 0, 1e-12);

  const POINT same[2] = {{5, 5}, {5, 5}};
  EXPECT_EQ(CubicSplineCoefficients(same, 2, A, B, C, D), 0);
}

TEST(SplinePieces, PiecesJoinWithEqualSlopes) {
  const POINT pts[4] = {{0, 0}, {100, 30}, {180, -20}, {300, 0}};
  tagDPOINT A[3], B[3], C[3], D[3];
  ASSERT_EQ(CubicSplineCoefficients(pts, 4, A, B, C, D), 1);
  for (int k = 0; k < 2; ++k) {
    const double h = std::hypot(pts[k + 1].x - pts[k].x, pts[k + 1].y - pts[k].y);
    tagDPOINT end, start;
    CubicPieceDerivative(end, h, B[k], C[k], D[k]);
    CubicPieceDerivative(start, 0, B[k + 1], C[k + 1], D[k + 1]);
    EXPECT_NEAR(end.x, start.x, 1e-9);
    EXPECT_NEAR(end.y, start.y, 1e-9);
    EXPECT_NEAR(A[k].x + B[k].x * h + C[k].x * h * h + D[k].x * h * h * h, pts[k + 1].x, 1e-9);
  }
}

TEST(SplinePieces, TangentAtAPointOnThePiece) {
  // x = 10 + 2t, y = 5 + t^2: at t = 3 the point is (16, 14) and the tangent (2, 6).
  const tagDPOINT A{10, 5}, B{2, 0}, C{0, 1}, D{0, 0};
  tagDPOINT out{};
  ASSERT_EQ(CubicPieceTangentAt(16, 14, A, B, C, D, out, 0), 1);
  EXPECT_NEAR(out.x, 2, 1e-9);
  EXPECT_NEAR(out.y, 6, 1e-9);
  EXPECT_EQ(CubicPieceTangentAt(16, 14, A, B, C, D, out, 2.5), 0);  // beyond tMax
  EXPECT_EQ(CubicPieceTangentAt(4, 14, A, B, C, D, out, 0), 0);     // t = -3
  // A vertical piece: every t solves x, so y alone decides.
  const tagDPOINT V{7, 0}, VB{0, 1}, zero{0, 0};
  ASSERT_EQ(CubicPieceTangentAt(7, 4, V, VB, zero, zero, out, 10), 1);
  EXPECT_DOUBLE_EQ(out.x, 0);
  EXPECT_DOUBLE_EQ(out.y, 1);
}

TEST(BezierPieces, QuadraticRaisedToACubic) {
  const POINT quad[3] = {{0, 0}, {3, 3}, {6, 0}};
  POINT cubic[4];
  QuadToCubicBezier(quad, cubic);
  const POINT expected[4] = {{0, 0}, {2, 2}, {4, 2}, {6, 0}};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(CPoint(cubic[i]), expected[i]) << i;
  // Each term truncates toward zero on its own.
  const POINT negative[3] = {{-1, -1}, {-2, 2000000000}, {-4, 1}};
  QuadToCubicBezier(negative, cubic);
  EXPECT_EQ(CPoint(cubic[1]), CPoint(0 + -1, 0 + 1333333333));
  EXPECT_EQ(CPoint(cubic[2]), CPoint(-1 + -1, 1333333333 + 0));
}

TEST(BezierPieces, FlatStartIsCutOff) {
  tagDPOINT P{0, 0}, Q{50, 100};
  const tagDPOINT R{100, 0};
  ASSERT_EQ(SplitFlatQuadStart(P, Q, R, 1.0), 1);
  // P moved onto the curve, and (P, Q, R) is still the same parabola: its control lies on the end tangent.
  EXPECT_GT(P.x, 0);
  EXPECT_LT(P.x, 50);
  const double t = P.x / 100;  // x = 100 t on this curve
  EXPECT_NEAR(P.y, 2 * t * (1 - t) * 100, 1e-9);
  EXPECT_NEAR((Q.y - R.y) / (Q.x - R.x), -2.0, 1e-9);

  tagDPOINT flatP{0, 0}, flatQ{50, 0};
  EXPECT_EQ(SplitFlatQuadStart(flatP, flatQ, R, 1.0), 2);
  EXPECT_EQ(flatP.x, 0);
  EXPECT_EQ(flatQ.x, 50);
}

}  // namespace
}  // namespace plintor
