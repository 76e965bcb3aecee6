#include "kuv/geometry/curves/curve_construction.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <span>
#include <vector>

#include "kuv/geometry/curves/bezier_arc_helpers.h"
#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::Pt;

constexpr double k = kBezierKappa;

struct Expected {
  double x, y;
  BYTE kind;
};

void ExpectPoints(const std::vector<tagsu_dPOINT>& got, const std::vector<Expected>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << i;
    EXPECT_EQ(got[i].kind, want[i].kind) << i;
    EXPECT_EQ(got[i].mark, 0) << i;
  }
}

TEST(EllipseToBezierPath, UnitCircleReplacesWhatTheListHeld) {
  DesignPointList list;
  list.AddTail(Pt(7, 7, 4));
  const POSITION last = EllipseToBezierPath(list, Pt(-1, 0), Pt(0, 1), Pt(1, 0));
  ExpectPoints(test::Items(list), {{-1, 0, 1},  {-1, k, 3}, {-k, 1, 3}, {0, 1, 2},  {k, 1, 3},
                                   {1, k, 3},   {1, 0, 2},  {1, -k, 3}, {k, -1, 3}, {0, -1, 2},
                                   {-k, -1, 3}, {-1, -k, 3}, {-1, 0, 0}});
  EXPECT_EQ(last, list.GetTailPosition());
}

TEST(EllipseToBezierPath, FlatEllipseKeepsHandlesOnTheirPoints) {
  DesignPointList list;
  EllipseToBezierPath(list, Pt(0, 0), Pt(1, 0), Pt(2, 0));
  ASSERT_EQ(list.GetCount(), 13);
  const std::vector<tagsu_dPOINT> points = test::Items(list);
  EXPECT_NEAR(points[1].x, 0, 1e-12);  // the corner A + v lies on A
  for (const tagsu_dPOINT& p : points) EXPECT_NEAR(p.y, 0, 1e-12);
}

TEST(AppendBoxEllipse, InscribesTheEllipseWithAHorizontalFirstAxis) {
  tagsu_dBOX box;
  box.min = Pt(0, 0);
  box.max = Pt(4, 2);
  DesignPointList list;
  AppendBoxEllipse(list, box);
  ExpectPoints(test::Items(list), {{0, 1, 8}, {2, 0, 9}, {4, 1, 0}});

  const std::vector<tagsu_dPOINT> three = test::Items(list);
  DesignPointList ellipse;
  EllipseToBezierPath(ellipse, three[0], three[1], three[2]);
  const std::vector<tagsu_dPOINT> points = test::Items(ellipse);
  // On-curve points: the ends of the semi-axes 2 and 1 about (2, 1).
  EXPECT_NEAR(points[3].x, 2, 1e-12);
  EXPECT_NEAR(points[3].y, 0, 1e-12);
  EXPECT_NEAR(points[9].x, 2, 1e-12);
  EXPECT_NEAR(points[9].y, 2, 1e-12);
  EXPECT_NEAR(points[1].x, 0, 1e-12);
  EXPECT_NEAR(points[1].y, 1 - k, 1e-12);
}

TEST(ComputeCurveHandles, CurveStartingAtTheNodeGetsPerpendicularHandles) {
  std::array<tagsu_dPOINT, 4> out{};
  ComputeCurveHandles(Pt(0, 0), Pt(0, 0), Pt(3, 0), out);
  const double want[4][2] = {{0, -2}, {3, -2}, {3, 2}, {0, 2}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(out[i].x, want[i][0], 1e-9) << i;
    EXPECT_NEAR(out[i].y, want[i][1], 1e-9) << i;
  }
}

TEST(ThreePointCurveHandles, OneTangentThroughTheMiddlePoint) {
  std::array<tagxypoint, 4> out{};
  ThreePointCurveHandles({10, 0}, {10, 10}, out, {0, 0});
  const double want[4][2] = {{2.761, -2.761}, {7.239, -2.761}, {12.761, 2.761}, {12.761, 7.239}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(out[i].x, want[i][0], 1e-3) << i;
    EXPECT_NEAR(out[i].y, want[i][1], 1e-3) << i;
  }
  ThreePointCurveHandles({0, 0}, {10, 0}, out, {10, 10});
  const double capped[4][2] = {{2.784, 12.989}, {-2.989, 7.216}, {2.114, -5.102}, {7.886, -5.102}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(out[i].x, capped[i][0], 1e-3) << i;
    EXPECT_NEAR(out[i].y, capped[i][1], 1e-3) << i;
  }
}

