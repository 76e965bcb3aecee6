#include "plintor/base/segment_split.h"

#include <gtest/gtest.h>

#include <cmath>

#include "plintor/base/bezier.h"
#include "plintor/base/segment_directions.h"

namespace plintor {
namespace {

constexpr tagDPOINT kSentinel{-123, -456};

TEST(BezierSplit, EndsAreRefusedAndNothingIsWritten) {
  const tagDPOINT quad[3] = {{0, 0}, {50, 100}, {100, 0}};
  const tagDPOINT cubic[4] = {{0, 0}, {0, 100}, {100, 100}, {100, 0}};
  for (double t : {0.0, 1.0, -0.5, 1.5}) {
    tagDPOINT out[8];
    std::fill(out, out + 8, kSentinel);
    EXPECT_EQ(SplitQuadBezierAt(quad, t, out), 0) << t;
    EXPECT_EQ(SplitCubicBezierAt(cubic, t, out), 0) << t;
    for (const auto& p : out) EXPECT_EQ(p.x, kSentinel.x);
  }
  tagDPOINT halves[8];
  ASSERT_EQ(SplitQuadBezierAt(quad, 0.5, halves), 1);
  EXPECT_DOUBLE_EQ(halves[2].x, 50);
  EXPECT_DOUBLE_EQ(halves[2].y, 50);
  EXPECT_DOUBLE_EQ(halves[4].x, 75);
  ASSERT_EQ(SplitCubicBezierAt(cubic, 0.5, halves), 1);
  EXPECT_DOUBLE_EQ(halves[3].y, 75);
  EXPECT_DOUBLE_EQ(halves[4].x, 50);
  EXPECT_DOUBLE_EQ(halves[7].x, 100);
}

TEST(BezierSplit, ExtractedPieceIgnoresTheOrderOfItsEnds) {
  const tagDPOINT cubic[4] = {{0, 0}, {10, 90}, {80, 120}, {100, 0}};
  tagDPOINT a[12], b[12];
  ASSERT_EQ(ExtractCubicBezierPiece(cubic, 0.2, 1, 2, 0.7, 3, 4, a), 1);
  ASSERT_EQ(ExtractCubicBezierPiece(cubic, 0.7, 3, 4, 0.2, 1, 2, b), 1);
  for (int i = 0; i < 12; ++i) {
    EXPECT_DOUBLE_EQ(a[i].x, b[i].x) << i;
    EXPECT_DOUBLE_EQ(a[i].y, b[i].y) << i;
  }
  // The three pieces meet: before, middle and after.
  EXPECT_DOUBLE_EQ(a[3].x, a[4].x);
  EXPECT_DOUBLE_EQ(a[7].x, a[8].x);
  EXPECT_DOUBLE_EQ(a[11].x, 100);
  EXPECT_EQ(ExtractCubicBezierPiece(cubic, 0.2, 1, 2, 0.7, 1, 2, a), 0);
  EXPECT_EQ(ExtractCubicBezierPiece(cubic, 0.4, 1, 2, 0.4, 3, 4, a), 0);

  // A piece reaching the end: the part after it collapses onto the end node, the rest stays whole.
  ASSERT_EQ(ExtractCubicBezierPiece(cubic, 0.5, 1, 2, 1.0, 3, 4, a), 1);
  tagDPOINT halves[8];
  SplitCubicBezierAt(cubic, 0.5, halves);
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(a[i].x, halves[i].x, 1e-9) << i;
  for (int i = 8; i < 12; ++i) EXPECT_DOUBLE_EQ(a[i].x, 100);
}

TEST(CubicSplitAtClick, SharesTheNearestSampleUnlessItIsAnEnd) {
  const POINT cubic[4] = {{0, 0}, {0, 100}, {100, 100}, {100, 0}};
  POINT out[7];
  ASSERT_EQ(SplitCubicSegmentAtNearest(cubic, 50, 77, out, 5), 1);
  EXPECT_EQ(CPoint(out[0]), CPoint(0, 0));
  EXPECT_EQ(CPoint(out[3]), CPoint(50, 75));
  EXPECT_EQ(CPoint(out[1]), CPoint(0, 50));
  EXPECT_EQ(CPoint(out[2]), CPoint(25, 75));
  EXPECT_EQ(CPoint(out[4]), CPoint(75, 75));
  EXPECT_EQ(CPoint(out[6]), CPoint(100, 0));
  EXPECT_EQ(SplitCubicSegmentAtNearest(cubic, 101, -2, out, 5), 0);  // nearest is the end node
  EXPECT_EQ(SplitCubicSegmentAtNearest(cubic, 50, 90, out, 5), 0);   // too far
}

TEST(ArcSplit, CollinearNodesSplitTheNearerChordInThirds) {
  const POINT p1{0, 0}, p2{30, 0}, p3{90, 0};
  POINT m1{}, m2{};
  int part = 5;
  for (POINT q : {POINT{60, 5}, POINT{88, -1}, POINT{35, 20}}) {
    ASSERT_EQ(SplitArcAtPoint(p1, p2, p3, q, m1, m2, part), 1);
    EXPECT_EQ(part, 1);
    EXPECT_EQ(CPoint(m1), CPoint(50, 0));
    EXPECT_EQ(CPoint(m2), CPoint(70, 0));
  }
  ASSERT_EQ(SplitArcAtPoint(p1, p2, p3, POINT{2, -3}, m1, m2, part), 1);
  EXPECT_EQ(part, 0);
  EXPECT_EQ(CPoint(m1), CPoint(10, 0));
  EXPECT_EQ(CPoint(m2), CPoint(20, 0));
}

TEST(ArcSplit, AtAPointAndInHalves) {
  // The lower half circle about (0, 0) from (-100, 0) through (0, 100) to (100, 0).
  const POINT p1{-100, 0}, p2{0, 100}, p3{100, 0};
  POINT m1{}, m2{};
  int part = 5;
  ASSERT_EQ(SplitArcAtPoint(p1, p2, p3, POINT{-140, 140}, m1, m2, part), 1);  // at 225 degrees, first half
  EXPECT_EQ(part, 0);
  EXPECT_EQ(CPoint(m1), CPoint(-92, 38));  // 202.5 degrees
  EXPECT_EQ(CPoint(m2), CPoint(-71, 71));
  ASSERT_EQ(SplitArcAtPoint(p1, p2, p3, POINT{71, 71}, m1, m2, part), 1);
  EXPECT_EQ(part, 1);
  EXPECT_EQ(CPoint(m1), CPoint(71, 71));
  EXPECT_EQ(CPoint(m2), CPoint(92, 38));
  EXPECT_EQ(SplitArcAtPoint(p1, p2, p3, POINT{0, -50}, m1, m2, part), 0);  // off the arc
  EXPECT_EQ(part, -1);

  ASSERT_EQ(SplitArcInHalves(p1, p2, p3, m1, m2), 1);
  EXPECT_EQ(CPoint(m1), CPoint(-71, 71));
  EXPECT_EQ(CPoint(m2), CPoint(71, 71));
  ASSERT_EQ(SplitArcInHalves(POINT{0, 0}, POINT{10, 0}, POINT{30, 0}, m1, m2), 1);
  EXPECT_EQ(CPoint(m1), CPoint(5, 0));
  EXPECT_EQ(CPoint(m2), CPoint(20, 0));
}

TEST(Directions, PolylineTangents) {
  tagDPOINT out[6];
  const POINT one[1] = {{5, 5}};
  GetPolylineTangents(one, 1, out);
  EXPECT_EQ(out[0].x, 0);
  const POINT two[2] = {{0, 0}, {30, 40}};
  GetPolylineTangents(two, 2, out);
  EXPECT_EQ(out[0].x, 30);
  EXPECT_EQ(out[1].y, 40);

  // A repeated point repeats the vector before it; each node's vector is the spline's slope there, the same
  // from the span that ends and the span that starts at it.
  const POINT pts[5] = {{0, 0}, {100, 50}, {100, 50}, {200, 0}, {300, 40}};
  GetPolylineTangents(pts, 5, out);
  EXPECT_EQ(out[2].x, out[1].x);
  EXPECT_EQ(out[2].y, out[1].y);
  const POINT distinct[4] = {{0, 0}, {100, 50}, {200, 0}, {300, 40}};
  tagDPOINT plain[4];
  GetPolylineTangents(distinct, 4, plain);
  const int map[5] = {0, 1, 1, 2, 3};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(out[i].x, plain[map[i]].x, 1e-9) << i;
    EXPECT_NEAR(out[i].y, plain[map[i]].y, 1e-9) << i;
  }
  EXPECT_NEAR(plain[1].y, 0, 0.2);  // the symmetric middle node: the spline runs level there
  EXPECT_GT(plain[1].x, 0);
}

TEST(Directions, ArcsAndCorners) {
  tagDPOINT t1{}, t2{}, t3{};
  GetArcTangents(POINT{-100, 0}, POINT{0, 100}, POINT{100, 0}, t1, t2, t3);
  EXPECT_NEAR(t1.x, 0, 1e-9);
  EXPECT_NEAR(t1.y, 1000, 1e-9);  // down the screen, towards the middle node
  EXPECT_NEAR(t2.x, 1000, 1e-9);
  EXPECT_NEAR(t3.y, -1000, 1e-9);
  GetArcTangents(POINT{0, 0}, POINT{5, 5}, POINT{10, 10}, t1, t2, t3);
  EXPECT_EQ(t2.x, 10);
  EXPECT_EQ(t3.y, 10);

  tagDPOINT e1{}, d{}, e2{};
  GetCornerDirection(POINT{0, 0}, POINT{100, 0}, POINT{100, 100}, e1, d, e2);
  EXPECT_EQ(e1.x, 100);
  EXPECT_EQ(e2.y, 100);
  EXPECT_NEAR(std::hypot(d.x, d.y), 1000, 1e-9);
  GetCornerDirection(POINT{0, 0}, POINT{0, 0}, POINT{100, 100}, e1, d, e2);
  EXPECT_EQ(d.x, 100);  // no first vector: the second one

  tagDPOINT d1{}, d2{}, e3{};
  GetCornerDirections(POINT{0, 0}, POINT{100, 0}, POINT{100, 100}, POINT{0, 100}, e1, d1, d2, e3);
  EXPECT_EQ(e3.x, -100);
  EXPECT_NEAR(std::hypot(d2.x, d2.y), 1000, 1e-9);
}

}  // namespace
}  // namespace plintor
