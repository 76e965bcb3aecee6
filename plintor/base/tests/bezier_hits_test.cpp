#include "plintor/base/bezier_hits.h"

#include <gtest/gtest.h>

#include <cmath>

#include "plintor/base/tests/hit_record.h"

namespace plintor {
namespace {

// y = 300 t (1 - t) reaches 75 at (50, 75); the controls lie 25 and more off the curve.
constexpr POINT kCubic[4] = {{0, 0}, {0, 100}, {100, 100}, {100, 0}};
// Its vertex is (50, 100); the rectangle is (0, 0, 100, 100).
constexpr POINT kQuad[3] = {{0, 0}, {50, 200}, {100, 0}};

int CubicHit(int px, int py, tagSHAPE_HIT& hit) {
  return HitTestCubicSegment(px, py, kCubic[0].x, kCubic[0].y, kCubic[1].x, kCubic[1].y, kCubic[2].x, kCubic[2].y,
                             kCubic[3].x, kCubic[3].y, hit);
}

int QuadHit(int px, int py, tagSHAPE_HIT& hit) {
  return HitTestQuadSegment(px, py, kQuad[0].x, kQuad[0].y, kQuad[1].x, kQuad[1].y, kQuad[2].x, kQuad[2].y, hit);
}

TEST(BezierHits, StartNodeIsAHandleButSampledOnlyFromTheFirstStep) {
  tagSHAPE_HIT hit = HitRecord(1, 3, 2);
  ASSERT_EQ(CubicHit(0, 0, hit), 1);
  EXPECT_EQ(hit.m_nIndex1, 0);
  EXPECT_EQ(hit.m_nIndex2, 0);
  EXPECT_EQ(hit.m_byKind, 4);
  EXPECT_EQ(hit.m_dT, 0);

  hit = HitRecord(2, 3, 2);
  ASSERT_EQ(CubicHit(0, 0, hit), 1);
  EXPECT_DOUBLE_EQ(hit.m_dT, 0.001);
  EXPECT_EQ(hit.m_nIndex1, 0);
  EXPECT_EQ(hit.m_nIndex2, 3);
  EXPECT_NEAR(hit.m_dDistance, 0.3, 1e-3);  // (0.0003, 0.2997) away
}

TEST(BezierHits, ControlNodesAreHandlesOnlyInModeZero) {
  tagSHAPE_HIT hit = HitRecord(0, 3, 2);
  ASSERT_EQ(CubicHit(1, 99, hit), 1);
  EXPECT_EQ(hit.m_nIndex1, 1);
  EXPECT_EQ(CPoint(hit.m_ptHit), CPoint(0, 100));
  ASSERT_EQ(CubicHit(100, 98, hit), 1);
  EXPECT_EQ(hit.m_nIndex1, 2);

  hit = HitRecord(1, 3, 2);
  EXPECT_EQ(CubicHit(1, 99, hit), 0);
  // A hit half-width that reaches the curve: a hit on the curve body, not on the control.
  hit = HitRecord(1, 3, 45);
  ASSERT_EQ(CubicHit(1, 99, hit), 1);
  EXPECT_EQ(hit.m_nIndex1, 0);
  EXPECT_EQ(hit.m_nIndex2, 3);
  EXPECT_GT(hit.m_dT, 0);
  EXPECT_NE(CPoint(hit.m_ptHit), CPoint(0, 100));
}

TEST(BezierHits, BodyHitsAndRejections) {
  tagSHAPE_HIT hit = HitRecord(1, 3, 2);
  ASSERT_EQ(CubicHit(50, 76, hit), 1);
  EXPECT_EQ(CPoint(hit.m_ptHit), CPoint(50, 75));
  EXPECT_NEAR(hit.m_dT, 0.5, 0.002);
  EXPECT_EQ(CubicHit(50, 78, hit), 0);
  EXPECT_EQ(CubicHit(500, 500, hit), 0);  // outside the inflated rectangle

  ASSERT_EQ(QuadHit(50, 99, hit), 1);
  EXPECT_EQ(hit.m_byKind, 3);
  EXPECT_EQ(hit.m_nIndex2, 2);
  EXPECT_EQ(CPoint(hit.m_ptHit), CPoint(50, 100));
  EXPECT_DOUBLE_EQ(hit.m_dT, 0.5);

  POINT pt{};
  double t = 0;
  EXPECT_EQ(FindNearestOnCubicSegment(kCubic, 50, 74, pt, t, 1.5), 1);
  EXPECT_EQ(IsPointNearCubicSegment(kCubic, 50, 74, 1.0), 0);  // exactly 1 away: not closer
}

TEST(BezierHits, NearestModeSkipsFarRectanglesButSamplesInsideOnes) {
  tagSHAPE_HIT hit = HitRecord(2, 3, 2);
  hit.m_dDistance = 10;
  EXPECT_EQ(QuadHit(300, 50, hit), 0);
  EXPECT_EQ(hit.m_dDistance, 10);
  EXPECT_EQ(hit.m_nIndex1, -1);

  // Inside the rectangle, 25 from its outline but within 1 of the curve: sampled, and the best replaced.
  ASSERT_EQ(HitTestQuadSegmentNearest(25, 74, kQuad[0].x, kQuad[0].y, kQuad[1].x, kQuad[1].y, kQuad[2].x,
                                      kQuad[2].y, hit),
            1);
  EXPECT_LT(hit.m_dDistance, 1);
  EXPECT_EQ(hit.m_nIndex2, 2);
  const double best = hit.m_dDistance;
  EXPECT_EQ(CubicHit(50, 70, hit), 0);  // 5 from the cubic: no better
  EXPECT_EQ(hit.m_dDistance, best);
}

TEST(BezierHits, QuadraticByFlatPieces) {
  tagSHAPE_HIT hit = HitRecord(1, 3, 2, 0.5);
  const auto flat = [&](int px, int py) {
    return HitTestQuadSegmentFlat(px, py, kQuad[0].x, kQuad[0].y, kQuad[1].x, kQuad[1].y, kQuad[2].x, kQuad[2].y,
                                  hit);
  };
  ASSERT_EQ(flat(50, 101), 1);
  EXPECT_EQ(hit.m_nIndex1, 0);
  EXPECT_EQ(hit.m_nIndex2, 2);
  EXPECT_EQ(hit.m_dT, 0);
  EXPECT_NEAR(hit.m_ptHit.y, 100, 1);
  EXPECT_EQ(flat(50, 104), 0);
  EXPECT_EQ(flat(25, 73), 1);
  // Every node is a handle of the handle half-width, whatever the mode.
  ASSERT_EQ(flat(52, 198), 1);
  EXPECT_EQ(hit.m_nIndex1, 1);
  EXPECT_EQ(CPoint(hit.m_ptHit), CPoint(50, 200));
  // No positive display tolerance: no piece is ever flat, so the curve is not walked.
  hit.m_dDispTol = -1;
  EXPECT_EQ(flat(50, 101), 0);
}

}  // namespace
}  // namespace plintor