TEST(SplitBezierToSevenPoints, SplitsInsideTheOpenIntervalOnly) {
  const std::array<tagsu_dPOINT, 4> piece = {Pt(0, 0), Pt(1, 0), Pt(2, 0), Pt(3, 0)};
  std::array<tagsu_dPOINT, 7> out{};
  ASSERT_TRUE(SplitBezierToSevenPoints(out, piece, 0.5));
  ExpectPoints({out.begin(), out.end()},
               {{0, 0, 1}, {0.5, 0, 3}, {1, 0, 3}, {1.5, 0, 2}, {2, 0, 3}, {2.5, 0, 3}, {3, 0, 0}});

  std::array<tagsu_dPOINT, 7> kept{};
  for (int i = 0; i < 7; ++i) kept[i] = Pt(i, -i, 14);
  for (double t : {0.0, 1.0, -0.5}) {
    EXPECT_FALSE(SplitBezierToSevenPoints(kept, piece, t)) << t;
    EXPECT_EQ(kept[3].x, 3);
    EXPECT_EQ(kept[3].kind, 2);  // kinds are written all the same
  }
}

TEST(SplitBezierAt, CurvedPieceAtOneHalf) {
  const std::array<tagxypoint, 4> piece = {{{0, 0}, {1, 2}, {3, 3}, {4, 0}}};
  std::array<tagxypoint, 7> out{};
  SplitBezierAt(piece, out, 0.5);
  const double want[7][2] = {{0, 0}, {0.5, 1}, {1.25, 1.75}, {2, 1.875}, {2.75, 2}, {3.5, 1.5}, {4, 0}};
  for (int i = 0; i < 7; ++i) {
    EXPECT_DOUBLE_EQ(out[i].x, want[i][0]) << i;
    EXPECT_DOUBLE_EQ(out[i].y, want[i][1]) << i;
  }
}

TEST(BezierHalves, AppendedAndInsertedPointsCarryTheirBytes) {
  const std::array<tagsu_dPOINT, 4> piece = {Pt(0, 0, 1, 1), Pt(1, 0, 3), Pt(2, 0, 3), Pt(3, 0, 2, 1)};
  DesignPointList appended;
  AppendBezierHalves(piece, appended);
  const std::vector<tagsu_dPOINT> a = test::Items(appended);
  ASSERT_EQ(a.size(), 7u);
  EXPECT_EQ(a[0].kind, 1);
  EXPECT_EQ(a[0].mark, 1);
  EXPECT_EQ(a[6].kind, 2);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(a[i].mark, 3);
    EXPECT_EQ(a[i].kind, 0);
    EXPECT_DOUBLE_EQ(a[i].x, 0.5 * i);
  }

  DesignPointList list = test::Polyline({{0, 0}, {3, 0}});
  const POSITION last = InsertBezierHalves(piece, list.GetHeadPosition(), list);
  const std::vector<tagsu_dPOINT> b = test::Items(list);
  ASSERT_EQ(b.size(), 7u);
  EXPECT_DOUBLE_EQ(list.GetAt(last).x, 2.5);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(b[i].mark, 0);
}

TEST(PolylineToStraightBeziers, ControlPointsAtTheMidpoints) {
  const std::array<tagsu_dPOINT, 3> points = {Pt(0, 0, 0, 1), Pt(2, 2, 0, 1), Pt(4, 0)};
  std::array<tagsu_dPOINT, 7> out{};
  EXPECT_TRUE(PolylineToStraightBeziers(points, out));
  EXPECT_EQ(out[0].mark, 1);
  EXPECT_EQ(out[3].mark, 1);
  const std::vector<Expected> want = {{0, 0, 1}, {1, 1, 3}, {1, 1, 3}, {2, 2, 2}, {3, 1, 3}, {3, 1, 3}, {4, 0, 0}};
  for (int i = 0; i < 7; ++i) {
    EXPECT_DOUBLE_EQ(out[i].x, want[i].x);
    EXPECT_DOUBLE_EQ(out[i].y, want[i].y);
    EXPECT_EQ(out[i].kind, want[i].kind);
  }
}

}  // namespace
}  // namespace kuv

