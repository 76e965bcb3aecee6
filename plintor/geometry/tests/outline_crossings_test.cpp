#include <cmath>
#include <vector>

#include "plintor/geometry/tests/kernel_fixture.h"

namespace plintor {
namespace {

using OutlineCrossings = KernelTest;

constexpr BYTE kOpenEnd = 255;
constexpr BYTE kClosedEnd = 254;

TEST_F(OutlineCrossings, CollinearOverlapsGiveEveryGridPointWhenHorizontal) {
  int n = 0;
  const tagPOINT* horizontal = k_.SegmentCrossings({0, 0}, {10, 0}, {3, 0}, {7, 0}, n);
  EXPECT_EQ(ToPts(horizontal, n), (Pts{{3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}}));
  // The overlap of a longer segment is the segment itself.
  const tagPOINT* inside = k_.SegmentCrossings({0, 0}, {4, 0}, {-5, 0}, {15, 0}, n);
  EXPECT_EQ(ToPts(inside, n), (Pts{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));
  // One end of the other segment inside: the overlap runs from it to the nearer end of this one.
  const tagPOINT* half = k_.SegmentCrossings({0, 0}, {10, 0}, {0, 0}, {20, 0}, n);
  EXPECT_EQ(n, 11);
  EXPECT_EQ(ToPts(half, 1), (Pts{{0, 0}}));

  const tagPOINT* vertical = k_.SegmentCrossings({0, 0}, {0, 10}, {0, -5}, {0, 15}, n);
  EXPECT_EQ(ToPts(vertical, n), (Pts{{0, 0}}));
}

TEST(OutlineCrossing, SegmentsMeetInsideBothBoxes) {
  tagPOINT x{0, 0};
  EXPECT_EQ(CRegionKernel::SegmentIntersection({0, 0}, {10, 10}, {0, 10}, {10, 0}, x), 1);
  EXPECT_EQ(ToPts(&x, 1), (Pts{{5, 5}}));
  EXPECT_EQ(CRegionKernel::SegmentIntersection({0, 0}, {4, 4}, {0, 10}, {10, 0}, x), 0);
  EXPECT_EQ(CRegionKernel::SegmentIntersection({0, 0}, {10, 0}, {0, 3}, {10, 3}, x), 0);
  EXPECT_EQ(CRegionKernel::SegmentIntersection({5, -5}, {5, 5}, {0, 1}, {10, 2}, x), 1);
  EXPECT_EQ(ToPts(&x, 1), (Pts{{5, 2}}));
  // An end on the other segment is the crossing itself.
  EXPECT_EQ(CRegionKernel::SegmentIntersection({3, 0}, {3, 9}, {0, 0}, {10, 0}, x), 1);
  EXPECT_EQ(ToPts(&x, 1), (Pts{{3, 0}}));
}

TEST_F(OutlineCrossings, ArcsAreCutOnlyWithinTheirSweep) {
  // The upper half of the circle of radius 10 about the origin (y points down).
  const tagPOINT p0{-10, 0}, p1{0, -10}, p2{10, 0};
  int n = -1;
  k_.SegmentArcCrossings({-20, 5}, {20, 5}, p0, p1, p2, n);
  EXPECT_EQ(n, 0);
  const tagPOINT* through = k_.SegmentArcCrossings({-20, -5}, {20, -5}, p0, p1, p2, n);
  EXPECT_EQ(ToPts(through, n), (Pts{{-9, -5}, {9, -5}}));
  const tagPOINT* tangent = k_.SegmentArcCrossings({-20, -10}, {20, -10}, p0, p1, p2, n);
  EXPECT_EQ(ToPts(tangent, n), (Pts{{0, -10}}));
  // A segment ending short of the arc does not reach it.
  k_.SegmentArcCrossings({-20, -5}, {0, -5}, p0, p1, p2, n);
  EXPECT_EQ(n, 1);
  // Three points on a line are cut as the straight piece from the first to the last.
  const tagPOINT* straight = k_.SegmentArcCrossings({5, -5}, {5, 5}, {0, 0}, {5, 0}, {10, 0}, n);
  EXPECT_EQ(ToPts(straight, n), (Pts{{5, 0}}));
}

TEST(OutlineCrossing, LineCircleIntersectionsOfATiltedLine) {
  double out[4] = {};
  ASSERT_EQ(CRegionKernel::LineCircleIntersections(-10, -10, 10, 10, 0, 0, 5, out), 2);
  const double h = 5 / std::sqrt(2.0);
  EXPECT_NEAR(out[0], -h, 1e-9);
  EXPECT_NEAR(out[1], -h, 1e-9);
  EXPECT_NEAR(out[2], h, 1e-9);
  EXPECT_NEAR(out[3], h, 1e-9);
  EXPECT_EQ(CRegionKernel::LineCircleIntersections(-10, 20, 10, 20, 0, 0, 5, out), 0);
}

std::vector<tagCEED_POINT> ThreeRuns() {
  return {Node(0, -5),  Node(0, 5),  Node(0, 0, kOpenEnd), Node(10, -5), Node(10, 5),
          Node(0, 0, kOpenEnd), Node(20, -5), Node(20, 5)};
}

TEST_F(OutlineCrossings, TheParitySwitchCutsEveryOtherRun) {
  const std::vector<tagCEED_POINT> outline = ThreeRuns();
  struct Case {
    int paritySwitch, bits;
    Pts expected;
  };
  const Case cases[] = {
      {0, 0, {{0, 0}, {10, 0}, {20, 0}}},
      {1, 0, {{0, 0}, {20, 0}}},
      {1, 1, {{10, 0}}},
      {1, 2, {{0, 0}, {20, 0}}},  // only bit 0 counts
  };
  for (const Case& c : cases) {
    int n = 0;
    const tagPOINT* got = k_.LineOutlineCrossings({-5, 0}, {25, 0}, outline.data(), 8, n, c.paritySwitch, c.bits);
    EXPECT_EQ(ToPts(got, n), c.expected) << c.paritySwitch << "/" << c.bits;
  }
}

TEST_F(OutlineCrossings, CrossingsAreOrderedFromTheSegmentsStart) {
  const std::vector<tagCEED_POINT> outline = ThreeRuns();
  int n = 0;
  const tagPOINT* got = k_.LineOutlineCrossings({25, 0}, {-5, 0}, outline.data(), 8, n, 0, 0);
  EXPECT_EQ(ToPts(got, n), (Pts{{20, 0}, {10, 0}, {0, 0}}));
}

TEST_F(OutlineCrossings, AOneRecordOutlineIsItsOwnCrossing) {
  const tagCEED_POINT on[1] = {Node(5, 0)};
  int n = 0;
  const tagPOINT* got = k_.LineOutlineCrossings({0, 0}, {10, 0}, on, 1, n, 0, 0);
  EXPECT_EQ(ToPts(got, n), (Pts{{5, 0}}));
  const tagCEED_POINT off[1] = {Node(5, 1)};
  k_.LineOutlineCrossings({0, 0}, {10, 0}, off, 1, n, 0, 0);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(k_.LinePieceCrossings({0, 0}, {10, 0}, on, 0, 0, n), nullptr);
}

TEST_F(OutlineCrossings, AClosedRunIsCutUpToTheRecordThatEndsIt) {
  // A square whose end record repeats its first corner.
  const tagCEED_POINT closed[5] = {Node(0, 0), Node(10, 0), Node(10, 10), Node(0, 10), Node(0, 0, kClosedEnd)};
  int n = 0;
  const tagPOINT* got = k_.LineOutlineCrossings({-5, 5}, {15, 5}, closed, 5, n, 0, 0);
  EXPECT_EQ(ToPts(got, n), (Pts{{0, 5}, {10, 5}}));
  // Open, the left side is missing.
  const tagCEED_POINT open[5] = {Node(0, 0), Node(10, 0), Node(10, 10), Node(0, 10), Node(0, 0, kOpenEnd)};
  got = k_.LineOutlineCrossings({-5, 5}, {15, 5}, open, 5, n, 0, 0);
  EXPECT_EQ(ToPts(got, n), (Pts{{10, 5}}));
}

TEST_F(OutlineCrossings, CurvePiecesArePassedOverAndArcNodesCut) {
  // A spline run (not cut), then an arc through three records.
  const tagCEED_POINT outline[6] = {Node(-30, -5), Node(-25, 5, NODE_SPLINE), Node(-20, -5, NODE_SPLINE),
                                    Node(-10, 0), Node(0, -10, NODE_ARC), Node(10, 0)};
  int n = 0;
  const tagPOINT* got = k_.LineOutlineCrossings({-40, -5}, {40, -5}, outline, 6, n, 0, 0);
  // The straight piece from (-20, -5) to (-10, 0) touches at its start; the arc gives two points.
  EXPECT_EQ(ToPts(got, n), (Pts{{-20, -5}, {-9, -5}, {9, -5}}));
}

TEST(OutlineCrossing, PointTests) {
  EXPECT_EQ(CRegionKernel::PointOnSegment({5, 5}, {0, 0}, {10, 10}), 1);
  EXPECT_EQ(CRegionKernel::PointOnSegment({5, 6}, {0, 0}, {10, 10}), 0);
  EXPECT_EQ(CRegionKernel::PointOnSegment({11, 11}, {0, 0}, {10, 10}), 0);
  EXPECT_EQ(CRegionKernel::PointOnSegment({3, 3}, {3, 3}, {3, 3}), 1);
  EXPECT_EQ(CRegionKernel::PointInSegmentBox({4, 9}, {10, 0}, {0, 10}), 1);
  EXPECT_DOUBLE_EQ(CRegionKernel::PointLineDistance({0, 5}, {-10, 0}, {10, 0}), 5);
  EXPECT_DOUBLE_EQ(CRegionKernel::PointLineDistance({3, 4}, {0, 0}, {0, 0}), 5);
  EXPECT_DOUBLE_EQ(CRegionKernel::PointLineDistanceD(0, 5, 0, 0, 0.5, 0), std::hypot(0.5, 5));
  // The upper half circle: its top is on it, its bottom not.
  EXPECT_EQ(CRegionKernel::PointOnArc({0, -10}, {-10, 0}, {0, -10}, {10, 0}, 0, 0), 1);
  EXPECT_EQ(CRegionKernel::PointOnArc({0, 10}, {-10, 0}, {0, -10}, {10, 0}, 0, 0), 0);
  EXPECT_EQ(CRegionKernel::PointOnArcD(10, 0, {-10, 0}, {0, -10}, {10, 0}, 0, 0), 1);
  double x = 1, y = 0;
  CRegionKernel::RotatePoint(x, y, std::acos(-1.0) / 2);
  EXPECT_NEAR(x, 0, 1e-15);
  EXPECT_NEAR(y, 1, 1e-15);
}

}  // namespace
}  // namespace plintor
