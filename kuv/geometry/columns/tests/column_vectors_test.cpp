#include "kuv/geometry/columns/column_vectors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "rail_test_points.h"

namespace kuv::railgeom {
namespace {

using test::ExpectPoints;
using test::Points;
using test::Pt;
using test::XY;

TEST(RemoveRepeatedPoints, KeepsTheLastPointOfEachRun) {
  struct Case {
    const char* name;
    std::vector<XY> in;
    std::vector<XY> out;
  };
  const Case cases[] = {
      {"0.0005 apart: the second stays", {{0, 0}, {0.0005, 0}}, {{0.0005, 0}}},
      {"0.002 apart in x: both stay", {{0, 0}, {0.002, 0}}, {{0, 0}, {0.002, 0}}},
      {"runs inside", {{0, 0}, {0, 0.0005}, {5, 5}, {5, 5}}, {{0, 0.0005}, {5, 5}}},
      {"last point back at the last kept one", {{0, 0}, {0.0015, 0}, {0.0005, 0}}, {{0, 0}}},
      {"a single point", {{3, 4}}, {{3, 4}}},
  };
  for (const Case& c : cases) {
    DesignPointVector points;
    for (const XY& p : c.in) points.push_back(Pt(p.x, p.y));
    RemoveRepeatedPoints(points);
    ASSERT_EQ(points.size(), c.out.size()) << c.name;
    for (std::size_t i = 0; i < c.out.size(); ++i) {
      EXPECT_EQ(points[i].x, c.out[i].x) << c.name;
      EXPECT_EQ(points[i].y, c.out[i].y) << c.name;
    }
  }
}

TEST(RemoveRepeatedPoints, KeptPointsKeepTheirBytes) {
  DesignPointVector points{Pt(0, 0, 3, 1), Pt(0, 0, 0, 0), Pt(5, 0, 12, 1)};
  RemoveRepeatedPoints(points);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0].kind, 0);  // the second of the repeated pair
  EXPECT_EQ(points[1].kind, 12);
  EXPECT_EQ(points[1].mark, 1);
}

TEST(RemoveRepeatedRailPoints, ThinsBothRailsInStep) {
  // length 10: pairs closer than 3 to the next one go.
  DesignPointVector a = Points({{0, 0}, {1, 0}, {5, 0}, {6, 0}, {10, 0}});
  DesignPointVector b = Points({{0, 10}, {1, 10}, {5, 10}, {6, 10}, {10, 10}});
  RemoveRepeatedRailPoints(a, 10, b);
  ExpectPoints(a, {{1, 0}, {6, 0}, {10, 0}});
  ExpectPoints(b, {{1, 10}, {6, 10}, {10, 10}});

  // A pair stays when only its partner on the other rail moves far.
  a = Points({{0, 0}, {1, 0}, {2, 0}});
  b = Points({{0, 10}, {8, 10}, {9, 10}});
  RemoveRepeatedRailPoints(a, 10, b);
  ExpectPoints(a, {{0, 0}, {2, 0}});
  ExpectPoints(b, {{0, 10}, {9, 10}});
}

TEST(RemoveRepeatedRailPoints, LastPairReplacesAKeptPairCloseToIt) {
  DesignPointVector a = Points({{0, 0}, {4, 0}, {2, 0}, {0.5, 0}});
  DesignPointVector b = Points({{0, 10}, {4, 10}, {2, 10}, {0.5, 10}});
  RemoveRepeatedRailPoints(a, 10, b);
  ExpectPoints(a, {{0.5, 0}});
  ExpectPoints(b, {{0.5, 10}});
}

TEST(RemoveRepeatedRailPoints, LeavesRailsWhenNothingStaysOrCountsDiffer) {
  DesignPointVector a = Points({{0, 0}, {1, 0}, {2, 0}});
  DesignPointVector b = Points({{0, 10}, {1, 10}, {2, 10}});
  RemoveRepeatedRailPoints(a, 10, b);
  EXPECT_EQ(a.size(), 3u);
  EXPECT_EQ(b.size(), 3u);

  DesignPointVector shorter = Points({{0, 10}, {20, 10}});
  DesignPointVector longer = Points({{0, 0}, {10, 0}, {20, 0}});
  RemoveRepeatedRailPoints(longer, 1, shorter);
  EXPECT_EQ(longer.size(), 3u);
  EXPECT_EQ(shorter.size(), 2u);
}

