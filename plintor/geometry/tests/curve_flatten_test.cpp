#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plintor/geometry/curvekernel/curve_kernel.h"
#include "plintor/geometry/tests/curve_kernel_fixture.h"

namespace plintor::curvetest {
namespace {

class Flattening : public CurveKernelTest {
 protected:
  Flattening() { k_.AttachBlock(Block(), kBlockSize); }

  template <class Call>
  XYs Piece(Call call) {
    XYs out;
    EXPECT_EQ(k_.GuardRun([&] {
      BYTE* start = k_.GetLow();
      int n = -1;
      const POINT* p = call(n);
      EXPECT_EQ(reinterpret_cast<const BYTE*>(p), start);
      EXPECT_EQ(k_.GetLow(), start + n * sizeof(POINT)) << "every point is claimed";
      out = ToXY(p, n);
      k_.SetLow(start);
    }),
              0);
    return out;
  }
};

TEST(CurveGeometry, RoundingAndAnglesFollowTheLibraryRules) {
  EXPECT_EQ(CCurveKernel::RoundToInt(2.4999989), 2);
  EXPECT_EQ(CCurveKernel::RoundToInt(2.4999991), 3);
  EXPECT_EQ(CCurveKernel::RoundToInt(-2.4999989), -2);
  EXPECT_EQ(CCurveKernel::RoundToInt(-2.4999991), -3);
  EXPECT_EQ(CCurveKernel::RoundToInt(0.0), 0);
  const double pi = 2 * std::asin(1.0);
  EXPECT_DOUBLE_EQ(CCurveKernel::VectorAngle(0, 5), pi / 2);
  EXPECT_DOUBLE_EQ(CCurveKernel::VectorAngle(0, -5), 3 * pi / 2);
  EXPECT_DOUBLE_EQ(CCurveKernel::VectorAngle(-5, 0), pi);
  EXPECT_DOUBLE_EQ(CCurveKernel::VectorAngle(0, 0), -2 * pi);
  EXPECT_EQ(CCurveKernel::VectorQuadrantD(0, 0), -1);
  // y counted downward: a step up the screen points at +pi/2.
  EXPECT_DOUBLE_EQ(CCurveKernel::SegmentAngle(0, 10, 0, 0), pi / 2);
}

TEST(CurveGeometry, CircleThroughThreePoints) {
  double cx = 0, cy = 0, r = 0;
  ASSERT_EQ(CCurveKernel::CircleThrough3Points(1000, 0, 600, 800, 0, 1000, cx, cy, r), 1);
  EXPECT_NEAR(cx, 0, 1e-6);
  EXPECT_NEAR(cy, 0, 1e-6);
  EXPECT_NEAR(r, 1000, 1e-6);
  // The smallest circle distinct integer points can have still counts.
  EXPECT_EQ(CCurveKernel::CircleThrough3Points(0, 0, 1, 0, 0, 1, cx, cy, r), 1);

  struct NoCircle {
    int p[6];
  };
  const NoCircle cases[] = {
      {{0, 0, 50, 50, 100, 100}},         // collinear
      {{0, 0, 0, 0, 100, 40}},            // first two coincide
      {{0, 0, 100, 40, 0, 0}},            // first and last coincide
      {{-100000, 0, 0, 1, 100000, 0}},    // radius beyond the usable range
      {{-1000000000, 0, 0, 1, 1000000000, 0}},
  };
  for (const NoCircle& c : cases) {
    r = 5;
    EXPECT_EQ(CCurveKernel::CircleThrough3Points(c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5], cx, cy, r), -1)
        << c.p[0] << "," << c.p[1] << " " << c.p[2] << "," << c.p[3];
  }
  r = 5;
  CCurveKernel::CircleThrough3Points(0, 0, 0, 0, 100, 40, cx, cy, r);
  EXPECT_EQ(r, 0);
}

TEST_F(Flattening, QuarterArcHasTheStepsOfItsToleranceAndExactEnds) {
  const XYs arc = Piece([&](int& n) { return k_.FlattenArc3(1000, 0, 600, 800, 0, 1000, 1.0, n); });
  ASSERT_EQ(arc.size(), 19u);
  EXPECT_EQ(arc.front(), (XY{1000, 0}));
  EXPECT_EQ(arc.back(), (XY{0, 1000}));
}

TEST_F(Flattening, ArcChordsStayWithinTheTolerance) {
  struct Case {
    int p[6];
    double tol;
  };
  const Case cases[] = {{{1000, 0, 600, 800, 0, 1000}, 1.0},
                        {{5000, 0, -3000, -4000, 0, 5000}, 4.0},  // the long way round, 270 degrees
                        {{-2000, 300, 0, -1700, 2000, 300}, 0.5}};
  for (const Case& c : cases) {
    double cx = 0, cy = 0, r = 0;
    ASSERT_EQ(CCurveKernel::CircleThrough3Points(c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5], cx, cy, r), 1);
    const XYs arc = Piece([&](int& n) { return k_.FlattenArc3(c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5], c.tol, n); });
    ASSERT_GE(arc.size(), 3u);
    EXPECT_EQ(arc.front(), (XY{c.p[0], c.p[1]}));
    EXPECT_EQ(arc.back(), (XY{c.p[4], c.p[5]}));
    const double rounding = 0.75;  // each point lies within half a diagonal of the exact circle
    for (size_t i = 1; i < arc.size(); ++i) {
      const double ax = arc[i - 1].first, ay = arc[i - 1].second, bx = arc[i].first, by = arc[i].second;
      const double len = std::hypot(bx - ax, by - ay);
      const double centreToChord = std::fabs((bx - ax) * (ay - cy) - (by - ay) * (ax - cx)) / len;
      EXPECT_LE(r - centreToChord, c.tol + rounding) << "chord " << i;
    }
    // The sampled points run the arc's way: through the middle point's side.
    const XY mid = arc[arc.size() / 2];
    EXPECT_LT(std::hypot(mid.first - c.p[2], mid.second - c.p[3]), r * 1.5);
  }
}

