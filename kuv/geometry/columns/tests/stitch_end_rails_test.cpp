#include "kuv/geometry/columns/stitch_end_rails.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::Items;
using test::Polyline;
using test::Pt;

std::vector<BYTE> Kinds(const DesignPointList& list) {
  std::vector<BYTE> kinds;
  for (const tagsu_dPOINT& p : list) kinds.push_back(p.kind);
  return kinds;
}

// Points 1.0 apart on a circle of radius 10 about (cx, cy), starting at angle `from` (radians).
DesignPointList CircleEdge(int count, double cx = 0, double cy = 0, double from = 0) {
  const double step = 2 * std::asin(0.05);
  DesignPointList edge;
  for (int i = 0; i < count; ++i) {
    const double a = from + i * step;
    edge.AddTail(Pt(cx + 10 * std::cos(a), cy + 10 * std::sin(a), 0, 10));
  }
  return edge;
}

bool SameXY(const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
  return std::fabs(a.x - b.x) < 1e-9 && std::fabs(a.y - b.y) < 1e-9;
}

struct CircleCase {
  const char* name;
  double x, y;
  double tolerance;
  int result;
};

class IsPointNearCircleTest : public ::testing::TestWithParam<CircleCase> {};

TEST_P(IsPointNearCircleTest, ComparesTheDistanceFromTheCentreWithTheRadius) {
  const CircleCase& c = GetParam();
  const std::array<tagsu_dPOINT, 3> circle = {Pt(-5, 0), Pt(0, 5), Pt(5, 0)};
  EXPECT_EQ(IsPointNearCircle(circle, c.tolerance, c.x, c.y), c.result);
}

