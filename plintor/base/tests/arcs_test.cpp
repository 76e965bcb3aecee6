#include "plintor/base/arcs.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>

namespace plintor {
namespace {

const double kPi = std::acos(-1.0);

void ExpectPoint(const POINT& p, int x, int y) {
  EXPECT_EQ(p.x, x);
  EXPECT_EQ(p.y, y);
}

TEST(CircleFrom3Points, CentreAndRadius) {
  const double pts[6] = {0, 0, 10, 0, 0, 10};
  double centre[2] = {0, 0}, r = 0;
  ASSERT_EQ(CircleFrom3Points(pts, centre, r), 1);
  EXPECT_NEAR(centre[0], 5.0000000005, 1e-12);  // the vertical bisector enters with slope 1e10
  EXPECT_NEAR(centre[1], 5, 1e-5);
  EXPECT_NEAR(r, std::sqrt(50.0), 1e-5);
}

TEST(CircleFrom3Points, DegenerateAndFarPoints) {
  double centre[2] = {0, 0}, r = 7;
  const double collinear[6] = {0, 0, 5, 5, 10, 10};
  EXPECT_EQ(CircleFrom3Points(collinear, centre, r), 0);
  EXPECT_EQ(r, 0);
  const double repeated[6] = {1, 2, 3, 4, 1, 2};
  EXPECT_EQ(CircleFrom3Points(repeated, centre, r), 0);

  // Radius about 1e10: no result, but the values are stored.
  const double far[6] = {0, 0, 1e9, 5e7, 2e9, 0};
  EXPECT_EQ(CircleFrom3Points(far, centre, r), 0);
  EXPECT_NEAR(r, 1.0025e10, 1e4);
  EXPECT_NEAR(centre[0], 1e9, 1);
  EXPECT_NEAR(centre[1], 5e7 - 1.0025e10, 1e4);

  double cx = 0, cy = 0, ri = 0;
  EXPECT_EQ(CircleFrom3PointsInt(0, 0, 1000000000, 50000000, 2000000000, 0, cx, cy, ri), -1);
  EXPECT_NEAR(ri, 1.0025e10, 1e4);
  EXPECT_EQ(CircleFrom3PointsInt(0, 0, 5, 5, 10, 10, cx, cy, ri), -1);
  EXPECT_EQ(CircleFrom3PointsInt(1000, 0, 0, -1000, -1000, 0, cx, cy, ri), 1);
  EXPECT_NEAR(ri, 1000, 1e-9);
}

TEST(FitCircleToPointTriple, RoundedOutputsOnlyForACircleInRange) {
  int rr = -1, rcx = -1, rcy = -1, half = -1;
  double r = -1, cx = -1, cy = -1;
  const int xs[3] = {1000, 0, -1001}, ys[3] = {0, -1000, 0};
  FitCircleToPointTriple(xs, ys, rr, rcx, rcy, r, cx, cy, half);
  EXPECT_NEAR(r, 1000.5, 1e-3);
  EXPECT_NEAR(cx, -0.5, 1e-6);
  EXPECT_EQ(rr, 1001);
  EXPECT_EQ(rcx, -1);  // -0.5 rounds away from zero
  EXPECT_EQ(rcy, 1);  // centre (-0.5, 0.5)
  EXPECT_EQ(half, 1001);

  // Collinear: radius, rounded radius and half-up radius 0, the rounded centre left as it was.
  const int lx[3] = {0, 5, 10}, ly[3] = {0, 5, 10};
  rcx = 7;
  FitCircleToPointTriple(lx, ly, rr, rcx, rcy, r, cx, cy, half);
  EXPECT_EQ(rr, 0);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(half, 0);
  EXPECT_EQ(rcx, 7);

  // Radius about 1e10: the double values are stored, the rounded ones are not.
  const int fx[3] = {0, 1000000000, 2000000000}, fy[3] = {0, 50000000, 0};
  FitCircleToPointTriple(fx, fy, rr, rcx, rcy, r, cx, cy, half);
  EXPECT_NEAR(r, 1.0025e10, 1e4);
  EXPECT_EQ(rr, 0);
  EXPECT_EQ(half, INT_MAX);  // saturated, never converted out of range
}

TEST(ThreePointArcs, DirectionLengthAndPoints) {
  // Upper half circle of radius 1000 (y down), counter-clockwise on screen.
  EXPECT_EQ(ArcDirection3Points(1000, 0, 0, -1000, -1000, 0), 1);
  EXPECT_EQ(ArcDirection3Points(-1000, 0, 0, -1000, 1000, 0), 0);
  EXPECT_EQ(ArcDirection3Points(0, 0, 5, 5, 10, 10), -1);

  EXPECT_NEAR(ArcLength3Points(1000, 0, 0, -1000, -1000, 0), 1000 * kPi, 1e-6);
  EXPECT_NEAR(ArcLength3Points(1000, 0, 0, 1000, -1000, 0), 1000 * kPi, 1e-6);
  EXPECT_DOUBLE_EQ(ArcLength3Points(0, 0, 5, 5, 10, 10), std::sqrt(200.0));  // collinear: straight

  POINT out{};
  ExpectPoint(PointOnArc3Points(out, 1000, 0, 0, -1000, -1000, 0, 0), 1000, 0);
  ExpectPoint(PointOnArc3Points(out, 1000, 0, 0, -1000, -1000, 0, 0.5), 0, -1000);
  ExpectPoint(PointOnArc3Points(out, 1000, 0, 0, 1000, -1000, 0, 0.5), 0, 1000);
  ExpectPoint(PointOnArc3Points(out, 1000, 0, 0, -1000, -1000, 0, 2.0), -1000, 0);  // clamped to the end
  ExpectPoint(PointOnArc3Points(out, 0, 0, 5, 5, 10, 10, 0.3), 3, 3);               // along the chord
}

TEST(ThreePointArcs, BulgePoint) {
  ExpectPoint(SegmentBulgePoint(0, 0, 10, 0, 5, 1), 5, -5);
  ExpectPoint(SegmentBulgePoint(0, 0, 10, 0, 5, 0), 5, 5);
  ExpectPoint(SegmentBulgePoint(0, 0, 10, 0, 0, 1), 5, 0);
  ExpectPoint(SegmentBulgePoint(3, 3, 3, 3, 5, 1), 3, 3);
}

TEST(PointToArcDistances, NearAndFarSides) {
  // Right half circle of radius 10 about the origin, from (0, 10) through (10, 0) to (0, -10).
  double lo = 0, hi = 0;
  POINT n{}, f{};
  PointToArcDistances(0, 0, 0, 10, 10, 0, 0, -10, lo, hi, n, f);  // the centre
  EXPECT_NEAR(lo, 10, 1e-9);
  ExpectPoint(n, 10, 0);
  EXPECT_NEAR(hi, 10, 1e-9);
  ExpectPoint(f, 0, 10);

  PointToArcDistances(-20, 0, 0, 10, 10, 0, 0, -10, lo, hi, n, f);  // across the centre from the arc
  EXPECT_NEAR(hi, 30, 1e-9);
  ExpectPoint(f, 10, 0);
  EXPECT_NEAR(lo, std::hypot(20.0, 10.0), 1e-9);
  ExpectPoint(n, 0, 10);

  PointToArcDistances(30, 0, 0, 10, 10, 0, 0, -10, lo, hi);  // outside, facing the arc
  EXPECT_NEAR(lo, 20, 1e-9);

  PointToArcDistances(5, 9, 0, 0, 5, 5, 10, 10, lo, hi, n, f);  // no circle: the chord
  EXPECT_NEAR(lo, std::hypot(2.0, 2.0), 1e-9);
  ExpectPoint(n, 7, 7);
}

class ArcFlattening : public ::testing::Test {
 protected:
  ArcFlattening() : pool_(block_.data(), static_cast<int>(block_.size()), &exit_) {}

