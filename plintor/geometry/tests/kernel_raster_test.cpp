#include <cmath>
#include <vector>

#include "plintor/geometry/tests/kernel_fixture.h"

namespace plintor {
namespace {

using KernelRaster = KernelTest;

struct LineCase {
  int x0, y0, x1, y1;
  Pts expected;
};

TEST_F(KernelRaster, StraightPiecesStepOneUnitAtATime) {
  const LineCase cases[] = {
      {0, 0, 5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}},
      {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      {2, 0, 0, -4, {{2, 0}, {2, -1}, {1, -2}, {1, -3}, {0, -4}}},
      {7, 7, 7, 7, {{7, 7}}},
  };
  for (const LineCase& c : cases) {
    tagPOINT* chain = BeginChain();
    k_.RasterLine(c.x0, c.y0, c.x1, c.y1, chain);
    EXPECT_EQ(ChainPts(chain), c.expected) << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1;
    EXPECT_EQ(k_.GetBottom(), reinterpret_cast<BYTE*>(chain + k_.m_nChainCount));
  }
}

TEST_F(KernelRaster, RepeatedPointsAreNotAppended) {
  tagPOINT* chain = BeginChain();
  k_.AppendChainPoint(3, 4, chain);
  BYTE* bottom = k_.GetBottom();
  k_.AppendChainPoint(3, 4, chain);
  EXPECT_EQ(k_.m_nChainCount, 1);
  EXPECT_EQ(k_.GetBottom(), bottom);
  // A piece starting where the chain ends does not repeat that point either.
  k_.RasterLine(3, 4, 5, 4, chain);
  EXPECT_EQ(ChainPts(chain), (Pts{{3, 4}, {4, 4}, {5, 4}}));
}

TEST_F(KernelRaster, CollinearArcNodesBecomeTheStraightPiece) {
  const tagCEED_POINT nodes[] = {Node(0, 0), Node(5, 0, NODE_ARC), Node(10, 0)};
  tagPOINT* chain = BeginChain();
  k_.RasterCurve(nodes, 3, chain, 0);
  EXPECT_EQ(ChainPts(chain), ToPts(RowChain(0, 10).data(), 11));
}

TEST_F(KernelRaster, ArcsFollowTheirCircleFromStartToEnd) {
  struct ArcCase {
    int x0, y0, x1, y1, x2, y2;
  };
  // Radius 100 about (0, 0): a counter-clockwise quarter (on screen), the same quarter backwards, and a
  // three-quarter arc through the far side.
  const ArcCase cases[] = {{100, 0, 60, -80, 0, -100}, {0, -100, 60, -80, 100, 0}, {100, 0, -100, 0, 0, 100}};
  for (const ArcCase& c : cases) {
    tagPOINT* chain = BeginChain();
    k_.RasterArc(c.x0, c.y0, c.x1, c.y1, c.x2, c.y2, chain);
    const int n = k_.m_nChainCount;
    ASSERT_GT(n, 2);
    EXPECT_EQ(ChainPts(chain).front(), std::make_pair(c.x0, c.y0));
    EXPECT_EQ(ChainPts(chain).back(), std::make_pair(c.x2, c.y2));
    EXPECT_TRUE(HasUnitSteps(chain, n));
    bool passesMiddle = false;
    for (int i = 0; i < n; ++i) {
      EXPECT_NEAR(std::hypot(chain[i].x, chain[i].y), 100.0, 1.0);
      passesMiddle |= chain[i].x == c.x1 && chain[i].y == c.y1;
    }
    EXPECT_TRUE(passesMiddle);
  }
}

TEST_F(KernelRaster, QuadraticPiecesJoinTheirSamples) {
  int count = 0;
  tagPOINT* samples = k_.FlattenQuad(0, 0, 5, 0, 10, 0, 1.0, count);
  EXPECT_EQ(ToPts(samples, count), (Pts{{0, 0}, {10, 0}}));  // collinear: the two ends only

  tagPOINT* chain = BeginChain();
  const int added = k_.RasterQuadChain(0, 0, 20, 40, 40, 0, 1.0, chain);
  const int n = k_.m_nChainCount;
  EXPECT_EQ(added, n + 1);
  EXPECT_EQ(ChainPts(chain).front(), std::make_pair(0, 0));
  EXPECT_EQ(ChainPts(chain).back(), std::make_pair(40, 0));
  EXPECT_TRUE(HasUnitSteps(chain, n));
  // The apex of the curve is at (20, 20).
  int lowest = 0;
  for (int i = 0; i < n; ++i) lowest = std::max(lowest, chain[i].y);
  EXPECT_NEAR(lowest, 20, 1);
  EXPECT_EQ(k_.m_pHigh, End());  // the samples parked at the top are given back
}

TEST_F(KernelRaster, CubicPiecesRunFromFirstToLastControlPoint) {
  tagPOINT* chain = BeginChain();
  const int added = k_.RasterCubic(0, 0, 0, 30, 30, 30, 30, 0, 1.0, chain);
  const int n = k_.m_nChainCount;
  EXPECT_EQ(added, n + 1);
  EXPECT_EQ(ChainPts(chain).front(), std::make_pair(0, 0));
  EXPECT_EQ(ChainPts(chain).back(), std::make_pair(30, 0));
  EXPECT_TRUE(HasUnitSteps(chain, n));
  EXPECT_EQ(k_.m_pHigh, End());
}

TEST_F(KernelRaster, SplinesPassThroughTheirNodes) {
  const tagCEED_POINT nodes[] = {Node(0, 0), Node(20, 20, NODE_SPLINE), Node(40, 0, NODE_SPLINE),
                                 Node(60, 20, NODE_SPLINE)};
  tagPOINT* chain = BeginChain();
  k_.RasterCurve(nodes, 4, chain, 0);
  const int n = k_.m_nChainCount;
  EXPECT_TRUE(HasUnitSteps(chain, n));
  for (const tagCEED_POINT& node : nodes) {
    bool met = false;
    for (int i = 0; i < n; ++i) met |= chain[i].x == node.x && chain[i].y == node.y;
    EXPECT_TRUE(met) << node.x << "," << node.y;
  }
  EXPECT_EQ(ChainPts(chain).back(), std::make_pair(60, 20));
  EXPECT_EQ(k_.m_pHigh, End());
}

TEST_F(KernelRaster, ASplineOfOneRepeatedNodeAddsNothing) {
  tagPOINT* chain = BeginChain();
  k_.RasterLine(0, 0, 3, 0, chain);
  const tagCEED_POINT same[] = {Node(3, 0), Node(3, 0, NODE_SPLINE), Node(3, 0, NODE_SPLINE)};
  EXPECT_EQ(k_.RasterSpline(same, 3, 0.01, 0, chain), 1);
  EXPECT_EQ(k_.m_nChainCount, 4);

  const tagCEED_POINT curve[] = {Node(0, 0), Node(3, 0), Node(3, 0, NODE_SPLINE), Node(3, 0, NODE_SPLINE)};
  chain = BeginChain();
  k_.RasterCurve(curve, 4, chain, 0);
  EXPECT_EQ(ChainPts(chain), (Pts{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
}

TEST_F(KernelRaster, ClosedCurvesCloseOnce) {
  // Without a repeated end node the closing line's repeat of the first point is taken back; with one, the
  // chain ends on it and nothing more is added.
  const tagCEED_POINT open[] = {Node(0, 0), Node(4, 0), Node(4, 4), Node(0, 4)};
  tagPOINT* chain = BeginChain();
  k_.RasterCurve(open, 4, chain, 1);
  EXPECT_EQ(k_.m_nChainCount, 16);
  EXPECT_EQ(ChainPts(chain).back(), std::make_pair(0, 1));

  const tagCEED_POINT repeated[] = {Node(0, 0), Node(4, 0), Node(4, 4), Node(0, 4), Node(0, 0)};
  chain = BeginChain();
  k_.RasterCurve(repeated, 5, chain, 1);
  EXPECT_EQ(k_.m_nChainCount, 17);
  EXPECT_EQ(ChainPts(chain).back(), std::make_pair(0, 0));
  EXPECT_TRUE(HasUnitSteps(chain, 17));
}

TEST_F(KernelRaster, AClosedSplineCurveIsOnePeriodicSpline) {
  const tagCEED_POINT nodes[] = {Node(100, 0), Node(0, -100, NODE_SPLINE), Node(-100, 0, NODE_SPLINE),
                                 Node(0, 100, NODE_SPLINE)};
  tagPOINT* chain = BeginChain();
  k_.RasterCurve(nodes, 4, chain, 1);
  const int n = k_.m_nChainCount;
  EXPECT_TRUE(HasUnitSteps(chain, n));
  EXPECT_EQ(ChainPts(chain).front(), std::make_pair(100, 0));
  EXPECT_EQ(ChainPts(chain).back(), std::make_pair(100, 0));
  // Symmetric nodes on a circle give a round loop: no corner at the closing node.
  for (int i = 0; i < n; ++i) EXPECT_NEAR(std::hypot(chain[i].x, chain[i].y), 100.0, 8.0);
}

TEST_F(KernelRaster, QuadraticRunsMeetHalfwayBetweenControls) {
  const tagCEED_POINT nodes[] = {Node(0, 0), Node(10, 20, NODE_QUADRATIC), Node(30, 20, NODE_QUADRATIC),
                                 Node(40, 0)};
  tagPOINT* chain = BeginChain();
  k_.RasterCurve(nodes, 4, chain, 0);
  const int n = k_.m_nChainCount;
  EXPECT_TRUE(HasUnitSteps(chain, n));
  bool meetsMidpoint = false;
  for (int i = 0; i < n; ++i) meetsMidpoint |= chain[i].x == 20 && chain[i].y == 20;
  EXPECT_TRUE(meetsMidpoint);
  EXPECT_EQ(ChainPts(chain).back(), std::make_pair(40, 0));
}

TEST_F(KernelRaster, MappedCurvesRecordWhereEachNodeWasReached) {
  const tagCEED_POINT nodes[] = {Node(0, 0), Node(3, 0), Node(100, -100), Node(160, -80, NODE_ARC), Node(200, 0),
                                 Node(200, 5)};
  int map[6] = {-1, -1, -1, -1, -1, -1};
  tagPOINT* chain = BeginChain();
  k_.RasterCurveMapped(nodes, 6, chain, 0, map);
  for (int i = 0; i < 6; ++i) {
    ASSERT_GE(map[i], 0) << i;
    EXPECT_EQ(chain[map[i]].x, nodes[i].x) << i;
    EXPECT_EQ(chain[map[i]].y, nodes[i].y) << i;
  }
  EXPECT_EQ(map[5], k_.m_nChainCount - 1);

  // Every inner node of a spline run, in order along the chain.
  std::vector<tagCEED_POINT> spline = {Node(0, 0)};
  for (int i = 1; i <= 12; ++i) spline.push_back(Node(20 * i, i % 2 ? 15 : 0, NODE_SPLINE));
  std::vector<int> splineMap(spline.size(), -1);
  chain = BeginChain();
  k_.RasterCurveMapped(spline.data(), static_cast<int>(spline.size()), chain, 0, splineMap.data());
  for (std::size_t i = 0; i < spline.size(); ++i) {
    ASSERT_GE(splineMap[i], 0) << i;
    EXPECT_EQ(chain[splineMap[i]].x, spline[i].x) << i;
    EXPECT_EQ(chain[splineMap[i]].y, spline[i].y) << i;
    if (i > 0) {
      EXPECT_GT(splineMap[i], splineMap[i - 1]);
    }
  }
  EXPECT_EQ(k_.m_pHigh, End());
}

TEST(KernelSolvers, TridiagonalSystemsSolveInPlace) {
  // 2x + y = 4, x + 2y + z = 8, y + 2z = 8: x = 1, y = 2, z = 3.
  CRegionKernel::tagTRIDIAG_ROW rows[3] = {{0, 2, 1}, {1, 2, 1}, {1, 2, 0}};
  double rhs[3] = {4, 8, 8};
  ASSERT_EQ(CRegionKernel::SolveTridiagonal(rows, 3, rhs), 1);
  EXPECT_NEAR(rhs[0], 1, 1e-12);
  EXPECT_NEAR(rhs[1], 2, 1e-12);
  EXPECT_NEAR(rhs[2], 3, 1e-12);

  CRegionKernel::tagTRIDIAG_ROW singular[2] = {{0, 1, 1}, {1, 1, 0}};
  double zero[2] = {1, 1};
  EXPECT_EQ(CRegionKernel::SolveTridiagonal(singular, 2, zero), 0);
}

TEST_F(KernelRaster, CyclicSystemsCoupleTheirEnds) {
  // Rows of 0.25 x[i-1] + 2 x[i] + 0.75 x[i+1] around a ring of five.
  const double x[5] = {1, -2, 3, 0.5, 4};
  CRegionKernel::tagTRIDIAG_ROW rows[5];
  double rhs[5];
  for (int i = 0; i < 5; ++i) {
    rows[i] = {0.25, 2, 0.75};
    rhs[i] = 0.25 * x[(i + 4) % 5] + 2 * x[i] + 0.75 * x[(i + 1) % 5];
  }
  ASSERT_EQ(k_.SolveCyclicTridiagonal(rows, 5, rhs), 1);
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(rhs[i], x[i], 1e-12) << i;
  EXPECT_EQ(k_.m_pHigh, End());

  CRegionKernel::tagTRIDIAG_ROW pair[2] = {{1, 2, 1}, {1, 2, 1}};  // 2a + 2b twice over: singular
  double pairRhs[2] = {1, 1};
  EXPECT_EQ(k_.SolveCyclicTridiagonal(pair, 2, pairRhs), 0);
}

TEST(KernelAngles, ShareTheLibraryRules) {
  const double pi = 2 * std::asin(1.0);
  EXPECT_EQ(CRegionKernel::RoundCoord(2.5), 3);
  EXPECT_EQ(CRegionKernel::RoundCoord(-2.5), -3);
  EXPECT_EQ(CRegionKernel::QuadrantOf(0, 0), -1);
  EXPECT_EQ(CRegionKernel::QuadrantOf(0, 1), 2);
  EXPECT_DOUBLE_EQ(CRegionKernel::AngleOf(0, 0), -2 * pi);
  EXPECT_DOUBLE_EQ(CRegionKernel::AngleOf(-1, 0), pi);
  EXPECT_DOUBLE_EQ(CRegionKernel::PointAngle(0, 0, 0, -5), pi / 2);  // upwards on screen
  EXPECT_DOUBLE_EQ(CRegionKernel::SegmentAngle(0, 0, -5, 5), -3 * pi / 4);
  EXPECT_DOUBLE_EQ(CRegionKernel::SegmentAngle(3, 3, 3, 3), 0);

  double r = 0, cx = 0, cy = 0;
  EXPECT_EQ(CRegionKernel::CircleThrough3(0, 0, 10, 0, 0, 10, r, cx, cy), 1);
  EXPECT_NEAR(cx, 5, 1e-6);
  EXPECT_NEAR(cy, 5, 1e-6);
  EXPECT_EQ(CRegionKernel::CircleThrough3(0, 0, 5, 5, 10, 10, r, cx, cy), -1);
}

}  // namespace
}  // namespace plintor
