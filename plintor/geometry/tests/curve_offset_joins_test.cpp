#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plintor/geometry/curvekernel/curve_kernel.h"
#include "plintor/geometry/tests/curve_kernel_fixture.h"

namespace plintor::curvetest {
namespace {

using OffsetJoins = CurveKernelTest;

std::vector<int> Kinds(const tagCEED_POINT* p, int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(static_cast<signed char>(p[i].byKind));
  return out;
}

double Dist(const tagCEED_POINT& p, double x, double y) { return std::hypot(p.x - x, p.y - y); }

// A straight piece heading +x into (0, 0), then an arc about (0, -100) of radius 100 turning counter-clockwise
// (towards -y) through (71, -29) to (100, -100). Mode 1 puts the offset outside the arc, mode 0 inside.
const tagCEED_POINT kLineArc[4] = {P(-100, 40), P(0, 0), P(71, -29, 2), P(100, -100)};

TEST_F(OffsetJoins, OuterSideCutsTheLineAtTheEnlargedCircle) {
  tagCEED_POINT out[6];
  k_.m_nJoinKind = 0;
  ASSERT_EQ(k_.JoinLineArc(kLineArc, out, 10, 1), 4);
  EXPECT_EQ(Kinds(out, 4), (std::vector<int>{0, 0, 2, 0}));
  EXPECT_NEAR(Dist(out[1], 0, -100), 110, 1);  // the meeting point lies on the enlarged circle,
  EXPECT_NEAR(Dist(out[1], 0, 0), 10, 3);      // near the corner's offset
  EXPECT_NEAR(Dist(out[2], 0, -100), 110, 1);
  EXPECT_EQ(out[3].x, 110);
  EXPECT_EQ(out[3].y, -100);
  EXPECT_EQ(k_.m_nJoinKind, 0);
}

TEST_F(OffsetJoins, InnerSideMeetingTheSmallerCircle) {
  tagCEED_POINT out[6];
  ASSERT_EQ(k_.JoinLineArc(kLineArc, out, 10, 0), 4);
  EXPECT_EQ(Kinds(out, 4), (std::vector<int>{0, 0, 2, 0}));
  EXPECT_NEAR(Dist(out[1], 0, -100), 90, 1);
  // The middle of the kept arc lies between the cut and the end, on the arc's side.
  EXPECT_NEAR(Dist(out[2], 0, -100), 90, 1);
  EXPECT_GT(out[2].x, out[1].x);
  EXPECT_LT(out[2].x, out[3].x);
  EXPECT_EQ(out[3].x, 90);
  EXPECT_EQ(out[3].y, -100);
}

TEST_F(OffsetJoins, ArcInsideTheDistanceCollapsesToItsCentre) {
  // Radius 30 about (0, -30).
  const tagCEED_POINT lineArc[4] = {P(-100, 0), P(0, 0), P(30, -30, 2), P(0, -60)};
  tagCEED_POINT out[6];
  k_.m_nJoinKind = 0;
  ASSERT_EQ(k_.JoinLineArc(lineArc, out, 40, 0), 3);
  EXPECT_EQ(ToRecs(out, 3), (Recs{{-100, -40, 0}, {0, -40, 0}, {0, -30, 0}}));
  EXPECT_EQ(k_.m_nJoinKind, 31);

  // The same arc followed by a straight piece, walked the other way round.
  const tagCEED_POINT arcLine[4] = {P(0, -60), P(30, -30, 2), P(0, 0), P(-100, 0)};
  k_.m_nJoinKind = 0;
  ASSERT_EQ(k_.JoinArcLine(arcLine, out, 40, 1), 3);
  EXPECT_EQ(ToRecs(out, 3), (Recs{{0, -30, 0}, {0, -40, 0}, {-100, -40, 0}}));
  EXPECT_EQ(k_.m_nJoinKind, 41);
}

TEST_F(OffsetJoins, DistanceEqualToTheRadiusEndsInTheCentre) {
  double cx = 0, cy = 0, r = 0;
  ASSERT_EQ(CCurveKernel::CircleThrough3Points(0, 0, 71, -29, 100, -100, cx, cy, r), 1);
  tagCEED_POINT out[6];
  for (const double x : {r, r - 0.000005}) {
    k_.m_nJoinKind = 0;
    ASSERT_EQ(k_.JoinLineArc(kLineArc, out, x, 0), 4);
    EXPECT_EQ(Kinds(out, 4), (std::vector<int>{0, 0, 2, 0}));
    EXPECT_EQ(k_.m_nJoinKind, 32) << x - r;
    EXPECT_NEAR(Dist(out[2], 0, 0), x, 0.8);  // the round join's middle around P1
    EXPECT_LT(Dist(out[2], 0.5 * (out[1].x + out[3].x), 0.5 * (out[1].y + out[3].y)), 0.5 * x);
    EXPECT_EQ(out[3].x, CCurveKernel::RoundToInt(cx));
    EXPECT_EQ(out[3].y, CCurveKernel::RoundToInt(cy));
  }
  // In mode 1 only an exact match counts (the clockwise arc of the reversed walk has its inside on that side).
  const tagCEED_POINT reversed[4] = {P(200, -100), P(100, -100), P(71, -29, 2), P(0, 0)};
  double rx = 0, ry = 0, rr = 0;
  ASSERT_EQ(CCurveKernel::CircleThrough3Points(100, -100, 71, -29, 0, 0, rx, ry, rr), 1);
  k_.m_nJoinKind = 0;
  ASSERT_EQ(k_.JoinLineArc(reversed, out, rr, 1), 4);
  EXPECT_EQ(k_.m_nJoinKind, 32);
  EXPECT_NEAR(Dist(out[2], 100, -100), rr, 0.8);
  // The middle halves the short turn from the line's offset to the centre, as in mode 0.
  EXPECT_LT(Dist(out[2], 0.5 * (out[1].x + out[3].x), 0.5 * (out[1].y + out[3].y)), 0.5 * rr);
  k_.m_nJoinKind = 0;
  k_.JoinLineArc(reversed, out, rr - 0.000005, 1);
  EXPECT_EQ(k_.m_nJoinKind, 0);
}

TEST_F(OffsetJoins, InnerOffsetLinePassingTheSmallerCircleGetsARoundJoin) {
  // About (50, -50): the arc dips away from the line's side, so the line's inner offset misses the circle.
  const tagCEED_POINT lineArc[4] = {P(-100, 0), P(0, 0), P(50, 21, 2), P(100, 0)};
  tagCEED_POINT out[6];
  ASSERT_EQ(k_.JoinLineArc(lineArc, out, 65, 0), 6);
  EXPECT_EQ(Kinds(out, 6), (std::vector<int>{0, 0, 2, 0, 2, 0}));
  EXPECT_EQ(out[0].y, -65);
  EXPECT_EQ(out[1].x, 0);
  EXPECT_EQ(out[1].y, -65);
  EXPECT_NEAR(Dist(out[2], 0, 0), 65, 0.8);  // round join of radius x around the corner
  EXPECT_NEAR(Dist(out[3], 0, 0), 65, 0.8);
  EXPECT_NEAR(Dist(out[5], 100, 0), 65, 0.8);
}

// Arc A about (0, 0) of radius 20 from (-20, 0) over the top to (20, 0), clockwise; arc B from there.
const tagCEED_POINT kArcA[3] = {P(-20, 0), P(0, -20, 2), P(20, 0)};

std::vector<tagCEED_POINT> ArcPair(std::initializer_list<tagCEED_POINT> b) {
  std::vector<tagCEED_POINT> pts(kArcA, kArcA + 3);
  pts.insert(pts.end(), b.begin(), b.end());
  return pts;
}

TEST_F(OffsetJoins, ClockwiseArcsBothCollapsingLeaveTheirCentres) {
  // B about (50, 0) of radius 30.
  const std::vector<tagCEED_POINT> pts = ArcPair({P(50, -30, 2), P(80, 0)});
  tagCEED_POINT out[7];
  k_.m_nJoinKind = 0;
  ASSERT_EQ(k_.JoinArcArc(pts.data(), out, 35, 1), 2);
  EXPECT_EQ(ToRecs(out, 2), (Recs{{0, 0, 0}, {50, 0, 0}}));
  EXPECT_EQ(k_.m_nJoinKind, 10);
  // Equal radii (about 20, the same in doubles for these two arcs) about centres 40 apart: between the centres
  // a point at the radius from the shared point.
  const tagCEED_POINT equal[5] = {P(-20, 0), P(-8, -16, 2), P(20, 0), P(32, -16, 2), P(60, 0)};
  double cx = 0, cy = 0, r = 0;
  ASSERT_EQ(CCurveKernel::CircleThrough3Points(-20, 0, -8, -16, 20, 0, cx, cy, r), 1);
  k_.m_nJoinKind = 0;
  ASSERT_EQ(k_.JoinArcArc(equal, out, 25, 1), 3);
  EXPECT_EQ(Kinds(out, 3), (std::vector<int>{0, 2, 0}));
  EXPECT_EQ(ToRecs(out, 3)[0], (Rec{0, 3, 0}));
  EXPECT_NEAR(Dist(out[1], 20, 0), r, 0.8);
  EXPECT_EQ(ToRecs(out, 3)[2], (Rec{40, 3, 0}));
  EXPECT_EQ(k_.m_nJoinKind, 10);
}

TEST_F(OffsetJoins, CounterClockwisePairIsTheReversedClockwisePair) {
  const std::vector<tagCEED_POINT> cw = ArcPair({P(50, -30, 2), P(80, 0)});
  const std::vector<tagCEED_POINT> ccw(cw.rbegin(), cw.rend());
  tagCEED_POINT out[7], back[7];
  // Only the first arc collapses.
  k_.m_nJoinKind = 0;
  ASSERT_EQ(k_.JoinArcArc(cw.data(), out, 25, 1), 5);
  EXPECT_EQ(k_.m_nJoinKind, 12);
  EXPECT_EQ(ToRecs(out, 1), (Recs{{0, 0, 0}}));
  // Walked the other way the second arc collapses; the points come back in the walk's order.
  k_.m_nJoinKind = 0;
  ASSERT_EQ(k_.JoinArcArc(ccw.data(), back, 25, 0), 5);
  EXPECT_EQ(k_.m_nJoinKind, 13);
  EXPECT_EQ(ToRecs(back, 5)[4], (Rec{0, 0, 0}));
  EXPECT_EQ(ToRecs(back, 5)[0], ToRecs(out, 5)[4]);
  EXPECT_EQ(Kinds(back, 5), (std::vector<int>{0, 2, 0, 2, 0}));
}

TEST_F(OffsetJoins, ClockwiseArcsOutwardMeetWithoutAJoin) {
  const std::vector<tagCEED_POINT> pts = ArcPair({P(50, -30, 2), P(80, 0)});
  tagCEED_POINT out[7];
  k_.m_nJoinKind = 0;
  ASSERT_EQ(k_.JoinArcArc(pts.data(), out, 10, 0), 5);
  EXPECT_EQ(Kinds(out, 5), (std::vector<int>{0, 2, 0, 2, 0}));
  EXPECT_EQ(ToRecs(out, 5)[0], (Rec{-30, 0, 0}));
  EXPECT_NEAR(Dist(out[2], 0, 0), 30, 1);  // the crossing of the two offset circles
  EXPECT_NEAR(Dist(out[2], 50, 0), 40, 1);
  EXPECT_EQ(ToRecs(out, 5)[4], (Rec{90, 0, 0}));
  EXPECT_EQ(k_.m_nJoinKind, 0);
}

TEST_F(OffsetJoins, InnerOffsetsThatDoNotMeetGetARoundJoin) {
  // Both inward: circles of radius 10 and 20 about centres 50 apart.
  const std::vector<tagCEED_POINT> pts = ArcPair({P(50, -30, 2), P(80, 0)});
  tagCEED_POINT out[7];
  ASSERT_EQ(k_.JoinArcArc(pts.data(), out, 10, 1), 7);
  EXPECT_EQ(Kinds(out, 7), (std::vector<int>{0, 2, 0, 2, 0, 2, 0}));
  EXPECT_NEAR(Dist(out[3], 20, 0), 10, 0.8);
  // Opposite turns, one inward and one outward: B turns back about (20, 25).
  const std::vector<tagCEED_POINT> turn = ArcPair({P(5, 5, 2), P(-5, 25)});
  ASSERT_EQ(k_.JoinArcArc(turn.data(), out, 20, 0), 7);
  EXPECT_EQ(Kinds(out, 7), (std::vector<int>{0, 2, 0, 2, 0, 2, 0}));
  EXPECT_NEAR(Dist(out[3], 20, 0), 20, 0.8);
}

TEST_F(OffsetJoins, ArcsOfOneCircleFollowTheInnerCircle) {
  const tagCEED_POINT pts[5] = {P(-25, 0), P(-15, -20, 2), P(0, -25), P(15, -20, 2), P(25, 0)};
  tagCIRCLE_CROSSING crossing{};
  double c1x, c1y, r1, c2x, c2y, r2;
  ASSERT_EQ(CCurveKernel::CircleThrough3Points(-25, 0, -15, -20, 0, -25, c1x, c1y, r1), 1);
  ASSERT_EQ(CCurveKernel::CircleThrough3Points(0, -25, 15, -20, 25, 0, c2x, c2y, r2), 1);
  EXPECT_EQ(CCurveKernel::IntersectCircles(c1x, c1y, r1 - 10, c2x, c2y, r2 - 10, crossing), 3);
  tagCEED_POINT out[7];
  ASSERT_EQ(k_.JoinArcArc(pts, out, 10, 1), 5);
  EXPECT_EQ(Kinds(out, 5), (std::vector<int>{0, 2, 0, 2, 0}));
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(Dist(out[i], 0, 0), 15, 0.8) << i;
}

TEST_F(OffsetJoins, DegenerateArcWritesNothing) {
  const std::vector<tagCEED_POINT> pts = ArcPair({P(30, 0, 2), P(40, 0)});
  tagCEED_POINT out[7];
  EXPECT_EQ(k_.JoinArcArc(pts.data(), out, 5, 0), 0);
  const tagCEED_POINT lineArc[4] = {P(-10, 0), P(0, 0), P(10, 0, 2), P(20, 0)};
  EXPECT_EQ(k_.JoinLineArc(lineArc, out, 5, 0), 0);
}

TEST_F(OffsetJoins, CircleIntersections) {
  tagCIRCLE_CROSSING c{};
  EXPECT_EQ(CCurveKernel::IntersectCircles(0, 0, 10, 30, 0, 10, c), 0);
  EXPECT_EQ(CCurveKernel::IntersectCircles(0, 0, -1, 0, 0, 10, c), 0);
  ASSERT_EQ(CCurveKernel::IntersectCircles(0, 0, 10, 20, 0, 10, c), 1);
  EXPECT_DOUBLE_EQ(c.x1, 10);
  // Two points, the one at +pi/2 from the centre line (towards -y) first.
  ASSERT_EQ(CCurveKernel::IntersectCircles(0, 0, 5, 8, 0, 5, c), 2);
  EXPECT_NEAR(c.x1, 4, 1e-9);
  EXPECT_NEAR(c.y1, -3, 1e-9);
  EXPECT_NEAR(c.x2, 4, 1e-9);
  EXPECT_NEAR(c.y2, 3, 1e-9);
  EXPECT_EQ(CCurveKernel::IntersectCircles(0, 0, 10, 2, 0, 3, c), -1);
  // Internal tangency at the touching point, whichever circle is the smaller.
  ASSERT_EQ(CCurveKernel::IntersectCircles(0, 0, 10, 4, 0, 6, c), 1);
  EXPECT_DOUBLE_EQ(c.x1, 10);
  ASSERT_EQ(CCurveKernel::IntersectCircles(4, 0, 6, 0, 0, 10, c), 1);
  EXPECT_NEAR(c.x1, 10, 1e-12);
  EXPECT_NEAR(c.y1, 0, 1e-12);
}

TEST_F(OffsetJoins, LineCircleIntersectionPutsTheReferenceSideFirst) {
  tagCIRCLE_CROSSING c{};
  ASSERT_EQ(CCurveKernel::IntersectLineCircle(-100, 5, 100, 5, 30, 0, 0, 0, 13, c), 2);
  EXPECT_NEAR(c.x1, 12, 1e-9);
  EXPECT_NEAR(c.y1, 5, 1e-9);
  EXPECT_NEAR(c.x2, -12, 1e-9);
  ASSERT_EQ(CCurveKernel::IntersectLineCircle(0, -100, 0, 100, 0, -50, 0, 0, 10, c), 2);
  EXPECT_NEAR(c.x1, 0, 1e-9);
  EXPECT_NEAR(c.y1, -10, 1e-9);
  EXPECT_EQ(CCurveKernel::IntersectLineCircle(-100, 20, 100, 20, 0, 0, 0, 0, 10, c), 0);
}

}  // namespace
}  // namespace plintor::curvetest