INSTANTIATE_TEST_SUITE_P(Cases, IsPointNearCircleTest,
                         ::testing::Values(CircleCase{"OnIt", 0, -5, 2, 0}, CircleCase{"JustInside", 0, 3, 2, 0},
                                           CircleCase{"Inside", 0, 2.9, 2, 1},
                                           CircleCase{"OutsideWithinReach", 6, 0, 2, 0},
                                           CircleCase{"FarOutside", 8, 0, 2, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IsPointNearCircle, PointsInALineOrRepeatedDefineNoCircle) {
  const std::array<tagsu_dPOINT, 3> line = {Pt(0, 0), Pt(1, 1), Pt(3, 3)};
  const std::array<tagsu_dPOINT, 3> repeated = {Pt(0, 0), Pt(0, 0), Pt(3, 1)};
  EXPECT_EQ(IsPointNearCircle(line, 2, 1, 1), 2);
  EXPECT_EQ(IsPointNearCircle(repeated, 2, 0, 0), 2);
}

TEST(FitRailCurves, ArcOfThirtyStitchEndsBecomesTwoBezierPieces) {
  const DesignPointList edge = CircleEdge(30);
  const auto points = Items(edge);
  std::vector<POSITION> nodes;
  DesignPointList rail;
  FitRailCurves(edge, nodes, rail);

  ASSERT_EQ(Kinds(rail), (std::vector<BYTE>{1, 3, 3, 2, 3, 3, 0}));
  const auto out = Items(rail);
  EXPECT_TRUE(SameXY(out[0], points[0]));
  EXPECT_TRUE(SameXY(out[3], points[14]));
  EXPECT_TRUE(SameXY(out[6], points[29]));
  for (const tagsu_dPOINT& p : out) EXPECT_EQ(p.mark, 0);
  // The handles keep to the circle's side: each lies a little outside it.
  for (int i : {1, 2, 4, 5}) EXPECT_GT(std::hypot(out[i].x, out[i].y), 10);

  ASSERT_EQ(nodes.size(), 30u);
  EXPECT_EQ(nodes.front(), edge.GetHeadPosition());
  EXPECT_EQ(nodes.back(), edge.GetTailPosition());
}

TEST(FitRailCurves, NineOrFewerPointsOnACircleStayLinePoints) {
  for (int count : {4, 9}) {
    const DesignPointList edge = CircleEdge(count);
    std::vector<POSITION> nodes;
    DesignPointList rail;
    FitRailCurves(edge, nodes, rail);
    EXPECT_EQ(Kinds(rail), std::vector<BYTE>(std::size_t(count), 0)) << count;
    const auto in = Items(edge), out = Items(rail);
    for (std::size_t i = 0; i < in.size(); ++i) EXPECT_TRUE(SameXY(in[i], out[i]));
  }
}

TEST(FitRailCurves, ALongFirstStepKeepsTheFirstPointApart) {
  DesignPointList edge = CircleEdge(30);
  edge.AddHead(Pt(-30, 0, 0, 10));  // 40 from the circle's first point
  std::vector<POSITION> nodes;
  DesignPointList rail;
  FitRailCurves(edge, nodes, rail);
  ASSERT_EQ(Kinds(rail), (std::vector<BYTE>{0, 1, 3, 3, 2, 3, 3, 0}));
  EXPECT_TRUE(SameXY(rail.GetHead(), edge.GetHead()));
  EXPECT_EQ(nodes.size(), 31u);
}

TEST(FitRailCurves, AStraightEdgeKeepsOnlyItsEnds) {
  DesignPointList edge;
  for (int i = 0; i < 30; ++i) edge.AddTail(Pt(2.0 * i, 0, 0, 10));
  std::vector<POSITION> nodes;
  DesignPointList rail;
  FitRailCurves(edge, nodes, rail);
  const auto out = Items(rail);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_TRUE(SameXY(out[0], edge.GetHead()));
  EXPECT_TRUE(SameXY(out[1], edge.GetTail()));
}

// An arc that runs on into a straight stretch: the arc closes where the stitch ends leave its circle, and every
// on-curve or line point of the rail is a stitch end.
TEST(FitRailCurves, ClosesTheArcWhereTheEdgeLeavesItsCircle) {
  DesignPointList edge = CircleEdge(20, 0, 0, 0);
  const tagsu_dPOINT last = edge.GetTail();
  const double a = 19 * 2 * std::asin(0.05);
  for (int i = 1; i <= 20; ++i) edge.AddTail(Pt(last.x - i * std::sin(a), last.y + i * std::cos(a), 0, 10));
  std::vector<POSITION> nodes;
  DesignPointList rail;
  FitRailCurves(edge, nodes, rail);

  const auto in = Items(edge), out = Items(rail);
  ASSERT_GE(out.size(), 8u);
  EXPECT_EQ(out[0].kind, kPointBezier);
  EXPECT_EQ(out[3].kind, kPointBezierInRun);
  EXPECT_TRUE(SameXY(out.back(), in.back()));
  EXPECT_EQ(out.back().kind, kPointLine);
  for (const tagsu_dPOINT& p : out) {
    if (p.kind == kPointBezierControl) continue;
    bool found = false;
    for (const tagsu_dPOINT& e : in) found = found || SameXY(p, e);
    EXPECT_TRUE(found) << p.x << "," << p.y;
  }
}

TEST(PairRailPoints, RailsWithControlPointsAtTheSameStitchesStayAsTheyAre) {
  const DesignPointList edgeA = Polyline({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
  const DesignPointList edgeB = Polyline({{0, 10}, {10, 11}, {20, 11}, {30, 10}});
  DesignPointList railA = Polyline({{0, 0}, {20, 0}, {30, 0}});
  DesignPointList railB = Polyline({{0, 10}, {20, 11}, {30, 10}});
  PairRailPoints(edgeA, edgeB, railA, railB);
  EXPECT_EQ(railA.GetCount(), 3);
  EXPECT_EQ(railB.GetCount(), 3);
}

TEST(PairRailPoints, AStitchFromAControlPointAddsTheCrossingOnAStraightPiece) {
  const DesignPointList edgeA = Polyline({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
  const DesignPointList edgeB = Polyline({{0, 10}, {10, 11}, {20, 11}, {30, 10}});
  DesignPointList railA = Polyline({{0, 0}, {10, 0}, {30, 0}});
  DesignPointList railB = Polyline({{0, 10}, {30, 10}});
  PairRailPoints(edgeA, edgeB, railA, railB);

  const auto b = Items(railB);
  ASSERT_EQ(b.size(), 3u);
  EXPECT_TRUE(SameXY(b[1], Pt(10, 10)));  // where the stitch (10,0)-(10,11) crosses the piece
  EXPECT_EQ(b[1].kind, kPointLine);
  EXPECT_EQ(railA.GetCount(), 3);

  // The same with the roles of the rails swapped.
  DesignPointList railA2 = Polyline({{0, 0}, {30, 0}});
  DesignPointList railB2 = Polyline({{0, 10}, {20, 11}, {30, 10}});
  PairRailPoints(edgeA, edgeB, railA2, railB2);
  const auto a2 = Items(railA2);
  ASSERT_EQ(a2.size(), 3u);
  EXPECT_TRUE(SameXY(a2[1], Pt(20, 0)));
}

TEST(PairRailPoints, AStitchIntoACurvePieceSplitsItThere) {
  const DesignPointList edgeA = Polyline({{0, 0}, {15, 0}, {30, 0}});
  const DesignPointList edgeB = Polyline({{0, 10}, {15, 13}, {30, 10}});
  DesignPointList railA = Polyline({{0, 0}, {15, 0}, {30, 0}});
  DesignPointList railB;
  railB.AddTail(Pt(0, 10, kPointBezier));
  railB.AddTail(Pt(10, 14, kPointBezierControl));
  railB.AddTail(Pt(20, 14, kPointBezierControl));
  railB.AddTail(Pt(30, 10, kPointLine));
  PairRailPoints(edgeA, edgeB, railA, railB);

  ASSERT_EQ(Kinds(railB), (std::vector<BYTE>{1, 3, 3, 2, 3, 3, 0}));
  const auto b = Items(railB);
  // The joint is the curve point found within 2.0 of the crossing (15, 13).
  EXPECT_LT(std::hypot(b[3].x - 15, b[3].y - 13), 2.0);
  EXPECT_LT(b[3].x, 15);
  EXPECT_TRUE(SameXY(b[0], Pt(0, 10)));
  EXPECT_TRUE(SameXY(b[6], Pt(30, 10)));
}

TEST(PairRailPoints, DoesNothingForEdgesOfDifferentLengthOrAnEmptyRail) {
  const DesignPointList edgeA = Polyline({{0, 0}, {10, 0}, {30, 0}});
  const DesignPointList edgeB = Polyline({{0, 10}, {10, 11}});
  DesignPointList railA = Polyline({{0, 0}, {10, 0}, {30, 0}});
  DesignPointList railB = Polyline({{0, 10}, {30, 10}});
  PairRailPoints(edgeA, edgeB, railA, railB);
  EXPECT_EQ(railB.GetCount(), 2);
  DesignPointList empty;
  PairRailPoints(edgeA, edgeA, railA, empty);
  EXPECT_TRUE(empty.IsEmpty());
}

TEST(InsertRailPointAtStitch, TakesThePieceOfAControlPointFromItsFirstPoint) {
  DesignPointList rail;
  rail.AddTail(Pt(0, 10, kPointBezier));
  rail.AddTail(Pt(10, 14, kPointBezierControl));
  const POSITION secondControl = rail.AddTail(Pt(20, 14, kPointBezierControl));
  rail.AddTail(Pt(30, 10, kPointLine));
  InsertRailPointAtStitch(rail, secondControl, Pt(15, 13), Pt(15, 0));
  EXPECT_EQ(Kinds(rail), (std::vector<BYTE>{1, 3, 3, 2, 3, 3, 0}));
}

TEST(InsertRailPointAtStitch, AnEdgePointOnTheCurvesEndGoesInAsALinePointBesideIt) {
  DesignPointList rail;
  const POSITION start = rail.AddTail(Pt(0, 10, kPointBezier));
  rail.AddTail(Pt(10, 14, kPointBezierControl));
  rail.AddTail(Pt(20, 14, kPointBezierControl));
  rail.AddTail(Pt(30, 10, kPointLine));
  InsertRailPointAtStitch(rail, start, Pt(30, 10), Pt(30, 0));
  EXPECT_EQ(Kinds(rail), (std::vector<BYTE>{1, 3, 3, 0, 0}));
  InsertRailPointAtStitch(rail, start, Pt(0, 10), Pt(0, 0));
  EXPECT_EQ(Kinds(rail), (std::vector<BYTE>{0, 1, 3, 3, 0, 0}));
}

TEST(InsertRailPointAtStitch, AParallelStitchOnALinePieceInsertsTheEdgePoint) {
  DesignPointList rail = Polyline({{0, 10}, {30, 10}});
  InsertRailPointAtStitch(rail, rail.GetHeadPosition(), Pt(12, 11), Pt(2, 11));
  const auto out = Items(rail);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_TRUE(SameXY(out[1], Pt(12, 11)));
}

TEST(InsertRailPointAtStitch, InsertsNothingWithoutAPieceAtThePosition) {
  DesignPointList rail = Polyline({{0, 10}, {30, 10}});
  InsertRailPointAtStitch(rail, rail.GetTailPosition(), Pt(12, 11), Pt(12, 0));
  InsertRailPointAtStitch(rail, nullptr, Pt(12, 11), Pt(12, 0));
  rail.GetHead().kind = kPointArcStart;
  InsertRailPointAtStitch(rail, rail.GetHeadPosition(), Pt(12, 11), Pt(12, 0));
  EXPECT_EQ(rail.GetCount(), 2);
}

TEST(FlattenShortRailCurves, TurnsShortOrStraightCurvesIntoLines) {
  struct Case {
    std::vector<tagsu_dPOINT> rail;
    double spacing;
    std::vector<BYTE> kinds;
  };
  const std::vector<Case> cases = {
      // Ends 3.0 apart, 3.0 <= 20 x 0.2.
      {{Pt(0, 0, 1), Pt(1, 1, 3), Pt(2, 1, 3), Pt(3, 0, 0)}, 0.2, {0, 0}},
      // Ends 3.0 apart but the spacing allows only 2.0.
      {{Pt(0, 0, 1), Pt(1, 1, 3), Pt(2, 1, 3), Pt(3, 0, 0)}, 0.1, {1, 3, 3, 0}},
      // Long, but its handles sit on the chord.
      {{Pt(0, 0, 2, 4), Pt(10, 10, 3), Pt(20, 20, 3), Pt(30, 30, 0)}, 0.1, {0, 0}},
      // The first of two pieces is flattened; the joint keeps its kind and opens the second.
      {{Pt(0, 0, 1), Pt(1, 1, 3), Pt(2, 1, 3), Pt(3, 0, 2), Pt(20, 9, 3), Pt(40, 9, 3), Pt(60, 0, 0)},
       0.2,
       {0, 2, 3, 3, 0}},
  };
  for (const Case& c : cases) {
    DesignPointList rail;
    for (const tagsu_dPOINT& p : c.rail) rail.AddTail(p);
    FlattenShortRailCurves(rail, c.spacing);
    EXPECT_EQ(Kinds(rail), c.kinds);
  }
  // The flattened point keeps its mark.
  DesignPointList rail;
  rail.AddTail(Pt(0, 0, 2, 4));
  rail.AddTail(Pt(10, 10, 3));
  rail.AddTail(Pt(20, 20, 3));
  rail.AddTail(Pt(30, 30, 0));
  FlattenShortRailCurves(rail, 0.1);
  EXPECT_EQ(rail.GetHead().mark, 4);
}

}  // namespace
}  // namespace kuv
