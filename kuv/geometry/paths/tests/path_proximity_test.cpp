#include "kuv/geometry/paths/path_proximity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/curves/curve_evaluation.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::Pt;

DesignPointList ListOf(std::initializer_list<tagsu_dPOINT> points) {
  DesignPointList list;
  for (const tagsu_dPOINT& p : points) list.AddTail(p);
  return list;
}

TEST(PointToSegmentDistance, EndsFootAndPointsOnTheSegment) {
  const tagsu_dPOINT a = Pt(0, 0, 1), b = Pt(10, 0, 2);
  struct Case {
    double px, py, distance, nx, ny;
  } cases[] = {
      {13, 4, 5, 10, 0},   // beyond B: B and |BP|
      {14, 0, 4, 10, 0},   // beyond B on the segment's line
      {-3, 0, 3, 0, 0},    // before A on the line
      {-3, -4, 5, 0, 0},   // beyond A
      {4, 3, 3, 4, 0},     // foot of the perpendicular
      {6, 0, 0, 6, 0},     // on the segment: its own nearest point
      {0, 0, 0, 0, 0},     // on A
  };
  for (const Case& c : cases) {
    tagsu_dPOINT nearest;
    EXPECT_NEAR(PointToSegmentDistance(Pt(c.px, c.py), a, b, nearest), c.distance, 1e-12) << c.px << "," << c.py;
    EXPECT_NEAR(nearest.x, c.nx, 1e-12) << c.px << "," << c.py;
    EXPECT_NEAR(nearest.y, c.ny, 1e-12) << c.px << "," << c.py;
  }
  tagsu_dPOINT nearest;
  PointToSegmentDistance(Pt(13, 4), a, b, nearest);
  EXPECT_EQ(nearest.kind, 2);  // an end is handed out as it is

  // A segment of no length measures to its point.
  EXPECT_DOUBLE_EQ(PointToSegmentDistance(Pt(3, 4), a, a, nearest), 5);
  EXPECT_EQ(nearest.x, 0);
}

TEST(PointToBoxOutlineDistance, NearestEdgeFromInsideAndOutside) {
  tagsu_dBOX box;
  box.min = Pt(0, 0);
  box.max = Pt(10, 4);
  struct Case {
    double px, py, distance, nx, ny;
  } cases[] = {
      {9, 2, 1, 10, 2},    // inside, nearest to the right edge
      {5, 3, 1, 5, 4},     // inside, nearest to the top edge
      {13, 8, 5, 10, 4},   // outside, beyond a corner
      {2, 2, 2, 2, 0},     // as near the bottom as the left and top: the bottom edge comes first
  };
  for (const Case& c : cases) {
    tagsu_dPOINT nearest;
    EXPECT_NEAR(PointToBoxOutlineDistance(box, Pt(c.px, c.py), nearest), c.distance, 1e-12) << c.px << "," << c.py;
    EXPECT_NEAR(nearest.x, c.nx, 1e-12) << c.px << "," << c.py;
    EXPECT_NEAR(nearest.y, c.ny, 1e-12) << c.px << "," << c.py;
  }
}

TEST(PointNearSegmentWithTolerance, ParameterFromTheSecondEndArgument) {
  tagsu_dPOINT nearest = Pt(-1, -1);
  double t = -1;
  // The segment runs from A = (10, 0) to B = (0, 0): t is measured from A.
  ASSERT_TRUE(IsPointNearSegment(Pt(2, 0.5), Pt(0, 0), Pt(10, 0), nearest, 1, t));
  EXPECT_DOUBLE_EQ(nearest.x, 2);
  EXPECT_DOUBLE_EQ(t, 0.8);

  // Not near: the outputs stay.
  EXPECT_FALSE(IsPointNearSegment(Pt(2, 1.01), Pt(0, 0), Pt(10, 0), nearest, 1, t));
  EXPECT_DOUBLE_EQ(t, 0.8);

  ASSERT_TRUE(IsPointNearSegment(Pt(5, 5.5), Pt(5, 5), Pt(5, 5), nearest, 1, t));
  EXPECT_EQ(t, 0);
}