  std::array<BYTE, 4096> block_{};
  tagENGINE_EXIT exit_;
  CWorkMemPool pool_;
};

TEST_F(ArcFlattening, HalfCircleWithinTolerance) {
  int count = 0;
  POINT* pts = ArcToPolyline(1000, 0, 0, -1000, -1000, 0, 1.0, count, pool_);
  ASSERT_EQ(pts, reinterpret_cast<POINT*>(block_.data()));
  ASSERT_EQ(count, 36);
  EXPECT_EQ(pool_.GetLowPtr(), block_.data() + 36 * sizeof(POINT));
  ExpectPoint(pts[0], 1000, 0);
  ExpectPoint(pts[35], -1000, 0);
  for (int i = 1; i < 35; ++i) {
    EXPECT_NEAR(std::hypot(pts[i].x, pts[i].y), 1000, 1.0) << i;
    EXPECT_LT(pts[i].y, 0) << i;             // on the upper half, where the middle point is
    EXPECT_LT(pts[i].x, pts[i - 1].x) << i;  // walking towards the end
  }
}

TEST_F(ArcFlattening, ShortArcChordAndOverflow) {
  int count = 0;
  // Sweep 0.4 rad against a step of 0.89 rad: the single point P3.
  POINT* pts = ArcToPolyline(0, 0, 10, -1, 20, 0, 5.0, count, pool_);
  ASSERT_EQ(count, 1);
  ExpectPoint(pts[0], 20, 0);

  const struct {
    int x2, y2;
    double tol;
  } chords[] = {
      {5, 0, 1.0},         // collinear: no circle
      {0, -1000, 0.0},     // tolerance not above 0
      {0, -1000, 2000.0},  // tolerance reaching the diameter
      {0, -1000, -3.0},
  };
  for (const auto& c : chords) {
    pool_.Attach(block_.data(), static_cast<int>(block_.size()), &exit_);
    count = 0;
    pts = ArcToPolyline(1000, 0, c.x2, c.y2, -1000, 0, c.tol, count, pool_);
    ASSERT_EQ(count, 2) << c.tol;
    ExpectPoint(pts[0], 1000, 0);
    ExpectPoint(pts[1], -1000, 0);
  }

  CWorkMemPool small(block_.data(), 100, &exit_);
  EXPECT_EQ(RunToExit(exit_, [&] { ArcToPolyline(1000, 0, 0, -1000, -1000, 0, 1.0, count, small); }), WORKMEM_LOW_FULL);
}

}  // namespace
}  // namespace plintor
