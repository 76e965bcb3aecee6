#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "plintor/geometry/curvekernel/curve_kernel.h"
#include "plintor/geometry/tests/curve_kernel_fixture.h"

namespace plintor::curvetest {
namespace {

using Conversions = CurveKernelTest;

TEST_F(Conversions, ClosedTriangleReducesToItsCornersAndBack) {
  EXPECT_EQ(Reduce({P(0, 0), P(100, 0), P(0, 100)}, 1), (Recs{{0, 0, 0}, {100, 0, 0}, {0, 100, 0}, {0, 0, 0}}));
}

TEST_F(Conversions, ClosedPathOfTwoPointsIsOnePieceButReducesBackToItsStart) {
  const std::vector<tagCEED_POINT> path = {P(0, 0), P(40, 30)};
  EXPECT_EQ(Split(path, 1), (Recs{{0, 0, 0}, {40, 30, 0}, T()}));
  EXPECT_EQ(Reduce(path, 1), (Recs{{0, 0, 0}, {40, 30, 0}, {0, 0, 0}}));
}

TEST_F(Conversions, ArcWithCollinearPointsBecomesItsChord) {
  EXPECT_EQ(Reduce({P(0, 0), P(50, 50, 2), P(100, 100)}, 0), (Recs{{0, 0, 0}, {100, 100, 0}}));
  // With a circle the arc is kept, its middle marked.
  EXPECT_EQ(Reduce({P(0, 0), P(50, 50, 2), P(100, 0)}, 0), (Recs{{0, 0, 0}, {50, 50, 2}, {100, 0, 0}}));
}

TEST_F(Conversions, FlattenPathOfTwoPointsGivesThemAsTheyAre) {
  EXPECT_EQ(Flatten({P(0, 0), P(70, 20, 2)}, 1), (XYs{{0, 0}, {70, 20}}));
  EXPECT_EQ(Flatten({P(5, 5)}, 1), (XYs{{5, 5}}));
  int n = -1;
  EXPECT_EQ(k_.FlattenPath(nullptr, 0, Block(), kBlockSize, 0, n), nullptr);
  EXPECT_EQ(n, 0);
}

TEST_F(Conversions, FlattenPathFlattensArcsOfThreeOrMorePoints) {
  const XYs r = Flatten({P(1000, 0), P(600, 800, 2), P(0, 1000)}, 0);
  EXPECT_EQ(r.size(), 19u);
  EXPECT_EQ(r.front(), (XY{1000, 0}));
  EXPECT_EQ(r.back(), (XY{0, 1000}));
  // Closed: back to the first point once more.
  const XYs closed = Flatten({P(1000, 0), P(600, 800, 2), P(0, 1000)}, 1);
  EXPECT_EQ(closed.size(), 20u);
  EXPECT_EQ(closed.back(), (XY{1000, 0}));
}

TEST_F(Conversions, KeptQuadraticBecomesTheSameCurveAsACubic) {
  const std::vector<tagCEED_POINT> path = {P(0, 0), P(30, 30, 3), P(60, 0)};
  EXPECT_EQ(KeepBeziers(path, 0, 1), (Recs{{0, 0, 0}, {20, 20, 4}, {40, 20, 4}, {60, 0, 0}}));
  // Without the flag the quadratic is flattened.
  const Recs flat = KeepBeziers(path, 0, 0);
  EXPECT_GT(flat.size(), 3u);
  EXPECT_TRUE(std::all_of(flat.begin(), flat.end(), [](const Rec& r) { return std::get<2>(r) == 0; }));
  EXPECT_EQ(flat.back(), (Rec{60, 0, 0}));
}

TEST_F(Conversions, KeptCubicPiecesStayWhole) {
  const std::vector<tagCEED_POINT> path = {P(0, 0), P(0, 100, 4), P(100, 100, 4), P(100, 0), P(200, 0)};
  EXPECT_EQ(KeepBeziers(path, 0, 1), (Recs{{0, 0, 0}, {0, 100, 4}, {100, 100, 4}, {100, 0, 0}, {200, 0, 0}}));
  // Reduced to lines and arcs the cubic is flattened.
  const Recs flat = Reduce(path, 0);
  EXPECT_GT(flat.size(), 5u);
  EXPECT_EQ(flat.back(), (Rec{200, 0, 0}));
}

TEST_F(Conversions, QuadraticsRaisedWriteASharedArcMiddleOnce) {
  EXPECT_EQ(RaiseQuadratics({P(0, 0), P(50, 50, 2), P(100, 0)}, 0), (Recs{{0, 0, 0}, {50, 50, 2}, {100, 0, 0}}));
  // Runs, arcs and cubic groups pass through; quadratics become cubics; the closed flag adds nothing.
  const std::vector<tagCEED_POINT> path = {P(0, 0), P(30, 30, 3), P(60, 0), P(80, 20, 2), P(100, 0),
                                           P(120, 10, 1), P(140, 0)};
  EXPECT_EQ(RaiseQuadratics(path, 1), (Recs{{0, 0, 0},
                                            {20, 20, 4},
                                            {40, 20, 4},
                                            {60, 0, 0},
                                            {80, 20, 2},
                                            {100, 0, 0},
                                            {120, 10, 1},
                                            {140, 0, 0}}));
}

TEST_F(Conversions, QuadraticRunThatClosesThePathEndsOnPointZero) {
  // Closed: the last control point is followed by point 0.
  EXPECT_EQ(RaiseQuadratics({P(0, 0), P(60, 0), P(90, 30, 3)}, 1),
            (Recs{{0, 0, 0}, {60, 0, 0}, {80, 20, 4}, {60, 20, 4}, {0, 0, 0}}));
  // Open: a single trailing control is a straight piece.
  EXPECT_EQ(RaiseQuadratics({P(0, 0), P(60, 0), P(90, 30, 3)}, 0), (Recs{{0, 0, 0}, {60, 0, 0}, {90, 30, 0}}));
}

TEST_F(Conversions, SplineRunsAreFlattenedIntoPlainPoints) {
  const std::vector<tagCEED_POINT> path = {P(0, 0), P(300, 200, 1), P(600, 0, 1), P(900, 200)};
  const Recs r = Reduce(path, 0);
  ASSERT_GE(r.size(), 4u);
  EXPECT_EQ(r.front(), (Rec{0, 0, 0}));
  EXPECT_EQ(r.back(), (Rec{900, 200, 0}));
  EXPECT_NE(std::find(r.begin(), r.end(), Rec{300, 200, 0}), r.end());
  EXPECT_NE(std::find(r.begin(), r.end(), Rec{600, 0, 0}), r.end());
  for (size_t i = 1; i < r.size(); ++i) EXPECT_NE(r[i], r[i - 1]) << "joints stand once";
}

TEST_F(Conversions, EmptyPathGivesAnEmptyResult) {
  EXPECT_TRUE(Reduce({}, 1).empty());
  EXPECT_TRUE(Split({}, 1).empty());
  EXPECT_TRUE(RaiseQuadratics({}, 1).empty());
  EXPECT_EQ(Reduce({P(3, 4)}, 1), (Recs{{3, 4, 0}}));
}

}  // namespace
}  // namespace plintor::curvetest
