#include "kuv/geometry/columns/satin_walker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kuv/geometry/columns/rail_pairing.h"
#include "rail_test_points.h"

namespace kuv::railgeom {
namespace {

using test::ExpectPoints;
using test::Points;
using test::Pt;
using test::Row;
using test::SameXY;

void ExpectDenseCopyOf(const DesignPointVector& dense, const DesignPointVector& original) {
  ASSERT_GE(dense.size(), original.size());
  EXPECT_TRUE(SameXY(dense.front(), original.front()));
  EXPECT_TRUE(SameXY(dense.back(), original.back()));
  for (std::size_t i = 1; i < dense.size(); ++i) EXPECT_LE(DistanceBetweenPoints(dense[i - 1], dense[i]), 0.02 + 1e-12);
}

// Every output point is a point of the rail, in rail order.
void ExpectRailPointsInOrder(const DesignPointVector& out, const DesignPointVector& rail) {
  std::size_t from = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    std::size_t k = from;
    while (k < rail.size() && !SameXY(rail[k], out[i])) ++k;
    ASSERT_LT(k, rail.size()) << "output " << i << " is not a rail point after the previous one";
    from = k;
  }
}

TEST(DivideRailsDense, WithoutGapsOnlyTheLastPoints) {
  DesignPointVector a = Points({{0, 0}, {10, 0}});
  DesignPointVector b = Points({{0, 5}, {10, 5}});
  DesignPointVector outA = Points({{-1, -1}});
  DesignPointVector outB;
  DivideRailsDense(a, b, 1, outA, outB);
  ExpectPoints(outA, {{-1, -1}, {10, 0}});
  ExpectPoints(outB, {{10, 5}});
  ExpectDenseCopyOf(a, Points({{0, 0}, {10, 0}}));
  ExpectDenseCopyOf(b, Points({{0, 5}, {10, 5}}));
}

// The dense division sews the whole column: a stitch line wherever the division lines have moved on by the gap
// limit since the last one, spread evenly, then the ends.
TEST(DivideRailsDense, EvenColumnIsSewnAtTheGapLimit) {
  struct Case {
    double length;
    std::size_t pairs;
  };
  // 15 long with a limit of 10: a single stitch line, put half way along; 40 long: stitch lines every 4.
  const Case cases[] = {{15, 2}, {40, 10}};
  for (const Case& c : cases) {
    DesignPointVector a = Points({{0, 0}, {c.length, 0}});
    DesignPointVector b = Points({{0, 10}, {c.length, 10}});
    const double step = c.length == 15 ? 1.0 : 0.4;
    DesignPointVector outA;
    DesignPointVector outB;
    DivideRailsDense(a, b, step, outA, outB);
    ASSERT_EQ(outA.size(), c.pairs) << c.length;
    ASSERT_EQ(outB.size(), c.pairs) << c.length;
    const double spacing = c.length / double(c.pairs);
    for (std::size_t i = 0; i < c.pairs; ++i) {
      EXPECT_NEAR(outA[i].x, spacing * double(i + 1), 0.05) << c.length << " " << i;
      EXPECT_NEAR(outB[i].x, outA[i].x, 0.05) << c.length << " " << i;
    }
  }
}

TEST(DivideRailsDense, FewerThanTwoStepsOnlyTheLastPoints) {
  DesignPointVector a = Points({{0, 0}, {10, 0}, {10, 5}});
  DesignPointVector b = Points({{0, 5}, {5, 5}});
  DesignPointVector outA;
  DesignPointVector outB;
  DivideRailsDense(a, b, 20, outA, outB);
  ExpectPoints(outA, {{10, 5}});
  ExpectPoints(outB, {{5, 5}});
}

TEST(DivideRailsDense, DivisionListsOfTwoPointsAppendNothing) {
  DesignPointVector a = Points({{0, 0}, {2.5, 0}});
  DesignPointVector b = Points({{0, 5}, {2.5, 5}});
  DesignPointVector outA;
  DesignPointVector outB;
  DivideRailsDense(a, b, 1.2, outA, outB);  // two steps: each list is the first point and one more
  EXPECT_TRUE(outA.empty());
  EXPECT_TRUE(outB.empty());
  EXPECT_GT(a.size(), 2u);  // densified all the same
}

// Rail A runs 45 along x and turns up for 35; rail B is a short stub far to the left. Only the division line from
// B to the middle of A's first leg leaves a gap (the next division point is on the second leg).
void GapRails(double stubX, double stubY, DesignPointVector& a, DesignPointVector& b) {
  a = Points({{0, 0}, {45, 0}, {45, 35}});
  b = Points({{stubX, stubY}, {stubX, stubY + 0.015}});
}

TEST(DivideRailsDense, SingleGapPutsEachRailsPointHalfWayAlong) {
  DesignPointVector a;
  DesignPointVector b;
  GapRails(-100, 0, a, b);
  DesignPointVector outA;
  DesignPointVector outB;
  DivideRailsDense(a, b, 1, outA, outB);
  ASSERT_EQ(outA.size(), 2u);
  ASSERT_EQ(outB.size(), 2u);
  // The first dense point beyond 40 of A's 80, then A's end.
  EXPECT_GT(outA[0].x, 40);
  EXPECT_LE(outA[0].x, 40.02 + 1e-9);
  EXPECT_EQ(outA[0].y, 0);
  EXPECT_TRUE(SameXY(outA[1], a.back()));
  // B's single segment: its end both times.
  EXPECT_TRUE(SameXY(outB[0], b.back()));
  EXPECT_TRUE(SameXY(outB[1], b.back()));
}

TEST(DivideRailsDense, GapAtTheFirstDivisionLineLeavesNoStretchToMeasure) {
  // The stub stands straight above A's start, so the first division line already leaves a gap. Its points are the
  // rails' first points, which the stretch walk (from point 1) never meets: only the last points follow.
  DesignPointVector a;
  DesignPointVector b;
  GapRails(0, 10, a, b);
  DesignPointVector outA;
  DesignPointVector outB;
  DivideRailsDense(a, b, 1, outA, outB);
  ExpectPoints(outA, {{45, 35}});
  ExpectPoints(outB, {{0, 10.015}});
}

TEST(DivideRailsDense, EmptyRailDoesNothing) {
  DesignPointVector a;
  DesignPointVector b = Points({{0, 5}, {10, 5}});
  DesignPointVector outA;
  DesignPointVector outB;
  DivideRailsDense(a, b, 1, outA, outB);
  EXPECT_TRUE(outA.empty());
  EXPECT_TRUE(outB.empty());
  EXPECT_EQ(b.size(), 2u);
}

TEST(PairRailsForSatin, EvenColumnGivesPairsAtTheSpacing) {
  DesignPointVector r1 = Row(0, 40, 0, 0.5);
  DesignPointVector r2 = Row(0, 40, 10, 0.5);
  DesignPointVector out1;
  DesignPointVector out2;
  PairRailsForSatin(0, 5, r1, r2, 4, out1, out2);
  // Nine steps of 4; the points are the first ones beyond each step, then the ends.
  ASSERT_EQ(out1.size(), 10u);
  ASSERT_EQ(out2.size(), 10u);
  for (std::size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(out1[i].x, 4.5 + 4.0 * double(i)) << i;
    EXPECT_EQ(out1[i].y, 0);
    EXPECT_EQ(out2[i].x, out1[i].x) << i;
    EXPECT_EQ(out2[i].y, 10);
  }
  EXPECT_TRUE(SameXY(out1.back(), r1.back()));
  EXPECT_TRUE(SameXY(out2.back(), r2.back()));
  EXPECT_EQ(r1.size(), 81u);  // the walk leaves the caller's rails as they were
}

// A last step that lands exactly on the first working rail's end pairs it with the other rail's end instead of
// discarding the walk.
TEST(PairRailsForSatin, LastStepOnTheRailEndKeepsTheWalk) {
  for (const double length : {40.0, 100.0}) {
    DesignPointVector ends1 = Points({{0, 0}, {length, 0}});
    DesignPointVector ends2 = Points({{0, 10}, {length, 10}});
    DesignPointVector r1;
    DesignPointVector r2;
    DensifyPointVector(ends1, r1);
    DensifyPointVector(ends2, r2);
    DesignPointVector out1;
    DesignPointVector out2;
    PairRailsForSatin(0, 5, r1, r2, 4, out1, out2);
    ASSERT_EQ(out1.size(), out2.size()) << length;
    EXPECT_GE(out1.size(), std::size_t(length / 4)) << length;
    for (std::size_t i = 0; i < out1.size(); ++i) EXPECT_NEAR(out1[i].x, out2[i].x, 0.11) << length << " " << i;
    EXPECT_TRUE(SameXY(out1.back(), r1.back()));
    EXPECT_TRUE(SameXY(out2.back(), r2.back()));
  }
}

TEST(PairRailsForSatin, CurvedColumnGivesMatchingRailPoints) {
  DesignPointVector inner;
  DesignPointVector outer;
  for (int d = 0; d <= 90; ++d) {
    const double a = d * 3.141592653589793 / 180;
    inner.push_back(Pt(20 * std::cos(a), 20 * std::sin(a)));
    outer.push_back(Pt(30 * std::cos(a), 30 * std::sin(a)));
  }
  DesignPointVector out1 = Points({{-1, -1}});
  DesignPointVector out2 = Points({{-2, -2}});
  PairRailsForSatin(0, 5, inner, outer, 4, out1, out2);
  ASSERT_EQ(out1.size(), out2.size());
  EXPECT_GT(out1.size(), 4u);
  EXPECT_EQ(inner.size(), 91u);  // walked, not handed to the dense division
  ExpectRailPointsInOrder(DesignPointVector(out1.begin() + 1, out1.end()), inner);
  ExpectRailPointsInOrder(DesignPointVector(out2.begin() + 1, out2.end()), outer);
  // The stitches stay square to the ring: both ends at nearly the same angle about the centre.
  for (std::size_t i = 1; i < out1.size(); ++i) {
    const double degrees = std::fabs(std::atan2(out1[i].y, out1[i].x) - std::atan2(out2[i].y, out2[i].x)) * 180 /
                           3.141592653589793;
    EXPECT_LT(degrees, 2) << i;
  }
  EXPECT_TRUE(SameXY(out1.back(), inner.back()));
  EXPECT_TRUE(SameXY(out2.back(), outer.back()));
}

TEST(PairRailsForSatin, FirstStepMissingTheRailEndsTheWalk) {
  // Both rails are shorter than the spacing: no point lies near the first search line and the walk just ends.
  DesignPointVector r1 = Points({{0, 0}, {2, 0}});
  DesignPointVector r2 = Points({{0, 5}, {2, 5}});
  DesignPointVector out1;
  DesignPointVector out2;
  PairRailsForSatin(0, 5, r1, r2, 4, out1, out2);
  ExpectPoints(out1, {{2, 0}});
  ExpectPoints(out2, {{2, 5}});
}

TEST(PairRailsForSatin, CoincidentFirstWorkingRailProducesNothing) {
  struct Case {
    const char* name;
    BYTE dense;
    DesignPointVector r1, r2;
  };
  const Case cases[] = {
      {"both rails of no length: rail 1 is walked", 0, Points({{1, 1}, {1, 1}}), Points({{3, 3}, {3, 3}})},
      {"dense: rail 2 is walked", 1, Points({{0, 0}, {10, 0}}), Points({{0, 5}, {0, 5}, {0, 5}})},
      {"rail 2 of one point", 0, Points({{0, 0}, {10, 0}}), Points({{0, 5}})},
  };
  for (const Case& c : cases) {
    DesignPointVector r1 = c.r1;
    DesignPointVector r2 = c.r2;
    DesignPointVector out1;
    DesignPointVector out2;
    PairRailsForSatin(c.dense, 5, r1, r2, 4, out1, out2);
    EXPECT_TRUE(out1.empty()) << c.name;
    EXPECT_TRUE(out2.empty()) << c.name;
    EXPECT_EQ(r1.size(), c.r1.size()) << c.name;
  }
}

// What the dense division alone gives for copies of the rails at a tenth of the spacing.
void DenseExpectation(DesignPointVector r1, DesignPointVector r2, double spacing, DesignPointVector& e1,
                      DesignPointVector& e2) {
  DivideRailsDense(r1, r2, spacing / 10, e1, e2);
}

TEST(PairRailsForSatin, DenseFlagHandsTheColumnToTheDenseDivision) {
  DesignPointVector r1 = Points({{0, 0}, {20, 0}, {20, 15}});
  DesignPointVector r2 = Points({{0, 5}, {15, 5}, {15, 15}});
  DesignPointVector e1;
  DesignPointVector e2;
  DenseExpectation(r1, r2, 4, e1, e2);
  DesignPointVector out1 = Points({{-1, -1}});
  DesignPointVector out2 = Points({{-1, -1}});
  PairRailsForSatin(1, 5, r1, r2, 4, out1, out2);
  ASSERT_EQ(out1.size(), e1.size() + 1);
  ASSERT_EQ(out2.size(), e2.size() + 1);
  for (std::size_t i = 0; i < e1.size(); ++i) {
    EXPECT_TRUE(SameXY(out1[i + 1], e1[i])) << i;
    EXPECT_TRUE(SameXY(out2[i + 1], e2[i])) << i;
  }
  ExpectDenseCopyOf(r1, Points({{0, 0}, {20, 0}, {20, 15}}));  // the caller's rails are densified
}

TEST(PairRailsForSatin, AdvanceBeyondFactorTimesSpacingDiscardsTheWalk) {
  DesignPointVector r1 = Row(0, 40, 0, 0.5);
  DesignPointVector r2 = Row(0, 40, 10, 0.5);
  DesignPointVector e1;
  DesignPointVector e2;
  DenseExpectation(r1, r2, 4, e1, e2);
  DesignPointVector out1;
  DesignPointVector out2;
  PairRailsForSatin(0, 0.5, r1, r2, 4, out1, out2);  // every step advances 4 > 0.5 * 4
  ASSERT_EQ(out1.size(), e1.size());
  ASSERT_EQ(out2.size(), e2.size());
  for (std::size_t i = 0; i < e1.size(); ++i) {
    EXPECT_TRUE(SameXY(out1[i], e1[i])) << i;
    EXPECT_TRUE(SameXY(out2[i], e2[i])) << i;
  }
  EXPECT_GT(r1.size(), 81u);
}

TEST(PairRailsForSatin, LosingTheRailMidColumnHandsOverToo) {
  // Rail 1 has no point near the first search line while both rails run on well beyond the spacing.
  DesignPointVector r1 = Points({{0, 0}, {40, 0}});
  DesignPointVector r2 = Row(0, 40, 10, 0.5);
  DesignPointVector e1;
  DesignPointVector e2;
  DenseExpectation(r1, r2, 4, e1, e2);
  DesignPointVector out1;
  DesignPointVector out2;
  PairRailsForSatin(0, 5, r1, r2, 4, out1, out2);
  ASSERT_EQ(out1.size(), e1.size());
  for (std::size_t i = 0; i < e1.size(); ++i) EXPECT_TRUE(SameXY(out1[i], e1[i])) << i;
}

}  // namespace
}  // namespace kuv::railgeom
