#include "kuv/geometry/curves/curve_evaluation.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::Pt;

using Bezier = std::array<tagsu_dPOINT, 4>;
using Arc = std::array<tagsu_dPOINT, 3>;

tagsu_dBOX Box(double minX, double minY, double maxX, double maxY) {
  tagsu_dBOX box;
  box.min = Pt(minX, minY);
  box.max = Pt(maxX, maxY);
  box.centre = Pt((minX + maxX) / 2, (minY + maxY) / 2);
  return box;
}

// The smallest distance from the point to the curve over a dense sampling, with its parameter.
std::pair<double, double> SampledNearest(const Bezier& piece, const tagsu_dPOINT& point) {
  std::pair<double, double> best{std::numeric_limits<double>::max(), 0};
  for (int i = 0; i <= 100000; ++i) {
    tagsu_dPOINT on;
    BezierPointAt(i / 100000.0, on, piece);
    const double distance = PointDistance(point, on);
    if (distance < best.first) best = {distance, i / 100000.0};
  }
  return best;
}

TEST(PointToBoxDistance, SidesCornersAndInside) {
  const tagsu_dBOX box = Box(0, 0, 10, 4);
  struct Case {
    double x, y, distance;
  } cases[] = {
      {13, 2, 3},    // right of the box, level with it
      {-2, 4, 2},    // left, level with the top edge
      {5, -1.5, 1.5},  // below
      {5, 6, 2},     // above
      {13, 8, 5},    // beyond the top right corner (3-4-5)
      {-3, -4, 5},   // beyond the bottom left corner
      {5, 2, 0},     // inside
      {10, 4, 0},    // on the border
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(PointToBoxDistance(Pt(c.x, c.y), box), c.distance) << c.x << "," << c.y;
}

TEST(SignedAngleBetweenVectors, SignFollowsTheTurnAndParallelIsZero) {
  const tagsu_dPOINT origin = Pt(5, 5);
  struct Case {
    double ax, ay, bx, by, angle;
  } cases[] = {
      {6, 5, 5, 6, kHalfPi},            // towards +y: the way direction angles grow
      {6, 5, 5, 4, -kHalfPi},
      {6, 5, 4, 5, 0},                  // opposite vectors: 0, not pi
      {6, 5, 9, 5, 0},                  // same direction
      {6, 6, 4, 6, kHalfPi},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(SignedAngleBetweenVectors(origin, Pt(c.ax, c.ay), Pt(c.bx, c.by)), c.angle, 1e-12)
        << c.ax << "," << c.ay << " -> " << c.bx << "," << c.by;
  }
  // Nearly parallel vectors must not push the arc cosine out of its domain.
  const double tiny = SignedAngleBetweenVectors(Pt(0, 0), Pt(1e8, 1), Pt(3e8, 3.0000000001));
  EXPECT_FALSE(std::isnan(tiny));
  EXPECT_NEAR(tiny, 0, 1e-9);
}

TEST(TurnOppositeWays, AgreesWithTheProductOfTheSignedAngles) {
  const auto expected = [](const tagsu_dPOINT& o, const tagsu_dPOINT& a, const tagsu_dPOINT& b1,
                           const tagsu_dPOINT& b2) {
    return SignedAngleBetweenVectors(o, a, b1) * SignedAngleBetweenVectors(o, a, b2) < 0;
  };
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  const struct Case {
    tagsu_dPOINT a, b1, b2;
  } cases[] = {
      {Pt(10, 0), Pt(3, 2), Pt(7, -2)},                         // an S: opposite sides
      {Pt(10, 0), Pt(3, 2), Pt(7, 2)},                          // an arch
      {Pt(10, 0), Pt(0, 0), Pt(7, -2)},                         // a handle on the start
      {Pt(10, 0), Pt(-3, 0), Pt(7, -2)},                        // a handle back along the chord
      {Pt(1e8, 1), Pt(3e8, 3.0000000001), Pt(1, -1)},           // nearly parallel: the cosine rounds to 1
      {Pt(1e300, 1e300), Pt(-1e300, 2e300), Pt(2e300, -1e300)},  // the lengths overflow
      {Pt(inf, 0), Pt(1, 1), Pt(1, -1)},
      {Pt(10, 0), Pt(nan, 1), Pt(1, -1)},
      {Pt(1e-300, 0), Pt(1e-310, 1e-310), Pt(1e-310, -1e-310)},  // subnormal products
  };
  const tagsu_dPOINT origin = Pt(0, 0);
  for (const Case& c : cases) {
    EXPECT_EQ(TurnOppositeWays(origin, c.a, c.b1, c.b2), expected(origin, c.a, c.b1, c.b2)) << c.a.x << " " << c.b1.x;
  }
  // Handles nearly along the chord, at every scale, where the cosine comes to 1 by rounding alone.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  int opposite = 0;
  for (int i = 0; i < 200000; ++i) {
    const double scale = std::pow(10.0, 12 * unit(random)), slant = std::pow(10.0, -16 + 8 * (unit(random) + 1));
    const tagsu_dPOINT o = Pt(scale * unit(random), scale * unit(random));
    const tagsu_dPOINT a = Pt(o.x + scale * unit(random), o.y + scale * unit(random));
    const auto along = [&](double sign) {
      const double t = 2 * unit(random), dx = a.x - o.x, dy = a.y - o.y;
      return Pt(o.x + t * dx - sign * slant * dy * unit(random), o.y + t * dy + sign * slant * dx * unit(random));
    };
    const tagsu_dPOINT b1 = along(1), b2 = along(-1);
    const bool turns = expected(o, a, b1, b2);
    opposite += turns ? 1 : 0;
    ASSERT_EQ(TurnOppositeWays(o, a, b1, b2), turns) << i;
  }
  EXPECT_GT(opposite, 1000);
}

TEST(BezierPointAt, EndsMiddleAndOnlyCoordinatesWritten) {
  const Bezier arch{Pt(0, 0, 1), Pt(0, 10, 3), Pt(10, 10, 3), Pt(10, 0)};
  tagsu_dPOINT out = Pt(-1, -1, 14, 1);
  BezierPointAt(0.5, out, arch);
  EXPECT_DOUBLE_EQ(out.x, 5);
  EXPECT_DOUBLE_EQ(out.y, 7.5);
  EXPECT_EQ(out.kind, 14);
  EXPECT_EQ(out.mark, 1);
  BezierPointAt(0, out, arch);
  EXPECT_EQ(out.x, 0);
  EXPECT_EQ(out.y, 0);
  BezierPointAt(1, out, arch);
  EXPECT_EQ(out.x, 10);
  EXPECT_EQ(out.y, 0);
}

TEST(ArcPointAt, FollowsTheSweepThroughTheMiddle) {
  struct Case {
    Arc arc;
    double t, x, y;
  } cases[] = {
      {{Pt(1, 0), Pt(0, 1), Pt(-1, 0)}, 0.5, 0, 1},
      {{Pt(1, 0), Pt(0, -1), Pt(-1, 0)}, 0.5, 0, -1},  // the other half circle
      {{Pt(0, -1), Pt(1, 0), Pt(0, 1)}, 0.5, 1, 0},    // sweeps across the angle 0
      {{Pt(0, 1), Pt(1, 0), Pt(0, -1)}, 0.25, std::sqrt(0.5), std::sqrt(0.5)},
      {{Pt(1, 0), Pt(0, 1), Pt(-1, 0)}, 1, -1, 0},
      {{Pt(0, 0), Pt(2, 1), Pt(8, 4)}, 0.25, 2, 1},    // points in a line: along the chord
  };
  for (const Case& c : cases) {
    tagsu_dPOINT out;
    ArcPointAt(c.arc, c.t, out);
    EXPECT_NEAR(out.x, c.x, 1e-12) << c.arc[1].x << "," << c.arc[1].y << " at " << c.t;
    EXPECT_NEAR(out.y, c.y, 1e-12) << c.arc[1].x << "," << c.arc[1].y << " at " << c.t;
  }
}

class PathPiecePointAtTest : public ::testing::Test {
 protected:
  // A line (0,0)-(10,0), a Bezier (10,0)..(20,10), an arc (20,10) through (25,15) to (30,10), a line back to the
  // range's first point, then a point outside the range.
  PathPiecePointAtTest() {
    line = path.AddTail(Pt(0, 0, kPointLine));
    bezier = path.AddTail(Pt(10, 0, kPointBezier));
    control = path.AddTail(Pt(10, 10, kPointBezierControl));
    path.AddTail(Pt(20, 0, kPointBezierControl));
    arc = path.AddTail(Pt(20, 10, kPointArcStart));
    path.AddTail(Pt(25, 15, kPointArcMiddle));
    last = path.AddTail(Pt(30, 10, kPointLine));
    path.AddTail(Pt(99, 99, kPointLine));
    ends.first = line;
    ends.last = last;
  }

  tagsu_dPOINT At(POSITION position, double t) {
    tagsu_dPOINT out = Pt(-7, -7);
    PathPiecePointAt(path, ends, out, position, t);
    return out;
  }

  DesignPointList path;
  tagGROUP_INFO ends;
  POSITION line, bezier, control, arc, last;
};

TEST_F(PathPiecePointAtTest, EachPieceShape) {
  EXPECT_DOUBLE_EQ(At(line, 0.25).x, 2.5);
  const tagsu_dPOINT onBezier = At(bezier, 0.5);
  EXPECT_DOUBLE_EQ(onBezier.x, 15);
  EXPECT_DOUBLE_EQ(onBezier.y, 5);
  const tagsu_dPOINT onArc = At(arc, 0.5);
  EXPECT_NEAR(onArc.x, 25, 1e-12);
  EXPECT_NEAR(onArc.y, 15, 1e-12);
  // The last point's segment runs back to the range's first point, not on to the point after the range.
  const tagsu_dPOINT closing = At(last, 0.5);
  EXPECT_DOUBLE_EQ(closing.x, 15);
  EXPECT_DOUBLE_EQ(closing.y, 5);
}

TEST_F(PathPiecePointAtTest, NoPieceLeavesTheOutputAlone) {
  EXPECT_EQ(At(control, 0.5).x, -7);  // a control point starts no piece
  // A Bezier whose control points would run past the range's last point.
  ends.last = control;
  EXPECT_EQ(At(bezier, 0.5).x, -7);
}

TEST(SplitBezierAtMiddle, AppendsBothHalvesWithTheirKinds) {
  DesignPointList out;
  out.AddTail(Pt(-1, -1));
  const Bezier straight{Pt(0, 0, kPointBezierInRun, 1), Pt(1, 0, 3), Pt(2, 0, 3), Pt(3, 0, 1, 1)};
  SplitBezierAtMiddle(straight, out);
  const std::vector<tagsu_dPOINT> got = test::Items(out);
  ASSERT_EQ(got.size(), 8u);
  const double xs[] = {0, 0.5, 1, 1.5, 2, 2.5, 3};
  const BYTE kinds[] = {2, 3, 3, 2, 3, 3, 1};
  const BYTE marks[] = {1, 0, 0, 0, 0, 0, 1};
  for (int i = 0; i < 7; ++i) {
    EXPECT_DOUBLE_EQ(got[i + 1].x, xs[i]) << i;
    EXPECT_EQ(got[i + 1].y, 0) << i;
    EXPECT_EQ(got[i + 1].kind, kinds[i]) << i;
    EXPECT_EQ(got[i + 1].mark, marks[i]) << i;
  }
}

TEST(SplitArcAt, TwoArcsOnTheCircle) {
  const Arc half{Pt(1, 0, kPointArcStart, 1), Pt(0, 1, kPointArcMiddle), Pt(-1, 0, kPointBezier, 1)};
  std::array<tagsu_dPOINT, 5> out;
  SplitArcAt(half, 0.5, out);
  const double r = std::sqrt(0.5);
  const double xs[] = {1, r, 0, -r, -1}, ys[] = {0, r, 1, r, 0};
  const BYTE kinds[] = {kPointArcStart, kPointArcMiddle, kPointArcStart, kPointArcMiddle, kPointBezier};
  const BYTE marks[] = {1, 0, 0, 0, 1};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(out[i].x, xs[i], 1e-12) << i;
    EXPECT_NEAR(out[i].y, ys[i], 1e-12) << i;
    EXPECT_EQ(out[i].kind, kinds[i]) << i;
    EXPECT_EQ(out[i].mark, marks[i]) << i;
  }
}

