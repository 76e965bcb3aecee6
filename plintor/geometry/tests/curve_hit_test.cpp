#include <gtest/gtest.h>

#include <vector>

#include "plintor/base/shape_hit.h"
#include "plintor/geometry/curvekernel/curve_kernel.h"
#include "plintor/geometry/tests/curve_kernel_fixture.h"

namespace plintor::curvetest {
namespace {

class CurveHit : public CurveKernelTest {
 protected:
  // Mode and tolerances as a view sets them; the result part as a stale earlier test left it.
  static tagSHAPE_HIT Record(int mode, double node = 4, double curve = 3) {
    tagSHAPE_HIT h{};
    h.m_nMode = mode;
    h.m_dHandW2 = node;
    h.m_dHitW2 = curve;
    h.m_dDispTol = 1.0;
    h.m_nIndex1 = h.m_nIndex2 = 7;
    h.m_byKind = 9;
    h.m_dDistance = 99;
    return h;
  }
  int Hit(const std::vector<tagCEED_POINT>& nodes, int x, int y, tagSHAPE_HIT& h) {
    return k_.HitTestCurve(nodes.data(), int(nodes.size()), x, y, &h, Block(), kBlockSize);
  }
};

TEST_F(CurveHit, SingleNodeNearestGivesItsDistance) {
  tagSHAPE_HIT h = Record(2);
  EXPECT_EQ(Hit({P(10, 10)}, 13, 14, h), 1);
  EXPECT_DOUBLE_EQ(h.m_dDistance, 5.0);
  EXPECT_EQ(h.m_nIndex1, 0);
  EXPECT_EQ(h.m_nIndex2, 0);
  EXPECT_EQ(h.m_byKind, 0);
  // Node and curve picks of one node far off miss, with the result part reset.
  for (const int mode : {0, 1}) {
    h = Record(mode);
    EXPECT_EQ(Hit({P(10, 10)}, 40, 10, h), 0);
    EXPECT_EQ(h.m_nIndex1, -1);
    EXPECT_EQ(h.m_byKind, 255);
    EXPECT_DOUBLE_EQ(h.m_dDistance, -1.0);
  }
}

TEST_F(CurveHit, NodePickOnTheFirstNodeEndsAtOnce) {
  // The click also lies on the arc's first half; the first node wins.
  tagSHAPE_HIT h = Record(0);
  EXPECT_EQ(Hit({P(0, 0), P(50, -50, 2), P(100, 0)}, 3, -2, h), 1);
  EXPECT_EQ(h.m_nIndex1, 0);
  EXPECT_EQ(h.m_nIndex2, 0);
  EXPECT_EQ(h.m_byKind, 0);
  EXPECT_EQ(h.m_ptHit.x, 0);
  EXPECT_EQ(h.m_ptHit.y, 0);
  // A curve pick tests the first node only when it starts a line, a run or an arc.
  h = Record(1);
  EXPECT_EQ(Hit({P(0, 0, 3), P(100, 0)}, 2, 0, h), 1);
  EXPECT_EQ(h.m_dT, 0);
}

TEST_F(CurveHit, PiecesGiveListPositions) {
  tagSHAPE_HIT h = Record(1);
  // A line, then an arc: a hit on the arc's second half.
  const std::vector<tagCEED_POINT> nodes = {P(-100, 0), P(0, 0), P(50, -50, 2), P(100, 0)};
  ASSERT_EQ(Hit(nodes, 86, -36, h), 1);
  EXPECT_EQ(h.m_byKind, 2);
  EXPECT_EQ(h.m_nIndex1, 2);
  EXPECT_EQ(h.m_nIndex2, 3);
  // The line.
  h = Record(1);
  ASSERT_EQ(Hit(nodes, -50, 2, h), 1);
  EXPECT_EQ(h.m_byKind, 0);
  EXPECT_EQ(h.m_nIndex1, 0);
  EXPECT_EQ(h.m_nIndex2, 1);
  EXPECT_DOUBLE_EQ(h.m_dT, 0.5);
}

TEST_F(CurveHit, LastArcNodeWithoutFollowerIsAStraightSegment) {
  tagSHAPE_HIT h = Record(1);
  ASSERT_EQ(Hit({P(0, 0), P(100, 0), P(200, 0, 2)}, 150, 1, h), 1);
  EXPECT_EQ(h.m_byKind, 0);
  EXPECT_EQ(h.m_nIndex1, 1);
  EXPECT_EQ(h.m_nIndex2, 2);
}

TEST_F(CurveHit, BrokenCubicRunHitsItsSegmentsAtListPositions) {
  // Three control nodes in a row are no cubic piece: the nodes are joined straight.
  const std::vector<tagCEED_POINT> nodes = {P(0, 0), P(100, 0, 4), P(200, 0, 4), P(300, 0, 4), P(400, 0)};
  tagSHAPE_HIT h = Record(1);
  ASSERT_EQ(Hit(nodes, 250, 2, h), 1);
  EXPECT_EQ(h.m_byKind, 0);
  EXPECT_EQ(h.m_nIndex1, 2);
  EXPECT_EQ(h.m_nIndex2, 3);
  // A true cubic piece is tested whole.
  h = Record(1);
  ASSERT_EQ(Hit({P(0, 0), P(0, -100, 4), P(100, -100, 4), P(100, 0)}, 50, -75, h), 1);
  EXPECT_EQ(h.m_byKind, 4);
  EXPECT_EQ(h.m_nIndex1, 0);
  EXPECT_EQ(h.m_nIndex2, 3);
}

TEST_F(CurveHit, QuadraticRunPlacesItsPieces) {
  // Controls at 1 and 2 with the implied on-curve point (100, -100) between them.
  const std::vector<tagCEED_POINT> nodes = {P(0, 0), P(50, -100, 3), P(150, -100, 3), P(200, 0)};
  tagSHAPE_HIT h = Record(1);
  ASSERT_EQ(Hit(nodes, 50, -75, h), 1);  // on the first piece
  EXPECT_EQ(h.m_byKind, 3);
  EXPECT_EQ(h.m_nIndex1, 0);
  EXPECT_EQ(h.m_nIndex2, 2);
  h = Record(1);
  ASSERT_EQ(Hit(nodes, 150, -75, h), 1);  // on the last piece
  EXPECT_EQ(h.m_nIndex1, 1);
  EXPECT_EQ(h.m_nIndex2, 3);
}

TEST_F(CurveHit, EveryPieceModeEndsWithZeroAndTheLastHit) {
  // The click lies within reach of the first and the third piece.
  const std::vector<tagCEED_POINT> nodes = {P(0, 0), P(100, 0), P(100, 10), P(0, 10)};
  tagSHAPE_HIT h = Record(3, 4, 6);
  EXPECT_EQ(Hit(nodes, 50, 5, h), 0);
  EXPECT_EQ(h.m_nIndex1, 2);
  EXPECT_EQ(h.m_nIndex2, 3);
  EXPECT_EQ(h.m_ptHit.y, 10);
  // The nearest place across all pieces.
  h = Record(2);
  EXPECT_EQ(Hit(nodes, 50, 8, h), 1);
  EXPECT_EQ(h.m_nIndex1, 2);
  EXPECT_DOUBLE_EQ(h.m_dDistance, 2.0);
}

TEST_F(CurveHit, SplineRunHitsBetweenItsNodes) {
  const std::vector<tagCEED_POINT> nodes = {P(0, 0), P(50, -50, 1), P(100, 0, 1), P(150, 50)};
  tagSHAPE_HIT h = Record(1);
  ASSERT_EQ(Hit(nodes, 50, -48, h), 1);  // a node of the run
  EXPECT_EQ(h.m_byKind, 1);
  EXPECT_EQ(h.m_nIndex1, 1);
  EXPECT_EQ(h.m_nIndex2, 1);
  // Between nodes 1 and 2 the spline bulges beyond the chord (y -25 at x 75).
  h = Record(1);
  ASSERT_EQ(Hit(nodes, 75, -36, h), 1);
  EXPECT_EQ(h.m_byKind, 1);
  EXPECT_EQ(h.m_nIndex1, 1);
  EXPECT_EQ(h.m_nIndex2, 2);
  EXPECT_EQ(h.m_dT, 0);  // the span's nodes differ as much in x as in y
  // Off the curve.
  h = Record(1);
  EXPECT_EQ(Hit(nodes, 75, -25, h), 0);
}

TEST_F(CurveHit, RepeatedRunNodesStillMapToTheList) {
  // Node 2 repeats node 1; the spline runs over the kept nodes, the hit names list positions.
  const std::vector<tagCEED_POINT> nodes = {P(0, 0), P(50, -50, 1), P(50, -50, 1), P(100, 0, 1), P(150, 50)};
  tagSHAPE_HIT h = Record(1, 0, 3);
  ASSERT_EQ(Hit(nodes, 75, -36, h), 1);
  EXPECT_EQ(h.m_nIndex1, 2);
  EXPECT_EQ(h.m_nIndex2, 3);
}

TEST_F(CurveHit, OverflowEndsTheTestWithoutAHit) {
  const std::vector<tagCEED_POINT> nodes = {P(0, 0), P(50, -50, 1), P(100, 0, 1), P(150, 50)};
  tagSHAPE_HIT h = Record(1);
  EXPECT_EQ(k_.HitTestCurve(nodes.data(), int(nodes.size()), 75, -36, &h, Block(), 64), 0);
  EXPECT_EQ(k_.m_nExitCode, CURVE_EXIT_HIGH);
}

TEST_F(CurveHit, WrapperMakesABlockOnlyWithoutOneAndFlattensToTheDisplayTolerance) {
  const std::vector<tagCEED_POINT> nodes = {P(0, 0), P(50, -50, 1), P(100, 0, 1), P(150, 50)};
  CCurveKernel own;
  own.InitInput(nodes.data(), int(nodes.size()), 0, nullptr, 0);
  tagSHAPE_HIT h = Record(1);
  h.m_dDispTol = 0.5;
  EXPECT_EQ(own.HitTestInBlock(75, -36, &h), 1);
  EXPECT_EQ(own.m_bOwnBlock, 1);
  EXPECT_DOUBLE_EQ(own.m_dTolerance, 0.5);

  k_.SetInput(nodes.data(), int(nodes.size()), Block(), kBlockSize, 0);
  h = Record(1);
  EXPECT_EQ(k_.HitTestInBlock(75, -36, &h), 1);
  EXPECT_EQ(k_.m_bOwnBlock, 0);
  EXPECT_EQ(k_.m_pBlock, Block());
}

}  // namespace
}  // namespace plintor::curvetest
