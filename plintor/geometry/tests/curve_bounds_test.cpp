#include <gtest/gtest.h>

#include <vector>

#include "plintor/geometry/curvekernel/curve_kernel.h"
#include "plintor/geometry/kernel/region_kernel.h"
#include "plintor/geometry/tests/curve_kernel_fixture.h"
#include "plintor/geometry/tests/kernel_fixture.h"

namespace plintor::curvetest {
namespace {

using Bounds = CurveKernelTest;

bool Same(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

#define EXPECT_RECT(r, l, t, rt, b)                 \
  EXPECT_TRUE(Same((r), RECT{(l), (t), (rt), (b)})) \
      << (r).left << "," << (r).top << "," << (r).right << "," << (r).bottom

RECT Path(const std::vector<tagCEED_POINT>& path) {
  RECT r{-1, -1, -1, -1};
  CCurveKernel::PathBounds(path.data(), static_cast<int>(path.size()), r);
  return r;
}

TEST_F(Bounds, PathOfNoPointOrOnePoint) {
  EXPECT_RECT(Path({}), 0, 0, 0, 0);
  EXPECT_RECT(Path({P(12, -7)}), 12, -7, 12, -7);
}

TEST_F(Bounds, ArcCountsByItsOwnExtentNotByItsPoints) {
  const RECT r = Path({P(0, 0), P(15, -35, 2), P(85, -35)});
  EXPECT_LT(r.top, -35);
  EXPECT_NEAR(r.top, -49, 1);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.right, 85);
  EXPECT_EQ(r.bottom, 0);
}

TEST_F(Bounds, CurveRunOfOnePointIsAnArcLongerRunsCountNothing) {
  // One flag-1 point: the arc through its three points.
  EXPECT_TRUE(Same(Path({P(0, 0), P(15, -35, 1), P(85, -35)}), Path({P(0, 0), P(15, -35, 2), P(85, -35)})));
  // Two flag-1 points: the run adds nothing; the straight piece after it does.
  EXPECT_RECT(Path({P(0, 0), P(10, -90, 1), P(20, 90, 1), P(30, 0), P(40, 5)}), 30, 0, 40, 5);
}

TEST_F(Bounds, FittedPathThroughTheRecordsBlockOrOneOfItsOwn) {
  const std::vector<tagCEED_POINT> path = {P(0, 0), P(15, -35, 2), P(85, -35), P(85, 10)};
  k_.SetInput(path.data(), int(path.size()), Block(), kBlockSize, 0);
  const RECT r = k_.GetPathBounds();
  EXPECT_NEAR(r.top, -49, 1);
  EXPECT_RECT(r, 0, r.top, 85, 10);

  CCurveKernel own;
  own.InitInput(path.data(), int(path.size()), 0, nullptr, 0);
  EXPECT_TRUE(Same(own.GetPathBounds(), r));
  EXPECT_EQ(own.m_bOwnBlock, 1);
  own.FreeOwnedWorkBlock();

  // A block too small for the fitted path gives the zero rectangle and the exit code.
  k_.SetInput(path.data(), int(path.size()), Block(), 20, 0);
  EXPECT_RECT(k_.GetPathBounds(), 0, 0, 0, 0);
  EXPECT_EQ(k_.m_nExitCode, CURVE_EXIT_LOW);
}

int Curve(CCurveKernel& k, std::vector<BYTE>& block, const std::vector<tagCEED_POINT>& nodes, RECT& r) {
  return k.GetCurveBounds(nodes.data(), int(nodes.size()), block.data(), int(block.size()), r);
}

TEST_F(Bounds, CurveOfOneNodeOrNone) {
  RECT r{};
  EXPECT_EQ(Curve(k_, block_, {P(7, 9, 3)}, r), 1);
  EXPECT_RECT(r, 7, 9, 7, 9);
  EXPECT_EQ(k_.GetCurveBounds(nullptr, 0, Block(), kBlockSize, r), 0);
  EXPECT_RECT(r, 0, 0, 0, 0);
}

TEST_F(Bounds, CurvePiecesBulgeBeyondTheirNodes) {
  RECT r{};
  // An arc whose top lies between its three points.
  ASSERT_EQ(Curve(k_, block_, {P(0, 0), P(15, -35, 2), P(85, -35)}, r), 1);
  EXPECT_NEAR(r.top, -49, 1);
  // The same three nodes as a quadratic and as a spline run reach beyond the straight box too.
  ASSERT_EQ(Curve(k_, block_, {P(0, 0), P(50, -100, 3), P(100, 0)}, r), 1);
  EXPECT_RECT(r, 0, -50, 100, 0);
  ASSERT_EQ(Curve(k_, block_, {P(0, 0), P(50, -100, 1), P(100, 0)}, r), 1);
  EXPECT_EQ(r.top, -100);
  ASSERT_EQ(Curve(k_, block_, {P(0, 0), P(100, 0, 1), P(100, 100, 1), P(0, 100)}, r), 1);
  EXPECT_GT(r.right, 100);
  // A cubic piece.
  ASSERT_EQ(Curve(k_, block_, {P(0, 0), P(0, -100, 4), P(100, -100, 4), P(100, 0)}, r), 1);
  EXPECT_NEAR(r.top, -75, 1);  // the cubic extreme is searched to a width of 0.1 in t
}

TEST_F(Bounds, LastNodeOfAnArcWithoutFollowerCountsAsStraight) {
  RECT r{};
  ASSERT_EQ(Curve(k_, block_, {P(0, 0), P(40, 0), P(50, -30, 2)}, r), 1);
  EXPECT_RECT(r, 0, -30, 50, 0);
}

TEST_F(Bounds, BrokenCubicGroupIsItsPolyline) {
  RECT r{};
  ASSERT_EQ(Curve(k_, block_, {P(0, 0), P(10, -60, 4), P(20, 0, 2), P(30, 40)}, r), 1);
  EXPECT_RECT(r, 0, -60, 30, 40);
}

TEST_F(Bounds, ZeroRectangleOfARunMergesByTheUnionRule) {
  // A run whose interpolation gives no extent contributes the zero rectangle, which the union leaves out: the
  // curve keeps the rectangle of its other pieces. (A fit of integer points cannot fail: chords are at least
  // 1 and the slope system is diagonally dominant, so the zero rectangle is the run's own here.)
  RECT r{};
  ASSERT_EQ(Curve(k_, block_, {P(0, 0), P(0, 0, 1), P(0, 0, 1), P(0, 0), P(60, 25)}, r), 1);
  EXPECT_RECT(r, 0, 0, 60, 25);
  RECT run{1, 1, 1, 1};
  const std::vector<tagCEED_POINT> origin = {P(0, 0), P(0, 0, 1), P(0, 0)};
  k_.AttachBlock(Block(), kBlockSize);
  EXPECT_EQ(k_.SplineRunBounds(origin.data(), 3, 1.0, 0, run), 1);
  EXPECT_RECT(run, 0, 0, 0, 0);
}

TEST_F(Bounds, CurveBoundsWrapperMakesABlockOnlyWithoutOne) {
  const std::vector<tagCEED_POINT> nodes = {P(0, 0), P(15, -35, 2), P(85, -35)};
  CCurveKernel own;
  own.InitInput(nodes.data(), int(nodes.size()), 0, nullptr, 0);
  RECT r{};
  EXPECT_EQ(own.CurveBoundsInBlock(r), 1);
  EXPECT_EQ(own.m_bOwnBlock, 1);
  EXPECT_EQ(own.m_nBlockSize, CURVE_OWN_BLOCK_SIZE);
  EXPECT_NEAR(r.top, -49, 1);

  k_.SetInput(nodes.data(), int(nodes.size()), Block(), kBlockSize, 0);
  EXPECT_EQ(k_.CurveBoundsInBlock(r), 1);
  EXPECT_EQ(k_.m_bOwnBlock, 0);
  EXPECT_EQ(k_.m_pBlock, Block());
}

}  // namespace
}  // namespace plintor::curvetest

namespace plintor {
namespace {

using RailBounds = KernelTest;

TEST_F(RailBounds, StraightColumnGivesTheRectangleOfBothRails) {
  const tagCEED_POINT nodes[4] = {Node(10, 5), Node(90, 5), Node(0, 45), Node(80, 60)};
  tagKERNEL_CURVE curves[2] = {};
  curves[0].nKind = KCURVE_RAIL_A;
  curves[0].nPoints = 2;
  curves[1].nKind = KCURVE_RAIL_B;
  curves[1].nPoints = 2;
  ASSERT_EQ(k_.GuardRun([&] { k_.BuildRails(nodes, curves, 2); }), 0);
  RECT r{};
  k_.GetRailBounds(&r, nodes);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 5);
  EXPECT_EQ(r.right, 90);
  EXPECT_EQ(r.bottom, 60);
}

}  // namespace
}  // namespace plintor
