#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "cad_test_util.h"
#include "kuv/cad/polyline_measure.h"
#include "kuv/cad/spline.h"

namespace kuv {
namespace {

using test::Points;
using test::PointsOf;
using test::Polyline;

TEST(CadSpline, TooFewDistinctPointsComeBackUnchanged) {
  struct Case {
    std::vector<CPoint> in;
    int closed;
  };
  const Case cases[] = {
      {{{0, 0}, {10, 0}}, 0},
      {{{0, 0}, {10, 0}, {0, 0}}, 1},
      {{{1, 1}, {1, 1}, {5, 5}}, 0},  // two distinct points, the duplicate kept in the copy
  };
  for (const Case& c : cases) {
    for (int natural : {0, 1}) {
      IntPointList in;
      for (const CPoint& p : c.in) in.AddTail(p);
      IntPointList out = Polyline({{7, 7}});
      EXPECT_EQ(FitSplineThroughPoints(in, c.closed, out, natural, 1.0), 0);
      EXPECT_EQ(PointsOf(out), c.in);
      // The same list as input and output keeps what it had.
      EXPECT_EQ(FitSplineThroughPoints(in, c.closed, in, natural, 1.0), 0);
      EXPECT_EQ(PointsOf(in), c.in);
    }
  }
}

TEST(CadSpline, StraightInputStaysStraightAndMayBeItsOwnOutput) {
  for (int natural : {0, 1}) {
    IntPointList list = Polyline({{0, 0}, {0, 0}, {10, 0}, {20, 0}});
    ASSERT_EQ(FitSplineThroughPoints(list, 0, list, natural, 1.0), 1);
    EXPECT_EQ(PointsOf(list), Points({{0, 0}, {10, 0}, {20, 0}}));
  }
}

TEST(CadSpline, ClosedSquareBecomesARoundedOutlineThroughItsCorners) {
  const IntPointList square = Polyline({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
  IntPointList out;
  ASSERT_EQ(FitSplineThroughPoints(square, 1, out, 1, 1.0), 1);
  const std::vector<CPoint> points = PointsOf(out);
  ASSERT_GT(points.size(), 8u);
  EXPECT_EQ(points.front(), CPoint(0, 0));
  EXPECT_NE(points.back(), CPoint(0, 0));  // the first point is not repeated
  for (const CPoint& corner : {CPoint(100, 0), CPoint(100, 100), CPoint(0, 100)}) {
    EXPECT_NE(std::find(points.begin(), points.end(), corner), points.end()) << corner.x << "," << corner.y;
  }
  // Rounded: it bulges outside the square between the corners, but not far.
  double farthest = 0;
  for (const CPoint& p : points) farthest = std::max(farthest, DistancePointToPolyline(square, p));
  EXPECT_GT(farthest, 5.0);
  EXPECT_LT(farthest, 30.0);
  // Symmetric about the square's diagonal through (0,0) and (100,100): (x,y) and (y,x) both lie on it.
  for (const CPoint& p : points) EXPECT_LE(DistancePointToPolyline(out, CPoint(p.y, p.x)), 3.0);
}

TEST(CadSpline, ToleranceBelowOneHalfActsAsOneHalf) {
  const IntPointList arc = Polyline({{0, 0}, {300, 400}, {700, 100}, {1000, 600}});
  IntPointList atZero, atHalf, coarse;
  ASSERT_EQ(FitSplineThroughPoints(arc, 0, atZero, 1, 0.0), 1);
  ASSERT_EQ(FitSplineThroughPoints(arc, 0, atHalf, 1, 0.5), 1);
  ASSERT_EQ(FitSplineThroughPoints(arc, 0, coarse, 1, 20.0), 1);
  EXPECT_EQ(PointsOf(atZero), PointsOf(atHalf));
  EXPECT_LT(coarse.GetCount(), atHalf.GetCount());
  // The coarse chords stay within their tolerance of the curve (the fine output stands in for the curve).
  for (const CPoint& p : atHalf) EXPECT_LE(DistancePointToPolyline(coarse, p), 20.0 + 1.5);
  // Every input point is a vertex of the output.
  const std::vector<CPoint> fine = PointsOf(atHalf);
  for (const CPoint& p : arc) EXPECT_NE(std::find(fine.begin(), fine.end(), p), fine.end());
  EXPECT_EQ(fine.front(), CPoint(0, 0));
  EXPECT_EQ(fine.back(), CPoint(1000, 600));
}

TEST(CadSpline, EndConditionsShapeTheEndSegments) {
  const IntPointList hump = Polyline({{0, 0}, {500, 400}, {1000, 0}});
  IntPointList natural, parabolic;
  ASSERT_EQ(FitSplineThroughPoints(hump, 0, natural, 1, 0.5), 1);
  ASSERT_EQ(FitSplineThroughPoints(hump, 0, parabolic, 0, 0.5), 1);
  EXPECT_NE(PointsOf(natural), PointsOf(parabolic));
  // Parabolic ends: the two halves form one parabola y = 400 - 400 (x - 500)^2 / 500^2.
  for (const CPoint& p : parabolic) {
    const double expected = 400.0 - 400.0 * (p.x - 500.0) * (p.x - 500.0) / 250000.0;
    EXPECT_NEAR(p.y, expected, 1.5) << p.x;
  }
}

TEST(CadSpline, FitterGivesWhatTheWholeFitGivesAsKeysChange) {
  // Keys along a wave, changed a few at a time as the outline fitting changes them: every fit must be the one
  // FitSplineThroughPoints makes from scratch, pieces taken over from the last fit or not.
  std::mt19937 random(11);
  for (int closed : {0, 1}) {
    SplineFitter fitter(closed != 0, true, 500.0);
    std::vector<CPoint> keys;
    for (int i = 0; i < 40; ++i) keys.emplace_back(i * 10000, int(20000 * std::sin(i * 0.4)));
    if (closed) keys.push_back(keys.front());
    for (int round = 0; round < 60; ++round) {
      std::vector<CPoint> fitted;
      const bool ok = fitter.Fit(keys, fitted);
      IntPointList whole;
      for (const CPoint& key : keys) whole.AddTail(key);
      IntPointList expected;
      ASSERT_EQ(ok ? 1 : 0, FitSplineThroughPoints(whole, closed, expected, 1, 500.0));
      ASSERT_EQ(fitted, PointsOf(expected)) << "round " << round;
      // Move, add or drop a key or two somewhere inside.
      const std::size_t at = 1 + random() % (keys.size() - 2);
      const unsigned change = random() % 3;
      if (change == 0) {
        keys[at].y += int(random() % 2001) - 1000;
      } else if (change == 1) {
        keys.insert(keys.begin() + std::ptrdiff_t(at), CPoint((keys[at - 1].x + keys[at].x) / 2, keys[at].y + 777));
      } else if (keys.size() > 8) {
        keys.erase(keys.begin() + std::ptrdiff_t(at));
      }
    }
    // Too few keys: the input comes back, and the next fit starts afresh.
    std::vector<CPoint> fitted;
    EXPECT_FALSE(fitter.Fit({{0, 0}, {10, 0}}, fitted));
    EXPECT_EQ(fitted, (std::vector<CPoint>{{0, 0}, {10, 0}}));
  }
}

}  // namespace
}  // namespace kuv