TEST(SplitArcAt, PointsInALineSplitTheChord) {
  const Arc straight{Pt(0, 0, kPointArcStart), Pt(1, 0, kPointArcMiddle), Pt(8, 0)};
  std::array<tagsu_dPOINT, 5> out;
  SplitArcAt(straight, 0.25, out);
  const double xs[] = {0, 1, 2, 5, 8};
  for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(out[i].x, xs[i]) << i;
  EXPECT_EQ(out[1].kind, kPointArcMiddle);
  EXPECT_EQ(out[2].kind, kPointArcStart);
}

TEST(SplitArcAtMiddleToList, ReplacesTheListAndEndsWithALinePoint) {
  DesignPointList list;
  list.AddTail(Pt(7, 7));
  const Arc half{Pt(1, 0, kPointArcStart), Pt(0, -1, kPointArcMiddle), Pt(-1, 0, kPointArcStart)};
  SplitArcAtMiddleToList(list, half);
  const std::vector<tagsu_dPOINT> got = test::Items(list);
  ASSERT_EQ(got.size(), 5u);
  EXPECT_EQ(got[0].x, 1);
  EXPECT_NEAR(got[2].y, -1, 1e-12);  // the split point lies on the arc's own half
  EXPECT_EQ(got[2].kind, kPointArcStart);
  EXPECT_EQ(got[4].kind, kPointLine);
}

