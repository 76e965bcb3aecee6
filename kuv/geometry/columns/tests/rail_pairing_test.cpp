#include "kuv/geometry/columns/rail_pairing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "rail_test_points.h"

namespace kuv::railgeom {
namespace {

using test::ExpectPoints;
using test::Points;
using test::Pt;
using test::Row;
using test::SameXY;
using test::XY;

std::vector<int> Indices(const std::vector<tagRailDivision>& divisions) {
  std::vector<int> out;
  for (const tagRailDivision& d : divisions) out.push_back(d.index);
  return out;
}

TEST(RailStepCount, RoundsUpAboveThreeTenths) {
  EXPECT_EQ(RailStepCount(10, 2.2), 5);  // 4.545
  EXPECT_EQ(RailStepCount(10, 2.5), 4);
  EXPECT_EQ(RailStepCount(10, 3.2), 3);  // 3.125
  EXPECT_EQ(RailStepCount(10, 3.0), 4);  // 3.333
  EXPECT_EQ(RailStepCount(10, -1), 0);
  EXPECT_EQ(RailStepCount(0, 0), 0);
}

TEST(DivideRailsAtEqualSteps, TargetsOneStepFewerThanTheStepCount) {
  // Lengths 10 and 8 at step 2.2: 5 steps less one, so targets 2.5, 5, 7.5, 10 and 2, 4, 6, 8. Each rail has a short
  // segment across every target but the last, whose start is recorded.
  const DesignPointVector a = Points({{0, 0}, {2.4, 0}, {2.6, 0}, {4.9, 0}, {5.1, 0}, {7.4, 0}, {7.6, 0}, {10, 0}});
  const DesignPointVector b =
      Points({{0, 10}, {1.9, 10}, {2.1, 10}, {3.9, 10}, {4.1, 10}, {5.9, 10}, {6.1, 10}, {8, 10}});
  std::vector<tagRailDivision> da;
  std::vector<tagRailDivision> db;
  DivideRailsAtEqualSteps(a, b, 2.2, da, db);
  EXPECT_EQ(Indices(da), (std::vector<int>{1, 3, 5, 7}));
  EXPECT_EQ(Indices(db), (std::vector<int>{1, 3, 5, 7}));
  ASSERT_EQ(da.size(), 4u);
  EXPECT_EQ(da[0].point.x, 2.4);
  EXPECT_EQ(db[2].point.x, 5.9);
  EXPECT_EQ(da[3].point.x, 10);
}

TEST(DivideRailsAtEqualSteps, TargetsLeftForTheLastSegmentRecordItsEndAgain) {
  // Two targets fall into one segment of A; the one left over is used on the last segment.
  const DesignPointVector a = Points({{0, 0}, {3, 0}, {6, 0}, {10, 0}});
  const DesignPointVector b = Points({{0, 5}, {10, 5}});
  std::vector<tagRailDivision> da;
  std::vector<tagRailDivision> db;
  DivideRailsAtEqualSteps(a, b, 2.2, da, db);
  EXPECT_EQ(Indices(da), (std::vector<int>{0, 1, 3, 3}));
  EXPECT_EQ(Indices(db), (std::vector<int>{1, 1}));
}

TEST(DivideRailsAtEqualSteps, LongStepGivesTheFirstPointsAndEmptyRailsNothing) {
  const DesignPointVector a = Points({{1, 2}, {10, 2}});
  const DesignPointVector b = Points({{1, 7}, {9, 7}});
  std::vector<tagRailDivision> da(1);
  std::vector<tagRailDivision> db;
  DivideRailsAtEqualSteps(a, b, 50, da, db);
  ASSERT_EQ(da.size(), 2u);  // appended behind what was there
  ASSERT_EQ(db.size(), 1u);
  EXPECT_TRUE(SameXY(da[1].point, a[0]));
  EXPECT_EQ(da[1].index, 0);
  EXPECT_TRUE(SameXY(db[0].point, b[0]));
  EXPECT_EQ(db[0].index, 0);

  da.clear();
  db.clear();
  DivideRailsAtEqualSteps(a, DesignPointVector{}, 1, da, db);
  EXPECT_TRUE(da.empty());
  EXPECT_TRUE(db.empty());
}

TEST(LocateDivisionPoints, MatchesInOrderAndLeavesTheLastDivisionOut) {
  const DesignPointVector a = Row(0, 10, 0, 1);
  const DesignPointVector b = Points({{0, 5}, {1, 5}, {2, 5}});
  std::vector<tagRailDivision> fa;
  std::vector<tagRailDivision> fb;
  LocateDivisionPoints(a, b, DesignPointVector{a[2], a[5], a[7]}, Points({{1, 5}, {9, 9}, {2, 5}}), fa, fb);
  EXPECT_EQ(Indices(fa), (std::vector<int>{2, 5}));
  EXPECT_EQ(Indices(fb), (std::vector<int>{1}));  // (9, 9) is never found, so (2, 5) is not looked for
}

TEST(PairRailDivisions, DropsTheSurplusDivisionsOfTheLongerList) {
  // Step 1.8: five targets. A records five vertices, B only four (its last segment takes two targets).
  const DesignPointVector a = Row(0, 10, 0, 1);
  const DesignPointVector b = Points({{0, 5}, {2, 5}, {4, 5}, {8, 5}});
  std::vector<tagRailPair> pairs;
  PairRailDivisions(a, b, 1.8, pairs);
  struct Expected {
    int first, second;
    double angle;
  };
  const double slant = std::atan2(5.0, 2.0) * 180 / 3.141592653589793;
  const Expected expected[] = {{2, 0, slant}, {4, 1, slant}, {6, 3, 180 - slant}, {8, 3, 90}};
  ASSERT_EQ(pairs.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(pairs[i].firstIndex, expected[i].first) << i;
    EXPECT_EQ(pairs[i].secondIndex, expected[i].second) << i;
    EXPECT_TRUE(SameXY(pairs[i].first, a[std::size_t(expected[i].first)]));
    EXPECT_TRUE(SameXY(pairs[i].second, b[std::size_t(expected[i].second)]));
    EXPECT_NEAR(pairs[i].angle, expected[i].angle, 1e-9) << i;
  }
}

TEST(PairRailWithChord, WalksTheLongerRailAgainstTheOthersChord) {
  struct Case {
    const char* name;
    DesignPointVector a, b;
    std::vector<XY> longOut, chordOut;
  };
  const Case cases[] = {
      {"equal lengths walk B", Points({{0, 0}, {10, 0}}), Points({{0, 5}, {5, 5}, {10, 5}}),
       {{5, 5}, {10, 5}}, {{2.5, 0}, {5, 0}}},
      {"A longer, its end added", Points({{0, 0}, {4, 0}, {8, 0}, {9.5, 0}}), Points({{0, 5}, {5, 5}}),
       {{4, 0}, {8, 0}, {9.5, 0}}, {{1.25, 5}, {2.5, 5}, {3.75, 5}}},
      {"one output: no end added", Points({{0, 0}, {4, 0}, {5.5, 0}}), Points({{0, 5}, {1, 5}}), {{4, 0}},
       {{0.5, 5}}},
      {"a rail of one point", Points({{0, 0}, {4, 0}}), Points({{0, 5}}), {}, {}},
  };
  for (const Case& c : cases) {
    DesignPointVector outLong;
    DesignPointVector outChord;
    PairRailWithChord(c.a, c.b, 3, outLong, outChord);
    ASSERT_EQ(outLong.size(), c.longOut.size()) << c.name;
    ASSERT_EQ(outChord.size(), c.chordOut.size()) << c.name;
    for (std::size_t i = 0; i < c.longOut.size(); ++i) {
      EXPECT_NEAR(outLong[i].x, c.longOut[i].x, 1e-12) << c.name;
      EXPECT_NEAR(outLong[i].y, c.longOut[i].y, 1e-12) << c.name;
      EXPECT_NEAR(outChord[i].x, c.chordOut[i].x, 1e-12) << c.name;
      EXPECT_NEAR(outChord[i].y, c.chordOut[i].y, 1e-12) << c.name;
    }
  }
}

TEST(DensifyPointVector, SplitsSegmentsLongerThanATenth) {
  DesignPointVector rail{Pt(0, 0, 1, 1), Pt(0.35, 0, 0), Pt(0.35, 0.1, 0)};
  DesignPointVector all = Points({{-1, -1}});
  DensifyPointVector(rail, all);
  ExpectPoints(rail, {{0, 0}, {0.0875, 0}, {0.175, 0}, {0.2625, 0}, {0.35, 0}, {0.35, 0.1}});
  EXPECT_EQ(rail[2].kind, 1);  // inserted points copy the segment's start
  EXPECT_EQ(rail[2].mark, 1);
  EXPECT_EQ(rail[5].kind, 0);
  ASSERT_EQ(all.size(), 7u);
  EXPECT_EQ(all[0].x, -1);
  for (std::size_t i = 0; i < rail.size(); ++i) EXPECT_TRUE(SameXY(all[i + 1], rail[i]));
}

TEST(DensifyPointVector, GivenGapAndPieces) {
  DesignPointVector rail = Points({{0, 0}, {0, 2.5}});
  DesignPointVector all;
  DensifyPointVectorBy(rail, all, 1);
  ExpectPoints(rail, {{0, 0}, {0, 2.5 / 3}, {0, 5.0 / 3}, {0, 2.5}});

  std::vector<tagPathPiece> pieces(2);
  pieces[0].points = Points({{0, 0}, {0.25, 0}});
  pieces[1].points = Points({{0.25, 0}, {0.25, 0.05}});
  all.clear();
  DensifyPieces(pieces, all);
  EXPECT_EQ(pieces[0].points.size(), 4u);
  EXPECT_EQ(pieces[1].points.size(), 2u);
  EXPECT_EQ(pieces[0].mark, 1);
  EXPECT_EQ(pieces[1].mark, 1);
  EXPECT_EQ(all.size(), 6u);  // the shared end point once per piece
}

// Distance of p from the line through a and b.
double LineDistance(const tagsu_dPOINT& p, const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
  return std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / std::hypot(b.x - a.x, b.y - a.y);
}

// p lies on the open segment from `from` towards `to`.
void ExpectOnSegment(const tagsu_dPOINT& p, const tagsu_dPOINT& from, const tagsu_dPOINT& to) {
  EXPECT_NEAR(LineDistance(p, from, to), 0, 1e-9);
  const double t = ((p.x - from.x) * (to.x - from.x) + (p.y - from.y) * (to.y - from.y)) /
                   ((to.x - from.x) * (to.x - from.x) + (to.y - from.y) * (to.y - from.y));
  EXPECT_GT(t, 0);
  EXPECT_LT(t, 1);
}

TEST(PullPointFromNeighbourLines, MovesTowardsThePartnerUntilALineIsCleared) {
  const double w = 3.8;  // h = 2
  // A fan around the inner rail: the line after binds first and the point stops at h from it.
  const tagsu_dPOINT p0 = Pt(0, 0), q0 = Pt(-10, 10), q = Pt(0, 10), p1 = Pt(0.2, 0), q1 = Pt(10, 10);
  tagsu_dPOINT p = Pt(0.1, 0, 4);
  PullPointFromNeighbourLines(w, p0, p, q, q0, p1, q1);
  ExpectOnSegment(p, Pt(0.1, 0), q);
  EXPECT_NEAR(LineDistance(p, q1, p1), 2, 1e-9);
  EXPECT_LT(LineDistance(p, q0, p0), 2);
  EXPECT_EQ(p.kind, 4);

  // Only the line after is near: the point clears it.
  p = Pt(0, 0);
  PullPointFromNeighbourLines(w, Pt(-5, 0), p, q, Pt(-5, 10), Pt(0.5, 0), Pt(10, 10));
  ExpectOnSegment(p, Pt(0, 0), q);
  EXPECT_NEAR(LineDistance(p, Pt(10, 10), Pt(0.5, 0)), 2, 1e-9);
}

TEST(PullPointFromNeighbourLines, StaysWhenThePartnerIsNearTheLineBefore) {
  tagsu_dPOINT p = Pt(1, 0);
  PullPointFromNeighbourLines(3.8, Pt(0, 0), p, Pt(1, 10), Pt(0, 10), Pt(2, 0), Pt(2, 10));
  EXPECT_EQ(p.x, 1);
  EXPECT_EQ(p.y, 0);
}

// An inner rail bunched at a pivot and an outer rail on a circle around it, from `fromDegrees` in `stepDegrees`.
void Fan(int n, double fromDegrees, double stepDegrees, DesignPointVector& inner, DesignPointVector& outer) {
  inner.clear();
  outer.clear();
  for (int k = 0; k < n; ++k) {
    const double a = (fromDegrees + stepDegrees * k) * 3.141592653589793 / 180;
    inner.push_back(Pt(0.02 * k, 0));
    outer.push_back(Pt(10 * std::cos(a), 10 * std::sin(a)));
  }
}

TEST(RelieveTightRange, ThreePairsMoveOnlyTheMiddleOne) {
  DesignPointVector a = Points({{0, 0}, {0.1, 0}, {0.2, 0}});
  DesignPointVector b = Points({{-10, 10}, {0, 10}, {10, 10}});
  const DesignPointVector a0 = a, b0 = b;
  RelieveTightRange(0, 2, 3.8, a, b, 1);
  EXPECT_TRUE(SameXY(a[0], a0[0]));
  EXPECT_TRUE(SameXY(a[2], a0[2]));
  EXPECT_FALSE(SameXY(a[1], a0[1]));
  ExpectOnSegment(a[1], a0[1], b[1]);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(SameXY(b[i], b0[i]));

  // Side 0 moves rail B, whose middle point is already clear of both lines.
  RelieveTightRange(0, 2, 3.8, a, b, 0);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(SameXY(b[i], b0[i]));
}

TEST(RelieveTightRange, RangesInsideLongerRailsAndTooLongRanges) {
  DesignPointVector a;
  DesignPointVector b;
  Fan(12, 170, -15, a, b);
  const DesignPointVector a0 = a;
  RelieveTightRange(2, 6, 3.8, a, b, 1);
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (i >= 3 && i <= 5) {
      ExpectOnSegment(a[i], a0[i], b[i]);
    } else {
      EXPECT_TRUE(SameXY(a[i], a0[i])) << i;
    }
  }