TEST(GetPointVectorLength, SumsSegments) {
  double length = -1;
  GetPointVectorLength(Points({{0, 0}, {3, 4}, {3, 10}}), length);
  EXPECT_DOUBLE_EQ(length, 11);
  GetPointVectorLength(Points({{7, 7}}), length);
  EXPECT_EQ(length, 0);
  EXPECT_DOUBLE_EQ(DistanceBetweenPoints(Pt(1, 1), Pt(4, 5)), 5);
}

TEST(MakeLineEquation, FlagsNearlyVerticalAndHorizontalLines) {
  tagLineEquation fresh;
  EXPECT_EQ(fresh.slope, 1.0);
  EXPECT_EQ(fresh.intercept, 0);

  tagLineEquation line;
  MakeLineEquation(Pt(0, 5), Pt(0.00005, 5), line);  // vertical wins although y is equal too
  EXPECT_EQ(line.vertical, 1);
  EXPECT_EQ(line.horizontal, 0);
  EXPECT_EQ(line.slope, 1.0);  // left as it was
  EXPECT_NEAR(DistanceToLineEquation(line, Pt(3, 100)), 3, 1e-12);

  MakeLineEquation(Pt(0, 5), Pt(10, 5.00005), line);
  EXPECT_EQ(line.vertical, 0);
  EXPECT_EQ(line.horizontal, 1);
  EXPECT_EQ(line.slope, 0);
  EXPECT_EQ(line.intercept, 5);
  EXPECT_NEAR(DistanceToLineEquation(line, Pt(-40, 2)), 3, 1e-12);

  MakeLineEquation(Pt(0, 1), Pt(2, 5), line);
  EXPECT_EQ(line.horizontal, 0);
  EXPECT_DOUBLE_EQ(line.slope, 2);
  EXPECT_DOUBLE_EQ(line.intercept, 1);
  EXPECT_NEAR(DistanceToLineEquation(line, Pt(2, 0)), 5 / std::sqrt(5.0), 1e-12);
  EXPECT_EQ(line.first.y, 1);
  EXPECT_EQ(line.second.x, 2);
}

TEST(MakeLineEquation, ReusedRecordDropsTheOldFlag) {
  tagLineEquation line;
  MakeLineEquation(Pt(0, 0), Pt(10, 0), line);
  MakeLineEquation(Pt(0, 0), Pt(0, 10), line);
  EXPECT_EQ(line.vertical, 1);
  EXPECT_EQ(line.horizontal, 0);
  EXPECT_NEAR(DistanceToLineEquation(line, Pt(4, 3)), 4, 1e-12);
}

TEST(FindPointNearLine, StopsAtTheFirstCloseLocalMinimum) {
  tagLineEquation line;
  MakeLineEquation(Pt(0, 0), Pt(10, 0), line);
  const DesignPointVector points = Points({{0, 5}, {1, 3}, {2, 0.5}, {3, 0.8}, {4, 0.2}});
  tagsu_dPOINT found;
  int index = -1;
  EXPECT_TRUE(FindPointNearLine(line, points, found, index));
  EXPECT_EQ(index, 2);
  EXPECT_EQ(found.x, 2);

  // From index 3 the nearest point is the last one, which has no successor to confirm it.
  EXPECT_FALSE(FindPointNearLineFrom(line, points, 3, found, index));
  EXPECT_EQ(index, 4);

  // Nothing closer than 10: the outputs stay.
  index = -1;
  EXPECT_FALSE(FindPointNearLine(line, Points({{0, 20}, {1, -12}}), found, index));
  EXPECT_EQ(index, -1);
}