TEST(NearestPointOnBezier, FindsAPointOnALongPiece) {
  const Bezier piece{Pt(0, 0, 1), Pt(0, 300, 3), Pt(300, 300, 3), Pt(300, 0)};
  tagsu_dPOINT target;
  BezierPointAt(0.75, target, piece);
  double best = PointDistance(target, piece[0]);
  double parameter = 0;
  ASSERT_TRUE(NearestPointOnBezier(piece, target, 1, best, parameter));
  EXPECT_NEAR(parameter, 0.75, 1e-3);
  EXPECT_LT(best, 0.5);
}

TEST(NearestPointOnBezier, NeverGivesUpACloserPoint) {
  // An arch with a point inside it: both legs come closer than the top, the first leg closest.
  const Bezier arch{Pt(0, 0, 1), Pt(0, 10, 3), Pt(10, 10, 3), Pt(10, 0)};
  const tagsu_dPOINT inside = Pt(4.8, 2);
  const auto [sampled, sampledParameter] = SampledNearest(arch, inside);
  double best = PointDistance(inside, arch[0]);
  double parameter = 0;
  ASSERT_TRUE(NearestPointOnBezier(arch, inside, 1, best, parameter));
  EXPECT_NEAR(best, sampled, 0.05);
  EXPECT_NEAR(parameter, sampledParameter, 0.01);

  // Nothing on the piece beats a best the caller already holds: it stays, with its parameter.
  best = 1;
  parameter = 0.125;
  EXPECT_FALSE(NearestPointOnBezier(arch, inside, 1, best, parameter));
  EXPECT_EQ(best, 1);
  EXPECT_EQ(parameter, 0.125);
}

TEST(NearestPointOnBezier, NonFiniteCoordinatesEndTheSearch) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Bezier pieces[] = {
      {Pt(0, 0, 1), Pt(nan, nan, 3), Pt(10, 10, 3), Pt(10, 0)},
      {Pt(nan, 0, 1), Pt(nan, 10, 3), Pt(nan, 10, 3), Pt(nan, 0)},
      {Pt(0, 0, 1), Pt(1, 1, 3), Pt(2, 2, 3), Pt(inf, 0)},
  };
  for (const Bezier& piece : pieces) {
    double best = 1e300;
    double parameter = 0;
    NearestPointOnBezier(piece, Pt(1, 1), 1, best, parameter);  // returns: no endless halving
    EXPECT_GE(parameter, 0);
    EXPECT_LE(parameter, 1);
  }
}

}  // namespace
}  // namespace kuv
