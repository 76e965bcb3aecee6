#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "plintor/geometry/curvekernel/curve_kernel.h"
#include "plintor/geometry/tests/curve_kernel_fixture.h"

namespace plintor::curvetest {
namespace {

using Walk = CurveKernelTest;

TEST_F(Walk, ImpliedQuadraticPointsHalveTowardZero) {
  struct Case {
    int cx1, cx2, midX;
  };
  for (const Case c : {Case{-3, 0, -1}, Case{3, 0, 1}, Case{-7, -2, -4}}) {
    const std::vector<tagCEED_POINT> path = {P(-20, 0), P(c.cx1, 10, 3), P(c.cx2, 11, 3), P(20, 0)};
    const Recs r = RaiseQuadratics(path, 0);
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[3], (Rec{c.midX, 10, 0})) << c.cx1 << ", " << c.cx2;
  }
}

TEST_F(Walk, ClosedRunOfCurvePointsIsOnePeriodicSplineWithoutClosingPiece) {
  // A diamond: mirror-symmetric about the x axis through point 0.
  const std::vector<tagCEED_POINT> path = {P(1000, 0), P(0, 1000, 1), P(-1000, 0, 1), P(0, -1000, 1)};
  k_.SetTolerance(0.00001);
  const Recs closed = Split(path, 1);
  ASSERT_GT(closed.size(), 8u);
  EXPECT_EQ(std::count(closed.begin(), closed.end(), T()), 1) << "one piece, no closing piece";
  EXPECT_EQ(closed.front(), (Rec{1000, 0, 0}));
  EXPECT_EQ(closed[closed.size() - 2], (Rec{1000, 0, 0}));

  // Smooth through point 0: the neighbours on both sides lie in line with it (a periodic spline), unlike the
  // same run drawn open, which has a corner there.
  const auto cornerAt0 = [](const Recs& r, size_t last) {
    const double ax = std::get<0>(r[1]) - 1000.0, ay = std::get<1>(r[1]);
    const double bx = std::get<0>(r[last]) - 1000.0, by = std::get<1>(r[last]);
    return std::acos((ax * bx + ay * by) / std::hypot(ax, ay) / std::hypot(bx, by));
  };
  EXPECT_GT(cornerAt0(closed, closed.size() - 3), 3.0);
  EXPECT_EQ(std::get<0>(closed[1]), std::get<0>(closed[closed.size() - 3]));
  EXPECT_EQ(std::get<1>(closed[1]), -std::get<1>(closed[closed.size() - 3]));

  std::vector<tagCEED_POINT> open = path;
  open.push_back(P(1000, 0, 1));
  const Recs drawnOpen = Reduce(open, 0);
  EXPECT_LT(cornerAt0(drawnOpen, drawnOpen.size() - 2), 2.9);
}

TEST_F(Walk, ClosedPathEndingInAnArcMiddleArcsBackToPointZero) {
  const std::vector<tagCEED_POINT> path = {P(0, 0), P(100, 0), P(50, 120, 2)};
  EXPECT_EQ(Reduce(path, 1), (Recs{{0, 0, 0}, {100, 0, 0}, {50, 120, 2}, {0, 0, 0}}));
  EXPECT_EQ(Split(path, 1), (Recs{{0, 0, 0}, {100, 0, 0}, T(), {100, 0, 0}, {50, 120, 2}, {0, 0, 0}, T()}));
  // Open, the arc has no end: its middle point ends the path as a plain point.
  EXPECT_EQ(Reduce(path, 0), (Recs{{0, 0, 0}, {100, 0, 0}, {50, 120, 0}}));
}

TEST_F(Walk, TrailingCubicPairClosesOnPointZeroOnlyOnAClosedPath) {
  const std::vector<tagCEED_POINT> path = {P(0, 0), P(100, 0), P(150, 50, 4), P(50, 100, 4)};
  EXPECT_EQ(KeepBeziers(path, 1, 0), (Recs{{0, 0, 0}, {100, 0, 0}, {150, 50, 4}, {50, 100, 4}, {0, 0, 0}}));
  const Recs closedPieces = Split(path, 1);
  EXPECT_EQ(std::count(closedPieces.begin(), closedPieces.end(), T()), 2) << "no closing piece";
  EXPECT_EQ(closedPieces[closedPieces.size() - 2], (Rec{0, 0, 0}));

  // Open: a broken group, the polyline through its points.
  EXPECT_EQ(KeepBeziers(path, 0, 0), (Recs{{0, 0, 0}, {100, 0, 0}, {150, 50, 0}, {50, 100, 0}}));
  EXPECT_EQ(Split(path, 0), (Recs{{0, 0, 0}, {100, 0, 0}, T(), {100, 0, 0}, {150, 50, 0}, {50, 100, 0}, T()}));
}

TEST_F(Walk, SingleTrailingControlPointIsAStraightPieceAndLaterOnesAreDropped) {
  EXPECT_EQ(Reduce({P(0, 0), P(10, 0), P(20, 10, 3)}, 0), (Recs{{0, 0, 0}, {10, 0, 0}, {20, 10, 0}}));
  // Two trailing controls: the path ends at their implied midpoint.
  const Recs r = KeepBeziers({P(0, 0), P(30, 30, 3), P(60, 30, 3)}, 0, 1);
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r.back(), (Rec{45, 30, 0}));
}

