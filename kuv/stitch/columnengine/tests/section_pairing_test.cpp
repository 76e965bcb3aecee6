#include "kuv/stitch/columnengine/section_pairing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/stitch/columnengine/tests/column_rail_test_points.h"

namespace kuv::columnengine {
namespace {

using namespace test;

struct Paired {
  DesignPointList first, second;
};

Paired Pair(const DesignPointList& first, const DesignPointList& second, double spacing, int* rounds = nullptr) {
  Paired out;
  PairRailSections(first, spacing, out.first, out.second, second, rounds);
  return out;
}

std::vector<double> Steps(double from, double to, int count) {
  std::vector<double> values;
  for (int i = 0; i < count; ++i) values.push_back(from + (to - from) * i / (count - 1));
  return values;
}

TEST(PairRailSections, ParallelRailsGetRungsOneSpacingApart) {
  const Paired out = Pair(Vertices({{0, 15}, {100, 15}}), Vertices({{0, -15}, {100, -15}}), 4);
  ExpectNear(Xs(out.first), Steps(0, 100, 26), 1e-9);
  ExpectNear(Xs(out.second), Steps(0, 100, 26), 1e-9);
}

TEST(PairRailSections, UnequalRailsEndTogether) {
  const Paired out = Pair(Vertices({{0, 15}, {100, 15}}), Vertices({{0, -15}, {80, -15}}), 4);
  ASSERT_EQ(out.first.GetCount(), out.second.GetCount());
  ASSERT_GT(out.first.GetCount(), 2);
  EXPECT_NEAR(At(out.first, 1).x, 4, 1e-9);
  EXPECT_NEAR(At(out.second, 1).x, 3.2, 1e-9);  // the shorter rail takes the smaller steps
  EXPECT_EQ(out.first.GetTail().x, 100);
  EXPECT_EQ(out.second.GetTail().x, 80);
}

TEST(PairRailSections, SectionsShareTheirJointAndKeepTheirRungs) {
  const Paired sections = Pair(Vertices({{0, 15}, {50, 15}, {50, 15}, {100, 15}}),
                               Vertices({{0, -15}, {50, -15}, {50, -15}, {100, -15}}), 10);
  ExpectNear(Xs(sections.first), Steps(0, 100, 11), 1e-9);
  ExpectNear(Xs(sections.second), Steps(0, 100, 11), 1e-9);

  // A rung already in both rails stays a rung; the spans either side are filled on their own.
  const Paired rung = Pair(Outline({Vertex(0, 15), Role(25, 15, kRailRung), Vertex(100, 15)}),
                           Outline({Vertex(0, -15), Role(25, -15, kRailRung), Vertex(100, -15)}), 10);
  std::vector<double> expected = Steps(0, 25, 4);
  for (const double x : Steps(25, 100, 9)) {
    if (x > 25) expected.push_back(x);
  }
  ExpectNear(Xs(rung.first), expected, 1e-9);
  ExpectNear(Xs(rung.second), Xs(rung.first), 1e-9);
}

TEST(PairRailSections, RailsThatTouchMoveTheSecondPointOneSpacingOn) {
  const Paired out = Pair(Vertices({{0, 0}, {100, 10}}), Vertices({{0, 0}, {100, -10}}), 20);
  ASSERT_EQ(out.first.GetCount(), out.second.GetCount());
  EXPECT_EQ(out.first.GetHead().x, 0);
  EXPECT_NEAR(PointDistance(out.second.GetHead(), Pt(0, 0)), 20, 1e-9);
}

TEST(PairRailSections, TheRoundLimitAndUnusableSpacingsEndTheDistribution) {
  // Without a counter too, a span pair ends after the round limit.
  const Paired limited = Pair(Vertices({{0, 15}, {100000, 15}}), Vertices({{0, -15}, {100000, -15}}), 1);
  EXPECT_EQ(limited.first.GetCount(), 2 + kMaxRungRounds);
  EXPECT_EQ(limited.second.GetCount(), 2 + kMaxRungRounds);
  int rounds = 0;
  Pair(Vertices({{0, 15}, {100, 15}}), Vertices({{0, -15}, {100, -15}}), 4, &rounds);
  EXPECT_EQ(rounds, 25);  // 24 rungs placed, the last round finds the spans closed

  for (const double spacing : {0.0, -4.0, std::numeric_limits<double>::quiet_NaN()}) {
    const Paired none = Pair(Vertices({{0, 15}, {100, 15}}), Vertices({{0, -15}, {100, -15}}), spacing);
    ExpectNear(Xs(none.first), {0, 100}, 0);
  }
}

TEST(PairSectionPoints, CappedCornerStartsAtTheCutPointAndMissingEndsGiveNothing) {
  const DesignPointList first = Outline({Role(0, 15, kRailCapCorner), Vertex(100, 15)});
  const DesignPointList second = Outline({Vertex(0, -15), Role(20, -15, kRailCapCut), Vertex(100, -15)});
  DesignPointList a, b;
  PairSectionPoints(first, first.GetHeadPosition(), first.GetTailPosition(), second, second.GetHeadPosition(),
                    second.GetTailPosition(), 50, a, b);
  ASSERT_FALSE(b.IsEmpty());
  EXPECT_EQ(b.GetHead().x, 20);
  EXPECT_EQ(a.GetHead().x, 0);
  EXPECT_EQ(a.GetCount(), b.GetCount());

  DesignPointList c, d;
  PairSectionPoints(first, nullptr, first.GetTailPosition(), second, second.GetHeadPosition(), second.GetTailPosition(),
                    50, c, d);
  EXPECT_TRUE(c.IsEmpty() && d.IsEmpty());
}

}  // namespace
}  // namespace kuv::columnengine
