#include "kuv/geometry/curves/elliptical_arcs.h"

#include <array>
#include <cmath>
#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::Pt;

constexpr double kPi = 3.141592653589793;

tagsu_dPOINT OnCircle(double alpha, double r = 1) { return Pt(r * std::cos(alpha), r * std::sin(alpha)); }

// On the circle A (-r, 0), B (0, -r), C (r, 0), whose B' is (0, r).
std::vector<tagsu_dPOINT> Arc(const tagsu_dPOINT& start, const tagsu_dPOINT& through, const tagsu_dPOINT& end,
                              double r = 1) {
  const std::array<tagsu_dPOINT, 6> arc{start, Pt(-r, 0, kPointEllipse), Pt(0, -r), Pt(r, 0), through, end};
  DesignPointList out;
  out.AddTail(Pt(9, 9));  // emptied first
  EllipticalArcToBezierPath(arc, out);
  return test::Items(out);
}

void ExpectOnCurve(const std::vector<tagsu_dPOINT>& out, std::vector<test::XY> onCurve) {
  ASSERT_EQ(out.size(), 3 * onCurve.size() - 2);
  for (std::size_t i = 0; i < out.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(out[i].mark, 0);
    if (i % 3 == 0) {
      EXPECT_NEAR(out[i].x, onCurve[i / 3].x, 1e-9);
      EXPECT_NEAR(out[i].y, onCurve[i / 3].y, 1e-9);
      EXPECT_EQ(out[i].kind, i + 1 == out.size() ? kPointLine : kPointBezier);
    } else {
      EXPECT_EQ(out[i].kind, kPointBezierControl);
    }
  }
}

TEST(EllipticalArcToBezierPath, ThroughPointChoosesTheWayRound) {
  // Through alpha pi/4: the single quarter from C up to B'.
  ExpectOnCurve(Arc(Pt(1, 0), OnCircle(kPi / 4), Pt(0, 1)), {{1, 0}, {0, 1}});
  // Through alpha 7 pi/4: the other way, through B and A.
  ExpectOnCurve(Arc(Pt(1, 0), OnCircle(7 * kPi / 4), Pt(0, 1)), {{1, 0}, {0, -1}, {-1, 0}, {0, 1}});
}

// The nearest-point search stops at boxes of 0.5 units: these use a circle of radius 100.
TEST(EllipticalArcToBezierPath, StartOffTheEllipseStartsAtItsNearestPoint) {
  const double r = 100;
  const double alpha = kPi / 8;
  const std::vector<tagsu_dPOINT> out = Arc(OnCircle(alpha, 2 * r), OnCircle(kPi / 4, r), Pt(0, r), r);
  ASSERT_EQ(out.size(), 4u);
  EXPECT_NEAR(out[0].x, r * std::cos(alpha), 0.5);
  EXPECT_NEAR(out[0].y, r * std::sin(alpha), 0.5);
  EXPECT_EQ(out[0].kind, kPointBezier);
  EXPECT_NEAR(out[3].x, 0, 1e-9);
  EXPECT_NEAR(out[3].y, r, 1e-9);
}

TEST(EllipticalArcToBezierPath, ArcInsideOneQuarterIsCutAtBothEnds) {
  const double r = 100;
  const std::vector<tagsu_dPOINT> out =
      Arc(OnCircle(kPi / 8, r), OnCircle(kPi / 4, r), OnCircle(3 * kPi / 8, r), r);
  ASSERT_EQ(out.size(), 4u);
  EXPECT_NEAR(out[0].x, r * std::cos(kPi / 8), 0.5);
  EXPECT_NEAR(out[0].y, r * std::sin(kPi / 8), 0.5);
  EXPECT_NEAR(out[3].x, r * std::cos(3 * kPi / 8), 0.5);
  EXPECT_NEAR(out[3].y, r * std::sin(3 * kPi / 8), 0.5);
}

TEST(EllipticalArcToBezierPath, EndBehindTheStartGoesOnceRound) {
  // Increasing from alpha pi/4 with the end at pi/8: five pieces, the start's quarter visited twice.
  const double r = 100;
  const std::vector<tagsu_dPOINT> out = Arc(OnCircle(kPi / 4, r), OnCircle(kPi / 2 + 0.1, r), OnCircle(kPi / 8, r), r);
  ASSERT_EQ(out.size(), 16u);
  EXPECT_NEAR(out[15].x, r * std::cos(kPi / 8), 0.5);
  EXPECT_NEAR(out[15].y, r * std::sin(kPi / 8), 0.5);
}

}  // namespace
}  // namespace kuv