TEST(IsPointNearBezier, FindsTheParameterOfANearPoint) {
  const DesignPointList arch = ListOf({Pt(0, 0, 1), Pt(0, 100, 3), Pt(100, 100, 3), Pt(100, 0)});
  const std::array<tagsu_dPOINT, 4> points{Pt(0, 0, 1), Pt(0, 100, 3), Pt(100, 100, 3), Pt(100, 0)};
  tagsu_dPOINT on;
  BezierPointAt(0.3, on, points);
  double t = 1;
  tagsu_dPOINT nearest;
  ASSERT_TRUE(IsPointNearBezier(arch, Pt(on.x + 0.2, on.y), 1, t, nearest));
  tagsu_dPOINT atT;
  BezierPointAt(t, atT, points);
  EXPECT_NEAR(atT.x, nearest.x, 1e-9);  // t belongs to the nearest point handed out
  EXPECT_NEAR(atT.y, nearest.y, 1e-9);
  EXPECT_LT(PointDistance(nearest, on), 1.5);
}

TEST(IsPointNearBezier, EndsAndMisses) {
  const DesignPointList small = ListOf({Pt(0, 0, 1), Pt(0, 1, 3), Pt(1, 1, 3), Pt(1, 0)});
  double t = 1;
  tagsu_dPOINT nearest;
  // Near the middle, but the start is nearer still.
  ASSERT_TRUE(IsPointNearBezier(small, Pt(0.1, 0), 2, t, nearest));
  EXPECT_EQ(t, 0);
  EXPECT_EQ(nearest.x, 0);
  EXPECT_EQ(nearest.kind, 1);

  t = 1;
  EXPECT_FALSE(IsPointNearBezier(small, Pt(50, 50), 2, t, nearest));
  EXPECT_FALSE(IsPointNearBezier(ListOf({Pt(0, 0, 1), Pt(0, 1, 3), Pt(1, 1, 3)}), Pt(0, 0), 2, t, nearest));

  // Non-finite control points end the halving.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_FALSE(IsPointNearBezier(ListOf({Pt(0, 0, 1), Pt(nan, nan, 3), Pt(1, 1, 3), Pt(1, 0)}), Pt(0.5, 0.5), 0.1,
                                 t, nearest));
  IsPointNearBezier(ListOf({Pt(0, 0, 1), Pt(inf, 1, 3), Pt(2, 2, 3), Pt(3, 0)}), Pt(1, 1), 0.5, t, nearest);
}

TEST(IsPointNearArc, ParameterAlongTheSweepInEveryDirection) {
  const double r = std::sqrt(0.5);
  struct Case {
    std::array<tagsu_dPOINT, 3> arc;
    double px, py, t;
  } cases[] = {
      {{Pt(1, 0), Pt(0, 1), Pt(-1, 0)}, 0, 1, 0.5},      // counter-clockwise, no wrap
      {{Pt(-1, 0), Pt(0, 1), Pt(1, 0)}, r, r, 0.75},     // clockwise, no wrap
      {{Pt(0, 1), Pt(1, 0), Pt(0, -1)}, r, r, 0.25},     // clockwise across the angle 0
      {{Pt(0, 1), Pt(1, 0), Pt(0, -1)}, r, -r, 0.75},
      {{Pt(0, -1), Pt(1, 0), Pt(0, 1)}, r, r, 0.75},     // counter-clockwise across the angle 0
      {{Pt(0, -1), Pt(1, 0), Pt(0, 1)}, r, -r, 0.25},
      {{Pt(0, 0), Pt(1, 0), Pt(4, 0)}, 1, 0.1, 0.25},    // points in a line: the chord
  };
  for (const Case& c : cases) {
    double t = -1;
    tagsu_dPOINT nearest;
    ASSERT_TRUE(IsPointNearArc(Pt(c.px, c.py), t, ListOf({c.arc[0], c.arc[1], c.arc[2]}), 0.2, nearest))
        << c.arc[0].x << "," << c.arc[0].y << " / " << c.px << "," << c.py;
    EXPECT_NEAR(t, c.t, 1e-12) << c.arc[0].x << "," << c.arc[0].y << " / " << c.px << "," << c.py;
  }
}

