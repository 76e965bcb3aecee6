#include "plintor/base/intersections.h"

#include <gtest/gtest.h>

#include <cmath>

#include "plintor/base/corners.h"
#include "plintor/base/segment_distances.h"

namespace plintor {
namespace {

void ExpectPoint(const POINT& p, int x, int y) {
  EXPECT_EQ(p.x, x);
  EXPECT_EQ(p.y, y);
}

TEST(Positions, IntervalsAndProjections) {
  double lo = 0, hi = 0;
  EXPECT_EQ(IntervalOverlap(0, 10, 15, 5, lo, hi), 1);
  EXPECT_EQ(lo, 5);
  EXPECT_EQ(hi, 10);
  EXPECT_EQ(IntervalOverlap(0, 4, 5, 9, lo, hi), 0);

  const double positions[][4] = {
      {5, 0, 10, 0}, {-1, 0, 10, 1}, {11, 0, 10, 2}, {3, 3, 3, 0}, {4, 3, 3, 1}, {-1, 10, 0, 2}, {10, 10, 0, 0},
  };
  for (const auto& p : positions)
    EXPECT_EQ(IntervalPosition(p[0], p[1], p[2]), p[3]) << p[0] << " in " << p[1] << ".." << p[2];

  EXPECT_EQ(ProjectionPosition(3, 7, 0, 0, 10, 10), POS_INSIDE);
  EXPECT_EQ(ProjectionPosition(-5, -4, 0, 0, 10, 10), POS_BEFORE_FIRST);
  EXPECT_EQ(ProjectionPosition(20, 19, 0, 0, 10, 10), POS_AFTER_SECOND);
  EXPECT_EQ(ProjectionPosition(3, 20, 0, 0, 0, 10), POS_AFTER_SECOND);
  EXPECT_EQ(ProjectionPosition(-3, 2, 0, 0, 10, 0), POS_BEFORE_FIRST);
}

struct CrossCase {
  const char* name;
  POINT a1, a2, b1, b2;
  int result;
  POINT at;
};

TEST(SegmentIntersectionPoint, CrossingsAndMisses) {
  const CrossCase cases[] = {
      {"diagonals", {0, 0}, {10, 10}, {0, 10}, {10, 0}, 1, {5, 5}},
      {"meeting 0.5 beyond an end", {0, 0}, {10, 10}, {0, 21}, {21, 0}, 0, {}},
      {"collinear slanted overlap", {0, 0}, {10, 10}, {5, 5}, {15, 15}, 0, {}},
      {"vertical and horizontal", {5, 0}, {5, 10}, {0, 3}, {10, 3}, 1, {5, 3}},
      {"horizontal and vertical", {0, 3}, {10, 3}, {5, 0}, {5, 10}, 1, {5, 3}},
      {"touching at an end", {0, 0}, {10, 0}, {10, 0}, {20, 10}, 1, {10, 0}},
      {"collinear horizontal, A1 inside B", {0, 0}, {10, 0}, {-5, 0}, {5, 0}, 1, {0, 0}},
      {"collinear horizontal, A1 outside B", {0, 0}, {10, 0}, {5, 0}, {20, 0}, 0, {}},
      {"parallel slanted", {0, 0}, {10, 10}, {0, 5}, {10, 15}, 0, {}},
      {"rounded crossing", {0, 5}, {20, 5}, {0, 0}, {5, 10}, 1, {3, 5}},
  };
  for (const CrossCase& c : cases) {
    POINT out{-99, -99};
    EXPECT_EQ(SegmentIntersectionPoint(c.a1, c.a2, c.b1, c.b2, out), c.result) << c.name;
    if (c.result) {
      EXPECT_EQ(out.x, c.at.x) << c.name;
      EXPECT_EQ(out.y, c.at.y) << c.name;
    }
  }
}

TEST(SegmentsIntersect, CollinearSegmentsUseBsBoxInItsOwnOrder) {
  EXPECT_EQ(SegmentsIntersect({0, 0}, {10, 10}, {0, 10}, {10, 0}), 1);
  EXPECT_EQ(SegmentsIntersect({0, 0}, {10, 10}, {0, 21}, {21, 0}), 0);
  EXPECT_EQ(SegmentsIntersect({0, 0}, {10, 10}, {5, 5}, {15, 15}), 1);
  EXPECT_EQ(SegmentsIntersect({0, 0}, {10, 10}, {15, 15}, {5, 5}), 0);  // B's box taken unsorted
  EXPECT_EQ(SegmentsIntersect({0, 0}, {10, 10}, {20, 20}, {30, 30}), 0);
  EXPECT_EQ(SegmentsIntersect({0, 0}, {0, 10}, {0, 5}, {0, 20}), 1);  // collinear vertical
  EXPECT_EQ(SegmentsIntersect({1, 0}, {1, 10}, {0, 5}, {0, 20}), 0);
}

TEST(LineIntersectionKind, KindsOfMeeting) {
  const CrossCase cases[] = {
      {"vertical at 0 and 5", {0, 0}, {0, 10}, {5, 0}, {5, 10}, LINES_PARALLEL, {}},
      {"horizontal, apart on one line", {0, 0}, {10, 0}, {20, 0}, {30, 0}, LINES_CROSS, {0, 0}},
      {"lines beyond the segments", {0, 0}, {1, 1}, {10, 0}, {9, 1}, LINES_CROSS, {5, 5}},
      {"one vertical", {3, -1}, {3, 1}, {0, 0}, {10, 20}, LINES_CROSS, {3, 6}},
      {"parallel slanted", {0, 0}, {10, 10}, {0, 5}, {10, 15}, LINES_PARALLEL, {}},
      {"collinear overlapping", {0, 0}, {10, 10}, {5, 5}, {20, 20}, LINES_COLLINEAR_OVERLAP, {}},
      {"collinear apart", {0, 0}, {10, 10}, {20, 20}, {30, 30}, LINES_COLLINEAR_APART, {}},
      {"vertical overlapping", {0, 0}, {0, 10}, {0, 5}, {0, 20}, LINES_COLLINEAR_OVERLAP, {}},
      {"vertical apart", {0, 0}, {0, 10}, {0, 20}, {0, 30}, LINES_COLLINEAR_APART, {}},
      {"crossing out of range", {0, 0}, {1000000, 1}, {0, 1000}, {999999, 1001}, LINES_CROSS_OUT_OF_RANGE, {}},
  };
  for (const CrossCase& c : cases) {
    POINT out{-99, -99};
    EXPECT_EQ(LineIntersectionKind(c.a1, c.a2, c.b1, c.b2, out), c.result) << c.name;
    if (c.result == LINES_CROSS) {
      EXPECT_EQ(out.x, c.at.x) << c.name;
      EXPECT_EQ(out.y, c.at.y) << c.name;
    }
  }
}

TEST(SegmentDistances, NearestAndFarthestPairs) {
  double lo = 0, hi = 0;
  POINT nearA{}, farA{}, nearB{}, farB{};
  SegmentSegmentDistances({0, 0}, {10, 0}, {0, 5}, {30, 5}, lo, hi, nearA, farA, nearB, farB);
  EXPECT_DOUBLE_EQ(hi, std::hypot(30.0, 5.0));
  ExpectPoint(farA, 0, 0);
  ExpectPoint(farB, 30, 5);
  EXPECT_DOUBLE_EQ(lo, 5);
  ExpectPoint(nearA, 0, 0);
  ExpectPoint(nearB, 0, 5);

  EXPECT_EQ(SegmentSegmentDistance({0, 0}, {10, 10}, {0, 10}, {10, 0}, nearA, nearB), 0);  // crossing
  ExpectPoint(nearA, 5, 5);
  ExpectPoint(nearB, 5, 5);

  EXPECT_DOUBLE_EQ(SegmentSegmentDistance({0, 0}, {10, 0}, {12, -5}, {12, 5}, nearA, nearB), 2);
  ExpectPoint(nearA, 10, 0);
  ExpectPoint(nearB, 12, 0);

  EXPECT_DOUBLE_EQ(SegmentSegmentDistance({3, 4}, {3, 4}, {0, 0}, {10, 0}, nearA, nearB), 4);  // A is a point
  ExpectPoint(nearA, 3, 4);
  ExpectPoint(nearB, 3, 0);
  EXPECT_DOUBLE_EQ(SegmentSegmentDistance({0, 0}, {10, 0}, {3, 4}, {3, 4}, nearA, nearB), 4);  // B is a point
  ExpectPoint(nearA, 3, 0);
  EXPECT_DOUBLE_EQ(SegmentSegmentDistance({1, 1}, {1, 1}, {4, 5}, {4, 5}, nearA, nearB), 5);

  // Slanted segments side by side: the nearest points come from turning A onto the x axis.
  EXPECT_NEAR(SegmentSegmentDistance({0, 0}, {10, 10}, {10, 0}, {20, 10}, nearA, nearB), std::sqrt(50.0), 1e-9);
}

TEST(SegmentDistances, RectangleOutline) {
  const RECT r{0, 0, 10, 10};
  EXPECT_EQ(IsSegmentTouchingRect({10, 5}, {20, 5}, r), 1);  // end on the right edge: PtInRect misses it
  EXPECT_EQ(IsSegmentTouchingRect({5, 5}, {50, 50}, r), 1);
  EXPECT_EQ(IsSegmentTouchingRect({-5, 5}, {15, 5}, r), 1);
  EXPECT_EQ(IsSegmentTouchingRect({20, 5}, {30, 5}, r), 0);

  POINT onSeg{}, onRect{};
  EXPECT_DOUBLE_EQ(SegmentRectDistance({20, 5}, {30, 5}, r, onSeg, onRect), 10);
  ExpectPoint(onSeg, 20, 5);
  ExpectPoint(onRect, 10, 5);
}

TEST(SegmentDistances, RectangleToRectangle) {
  POINT a{}, b{};
  EXPECT_DOUBLE_EQ(RectNearestPoints(RECT{0, 0, 10, 10}, RECT{20, 3, 30, 5}, a, b), 10);
  ExpectPoint(a, 10, 4);
  ExpectPoint(b, 20, 4);
  EXPECT_DOUBLE_EQ(RectNearestPoints(RECT{0, 0, 10, 10}, RECT{5, 5, 20, 20}, a, b), 0);
  ExpectPoint(a, 5, 5);
  ExpectPoint(b, 5, 5);
  EXPECT_DOUBLE_EQ(RectNearestPoints(RECT{20, 20, 30, 30}, RECT{0, 0, 10, 10}, a, b), std::hypot(10.0, 10.0));
  ExpectPoint(a, 20, 20);
  ExpectPoint(b, 10, 10);
}

TEST(SegmentDistances, Polylines) {
  const POINT a[] = {{0, 0}, {10, 0}};
  const POINT b[] = {{0, 5}, {30, 5}};
  double lo = 0, hi = 0;
  POINT nearA{}, farA{}, nearB{}, farB{};
  ASSERT_EQ(PolylinePolylineDistances(a, 2, b, 2, lo, hi, nearA, farA, nearB, farB), 1);
  EXPECT_DOUBLE_EQ(lo, 5);
  EXPECT_DOUBLE_EQ(hi, std::hypot(30.0, 5.0));
  ExpectPoint(farB, 30, 5);

  ASSERT_EQ(PolylinePolylineDistances(a, 1, b, 2, lo, hi, nearA, farA, nearB, farB), 1);  // A is one point
  EXPECT_DOUBLE_EQ(lo, 5);
  ExpectPoint(nearA, 0, 0);
  ExpectPoint(nearB, 0, 5);
  EXPECT_DOUBLE_EQ(hi, std::hypot(30.0, 5.0));
  EXPECT_EQ(PolylinePolylineDistances(a, 0, b, 2, lo, hi, nearA, farA, nearB, farB), 0);
  EXPECT_EQ(PolylinePolylineDistances(a, 2, nullptr, 2, lo, hi, nearA, farA, nearB, farB), 0);

  const POINT zigzag[] = {{0, 0}, {5, 10}, {10, 0}, {15, 10}};
  POINT hits[5];
  ASSERT_EQ(SegmentPolylineHits({0, 5}, {20, 5}, zigzag, 4, hits, 5), 3);
  ExpectPoint(hits[0], 3, 5);
  ExpectPoint(hits[1], 8, 5);
  ExpectPoint(hits[2], 13, 5);
  EXPECT_EQ(SegmentPolylineHits({0, 5}, {20, 5}, zigzag, 4, hits, 2), 2);
  EXPECT_EQ(SegmentPolylineHits({0, 5}, {20, 5}, zigzag + 1, 1, hits, 2), 0);
  const POINT onIt[] = {{7, 5}};
  EXPECT_EQ(SegmentPolylineHits({0, 5}, {20, 5}, onIt, 1, hits, 2), 1);
  ExpectPoint(hits[0], 7, 5);
}

TEST(Corners, TurnDirection) {
  EXPECT_EQ(TurnDirection3Points({0, 0}, {10, 0}, {20, 0}, 0, 0), 0);    // straight on
  EXPECT_EQ(TurnDirection3Points({0, 0}, {10, 0}, {10, -10}, 0, 0), 1);  // up the screen: counter-clockwise
  EXPECT_EQ(TurnDirection3Points({0, 0}, {10, 0}, {10, 10}, 0, 0), 2);
  EXPECT_EQ(TurnDirection3Points({0, 0}, {10, 0}, {20, 1}, 0.2, 2), 0);  // within both tolerances
  EXPECT_EQ(TurnDirection3Points({0, 0}, {10, 0}, {20, 1}, 0.2, 0.5), 2);
  EXPECT_EQ(TurnDirection3Points({3, 3}, {3, 3}, {20, 1}, 0, 0), 0);
  EXPECT_EQ(TurnDirection3Points({0, 0}, {3, 3}, {3, 3}, 0, 0), 1);
}

TEST(Corners, ProjectionHitsAndCells) {
  const POINT p1{0, 0}, p2{100, 0}, p3{100, 100};
  POINT hit1{}, hit2{};
  EXPECT_EQ(CornerProjectionHits({30, 70}, p1, p2, p3, hit1, hit2), 3);
  ExpectPoint(hit1, 30, 0);
  ExpectPoint(hit2, 100, 70);

  int idx1 = 0, idx2 = 0, firstHalf = -1;
  EXPECT_EQ(CornerCellIndices({30, 70}, p1, p2, p3, 4, 4, idx1, idx2, &firstHalf), 3);
  EXPECT_EQ(idx1, 1);
  EXPECT_EQ(idx2, 2);
  EXPECT_EQ(firstHalf, 1);

  // The hit on the first edge falls exactly on its far end: the last cell, not one past it.
  EXPECT_EQ(CornerCellIndices({100, 50}, p1, p2, p3, 4, 4, idx1, idx2, &firstHalf), 3);
  EXPECT_EQ(idx1, 3);
  EXPECT_EQ(idx2, 2);
  EXPECT_EQ(firstHalf, 0);

  EXPECT_EQ(CornerCellIndices({-50, -50}, p1, p2, p3, 4, 4, idx1, idx2, nullptr), 0);
  EXPECT_EQ(idx1, -1);
  EXPECT_EQ(idx2, -1);
}

}  // namespace
}  // namespace plintor
