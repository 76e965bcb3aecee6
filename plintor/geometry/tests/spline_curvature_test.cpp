#include <gtest/gtest.h>

#include <cmath>

#include "plintor/geometry/outline/spline_curve.h"

namespace plintor::test {
namespace {

struct Span {
  tagDPOINT d1, d2, d3;
};

// The span of the Bezier piece P0..P3 over t in [0, 1].
Span FromBezier(tagDPOINT p0, tagDPOINT p1, tagDPOINT p2, tagDPOINT p3) {
  return Span{{3 * (p1.x - p0.x), 3 * (p1.y - p0.y)},
              {3 * (p0.x - 2 * p1.x + p2.x), 3 * (p0.y - 2 * p1.y + p2.y)},
              {p3.x - p0.x + 3 * (p1.x - p2.x), p3.y - p0.y + 3 * (p1.y - p2.y)}};
}

// x = t, y = c t^2: curvature 2c / (1 + 4 c^2 t^2)^1.5, largest at t = 0.
Span Parabola(double c) { return Span{{1, 0}, {0, c}, {0, 0}}; }

TEST(SplineCurvatureTest, CurvatureAndSlopeFollowTheParabola) {
  const Span p = Parabola(0.01);
  EXPECT_DOUBLE_EQ(SplineCurve::Curvature(p.d1, p.d2, p.d3, 0), 0.02);
  EXPECT_DOUBLE_EQ(SplineCurve::Curvature(p.d1, p.d2, p.d3, 50), 0.02 / std::pow(2.0, 1.5));
  EXPECT_EQ(SplineCurve::CurvatureSlope(p.d1, p.d2, p.d3, 0), 0);
  // Against a central difference.
  const double t = 20, h = 1e-4;
  const double numeric =
      (SplineCurve::Curvature(p.d1, p.d2, p.d3, t + h) - SplineCurve::Curvature(p.d1, p.d2, p.d3, t - h)) / (2 * h);
  EXPECT_NEAR(SplineCurve::CurvatureSlope(p.d1, p.d2, p.d3, t), numeric, 1e-9);
  const Span loop = FromBezier({0, 0}, {150, 100}, {-50, 100}, {100, 0});
  const double numericLoop = (SplineCurve::Curvature(loop.d1, loop.d2, loop.d3, 0.3 + 1e-7) -
                              SplineCurve::Curvature(loop.d1, loop.d2, loop.d3, 0.3 - 1e-7)) /
                             2e-7;
  EXPECT_NEAR(SplineCurve::CurvatureSlope(loop.d1, loop.d2, loop.d3, 0.3), numericLoop, 1e-6 * std::fabs(numericLoop));
}

TEST(SplineCurvatureTest, InflectionsOfStraightOneSidedAndSCurvedSpans) {
  const Span straight{{3, 4}, {0.6, 0.8}, {0.3, 0.4}};
  EXPECT_EQ(SplineCurve::FindInflection(straight.d1, straight.d2, straight.d3, 7, 50), 7);
  const Span bendsDown = Parabola(0.01), bendsUp = Parabola(-0.01);
  EXPECT_EQ(SplineCurve::FindInflection(bendsDown.d1, bendsDown.d2, bendsDown.d3, 0, 50), -1);
  EXPECT_EQ(SplineCurve::FindInflection(bendsUp.d1, bendsUp.d2, bendsUp.d3, 0, 50), -2);
  // x = t, y = 1e-4 t^3 turns its bending side at t = 0.
  const Span s{{1, 0}, {0, 0}, {0, 1e-4}};
  EXPECT_NEAR(SplineCurve::FindInflection(s.d1, s.d2, s.d3, -10, 23), 0, 1e-9);
  EXPECT_NEAR(SplineCurve::FindInflection(s.d1, s.d2, s.d3, 23, -10), 0, 1e-9);
  // A steep change of side away from 0: the halving ends where the two ends are neighbouring doubles.
  const double at = 100.3;
  const Span steep{{1, 3 * at * at}, {0, -3 * at}, {0, 1}};
  EXPECT_NEAR(SplineCurve::FindInflection(steep.d1, steep.d2, steep.d3, 90, 123), at, 1e-9);
  // Its curvature peaks where u^4 = 1/45, u = t - 100.3.
  EXPECT_NEAR(SplineCurve::FindSlopeRoot(steep.d1, steep.d2, steep.d3, 100.4, 101), at + std::pow(1.0 / 45, 0.25),
              1e-9);
}

TEST(SplineCurvatureTest, ExtremesTightenTheBendComeInOrderAndMustBeStrong) {
  double first = -1, second = -1;
  // The peak at 0 is the start of the third fifth: taken as it is, without halving.
  const Span strong = Parabola(0.01);
  EXPECT_EQ(SplineCurve::FindCurvatureExtremes(strong.d1, strong.d2, strong.d3, -20, 30, TRUE, first, second), 1);
  EXPECT_EQ(first, 0);
  // A minimum is not what a positive bend looks for.
  EXPECT_EQ(SplineCurve::FindCurvatureExtremes(strong.d1, strong.d2, strong.d3, -20, 30, FALSE, first, second), 0);
  // A radius beyond the length 50 + 200 is weak; 250 itself is not.
  const Span weak = Parabola(0.00199), justStrong = Parabola(0.002);
  EXPECT_EQ(SplineCurve::FindCurvatureExtremes(weak.d1, weak.d2, weak.d3, -20, 30, TRUE, first, second), 0);
  EXPECT_EQ(SplineCurve::FindCurvatureExtremes(justStrong.d1, justStrong.d2, justStrong.d3, -20, 30, TRUE, first,
                                               second),
            1);
  const Span bendsUp = Parabola(-0.01);
  EXPECT_EQ(SplineCurve::FindCurvatureExtremes(bendsUp.d1, bendsUp.d2, bendsUp.d3, -20, 30, FALSE, first, second), 1);
  EXPECT_EQ(first, 0);

  // A loop whose curvature peaks twice, at t = 0.42 and 0.58 about a dip at 0.5, one peak per fifth.
  const Span loop = FromBezier({0, 0}, {150, 100}, {-50, 100}, {100, 0});
  ASSERT_EQ(SplineCurve::FindCurvatureExtremes(loop.d1, loop.d2, loop.d3, 0.3, 0.7, TRUE, first, second), 2);
  EXPECT_NEAR(first, 0.42, 0.01);
  EXPECT_NEAR(second, 0.58, 0.01);
  EXPECT_NEAR(SplineCurve::CurvatureSlope(loop.d1, loop.d2, loop.d3, first), 0, 1e-9);
  ASSERT_EQ(SplineCurve::FindCurvatureExtremes(loop.d1, loop.d2, loop.d3, 0.3, 0.7, FALSE, first, second), 1);
  EXPECT_NEAR(first, 0.5, 1e-6);
}

}  // namespace
}  // namespace plintor::test