TEST(IsPointNearArc, OutsideTheSweepOrOffTheCircleIsNotNear) {
  const DesignPointList upper = ListOf({Pt(1, 0), Pt(0, 1), Pt(-1, 0)});
  double t = -1;
  tagsu_dPOINT nearest;
  EXPECT_FALSE(IsPointNearArc(Pt(0, -1), t, upper, 0.1, nearest));  // on the circle, on the other half
  EXPECT_FALSE(IsPointNearArc(Pt(0, 1.2), t, upper, 0.1, nearest));
  EXPECT_FALSE(IsPointNearArc(Pt(0, 1), t, ListOf({Pt(1, 0), Pt(0, 1)}), 0.1, nearest));
  EXPECT_EQ(t, -1);
}

TEST(IsPointNearArc, JustPastAnEndGivesThatEndExactly) {
  const DesignPointList upper = ListOf({Pt(1, 0, kPointArcStart, 1), Pt(0, 1, kPointArcMiddle), Pt(-1, 0)});
  double t = -1;
  tagsu_dPOINT nearest;
  ASSERT_TRUE(IsPointNearArc(Pt(std::cos(1e-7), std::sin(1e-7)), t, upper, 0.1, nearest));
  EXPECT_EQ(t, 0);
  EXPECT_EQ(nearest.x, 1);
  EXPECT_EQ(nearest.y, 0);
  EXPECT_EQ(nearest.mark, 1);
}

class PathNearTest : public ::testing::Test {
 protected:
  // A line (0,0)-(10,0), a Bezier from (10,0) to (20,0) bulging up, an arc from (20,0) through (25,-5) to
  // (30,0), and a last line point (30,0)-(30,10); closed, the path runs back from (30,10) to (0,0).
  PathNearTest() {
    line = path.AddTail(Pt(0, 0, kPointLine));
    bezier = path.AddTail(Pt(10, 0, kPointBezier));
    path.AddTail(Pt(10, 10, kPointBezierControl));
    path.AddTail(Pt(20, 10, kPointBezierControl));
    arc = path.AddTail(Pt(20, 0, kPointArcStart));
    path.AddTail(Pt(25, -5, kPointArcMiddle));
    lastLine = path.AddTail(Pt(30, 0, kPointLine));
    tail = path.AddTail(Pt(30, 10, kPointLine));
  }

  DesignPointList path;
  POSITION line, bezier, arc, lastLine, tail;
};

TEST_F(PathNearTest, ReportsThePieceAndItsParameter) {
  struct Case {
    double px, py;
    POSITION piece;
    double t;
  } cases[] = {
      {4, 0.5, line, 0.4},
      {15, 7.6, bezier, 0.5},
      {25, -5.2, arc, 0.5},
      {30.3, 5, lastLine, 0.5},
  };
  for (const Case& c : cases) {
    POSITION position = nullptr;
    double t = -1;
    tagsu_dPOINT nearest;
    ASSERT_TRUE(IsPointNearPath(1, position, path, 0, Pt(c.px, c.py), t, nearest)) << c.px << "," << c.py;
    EXPECT_EQ(position, c.piece) << c.px << "," << c.py;
    EXPECT_NEAR(t, c.t, 0.02) << c.px << "," << c.py;
  }
}

TEST_F(PathNearTest, TheClosingSegmentCountsOnlyOnAClosedPath) {
  POSITION position = nullptr;
  double t = -1;
  tagsu_dPOINT nearest;
  EXPECT_FALSE(IsPointNearPath(1, position, path, 0, Pt(15, 5.2), t, nearest));
  ASSERT_TRUE(IsPointNearPath(1, position, path, 1, Pt(15, 5.2), t, nearest));
  EXPECT_EQ(position, tail);
  EXPECT_NEAR(t, 0.5, 0.02);
}