TEST_F(Flattening, ArcWithoutCircleIsItsChord) {
  EXPECT_EQ(Piece([&](int& n) { return k_.FlattenArc3(0, 0, 50, 50, 100, 100, 1.0, n); }),
            (XYs{{0, 0}, {100, 100}}));
}

TEST_F(Flattening, QuadraticWithCollinearControlsIsItsTwoEnds) {
  EXPECT_EQ(Piece([&](int& n) { return k_.FlattenQuadratic(0, 0, 50, 50, 100, 100, 1.0, n); }),
            (XYs{{0, 0}, {100, 100}}));
  EXPECT_EQ(Piece([&](int& n) { return k_.FlattenQuadratic(0, 0, 200, 0, 100, 0, 1.0, n); }), (XYs{{0, 0}, {100, 0}}));
}

TEST_F(Flattening, QuadraticStartsAndEndsOnItsEndsAndFollowsTheCurve) {
  const XYs q = Piece([&](int& n) { return k_.FlattenQuadratic(0, 0, 500, 1000, 1000, 0, 1.0, n); });
  ASSERT_GT(q.size(), 5u);
  EXPECT_EQ(q.front(), (XY{0, 0}));
  EXPECT_EQ(q.back(), (XY{1000, 0}));
  // The curve peaks at (500, 500).
  int top = 0;
  for (const XY& p : q) top = std::max(top, p.second);
  EXPECT_NEAR(top, 500, 3);
}

TEST_F(Flattening, QuadraticTakesToleranceZeroAsTheFloor) {
  const XYs zero = Piece([&](int& n) { return k_.FlattenQuadratic(0, 0, 40, 80, 100, 0, 0.0, n); });
  const XYs floor = Piece([&](int& n) { return k_.FlattenQuadratic(0, 0, 40, 80, 100, 0, 0.00001, n); });
  EXPECT_EQ(zero, floor);
  EXPECT_GT(zero.size(), 10u);
}

TEST_F(Flattening, CubicGivesTheRefinedControlPolygon) {
  const XYs c = Piece([&](int& n) { return k_.FlattenCubic(0, 0, 0, 100, 100, 100, 100, 0, 1.0, n); });
  ASSERT_GT(c.size(), 4u);
  EXPECT_EQ((c.size() - 1) % 3, 0u);
  EXPECT_EQ(c.front(), (XY{0, 0}));
  EXPECT_EQ(c.back(), (XY{100, 0}));
  // A flat piece stays its four control points.
  EXPECT_EQ(Piece([&](int& n) { return k_.FlattenCubic(0, 0, 30, 0, 60, 0, 90, 0, 1.0, n); }),
            (XYs{{0, 0}, {30, 0}, {60, 0}, {90, 0}}));
}

TEST_F(Flattening, PieceThatDoesNotFitEndsTheRunWithOne) {
  k_.AttachBlock(Block(), 64);
  EXPECT_EQ(k_.GuardRun([&] {
    int n = 0;
    k_.FlattenArc3(1000, 0, 600, 800, 0, 1000, 1.0, n);
  }),
            CURVE_EXIT_LOW);
}

}  // namespace
}  // namespace plintor::curvetest