TEST(IntersectLineWithSegment, TestsOnlyTheSegmentsBox) {
  tagsu_dPOINT out = Pt(-1, -1, 7);
  EXPECT_TRUE(IntersectLineWithSegment(Pt(0, 0), Pt(10, 0), Pt(5, -5), out, Pt(5, 5)));
  EXPECT_NEAR(out.x, 5, 1e-12);
  EXPECT_NEAR(out.y, 0, 1e-12);
  EXPECT_EQ(out.kind, 7);

  // The line runs on beyond P1-P2; the segment's box does not reach y = 0.
  EXPECT_TRUE(IntersectLineWithSegment(Pt(0, 0), Pt(1, 0), Pt(50, -5), out, Pt(50, 5)));
  EXPECT_FALSE(IntersectLineWithSegment(Pt(0, 0), Pt(10, 0), Pt(5, 1), out, Pt(6, 5)));
  EXPECT_NEAR(out.x, 4.75, 1e-12);  // the crossing is written even so
  EXPECT_NEAR(out.y, 0, 1e-12);

  out = Pt(-1, -1);
  EXPECT_FALSE(IntersectLineWithSegment(Pt(0, 0), Pt(10, 0), Pt(0, 1), out, Pt(10, 1)));
  EXPECT_EQ(out.x, -1);  // parallel: nothing written
}

TEST(PerpendicularPairAt, LeftPointLiesCounterClockwiseOfTheDirection) {
  struct Case {
    XY b;
    XY left, right;
  };
  const double r = std::sqrt(0.5);
  const Case cases[] = {
      {{10, 0}, {0, 1}, {0, -1}},    {{-10, 0}, {0, -1}, {0, 1}}, {{0, 10}, {-1, 0}, {1, 0}},
      {{0, -10}, {1, 0}, {-1, 0}},   {{10, 10}, {-r, r}, {r, -r}}, {{-10, -10}, {r, -r}, {-r, r}},
      {{10, -10}, {r, r}, {-r, -r}}, {{-10, 10}, {-r, -r}, {r, r}},
  };
  for (const Case& c : cases) {
    tagsu_dPOINT left = Pt(0, 0, 9);
    tagsu_dPOINT right;
    PerpendicularPairAt(1, Pt(0, 0), Pt(c.b.x, c.b.y), left, right);
    EXPECT_NEAR(left.x, c.left.x, 1e-12) << c.b.x << "," << c.b.y;
    EXPECT_NEAR(left.y, c.left.y, 1e-12) << c.b.x << "," << c.b.y;
    EXPECT_NEAR(right.x, c.right.x, 1e-12) << c.b.x << "," << c.b.y;
    EXPECT_NEAR(right.y, c.right.y, 1e-12) << c.b.x << "," << c.b.y;
    EXPECT_EQ(left.kind, 9);  // only x and y are written
  }
}

TEST(BuildPerpendicularRecords, OneRibPerPointWithTheLastSegmentExtended) {
  const DesignPointVector points{Pt(0, 0, 1), Pt(10, 0), Pt(10, 10)};
  std::vector<tagColumnRib> ribs;
  BuildPerpendicularRecords(points, 2, ribs);
  ASSERT_EQ(ribs.size(), 3u);
  struct Expected {
    XY side1, side2;
  };
  const Expected expected[] = {{{0, -2}, {0, 2}}, {{12, 0}, {8, 0}}, {{12, 10}, {8, 10}}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(ribs[i].ptCentre.x, points[i].x);
    EXPECT_EQ(ribs[i].ptCentre.y, points[i].y);
    EXPECT_NEAR(ribs[i].ptSide1.x, expected[i].side1.x, 1e-12) << i;
    EXPECT_NEAR(ribs[i].ptSide1.y, expected[i].side1.y, 1e-12) << i;
    EXPECT_NEAR(ribs[i].ptSide2.x, expected[i].side2.x, 1e-12) << i;
    EXPECT_NEAR(ribs[i].ptSide2.y, expected[i].side2.y, 1e-12) << i;
    EXPECT_EQ(ribs[i].dTurn, double(i));
    EXPECT_EQ(ribs[i].ptSide1.kind, 0);
  }
  EXPECT_EQ(ribs[0].ptCentre.kind, 1);

  // A single point has no direction: it is taken as running along +y.
  ribs.clear();
  BuildPerpendicularRecords(Points({{5, 5}}), 2, ribs);
  ASSERT_EQ(ribs.size(), 1u);
  EXPECT_EQ(ribs[0].ptSide1.x, 7);
  EXPECT_EQ(ribs[0].ptSide2.x, 3);
}