TEST(IsPointNearPath, AnIncompletePieceEndsTheWalk) {
  // An open path whose Bezier lacks its end; the line after it is never reached.
  const DesignPointList path = ListOf({Pt(0, 0, kPointBezier), Pt(0, 5, 3), Pt(5, 5, 3)});
  POSITION position = nullptr;
  double t = -1;
  tagsu_dPOINT nearest;
  EXPECT_FALSE(IsPointNearPath(1, position, path, 0, Pt(2.5, 3.7), t, nearest));
  // Closed, the head ends the Bezier.
  EXPECT_TRUE(IsPointNearPath(1, position, path, 1, Pt(2.5, 3.7), t, nearest));
}

TEST(NearestPathPoint, ClosedSquareFindsTheClosingSide) {
  const DesignPointList square = ListOf({Pt(0, 0), Pt(10, 0), Pt(10, 10), Pt(0, 10)});
  tagsu_dPOINT nearest;
  EXPECT_NEAR(NearestPathPoint(square, nearest, 1, Pt(-2, 5.5)), 2, 1e-12);
  EXPECT_NEAR(nearest.x, 0, 1e-12);
  EXPECT_NEAR(nearest.y, 5.5, 1e-12);
  // Open, the closing side is not there: the nearest point is the last corner.
  EXPECT_DOUBLE_EQ(NearestPathPoint(square, nearest, 0, Pt(-2, 5.5)), std::hypot(2.0, 4.5));
  EXPECT_DOUBLE_EQ(nearest.y, 10);
}

TEST(NearestPathPoint, BezierPiecesAgreeWithASampledCurve) {
  const std::array<tagsu_dPOINT, 4> arch{Pt(10, 0, 1), Pt(10, 40, 3), Pt(50, 40, 3), Pt(50, 0)};
  const DesignPointList path = ListOf({Pt(0, 0), arch[0], arch[1], arch[2], arch[3], Pt(60, 0)});
  // The path's straight pieces lie on y = 0, from x 0 to 10 and from 50 to 60.
  auto toStraightPieces = [](const tagsu_dPOINT& p) {
    auto toPiece = [&](double from, double to) { return std::hypot(p.x - std::clamp(p.x, from, to), p.y); };
    return std::min(toPiece(0, 10), toPiece(50, 60));
  };
  for (const tagsu_dPOINT& target : {Pt(30, 35), Pt(14, 20), Pt(30, 10), Pt(55, 5)}) {
    double sampled = toStraightPieces(target);
    for (int i = 0; i <= 20000; ++i) {
      tagsu_dPOINT on;
      BezierPointAt(i / 20000.0, on, arch);
      sampled = std::min(sampled, PointDistance(target, on));
    }
    tagsu_dPOINT nearest;
    const double distance = NearestPathPoint(path, nearest, 0, target);
    EXPECT_NEAR(distance, sampled, 0.5) << target.x << "," << target.y;
    EXPECT_NEAR(PointDistance(nearest, target), distance, 1e-9) << target.x << "," << target.y;
  }
}

TEST(NearestPathPointBySubdivision, ChainOfPiecesAndNonFiniteInput) {
  // Two quarter-circle-like pieces around the origin, radius 100.
  const double k = 55.22847498307935;
  const DesignPointList chain =
      ListOf({Pt(100, 0, 1), Pt(100, k, 3), Pt(k, 100, 3), Pt(0, 100, 2), Pt(-k, 100, 3), Pt(-100, k, 3),
              Pt(-100, 0, 0)});
  tagsu_dPOINT nearest;
  const double distance = NearestPathPointBySubdivision(chain, Pt(-80, 60), nearest);
  EXPECT_NEAR(distance, 0, 0.5);  // (-80, 60) lies on the circle
  EXPECT_NEAR(nearest.x, -80, 0.5);
  EXPECT_NEAR(nearest.y, 60, 0.5);

  const double inf = std::numeric_limits<double>::infinity();
  const DesignPointList wild = ListOf({Pt(0, 0, 1), Pt(inf, 1, 3), Pt(2, 2, 3), Pt(3, 0)});
  EXPECT_LE(NearestPathPointBySubdivision(wild, Pt(1, 1), nearest), std::sqrt(2.0));  // returns: no endless halving
}

}  // namespace
}  // namespace kuv