namespace kuv {
namespace {

void ExpectNear(std::span<const tagxypoint> got, std::initializer_list<std::array<double, 2>> want) {
  size_t i = 0;
  for (const auto& w : want) {
    EXPECT_NEAR(got[i].x, w[0], 2e-3) << i;
    EXPECT_NEAR(got[i].y, w[1], 2e-3) << i;
    ++i;
  }
}

TEST(ThreePointCurveHandles, ThePointBeforeShapesTheHandlesAtBothEndsOfTheFirstChord) {
  std::array<tagxypoint, 4> out{};
  const tagxypoint sameSide{0, 10}, otherSide{0, -10}, onLine{-10, 0};
  ThreePointCurveHandles({10, 0}, {10, 10}, out, {0, 0}, &sameSide);
  ExpectNear(out, {{2.415, -2.415}, {7.758, -2.576}, {12.564, 2.946}, {12.761, 7.239}});
  ThreePointCurveHandles({10, 0}, {10, 10}, out, {0, 0}, &otherSide);
  ExpectNear(out, {{2.415, 2.415}, {7.585, -2.415}, {12.761, 2.761}, {12.761, 7.239}});
  ThreePointCurveHandles({10, 0}, {10, 10}, out, {0, 0}, &onLine);
  ExpectNear(out, {{2.761, 0}, {9.116, -0.884}, {12.761, 2.761}, {12.761, 7.239}});
}

TEST(CornerHandles, WithAndWithoutThePointBeyondTheFarEnd) {
  std::array<tagxypoint, 4> out = {{{0, 0}, {0, 0}, {7, 7}, {8, 8}}};
  CornerHandles({-10, 0}, out, {10, 10}, {0, 0}, {-10, 0});
  ExpectNear(out, {{4.227, 0}, {9.034, 5.885}, {7, 7}, {8, 8}});
  const tagxypoint beyond{20, 10};
  CornerHandles({-10, 0}, out, {10, 10}, {0, 0}, {-10, 0}, &beyond);
  ExpectNear(out, {{3.235, 0}, {2.19, 10}});
}

TEST(ComputeTangentHandles, NeedsThePreviousPoint) {
  std::array<tagsu_dPOINT, 4> out{};
  out[0] = test::Pt(99, 99);
  const tagsu_dPOINT following = test::Pt(20, 10);
  ComputeTangentHandles(test::Pt(0, 0), test::Pt(-10, 0), nullptr, out, test::Pt(10, 10), &following);
  EXPECT_EQ(out[0].x, 99);
  const tagsu_dPOINT previous = test::Pt(-10, 0);
  ComputeTangentHandles(test::Pt(0, 0), test::Pt(-10, 0), &previous, out, test::Pt(10, 10));
  EXPECT_NEAR(out[0].x, 4.227, 2e-3);
  EXPECT_NEAR(out[1].y, 5.885, 2e-3);
}

}  // namespace
}  // namespace kuv

namespace kuv {
namespace {

TEST(FindBezierParameter, FirstParameterWithinReach) {
  const std::array<tagxypoint, 4> piece = {{{0, 0}, {1, 2}, {3, 3}, {4, 0}}};
  const double u = 0.3, v = 1 - u;
  const tagxypoint at{3 * v * v * u * 1 + 3 * v * u * u * 3 + u * u * u * 4,
                      3 * v * v * u * 2 + 3 * v * u * u * 3};
  double t = -1;
  ASSERT_EQ(FindBezierParameter(piece, at, 0.01, &t), 1);
  EXPECT_DOUBLE_EQ(t, 0.299);
  t = -1;
  EXPECT_EQ(FindBezierParameter(piece, {0, 0}, 0.001, &t), 0);
  EXPECT_EQ(t, -1);
  EXPECT_EQ(FindBezierParameter(piece, {2, 1.875}, 0.01, nullptr), 1);
}

TEST(FindBezierParameterInt, FindsWhatTheDoubleFormFinds) {
  const std::array<CPoint, 4> ints = {{{0, 0}, {10, 20}, {30, 30}, {40, 0}}};
  const std::array<tagxypoint, 4> doubles = {{{0, 0}, {10, 20}, {30, 30}, {40, 0}}};
  for (const tagxypoint target : {tagxypoint{20, 18.75}, tagxypoint{0.5, 0.5}, tagxypoint{40, 0}, tagxypoint{50, 50}}) {
    double fromInts = -1, fromDoubles = -1;
    EXPECT_EQ(FindBezierParameterInt(ints, target, 0.1, &fromInts),
              FindBezierParameter(doubles, target, 0.1, &fromDoubles));
    EXPECT_EQ(fromInts, fromDoubles);
  }
}

}  // namespace
}  // namespace kuv