TEST(GetDirectionAngle, DegreesFromPlusXTowardsMinusY) {
  struct Case {
    XY a;
    double degrees;
  };
  const Case cases[] = {{{0, 1}, -90}, {{0, -1}, 90}, {{-1, 0}, -180}, {{1, 0}, 0},
                        {{1, 1}, -45}, {{-1, -1}, 135}, {{-1, 1}, -135}};
  for (const Case& c : cases) {
    const tagsu_dPOINT a = Pt(c.a.x + 3, c.a.y + 4);
    const tagsu_dPOINT b = Pt(3, 4);
    double out = 999;
    GetDirectionAngle(a, b, out);
    EXPECT_NEAR(out, c.degrees, 1e-12) << c.a.x << "," << c.a.y;
    EXPECT_EQ(GetDirectionAngle(a, b), out);
  }
}

TEST(GetLineInclination, SameForBothOrdersOfASlantedLine) {
  double forward = 0;
  double backward = 0;
  GetLineInclination(Pt(0, 0), Pt(1, 1), forward);
  GetLineInclination(Pt(1, 1), Pt(0, 0), backward);
  EXPECT_NEAR(forward, 135, 1e-12);
  EXPECT_EQ(forward, backward);
  GetLineInclination(Pt(0, 0), Pt(1, -1), forward);
  EXPECT_NEAR(forward, 45, 1e-12);
  GetLineInclination(Pt(2, 0), Pt(2, 7), forward);
  EXPECT_NEAR(forward, 90, 1e-12);
}

TEST(GetVertexAngle, UnsignedAcrossTheHalfTurn) {
  struct Case {
    XY a, b;
    double degrees;
  };
  const Case cases[] = {
      {{1, 0}, {0, 1}, 90},
      {{1, 0}, {-1, 0}, 180},
      {{1, 0}, {2, 0}, 0},
      {{-1, 0.1}, {-1, -0.1}, 2 * std::atan(0.1) * 180 / 3.141592653589793},  // the rays straddle -x
  };
  for (const Case& c : cases) {
    double out = -1;
    GetVertexAngle(Pt(c.a.x, c.a.y), Pt(0, 0), Pt(c.b.x, c.b.y), out);
    EXPECT_NEAR(out, c.degrees, 1e-9);
  }
}

TEST(SplitPointVectorIntoPieces, PiecesByPointKind) {
  const DesignPointVector path{Pt(0, 0, 0),  Pt(10, 0, 1),  Pt(12, 2, 3), Pt(14, 2, 3),  Pt(16, 0, 4), Pt(18, 3, 5),
                               Pt(20, 0, 0), Pt(22, 1, 12), Pt(24, 0, 12), Pt(26, 0, 0), Pt(30, 0, 0)};
  std::vector<tagPathPiece> pieces;
  SplitPointVectorIntoPieces(path, pieces);
  struct Expected {
    int kind;
    std::vector<double> xs;
  };
  const Expected expected[] = {{kPieceStraight, {0, 10}},
                               {kPieceBezier, {10, 12, 14, 16}},
                               {kPieceArc, {16, 18, 20}},
                               {kPieceSpline, {20, 22, 24, 26}},
                               {kPieceStraight, {26, 30}}};
  ASSERT_EQ(pieces.size(), std::size(expected));
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_EQ(pieces[i].kind, expected[i].kind) << i;
    ASSERT_EQ(pieces[i].points.size(), expected[i].xs.size()) << i;
    for (std::size_t k = 0; k < expected[i].xs.size(); ++k) EXPECT_EQ(pieces[i].points[k].x, expected[i].xs[k]);
    EXPECT_EQ(pieces[i].mark, 0);
  }
  EXPECT_EQ(pieces[0].points[1].kind, 0);  // straight pieces lose their kind bytes
  EXPECT_EQ(pieces[1].points[0].kind, 1);  // curve pieces keep them
  EXPECT_EQ(pieces[1].points[2].kind, 3);
}

