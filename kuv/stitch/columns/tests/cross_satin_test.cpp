#include "kuv/stitch/columns/cross_satin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kuv/stitch/columns/tests/column_test_util.h"

namespace kuv {
namespace {

using namespace test;

// A closed square outline 10 mm round, as a five-point figure.
struct Square : Column {
  Square() : Column(GeometryKind::Figure) { input = Closed({{0, 0}, {25, 0}, {25, 25}, {0, 25}}); }
  void Generate() { GenerateCrossSatinKind9(out, input, geometry, parm); }
};

TEST(CrossSatin, TheOutlineIsDividedIntoAnOddNumberOfStepsAndCrossedHalfWayRound) {
  const struct {
    double spacing;
    int steps;
  } cases[] = {{0.4, 25}, {0.5, 21}};  // 100 / 5 = 20 is even: raised to 21
  for (const auto& c : cases) {
    Square square;
    square.parm.m_Satin.m_dSpacing = c.spacing;
    square.Generate();
    // The walkers start at D[0] and D[(m - 1) / 2 + 1] and stop when the first reaches the second's start.
    const int half = (c.steps - 1) / 2 + 1;
    ASSERT_EQ(square.out.GetCount(), 2 * half) << c.spacing;
    const double step = 100.0 / c.steps;
    const auto points = PointsOf(square.out);
    EXPECT_NEAR(points[0].x, 0, 1e-6);
    EXPECT_NEAR(points[0].y, 0, 1e-6);
    // D[half] lies half * step along the outline: on the far side of the square.
    const double along = half * step;
    EXPECT_NEAR(points[1].x, along <= 50 ? 25 : 75 - along, 1e-6) << c.spacing;
    EXPECT_NEAR(points[1].y, along <= 50 ? along - 25 : 25, 1e-6) << c.spacing;
    for (const tagSTITCH_PT& s : square.out) EXPECT_EQ(s.role, 6);
  }
}

TEST(CrossSatin, AnEndPointInsideTheOutlineStartsTheCrossingThere) {
  Square square;
  square.StartEnd({25, 0}, {25, 25});  // nearest D[6] (24 along) and D[12] (48 along), m = 25
  square.Generate();
  // D[i], the middle of D[12] and D[(12 + 12 + 1) % 25], then the walkers from D[12] (doubled) and D[0] until the
  // first comes round to D[0].
  const auto points = PointsOf(square.out);
  ASSERT_EQ(points.size(), 30u);
  ExpectPoints({points[0], points[1], points[2], points[3], points[4], points[5]},
               {{24, 0}, {12.5, 11.5}, {25, 23}, {0, 0}, {25, 23}, {4, 0}});
}

TEST(CrossSatin, AnEndPointAtEitherEndOfThePathStartsAtItsHeadWithNothingExtra) {
  for (XY end : {XY{0, 0}, XY{100, 0}}) {  // nearest D[0] or D[m]
    Column line(GeometryKind::Figure);
    line.input = Polyline({{0, 0}, {25, 0}, {50, 0}, {75, 0}, {100, 0}});
    line.StartEnd({50, 0}, end);
    GenerateCrossSatinKind9(line.out, line.input, line.geometry, line.parm);
    // m = 25 steps of 4: D[k] and D[13 + k] for k = 0 .. 12, the last reaching the path's end D[25].
    const auto points = PointsOf(line.out);
    ASSERT_EQ(points.size(), 26u) << end.x;
    for (std::size_t k = 0; k < 13; ++k) {
      EXPECT_NEAR(points[2 * k].x, 4.0 * k, 1e-6) << end.x;
      EXPECT_NEAR(points[2 * k + 1].x, 4.0 * (13 + k), 1e-6) << end.x;
    }
  }
}

TEST(CrossSatin, AThreePointFigureIsCrossedInsideItsEllipse) {
  Column circle(GeometryKind::Figure);
  circle.input = Polyline({{-50, 0}, {0, 50}, {50, 0}});
  circle.StartEnd({-50, 0}, {-50, 0});
  GenerateCrossSatinKind9(circle.out, circle.input, circle.geometry, circle.parm);
  ASSERT_GT(circle.out.GetCount(), 10);
  for (const tagSTITCH_PT& s : circle.out) EXPECT_NEAR(std::hypot(s.x, s.y), 50, 0.5);
}

TEST(CrossSatin, ASpacingOrOutlineThatCannotBeDividedMakesNothing) {
  for (double spacing : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
    Square square;
    square.parm.m_Satin.m_dSpacing = spacing;
    square.Generate();
    EXPECT_TRUE(square.out.IsEmpty()) << spacing;
  }
  Column point(GeometryKind::Figure);
  point.input = Polyline({{5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}});
  GenerateCrossSatinKind9(point.out, point.input, point.geometry, point.parm);
  EXPECT_TRUE(point.out.IsEmpty());
}

TEST(CrossSatin, TheSplitDividesLongCrossingsIntoEqualParts) {
  Column plain(GeometryKind::Figure);
  plain.input = Closed({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  plain.parm.m_Satin.m_dSpacing = 4.0;
  GenerateCrossSatinKind9(plain.out, plain.input, plain.geometry, plain.parm);

  Column split(GeometryKind::Figure);
  split.input = Closed({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  split.parm.m_Satin.m_dSpacing = 4.0;
  split.parm.m_Satin.m_bAutoSplit = 1;
  split.parm.m_Satin.m_dSplitLength = 1.0;
  GenerateCrossSatinKind9(split.out, split.input, split.geometry, split.parm);

  const auto before = PointsOf(plain.out);
  int expected = 1;
  for (std::size_t k = 1; k < before.size(); ++k) {
    const double d = std::hypot(before[k].x - before[k - 1].x, before[k].y - before[k - 1].y);
    expected += d > 10 ? int(std::ceil(d / 10)) : 1;
  }
  ASSERT_EQ(split.out.GetCount(), expected);
  const auto after = PointsOf(split.out);
  for (std::size_t k = 1; k < after.size(); ++k) {
    EXPECT_LE(std::hypot(after[k].x - after[k - 1].x, after[k].y - after[k - 1].y), 10 + 1e-6);
  }
}

}  // namespace
}  // namespace kuv
