#include "kuv/geometry/columns/centre_path_satin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "kuv/geometry/columns/corner_stitches.h"
#include "kuv/geometry/columns/satin_walker.h"
#include "rail_test_points.h"

namespace kuv {
namespace {

using railgeom::DesignPointVector;
using railgeom::DistanceBetweenPoints;
using railgeom::tagPathPiece;
using railgeom::test::Points;
using railgeom::test::Pt;
using railgeom::test::Row;
using railgeom::test::SameXY;
using test::Items;
using test::PathOf;

constexpr double kSpacing = centrepath::kStitchSpacing;

tagCentrePathSettings Settings(double cornerAngleLimit) {
  tagCentrePathSettings settings;
  settings.bEnabled = 1;
  settings.dCornerAngle = cornerAngleLimit;
  return settings;
}

// A plain stretch along x from x0 to x1 with its sides at y = -10 and y = 10, points 1 apart.
tagColumnPiece Plain(double x0, double x1) {
  tagColumnPiece piece;
  piece.vecRail1 = Row(x0, x1, -10, 1);
  piece.vecRail2 = Row(x0, x1, 10, 1);
  return piece;
}

// A corner whose outer rails run along y = 40 into the corner and along y = 41 out of it: easy to trace.
tagColumnPiece Corner(double angle, BYTE innerIsSide1) {
  tagColumnPiece corner;
  corner.bCorner = 1;
  corner.bInnerIsSide1 = innerIsSide1;
  corner.dCornerAngle = angle;
  corner.ptA = Pt(-3, -3);
  corner.vecRail1 = Row(0, 4, 40, 1);
  corner.vecRail2 = Row(0, 4, 41, 1);
  return corner;
}

// A sharp corner with real tip geometry (half width 3): the outer rail runs along y = -5 into the tip near
// ptB = (0, -5) and leaves it up the slope; ptA is the inner crossing.
tagColumnPiece TipCorner() {
  tagColumnPiece corner;
  corner.bCorner = 1;
  corner.bInnerIsSide1 = 1;
  corner.dCornerAngle = 90;
  corner.ptCorner = Pt(0, 0);
  corner.ptB = Pt(0, -5);
  corner.ptA = Pt(-10, 5);
  corner.vecRail1 = Row(-20, 0, -5, 0.5);
  for (int k = 0; k <= 25; ++k) corner.vecRail2.push_back(Pt(0.4 * k, -5 + k));
  return corner;
}

DesignPointVector Concat(const DesignPointVector& a, const DesignPointVector& b) {
  DesignPointVector joined = a;
  joined.insert(joined.end(), b.begin(), b.end());
  return joined;
}

void ExpectSameXY(const DesignPointVector& actual, const DesignPointVector& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_TRUE(SameXY(actual[i], expected[i])) << "point " << i;
}

// ---- the whole column ----

TEST(GenerateCentrePathSatin, DegeneratePathsGiveNothingAndEmptyTheOutput) {
  const DesignPointList paths[] = {
      PathOf({}), PathOf({{5, 5, 0}}),
      PathOf({{5, 5, 0}, {5.0005, 5.0005, 0}}),  // one point once the near duplicate is gone
  };
  for (const DesignPointList& path : paths) {
    SCOPED_TRACE(path.GetCount());
    DesignPointList out = PathOf({{1, 1, 0}});
    GenerateCentrePathSatin(Settings(100), path, 2, out);
    EXPECT_TRUE(out.IsEmpty());
  }
}

TEST(GenerateCentrePathSatin, AStraightPathIsAZigzagStartingOnTheFirstRibWithSideOneAtEvenPositions) {
  DesignPointList out;
  GenerateCentrePathSatin(Settings(100), PathOf({{0, 0, 0}, {100, 0, 0}}), 2, out);  // half width 10
  const std::vector<tagsu_dPOINT> points = Items(out);
  ASSERT_GE(points.size(), 40u);  // about one stitch every 4 over 100
  ASSERT_EQ(points.size() % 2, 0u);
  // Travelling along +x, side 1 (right-hand with y up) lies at y = -10.
  EXPECT_TRUE(SameXY(points[0], Pt(0, -10)));
  EXPECT_TRUE(SameXY(points[1], Pt(0, 10)));
  for (std::size_t i = 0; i < points.size(); ++i) {
    EXPECT_NEAR(points[i].y, i % 2 == 0 ? -10 : 10, 1e-9) << i;
    if (i >= 2) {
      EXPECT_GE(points[i].x, points[i - 2].x) << i;
      EXPECT_LE(points[i].x - points[i - 2].x, 1.2 * kSpacing) << i;
    }
  }
  EXPECT_NEAR(points.back().x, 100, 1e-9);
}

// Bends gentle enough to be rounded off and bends sharp enough for a tip: every stretch of the column is sewn, with
// no long run on either side left without stitches.
TEST(GenerateCentrePathSatin, EveryStretchOfAZigzagPathIsSewn) {
  for (const double rise : {25.0, 80.0}) {
    DesignPointList path;
    for (int i = 0; i <= 4; ++i) path.AddTail(Pt(80.0 * i, i % 2 == 0 ? 0 : rise));
    DesignPointList out;
    GenerateCentrePathSatin(Settings(100), path, 3, out);  // half width 15
    const std::vector<tagsu_dPOINT> points = Items(out);
    ASSERT_GE(points.size(), 160u) << rise;  // about one stitch every 4 over more than 320
    for (std::size_t i = 2; i < points.size(); ++i) {
      EXPECT_LE(DistanceBetweenPoints(points[i], points[i - 2]), 2 * kSpacing) << rise << " " << i;
    }
  }
}

TEST(GenerateCentrePathSatin, AThreePointArcIsFollowedAlongItsWholeLength) {
  // Quarter circle of radius 50 about the origin, counter-clockwise: side 1 is the outer side.
  const double mid = 50 / std::sqrt(2.0);
  DesignPointList out;
  GenerateCentrePathSatin(Settings(100), PathOf({{50, 0, kPointArcStart}, {mid, mid, kPointArcMiddle}, {0, 50, 0}}), 2,
                          out);
  const std::vector<tagsu_dPOINT> points = Items(out);
  ASSERT_GE(points.size(), 30u);
  ASSERT_EQ(points.size() % 2, 0u);
  for (std::size_t i = 0; i < points.size(); ++i) {
    EXPECT_NEAR(std::hypot(points[i].x, points[i].y), i % 2 == 0 ? 60 : 40, 0.5) << i;
  }
  EXPECT_NEAR(points[0].y, 0, 0.5);
  EXPECT_NEAR(points.back().x, 0, 0.5);
}

TEST(GenerateCentrePathSatin, AClosedRingEndsOnItsFirstPoint) {
  DesignPointList path;
  for (int k = 0; k <= 64; ++k) {
    const double a = 2 * std::numbers::pi * k / 64;
    path.AddTail(Pt(50 * std::cos(a), 50 * std::sin(a)));
  }
  DesignPointList out;
  GenerateCentrePathSatin(Settings(100), path, 2, out);
  const std::vector<tagsu_dPOINT> points = Items(out);
  ASSERT_GE(points.size(), 100u);
  EXPECT_TRUE(SameXY(points.front(), points.back()));
  // Every stitch but the closing one crosses from the outer side (even positions) to the inner side.
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    EXPECT_NEAR(std::hypot(points[i].x, points[i].y), i % 2 == 0 ? 60 : 40, 1.0) << i;
  }
}

// ---- the stages ----

TEST(SplitCentrePath, CurvePiecesBecomePolylinesKeepingTheirJoints) {
  // A spline run of `runs` kind-12 points between two plain points: 3, 4 or 5 points give one Bezier group and a
  // leftover, 6 points two groups exactly. Every group anchor must stay a vertex of the polyline.
  for (int runs : {1, 2, 3, 4, 5}) {
    SCOPED_TRACE(runs);
    DesignPointList path;
    path.AddTail(Pt(0, 0));
    for (int k = 1; k <= runs; ++k) path.AddTail(Pt(10 * k, k % 2 == 0 ? 0 : 8, kPointSpline));
    path.AddTail(Pt(10 * (runs + 1), 0));
    path.AddTail(Pt(10 * (runs + 1), 30));
    const std::vector<tagsu_dPOINT> source = Items(path);

    std::vector<tagPathPiece> pieces;
    centrepath::SplitCentrePath(path, pieces);
    ASSERT_EQ(pieces.size(), 2u);
    const DesignPointVector& curve = pieces[0].points;
    EXPECT_EQ(pieces[0].kind, railgeom::kPieceSpline);
    ASSERT_GE(curve.size(), 2u);
    EXPECT_TRUE(SameXY(curve.front(), source[0]));
    EXPECT_TRUE(SameXY(curve.back(), source[std::size_t(runs) + 1]));
    for (std::size_t anchor = 3; anchor <= std::size_t(runs) + 1; anchor += 3) {
      bool found = false;
      for (const tagsu_dPOINT& p : curve) found = found || SameXY(p, source[anchor]);
      EXPECT_TRUE(found) << "anchor " << anchor;
    }
    for (std::size_t i = 1; i < curve.size(); ++i) {
      EXPECT_GT(DistanceBetweenPoints(curve[i - 1], curve[i]), 0) << i;
      EXPECT_LT(DistanceBetweenPoints(curve[i - 1], curve[i]), 13) << i;  // no jump back to a control point
      EXPECT_GE(curve[i].x, curve[i - 1].x - 1e-9) << i;                  // these curves only move on in x
    }
    ExpectSameXY(pieces[1].points, Points({{10.0 * (runs + 1), 0}, {10.0 * (runs + 1), 30}}));
  }
}

TEST(SplitCentrePath, AThreePointArcPieceIsFlattenedOnItsCircle) {
  const double mid = 50 / std::sqrt(2.0);
  std::vector<tagPathPiece> pieces;
  centrepath::SplitCentrePath(PathOf({{50, 0, kPointArcStart}, {mid, mid, kPointArcMiddle}, {0, 50, 0}}), pieces);
  ASSERT_EQ(pieces.size(), 1u);
  const DesignPointVector& arc = pieces[0].points;
  ASSERT_GT(arc.size(), 10u);
  EXPECT_TRUE(SameXY(arc.front(), Pt(50, 0)));
  EXPECT_TRUE(SameXY(arc.back(), Pt(0, 50)));
  for (const tagsu_dPOINT& p : arc) EXPECT_NEAR(std::hypot(p.x, p.y), 50, 0.1);
}

TEST(FindStartPiece, SetsTheFlagOnlyForAClosedColumnStartingAwayFromItsLastPiece) {
  struct Case {
    const char* name;
    tagsu_dPOINT start;
    BYTE closing;
    bool emptyFirstRail;
    BYTE expected;
  };
  const Case cases[] = {
      {"nearest the first piece", Pt(12, -9), 1, false, 1},
      {"nearest the middle piece on rail 2", Pt(35, 9), 1, false, 1},
      {"nearest the last piece", Pt(55, -9), 1, false, 0},
      {"open column", Pt(12, -9), 0, false, 0},
      {"first rail 1 empty counts as nearest", Pt(55, -9), 1, true, 1},
      {"a tie keeps the earlier piece", Pt(47.5, -10), 1, false, 1},  // 2.5 from (45, -10) and (50, -10)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ColumnPieceList pieces{Plain(0, 20), Plain(25, 45), Plain(50, 60)};
    pieces.back().bClosingJoin = c.closing;
    if (c.emptyFirstRail) pieces[0].vecRail1.clear();
    BYTE flag = 0;
    FindStartPiece(pieces, flag, c.start);
    EXPECT_EQ(flag, c.expected);
  }
}

TEST(MergeDegenerateFirstPiece, JoinsTheSecondPieceOnlyToAPlainFirstPieceThatReturnsToItsStart) {
  struct Case {
    const char* name;
    double endGap;  // distance of rail 1's last point from its first
    int points;
    BYTE secondCorner;
    bool merged;
  };
  const Case cases[] = {
      {"rail 1 returns", 0.9, 3, 0, true},
      {"rail 1 ends 1.0 away", 1.0, 3, 0, false},
      {"too few points", 0.5, 2, 0, false},
      {"second piece a corner", 0.5, 3, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tagColumnPiece first;
    for (int k = 0; k + 1 < c.points; ++k) first.vecRail1.push_back(Pt(0, 5.0 * k));
    first.vecRail1.push_back(Pt(c.endGap, 0));
    first.vecRail2 = Row(0, c.points - 1, 20, 1);
    tagColumnPiece second = Plain(30, 33);
    second.bCorner = c.secondCorner;
    ColumnPieceList pieces{first, second, Plain(40, 41)};
    MergeDegenerateFirstPiece(pieces);
    if (c.merged) {
      ASSERT_EQ(pieces.size(), 2u);
      ExpectSameXY(pieces[0].vecRail1, Concat(first.vecRail1, second.vecRail1));
      ExpectSameXY(pieces[0].vecRail2, Concat(first.vecRail2, second.vecRail2));
    } else {
      ASSERT_EQ(pieces.size(), 3u);
      ExpectSameXY(pieces[0].vecRail1, first.vecRail1);
    }
  }
}

TEST(GroupColumnPieces, ASharpCornerTakesTheSmallPiecesAroundItAsLeadAndTrailRails) {
  const tagColumnPiece before = Plain(0, 9);
  const tagColumnPiece corner = Corner(90, 1);
  const tagColumnPiece after = Plain(50, 59);
  for (double limit : {100.0, 90.0}) {  // a corner as sharp as the limit is sharp
    SCOPED_TRACE(limit);
    ColumnPieceList grouped;
    centrepath::GroupColumnPieces({before, corner, after}, limit, grouped);
    ASSERT_GE(grouped.size(), 1u);
    const tagColumnPiece& tip = grouped[0];
    EXPECT_EQ(tip.bCorner, 1);
    ExpectSameXY(tip.vecRail1, corner.vecRail1);
    ExpectSameXY(tip.vecRail2, corner.vecRail2);
    ExpectSameXY(tip.vecLeadRail1, before.vecRail1);
    ExpectSameXY(tip.vecLeadRail2, before.vecRail2);
    ExpectSameXY(tip.vecTrailRail1, after.vecRail1);
    ExpectSameXY(tip.vecTrailRail2, after.vecRail2);
    for (std::size_t i = 1; i < grouped.size(); ++i) {
      EXPECT_TRUE(grouped[i].vecRail1.empty() && grouped[i].vecRail2.empty()) << i;
    }
  }
}

TEST(GroupColumnPieces, ACornerAboveTheLimitIsMergedIntoThePlainStretches) {
  // At a limit of 80 the 90 degree corner is rounded off: its rails join the outer side (side 2, since side 1 is
  // inner) of the stretch before and after it, and the piece before it is no longer small.
  const tagColumnPiece before = Plain(0, 9);
  const tagColumnPiece corner = Corner(90, 1);
  const tagColumnPiece after = Plain(50, 59);
  ColumnPieceList grouped;
  centrepath::GroupColumnPieces({before, corner, after}, 80, grouped);
  ASSERT_EQ(grouped.size(), 2u);
  for (const tagColumnPiece& piece : grouped) EXPECT_EQ(piece.bCorner, 0);
  ExpectSameXY(grouped[0].vecRail1, before.vecRail1);
  ExpectSameXY(grouped[0].vecRail2, Concat(before.vecRail2, corner.vecRail1));
  ExpectSameXY(grouped[1].vecRail1, after.vecRail1);
  ExpectSameXY(grouped[1].vecRail2, Concat(corner.vecRail2, after.vecRail2));
}

TEST(GroupColumnPieces, WhenTheColumnClosesTheLeftoversWrapAroundTheFirstPiece) {
  const tagColumnPiece big = Plain(0, 119);  // 120 points: not small
  const tagColumnPiece round = Corner(150, 0);
  tagColumnPiece tail = Plain(200, 209);
  tail.bClosingJoin = 1;
  ColumnPieceList grouped;
  centrepath::GroupColumnPieces({big, round, tail}, 100, grouped);
  ASSERT_EQ(grouped.size(), 1u);
  // Before the rounded corner (inner side 2): its rail in goes behind the big piece on side 1; after it, its rail
  // out and the closing tail lead into the big piece.
  ExpectSameXY(grouped[0].vecRail1,
               Concat(Concat(round.vecRail2, tail.vecRail1), Concat(big.vecRail1, round.vecRail1)));
  ExpectSameXY(grouped[0].vecRail2, Concat(tail.vecRail2, big.vecRail2));
}

TEST(StitchGroupedPieces, ASharpCornerIsSewnAsATipAndAnyOtherPieceByTheWalker) {
  const double halfWidth = 3;
  const tagColumnPiece corner = TipCorner();
  std::vector<tagsu_dPOINT> tip;
  StitchCornerPiece(halfWidth, kSpacing, tip, corner);
  ASSERT_FALSE(tip.empty());

  ColumnPieceList sharp{corner};
  std::vector<tagsu_dPOINT> atLimit100;
  centrepath::StitchGroupedPieces(sharp, 100, 0, halfWidth, atLimit100);
  ExpectSameXY(atLimit100, tip);

  DesignPointVector rail1 = corner.vecRail1;
  DesignPointVector rail2 = corner.vecRail2;
  DesignPointVector out1, out2;
  railgeom::PairRailsForSatin(0, centrepath::kPlainDensity, rail1, rail2, kSpacing, out1, out2);
  ASSERT_FALSE(out1.empty());
  ColumnPieceList rounded{corner};
  std::vector<tagsu_dPOINT> atLimit80;
  centrepath::StitchGroupedPieces(rounded, 80, 0, halfWidth, atLimit80);
  ASSERT_EQ(atLimit80.size(), 2 * out1.size());
  for (std::size_t k = 0; k < out1.size(); ++k) {
    EXPECT_TRUE(SameXY(atLimit80[2 * k], out1[k])) << k;
    EXPECT_TRUE(SameXY(atLimit80[2 * k + 1], out2[k])) << k;
  }
}

TEST(StitchGroupedPieces, ASharpClosingCornerAtTheEndWaitsForTheEndsOfTheColumnUnlessTheStartMoved) {
  tagColumnPiece closing = TipCorner();
  closing.bClosingJoin = 1;
  std::vector<tagsu_dPOINT> plainOnly;
  ColumnPieceList first{Plain(-40, -21)};
  centrepath::StitchGroupedPieces(first, 100, 0, 3, plainOnly);
  ASSERT_FALSE(plainOnly.empty());

  ColumnPieceList pieces{Plain(-40, -21), closing};
  std::vector<tagsu_dPOINT> unmoved;
  centrepath::StitchGroupedPieces(pieces, 100, 0, 3, unmoved);
  ExpectSameXY(unmoved, plainOnly);

  ColumnPieceList again{Plain(-40, -21), closing};
  std::vector<tagsu_dPOINT> moved;
  centrepath::StitchGroupedPieces(again, 100, 1, 3, moved);
  EXPECT_GT(moved.size(), plainOnly.size());
}

TEST(PairRailsAlongChord, RailOnePointsStayInTheFirstListWhicheverRailIsWalked) {
  // Rail 1 at y = 0, rail 2 at y = 10; the longer rail is walked and the other gives points on its chord.
  struct Case {
    const char* name;
    double end1, end2;
  };
  const Case cases[] = {
      {"rail 2 longer", 10, 30},
      {"rail 1 longer", 30, 10},
      {"equal lengths", 20, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DesignPointVector rail1 = Row(0, c.end1, 0, 1);
    const DesignPointVector rail2 = Row(0, c.end2, 10, 1);
    DesignPointVector out1 = Points({{-1, 0}});  // held points stay in front
    DesignPointVector out2 = Points({{-1, 10}});
    centrepath::PairRailsAlongChord(rail1, rail2, kSpacing, out1, out2);
    ASSERT_EQ(out1.size(), out2.size());
    ASSERT_GE(out1.size(), 3u);
    for (std::size_t k = 0; k < out1.size(); ++k) {
      EXPECT_EQ(out1[k].y, 0) << k;
      EXPECT_EQ(out2[k].y, 10) << k;
    }
    // The walked rail ends on its last point.
    EXPECT_NEAR(std::max(out1.back().x, out2.back().x), std::max(c.end1, c.end2), 1e-9);
  }
}

TEST(SplitStitchRails, AnOddSequenceGivesNoRails) {
  ColumnRail a = Points({{9, 9}});
  ColumnRail b = Points({{9, 9}});
  EXPECT_FALSE(centrepath::SplitStitchRails(Points({{0, 0}, {0, 1}, {1, 0}}), a, b));
  EXPECT_TRUE(a.empty());
  EXPECT_TRUE(b.empty());

  EXPECT_TRUE(centrepath::SplitStitchRails(Points({{0, 0}, {0, 1}, {1, 0}, {1, 1}}), a, b));
  ExpectSameXY(a, Points({{0, 0}, {1, 0}}));
  ExpectSameXY(b, Points({{0, 1}, {1, 1}}));
}

TEST(StitchColumnPieces, TheFirstPairComesFromTheFirstPieceAsBuilt) {
  // A plain first piece gives its two first rail points; a corner first piece its inner point ptA on side 1 or 2.
  {
    std::vector<tagsu_dPOINT> sequence;
    centrepath::StitchColumnPieces({Plain(0, 60)}, 100, 10, Pt(0, 0), sequence);
    ASSERT_GE(sequence.size(), 4u);
    EXPECT_TRUE(SameXY(sequence[0], Pt(0, -10)));
    EXPECT_TRUE(SameXY(sequence[1], Pt(0, 10)));
  }
  for (BYTE innerIsSide1 : {BYTE(1), BYTE(0)}) {
    SCOPED_TRACE(int(innerIsSide1));
    tagColumnPiece corner = TipCorner();
    corner.bInnerIsSide1 = innerIsSide1;
    std::vector<tagsu_dPOINT> sequence;
    centrepath::StitchColumnPieces({corner, Plain(20, 120)}, 100, 3, Pt(0, 0), sequence);
    ASSERT_GE(sequence.size(), 4u);
    EXPECT_TRUE(SameXY(sequence[innerIsSide1 ? 0 : 1], corner.ptA));
    EXPECT_TRUE(SameXY(sequence[innerIsSide1 ? 1 : 0], corner.vecRail1.front()));
  }
}

TEST(StitchColumnPieces, AClosedColumnStartsAtThePairNearestThePathStartAndReturnsThere) {
  // Two stretches and the closing piece of a ring: a corner rounded off at 170 degrees whose outer side 1 runs on
  // from the last stretch and leads into the first. The path started at (70, 0), beside the second stretch.
  tagColumnPiece ring = Corner(170, 0);
  ring.bClosingJoin = 1;
  ring.vecRail1 = Row(201, 205, -10, 1);
  ring.vecRail2 = Row(-5, -1, -10, 1);
  const tagsu_dPOINT start = Pt(70, 0);
  std::vector<tagsu_dPOINT> sequence;
  centrepath::StitchColumnPieces({Plain(0, 49), Plain(50, 200), ring}, 100, 10, start, sequence);
  ASSERT_GE(sequence.size(), 21u);
  EXPECT_EQ(sequence.size() % 2, 1u);
  EXPECT_TRUE(SameXY(sequence.front(), sequence.back()));
  for (std::size_t i = 1; i + 1 < sequence.size(); ++i) {
    EXPECT_GE(DistanceBetweenPoints(sequence[i], start), DistanceBetweenPoints(sequence[0], start)) << i;
  }
  EXPECT_LT(DistanceBetweenPoints(sequence[0], start), 10 + kSpacing);
}

}  // namespace
}  // namespace kuv