  a = a0;
  RelieveTightRange(0, 9, 3.8, a, b, 1);  // ten pairs
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(SameXY(a[i], a0[i])) << i;
}

TEST(RelieveTightTurns, RelievesTheBunchedRailOfAFan) {
  DesignPointVector a;
  DesignPointVector b;
  Fan(12, 170, -15, a, b);
  const DesignPointVector a0 = a, b0 = b;
  RelieveTightTurns(3.8, a, b);
  // The walk from pair 0 reaches its ninth pair, relieves pairs 0 to 8 and restarts at pair 8 with too few pairs
  // left for another range.
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_TRUE(SameXY(b[i], b0[i])) << i;
    if (i >= 1 && i <= 7) {
      ExpectOnSegment(a[i], a0[i], b[i]);
    } else {
      EXPECT_TRUE(SameXY(a[i], a0[i])) << i;
    }
  }
}

TEST(RelieveTightTurns, LeavesAnEvenColumnAndUnpairedRails) {
  DesignPointVector a = Row(0, 44, 0, 4);
  DesignPointVector b = Row(0, 44, 10, 4);
  const DesignPointVector a0 = a, b0 = b;
  RelieveTightTurns(3.8, a, b);
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_TRUE(SameXY(a[i], a0[i])) << i;
    EXPECT_TRUE(SameXY(b[i], b0[i])) << i;
  }

  DesignPointVector fanA;
  DesignPointVector fanB;
  Fan(12, 170, -15, fanA, fanB);
  fanB.pop_back();
  const DesignPointVector fanA0 = fanA;
  RelieveTightTurns(3.8, fanA, fanB);
  for (std::size_t i = 0; i < fanA.size(); ++i) EXPECT_TRUE(SameXY(fanA[i], fanA0[i])) << i;
}

}  // namespace
}  // namespace kuv::railgeom