TEST(SplitPointVectorIntoPieces, IncompleteControlPoints) {
  std::vector<tagPathPiece> pieces;
  // A single control point: a straight piece past it.
  SplitPointVectorIntoPieces({Pt(0, 0, 1), Pt(5, 5, 3), Pt(10, 0, 0)}, pieces);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].kind, kPieceStraight);
  EXPECT_EQ(pieces[0].points[1].x, 10);
  EXPECT_EQ(pieces[0].points[0].kind, 0);

  // Control points or an arc middle without the points their piece needs are passed over.
  pieces.clear();
  SplitPointVectorIntoPieces({Pt(0, 0, 1), Pt(5, 5, 3), Pt(10, 0, 3)}, pieces);
  SplitPointVectorIntoPieces({Pt(0, 0, 1), Pt(5, 5, 3)}, pieces);
  SplitPointVectorIntoPieces({Pt(0, 0, 4), Pt(5, 5, 5)}, pieces);
  SplitPointVectorIntoPieces({Pt(0, 0, 0)}, pieces);
  EXPECT_TRUE(pieces.empty());
}

TEST(GetPairAngleSteps, JumpsNearAHalfTurnAreSmallTurns) {
  std::vector<tagRailPair> pairs(5);
  const double angles[] = {0, 170, 0, 20, 150};
  for (std::size_t i = 0; i < 5; ++i) pairs[i].angle = angles[i];
  std::vector<double> steps{99};
  GetPairAngleSteps(pairs, steps);
  const std::vector<double> expected{99, 10, 10, 20, 50};
  EXPECT_EQ(steps, expected);

  steps.clear();
  GetPairAngleSteps(std::vector<tagRailPair>(1), steps);
  EXPECT_TRUE(steps.empty());
}

TEST(FindTurnLimitIndex, IndexAfterTheFirstTurnBeyond120) {
  auto steps = [](std::vector<double> head, std::size_t total) {
    head.resize(total, 0.0);
    return head;
  };
  struct Case {
    const char* name;
    std::vector<double> steps;
    int index;
  };
  const Case cases[] = {
      {"exceeded at 2, nine steps", steps({50, -50, 50}, 9), 9},
      {"exceeded at 2, eight steps", steps({50, 50, 50}, 8), 0},
      {"the last step is not counted", {50, 50, 50}, 0},
      {"never exceeded", steps({60, 60}, 20), 0},
      {"exceeded at 28", std::vector<double>(40, 4.2), 35},
      {"exceeded at 29", std::vector<double>(40, 4.1), 36},
  };
  for (const Case& c : cases) {
    int index = -1;
    FindTurnLimitIndex(index, c.steps);
    EXPECT_EQ(index, c.index) << c.name;
  }
}

TEST(GetFillOrder, VisitsEveryInnerPairOnceForThreeToNinePairs) {
  for (int n = 3; n <= 9; ++n) {
    std::vector<int> order;
    GetFillOrder(n, order);
    std::sort(order.begin(), order.end());
    std::vector<int> inner;
    for (int k = 1; k <= n - 2; ++k) inner.push_back(k);
    EXPECT_EQ(order, inner) << n;
  }
  std::vector<int> order{42};
  GetFillOrder(9, order);
  EXPECT_EQ(order, (std::vector<int>{42, 4, 2, 6, 1, 3, 5, 7}));
  order.clear();
  GetFillOrder(2, order);
  GetFillOrder(10, order);
  EXPECT_TRUE(order.empty());
}

TEST(PointVectorAndList, AppendInOrder) {
  DesignPointList list;
  list.AddTail(Pt(1, 1));
  DesignPointVector points = Points({{0, 0}});
  AppendListToPointVector(list, points);
  ExpectPoints(points, {{0, 0}, {1, 1}});
  AppendPointVectorToList(list, points);
  ASSERT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list.GetTail().x, 1);
  EXPECT_EQ(list.GetHead().x, 1);
}

}  // namespace
}  // namespace kuv::railgeom
