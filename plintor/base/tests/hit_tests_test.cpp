#include "plintor/base/hit_tests.h"

#include <gtest/gtest.h>

#include <cmath>

#include "plintor/base/tests/hit_record.h"

namespace plintor {
namespace {

void ExpectResult(const tagSHAPE_HIT& hit, int first, int second, int kind, POINT pt, double t) {
  EXPECT_EQ(hit.m_nIndex1, first);
  EXPECT_EQ(hit.m_nIndex2, second);
  EXPECT_EQ(hit.m_byKind, kind);
  EXPECT_EQ(CPoint(hit.m_ptHit), CPoint(pt));
  EXPECT_DOUBLE_EQ(hit.m_dT, t);
}

TEST(HandleShapes, RectangleEdgesAndRhombusTips) {
  // Inclusive rectangle against PtInRect's.
  EXPECT_EQ(IsPointInRhombusOrRect(10, 10, 5, 5, 15, 15, 0), 1);
  EXPECT_EQ(IsPointInRhombusOrRect(10, 10, 5, 5, 5, 5, 0), 1);
  EXPECT_EQ(IsPointInRhombusOrRect(10, 10, 5, 5, 16, 10, 0), 0);
  EXPECT_EQ(IsPointInRhombusOrRectInt(10, 10, 5, 5, 15, 10, 0), 0);
  EXPECT_EQ(IsPointInRhombusOrRectInt(10, 10, 5, 5, 10, 15, 0), 0);
  EXPECT_EQ(IsPointInRhombusOrRectInt(10, 10, 5, 5, 5, 5, 0), 1);
  // Rhombus: at the tip only the centre column hits; halfway down the width is half.
  EXPECT_EQ(IsPointInRhombusOrRect(10, 10, 4, 4, 10, 14, 1), 1);
  EXPECT_EQ(IsPointInRhombusOrRect(10, 10, 4, 4, 11, 14, 1), 0);
  EXPECT_EQ(IsPointInRhombusOrRect(10, 10, 4, 4, 10, 15, 1), 0);
  EXPECT_EQ(IsPointInRhombusOrRect(10, 10, 4, 4, 12, 12, 1), 1);
  EXPECT_EQ(IsPointInRhombusOrRect(10, 10, 4, 4, 13, 12, 1), 0);
  EXPECT_EQ(IsPointInRhombusOrRectInt(10, 10, 4, 4, 8, 8, 1), 1);

  const POINT quad[4] = {{0, 0}, {100, 0}, {100, 50}, {0, 50}};
  EXPECT_NE(IsPointInQuadrilateral(quad, 50, 25), 0);
  EXPECT_EQ(IsPointInQuadrilateral(quad, 150, 25), 0);
}

TEST(LineHits, NodesThenTheSegment) {
  tagSHAPE_HIT hit = HitRecord(0, 3, 2);
  // Node 1 in mode 0: t 0, no distance measured.
  ASSERT_EQ(HitTestLineSegment(101, 99, 100, 100, 200, 150, hit), 1);
  ExpectResult(hit, 0, 0, 0, POINT{100, 100}, 0);
  EXPECT_EQ(hit.m_dDistance, -1);
  ASSERT_EQ(HitTestLineSegment(203, 150, 100, 100, 200, 150, hit), 1);
  ExpectResult(hit, 1, 1, 0, POINT{200, 150}, 1);
  // Mode 1 tests nodes with the hit half-width: 3 away misses the node and the segment.
  hit = HitRecord(1, 3, 2);
  EXPECT_EQ(HitTestLineSegment(203, 150, 100, 100, 200, 150, hit), 0);
  // On the body, t along the longer (x) axis.
  ASSERT_EQ(HitTestLineSegment(150, 126, 100, 100, 200, 150, hit), 1);
  EXPECT_EQ(hit.m_nIndex1, 0);
  EXPECT_EQ(hit.m_nIndex2, 1);
  EXPECT_NEAR(hit.m_dT, (hit.m_ptHit.x - 100) / 100.0, 1e-12);
  EXPECT_EQ(HitTestLineSegment(150, 130, 100, 100, 200, 150, hit), 0);
  // Along a vertical line t follows y; a 45 degree line gives t 0 everywhere.
  ASSERT_EQ(HitTestLineSegment(0, 25, 0, 0, 0, 100, hit), 1);
  EXPECT_DOUBLE_EQ(hit.m_dT, 0.25);
  for (int k = 10; k <= 90; k += 20) {
    ASSERT_EQ(HitTestLineSegment(k, k, 0, 0, 100, 100, hit), 1);
    EXPECT_EQ(hit.m_dT, 0) << k;
  }
}

TEST(LineHits, NearestModeKeepsTheBest) {
  tagSHAPE_HIT hit = HitRecord(2, 3, 2);
  // No handles in nearest mode: the click on node 1 is the segment at distance 0.
  ASSERT_EQ(HitTestLineSegment(0, 10, 0, 0, 100, 0, hit), 1);
  EXPECT_DOUBLE_EQ(hit.m_dDistance, 10);
  ExpectResult(hit, 0, 1, 0, POINT{0, 0}, 0);
  const tagSHAPE_HIT before = hit;
  EXPECT_EQ(HitTestLineSegment(0, 10, 0, 30, 100, 30, hit), 0);  // farther: untouched
  EXPECT_EQ(HitTestLineSegment(0, 10, 0, 20, 100, 20, hit), 0);  // equal: not replaced
  ExpectResult(hit, before.m_nIndex1, before.m_nIndex2, before.m_byKind, before.m_ptHit, before.m_dT);
  ASSERT_EQ(HitTestLineSegmentNearest(50, 10, 0, 14, 100, 14, hit), 1);
  EXPECT_DOUBLE_EQ(hit.m_dDistance, 4);
  EXPECT_EQ(CPoint(hit.m_ptHit), CPoint(50, 14));
}

// The lower half circle of radius 100 about (0, 0): from (-100, 0) through (0, 100) to (100, 0).
constexpr int kArc[6] = {-100, 0, 0, 100, 100, 0};

int ArcHit(int px, int py, tagSHAPE_HIT& hit) {
  return HitTestArcSegment(px, py, kArc[0], kArc[1], kArc[2], kArc[3], kArc[4], kArc[5], hit);
}

TEST(ArcHits, NodesThenTheHalfThatWasHit) {
  tagSHAPE_HIT hit = HitRecord(0, 3, 2);
  ASSERT_EQ(ArcHit(1, 101, hit), 1);
  ExpectResult(hit, 1, 1, 2, POINT{0, 100}, 0);
  ASSERT_EQ(ArcHit(99, 1, hit), 1);
  ExpectResult(hit, 2, 2, 2, POINT{100, 0}, 1);

  // 45 degrees down-left lies on the first half, down-right on the second; the point is on the circle.
  ASSERT_EQ(ArcHit(-72, 72, hit), 1);
  ExpectResult(hit, 0, 1, 2, POINT{-71, 71}, 0);
  ASSERT_EQ(ArcHit(72, 71, hit), 1);
  EXPECT_EQ(hit.m_nIndex1, 1);
  EXPECT_EQ(hit.m_nIndex2, 2);
  EXPECT_EQ(ArcHit(0, -101, hit), 0);  // on the circle but not the arc
  EXPECT_EQ(ArcHit(0, 105, hit), 0);

  // Just beyond an end, within the hit half-width but outside the handle: the near half, at the end node.
  hit = HitRecord(0, 0.5, 2);
  ASSERT_EQ(ArcHit(101, -1, hit), 1);
  ExpectResult(hit, 1, 2, 2, POINT{100, 0}, 0);
}

TEST(ArcHits, CollinearNodesAreTwoChords) {
  tagSHAPE_HIT hit = HitRecord(1, 3, 2);
  ASSERT_EQ(HitTestArcSegment(30, 1, 0, 0, 50, 0, 100, 0, hit), 1);
  ExpectResult(hit, 0, 1, 2, POINT{30, 0}, 0);
  ASSERT_EQ(HitTestArcSegment(70, -1, 0, 0, 50, 0, 100, 0, hit), 1);
  ExpectResult(hit, 1, 2, 2, POINT{70, 0}, 0);
  EXPECT_EQ(HitTestArcSegment(70, 5, 0, 0, 50, 0, 100, 0, hit), 0);

  hit = HitRecord(2, 3, 2);
  ASSERT_EQ(HitTestArcSegment(70, 5, 0, 0, 50, 0, 100, 0, hit), 1);
  ExpectResult(hit, 1, 2, 2, POINT{70, 0}, 0);
  EXPECT_DOUBLE_EQ(hit.m_dDistance, 5);
}

TEST(ArcHits, NearestMode) {
  tagSHAPE_HIT hit = HitRecord(2, 3, 2);
  ASSERT_EQ(ArcHit(0, 110, hit), 1);
  EXPECT_NEAR(hit.m_dDistance, 10, 1e-9);
  EXPECT_EQ(CPoint(hit.m_ptHit), CPoint(0, 100));
  const tagSHAPE_HIT before = hit;
  EXPECT_EQ(ArcHit(0, 120, hit), 0);
  EXPECT_EQ(hit.m_dDistance, before.m_dDistance);
  ASSERT_EQ(ArcHit(-60, 82, hit), 1);  // about 1.6 off, on the first half
  EXPECT_EQ(hit.m_nIndex1, 0);
  EXPECT_LT(hit.m_dDistance, 2);
}

}  // namespace
}  // namespace plintor
