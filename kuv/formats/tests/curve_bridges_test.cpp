#include "kuv/formats/curve_bridges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kuv {
namespace {

tagsu_dPOINT Pt(double x, double y, BYTE kind = 0) {
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  p.kind = kind;
  return p;
}

DesignPointList Arc() {
  DesignPointList points;
  for (int i = 0; i <= 6; ++i) {
    const double a = i * 3.141592653589793 / 6;
    points.AddTail(Pt(1000 + 50 * std::cos(a), -300 + 50 * std::sin(a), kPointSpline));
  }
  return points;
}

TEST(CurveBridges, FittedPointsRunFromTheFirstInputPointToTheLast) {
  const DesignPointList input = Arc();
  DesignPointList out;
  out.AddTail(Pt(-1, -1, kPointArcStart));  // appended after what is there
  AppendFittedPoints(input, out, 1.0);
  const int count = CountFittedPoints(input, 1.0);
  ASSERT_EQ(out.GetCount(), count + 1);
  EXPECT_GT(count, int(input.GetCount()));

  std::vector<tagsu_dPOINT> fitted(++out.begin(), out.end());
  EXPECT_NEAR(fitted.front().x, input.GetHead().x, 0.006);
  EXPECT_NEAR(fitted.front().y, input.GetHead().y, 0.006);
  EXPECT_NEAR(fitted.back().x, input.GetTail().x, 0.006);
  EXPECT_NEAR(fitted.back().y, input.GetTail().y, 0.006);
  for (const tagsu_dPOINT& p : fitted) {
    EXPECT_EQ(p.kind, 0);
    EXPECT_NEAR(std::hypot(p.x - 1000, p.y + 300), 50, 1.0);  // follows the arc (natural ends flatten it)
  }
  EXPECT_EQ(out.GetHead().kind, kPointArcStart);
}

TEST(CurveBridges, FittingInPlaceFillsOnlyThePointsThatAreThere) {
  const DesignPointList input = Arc();
  DesignPointList all;
  AppendFittedPoints(input, all, 1.0);

  DesignPointList shorter;
  shorter.AddTail(Pt(0, 0, kPointBezier));
  shorter.AddTail(Pt(0, 0, kPointBezierControl));
  FitPointsInPlace(input, shorter, 1.0);
  ASSERT_EQ(shorter.GetCount(), 2);
  EXPECT_EQ(shorter.GetHead().x, all.GetHead().x);
  EXPECT_EQ(shorter.GetTail().y, (*++all.begin()).y);
  EXPECT_EQ(shorter.GetHead().kind, kPointBezier);
  EXPECT_EQ(shorter.GetTail().kind, kPointBezierControl);
}

TEST(CurveBridges, TooFewPointsComeBackOnTheGrid) {
  DesignPointList two;
  two.AddTail(Pt(1.234, 5.678));
  two.AddTail(Pt(3, 4));
  DesignPointList out;
  AppendFittedPoints(two, out, 1.0);
  ASSERT_EQ(out.GetCount(), 2);
  EXPECT_DOUBLE_EQ(out.GetHead().x, 1.23);
  EXPECT_DOUBLE_EQ(out.GetHead().y, 5.68);

  DesignPointList none;
  AppendFittedPoints(DesignPointList(), none, 1.0);
  EXPECT_TRUE(none.IsEmpty());
  EXPECT_EQ(CountFittedPoints(DesignPointList(), 1.0), 0);
}

}  // namespace
}  // namespace kuv
