#include <gtest/gtest.h>

#include <vector>

#include "plintor/geometry/curvekernel/curve_kernel.h"
#include "plintor/geometry/tests/curve_kernel_fixture.h"

namespace plintor::curvetest {
namespace {

using OffsetLoops = CurveKernelTest;

XY At(POINT p) { return XY{p.x, p.y}; }

TEST_F(OffsetLoops, SegmentIntersections) {
  POINT first{}, second{};
  // Touching only at a shared end.
  EXPECT_EQ(CCurveKernel::IntersectSegments({0, 0}, {100, 0}, {100, 0}, {150, 80}, first, second), 1);
  EXPECT_EQ(At(first), (XY{100, 0}));
  // Collinear and overlapping along a stretch.
  EXPECT_EQ(CCurveKernel::IntersectSegments({0, 0}, {100, 0}, {150, 0}, {50, 0}, first, second), 2);
  EXPECT_EQ(At(first), (XY{100, 0}));
  EXPECT_EQ(At(second), (XY{50, 0}));
  // Collinear, one shared end only; collinear apart; parallel.
  EXPECT_EQ(CCurveKernel::IntersectSegments({0, 0}, {100, 0}, {100, 0}, {200, 0}, first, second), 1);
  EXPECT_EQ(At(first), (XY{100, 0}));
  EXPECT_EQ(CCurveKernel::IntersectSegments({0, 0}, {100, 0}, {101, 0}, {200, 0}, first, second), 0);
  EXPECT_EQ(CCurveKernel::IntersectSegments({0, 0}, {100, 0}, {0, 5}, {100, 5}, first, second), 0);
  // A true crossing, and lines that cross beyond a segment's end.
  EXPECT_EQ(CCurveKernel::IntersectSegments({0, 0}, {100, 100}, {0, 100}, {100, 0}, first, second), 1);
  EXPECT_EQ(At(first), (XY{50, 50}));
  EXPECT_EQ(CCurveKernel::IntersectSegments({0, 0}, {40, 40}, {0, 100}, {100, 0}, first, second), 0);
}

TEST_F(OffsetLoops, RoundedCrossingOffASegmentIsFoundByBisection) {
  // The lines cross at (1/3, 1/3); rounded, that lies off the steep segment, so the bisection places it.
  POINT first{}, second{};
  ASSERT_EQ(CCurveKernel::IntersectSegments({0, 0}, {1, 1}, {0, 1}, {1, -1}, first, second), 1);
  EXPECT_GE(first.x, 0);
  EXPECT_LE(first.x, 1);
  EXPECT_GE(first.y, 0);
  EXPECT_LE(first.y, 1);
}

// A loop: segment (4, 5) runs down through segment (1, 2) at (10 + dx, 0).
std::vector<tagCEED_POINT> Loop(int dx, int dy = 0) {
  return {P(dx - 10, dy),      P(dx, dy),           P(dx + 20, dy),     P(dx + 20, dy + 20),
          P(dx + 10, dy + 20), P(dx + 10, dy - 10), P(dx + 10, dy - 30)};
}

TEST_F(OffsetLoops, ShortPathsAreNeverSearched) {
  std::vector<tagCEED_POINT> path = Loop(0);
  int k = -1;
  POINT x{};
  EXPECT_EQ(CCurveKernel::FindSelfCrossing(path.data() + 1, 5, k, 0, x), 0);  // crosses, but has 5 points
  EXPECT_EQ(CCurveKernel::FindSelfCrossing(path.data(), 6, k, 0, x), 1);
  EXPECT_EQ(k, 1);
  EXPECT_EQ(At(x), (XY{10, 0}));
}

Recs RemoveLoops(CCurveKernel& k, std::vector<BYTE>& block, std::vector<tagCEED_POINT> path) {
  int count = -1;
  k.AttachBlock(block.data(), int(block.size()));
  EXPECT_EQ(k.GuardRun([&] { k.RemoveCrossingLoops(path.data(), int(path.size()), count); }), 0);
  EXPECT_EQ(k.m_pHigh, block.data() + block.size());  // the links are given back
  return ToRecs(path.data(), count);
}

TEST_F(OffsetLoops, SimpleLoopIsCutDownToItsEnds) {
  EXPECT_EQ(RemoveLoops(k_, block_, Loop(0)), (Recs{{-10, 0, 0}, {10, -30, 0}}));
}

TEST_F(OffsetLoops, LoopsWithAnArcOrAKeptCrossingStay) {
  std::vector<tagCEED_POINT> arc = Loop(0);
  arc[3].byKind = CURVE_KIND_ARC;
  EXPECT_EQ(RemoveLoops(k_, block_, arc).size(), 7u);
  std::vector<tagCEED_POINT> kept = Loop(0);
  kept[5].byKind = 4;  // the end of the crossing segment, as the offset walk marks it
  EXPECT_EQ(RemoveLoops(k_, block_, kept).size(), 7u);
}

TEST_F(OffsetLoops, SeparateLoopsAreBothCutAndThePointsBetweenKept) {
  std::vector<tagCEED_POINT> path = Loop(0);
  const std::vector<tagCEED_POINT> second = Loop(100, -30);
  path.insert(path.end(), second.begin(), second.end());
  EXPECT_EQ(RemoveLoops(k_, block_, path), (Recs{{-10, 0, 0}, {10, -30, 0}, {90, -30, 0}, {110, -60, 0}}));
}

TEST_F(OffsetLoops, LoopBeyondIndex127IsCut) {
  std::vector<tagCEED_POINT> path;
  for (int i = 0; i < 193; ++i) path.push_back(P(-2000 + 10 * i, 0));
  const std::vector<tagCEED_POINT> loop = Loop(0);
  path.insert(path.end(), loop.begin() + 1, loop.end());
  ASSERT_EQ(path.size(), 199u);
  path.push_back(P(10, -40));
  const Recs r = RemoveLoops(k_, block_, path);
  ASSERT_EQ(r.size(), 195u);
  EXPECT_EQ(r[192], (Rec{-80, 0, 0}));
  EXPECT_EQ(r[193], (Rec{10, -30, 0}));
}

TEST_F(OffsetLoops, LoopLengthRunsFromTheCrossingRoundToTheLastPoint) {
  const std::vector<tagCEED_POINT> path = Loop(0);
  // The crossing X = (10, 0) lies on segment (1, 2) and on the last segment (4, 5): |X - P2| + |P2 P3| +
  // |P3 P4| + |P5 - X|.
  EXPECT_DOUBLE_EQ(CCurveKernel::LoopLength(path.data(), 6, 1, POINT{10, 0}), 10 + 20 + 10 + 10);
}

}  // namespace
}  // namespace plintor::curvetest