TEST_F(Walk, UnknownKindsEndStraightPieces) {
  EXPECT_EQ(Reduce({P(0, 0), P(10, 0, 9)}, 0), (Recs{{0, 0, 0}, {10, 0, 9}}));
  EXPECT_EQ(Flatten({P(0, 0), P(10, 0, 9), P(10, 10, -5)}, 0), (XYs{{0, 0}, {10, 0}, {10, 10}}));
}

TEST_F(Walk, AppendersMergeOnlyWhereTheirRuleSays) {
  struct Case {
    int lastKind, newKind;
    bool wholeMerges, pointMerges;
  };
  const Case cases[] = {{0, 0, true, true}, {2, 0, false, true}, {0, 2, false, true}, {-1, 0, false, false}};
  for (const Case& c : cases) {
    int whole = -1, point = -1;
    k_.GuardRun([&] {
      k_.AttachBlock(Block(), kBlockSize);
      auto* r = reinterpret_cast<tagCEED_POINT*>(k_.GetLow());
      k_.m_nResultCount = 0;
      k_.AppendWholeRecord(r, P(7, 7, c.lastKind));
      k_.AppendWholeRecord(r, P(7, 7, c.newKind));
      whole = k_.m_nResultCount;
      k_.AttachBlock(Block(), kBlockSize);
      k_.m_nResultCount = 0;
      k_.AppendWholeRecord(r, P(7, 7, c.lastKind));
      k_.AppendPointRecord(r, 7, 7, c.newKind);
      point = k_.m_nResultCount;
    });
    EXPECT_EQ(whole, c.wholeMerges ? 1 : 2) << c.lastKind << " then " << c.newKind;
    EXPECT_EQ(point, c.pointMerges ? 1 : 2) << c.lastKind << " then " << c.newKind;
  }
}

TEST_F(Walk, ArcMiddleEqualToItsStartIsKept) {
  int n = 0;
  k_.GuardRun([&] {
    k_.AttachBlock(Block(), kBlockSize);
    k_.m_nResultCount = 0;
    auto* out = reinterpret_cast<tagCEED_POINT*>(k_.GetLow());
    k_.AppendWholeRecord(out, P(3, 3, 0));
    k_.AppendWholeRecord(out, P(3, 3, 2));
    k_.AppendKindRecord(out, 3, 3, 0);
    n = k_.m_nResultCount;
  });
  EXPECT_EQ(n, 3);
}

TEST_F(Walk, PointAfterATerminatorIsAppendedEvenWhenEqual) {
  const std::vector<tagCEED_POINT> triangle = {P(0, 0), P(100, 0), P(0, 100)};
  EXPECT_EQ(Split(triangle, 1), (Recs{{0, 0, 0}, {100, 0, 0}, T(), {100, 0, 0}, {0, 100, 0}, T(), {0, 100, 0},
                                      {0, 0, 0}, T()}));
  // A terminator is written without a test, also after another one.
  int n = 0;
  k_.GuardRun([&] {
    k_.AttachBlock(Block(), kBlockSize);
    k_.m_nResultCount = 0;
    auto* out = reinterpret_cast<tagCEED_POINT*>(k_.GetLow());
    k_.AppendTerminator(out);
    k_.AppendTerminator(out);
    k_.AppendWholeRecord(out, P(0, 0));
    n = k_.m_nResultCount;
  });
  EXPECT_EQ(n, 3);
}

TEST_F(Walk, WholeRecordsKeepTheirFlagBytes) {
  std::vector<tagCEED_POINT> path = {P(0, 0), P(10, 0), P(10, 10)};
  path[1].byFlag = 7;
  path[1].byType = 9;
  int n = 0;
  const tagCEED_POINT* r = k_.ReduceToLinesAndArcs(path.data(), 3, Block(), kBlockSize, 0, n);
  ASSERT_EQ(n, 3);
  EXPECT_EQ(r[1].byFlag, 7);
  EXPECT_EQ(r[1].byType, 9);
}

}  // namespace
}  // namespace plintor::curvetest
