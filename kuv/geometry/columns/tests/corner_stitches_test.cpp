#include "kuv/geometry/columns/corner_stitches.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "rail_test_points.h"

namespace kuv {
namespace {

using railgeom::DesignPointVector;
using railgeom::DistanceBetweenPoints;
using railgeom::test::ExpectPoints;
using railgeom::test::Points;
using railgeom::test::Pt;
using railgeom::test::Row;
using railgeom::test::SameXY;

constexpr double kHalfWidth = 3;
constexpr double kSpacing = 4;

// A sharp corner: the outer rail runs along y = -5 into the tip near ptB = (0, -5) and leaves it up the slope to
// (10, 20); ptA is the inner crossing. The corner point lies 5 from ptB, closer than 2.1 half widths.
tagColumnPiece SharpCorner(BYTE innerIsSide1) {
  tagColumnPiece corner;
  corner.bCorner = 1;
  corner.bInnerIsSide1 = innerIsSide1;
  corner.ptCorner = Pt(0, 0);
  corner.ptB = Pt(0, -5);
  corner.ptA = Pt(-10, 5);
  corner.vecRail1 = Row(-20, 0, -5, 0.5);
  for (int k = 0; k <= 25; ++k) corner.vecRail2.push_back(Pt(0.4 * k, -5 + k));
  corner.vecTrailRail1 = Points({{-10, 5}, {-8, 12}, {-6, 19}});
  corner.vecTrailRail2 = Points({{10, 20}, {12, 27}, {14, 34}});
  if (innerIsSide1 == 0) std::swap(corner.vecTrailRail1, corner.vecTrailRail2);
  return corner;
}

TEST(CornerTipPoint, LiesHalfAWidthFromTheOuterPointOrHalfWayToTheCorner) {
  struct Case {
    double cornerY;  // ptB is the origin
    double tipY;
  };
  const Case cases[] = {
      {5, 2.5},     // 5 < 2.1 * 3: the midpoint
      {6.2, 3.1},   // still below 6.3
      {6.4, 3},     // from 6.3 on, a half width from ptB
      {10, 3},
      {0, 0},       // coinciding points
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cornerY);
    tagColumnPiece corner;
    corner.ptB = Pt(0, 0);
    corner.ptCorner = Pt(0, c.cornerY);
    const tagsu_dPOINT tip = CornerTipPoint(corner, kHalfWidth);
    EXPECT_NEAR(tip.x, 0, 1e-12);
    EXPECT_NEAR(tip.y, c.tipY, 1e-12);
  }
}

TEST(StitchCornerPiece, AddsNothingWhenTheInnerAndOuterPointsNearlyMeet) {
  tagColumnPiece corner = SharpCorner(1);
  corner.ptA = Pt(0.8, -5);  // 0.8 from ptB
  std::vector<tagsu_dPOINT> sequence = Points({{7, 7}});
  StitchCornerPiece(kHalfWidth, kSpacing, sequence, corner);
  ExpectPoints(sequence, {{7, 7}});
}

TEST(StitchCornerPiece, SewsTheTipOnTheInnerSideAndEndsAtTheFarEndOfTheTrailRails) {
  for (BYTE innerIsSide1 : {BYTE(1), BYTE(0)}) {
    SCOPED_TRACE(int(innerIsSide1));
    const tagColumnPiece corner = SharpCorner(innerIsSide1);
    std::vector<tagsu_dPOINT> sequence = Points({{7, 7}});
    StitchCornerPiece(kHalfWidth, kSpacing, sequence, corner);
    ASSERT_GE(sequence.size(), 5u);
    ASSERT_EQ(sequence.size() % 2, 1u);  // pairs behind the point that was there
    EXPECT_TRUE(SameXY(sequence[0], Pt(7, 7)));

    // The tip, the midpoint of ptB and ptCorner, is sewn on the inner side against the start of vecRail2.
    const std::size_t innerOffset = innerIsSide1 == 1 ? 0 : 1;
    bool tipFound = false;
    for (std::size_t i = 1; i + 1 < sequence.size(); i += 2) {
      if (!SameXY(sequence[i + innerOffset], Pt(0, -2.5))) continue;
      tipFound = true;
      EXPECT_TRUE(SameXY(sequence[i + 1 - innerOffset], corner.vecRail2.front()));
    }
    EXPECT_TRUE(tipFound);

    // The last stitch joins the far ends of the trail rails, side 1 first.
    const std::size_t n = sequence.size();
    EXPECT_TRUE(SameXY(sequence[n - 2], corner.vecTrailRail1.back()));
    EXPECT_TRUE(SameXY(sequence[n - 1], corner.vecTrailRail2.back()));
  }
}

TEST(StitchCornerPiece, FansFromTheInnerPointOverALoneFirstRail) {
  for (BYTE innerIsSide1 : {BYTE(1), BYTE(0)}) {
    SCOPED_TRACE(int(innerIsSide1));
    tagColumnPiece corner = SharpCorner(innerIsSide1);
    corner.vecRail2.clear();
    corner.vecRail1.clear();
    for (int k = 0; k < 30; ++k) corner.vecRail1.push_back(Pt(k, -5));
    std::vector<tagsu_dPOINT> sequence;
    StitchCornerPiece(kHalfWidth, kSpacing, sequence, corner);
    ASSERT_GE(sequence.size(), 4u);
    ASSERT_EQ(sequence.size() % 2, 0u);

    const std::size_t tipOffset = innerIsSide1 == 1 ? 0 : 1;
    std::vector<tagsu_dPOINT> railPoints;
    for (std::size_t i = 0; i < sequence.size(); i += 2) {
      EXPECT_TRUE(SameXY(sequence[i + tipOffset], corner.ptA)) << i;
      railPoints.push_back(sequence[i + 1 - tipOffset]);
    }
    EXPECT_NEAR(DistanceBetweenPoints(railPoints.front(), corner.vecRail1.front()), 0.9 * kSpacing, 0.1);
    for (std::size_t i = 1; i < railPoints.size(); ++i) {
      EXPECT_EQ(railPoints[i].y, -5);
      const double step = railPoints[i].x - railPoints[i - 1].x;
      EXPECT_GT(step, 0.9 * kSpacing) << i;
      EXPECT_LT(step, 0.9 * kSpacing + 0.1) << i;
    }
    EXPECT_TRUE(SameXY(railPoints.back(), corner.vecRail1.back()));
  }
}

TEST(StitchCornerPiece, OneRailWithoutAFanAddsNothing) {
  struct Case {
    const char* what;
    int rail1Points;
    int rail2Points;
  };
  const Case cases[] = {
      {"ten points on rail 1", 10, 0},
      {"only rail 2", 0, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tagColumnPiece corner = SharpCorner(1);
    corner.vecRail1 = Row(0, c.rail1Points - 1, -5, 1);
    corner.vecRail2 = Row(0, c.rail2Points - 1, 5, 1);
    std::vector<tagsu_dPOINT> sequence;
    StitchCornerPiece(kHalfWidth, kSpacing, sequence, corner);
    EXPECT_TRUE(sequence.empty());
  }
}

TEST(StitchClosingCorner, PutsTheHalfIntoTheTipAtTheEndAndTheHalfOutOfItAtTheStart) {
  for (BYTE innerIsSide1 : {BYTE(1), BYTE(0)}) {
    SCOPED_TRACE(int(innerIsSide1));
    const tagColumnPiece corner = SharpCorner(innerIsSide1);
    std::vector<tagsu_dPOINT> start1, start2, end1, end2;
    StitchClosingCorner(corner, kSpacing, kHalfWidth, start1, start2, end1, end2);
    ASSERT_EQ(start1.size(), start2.size());
    ASSERT_EQ(end1.size(), end2.size());
    ASSERT_FALSE(start1.empty());
    ASSERT_FALSE(end1.empty());

    // The straight guide stops 2 * 0.15 of the way from ptB to ptA (0.3 |ptA - ptB| is not above two half widths).
    const tagsu_dPOINT tip = Pt(-3, -2);
    const std::vector<tagsu_dPOINT>& innerEnd = innerIsSide1 == 1 ? end1 : end2;
    const std::vector<tagsu_dPOINT>& outerEnd = innerIsSide1 == 1 ? end2 : end1;
    EXPECT_NEAR(innerEnd.back().x, tip.x, 1e-9);
    EXPECT_NEAR(innerEnd.back().y, tip.y, 1e-9);
    EXPECT_TRUE(SameXY(outerEnd.back(), corner.vecRail1.back()));

    // The start lists run from the far ends of the trail rails to the tip; lists numbered 1 hold side 1.
    EXPECT_TRUE(SameXY(start1.front(), corner.vecTrailRail1.back()));
    EXPECT_TRUE(SameXY(start2.front(), corner.vecTrailRail2.back()));
    const std::vector<tagsu_dPOINT>& innerStart = innerIsSide1 == 1 ? start1 : start2;
    const std::vector<tagsu_dPOINT>& outerStart = innerIsSide1 == 1 ? start2 : start1;
    EXPECT_NEAR(innerStart.back().x, tip.x, 1e-9);
    EXPECT_NEAR(innerStart.back().y, tip.y, 1e-9);
    EXPECT_TRUE(SameXY(outerStart.back(), corner.vecRail2.front()));
  }
}

TEST(StitchClosingCorner, FansOnlyIntoTheEndLists) {
  struct Case {
    int rail1Points;
    bool fans;
  };
  for (const Case c : {Case{11, true}, Case{10, false}}) {
    for (BYTE innerIsSide1 : {BYTE(1), BYTE(0)}) {
      SCOPED_TRACE(testing::Message() << c.rail1Points << " points, inner side 1: " << int(innerIsSide1));
      tagColumnPiece corner = SharpCorner(innerIsSide1);
      corner.vecRail2.clear();
      corner.vecRail1 = Row(0, 2.0 * (c.rail1Points - 1), -5, 2);
      std::vector<tagsu_dPOINT> start1, start2, end1, end2;
      StitchClosingCorner(corner, kSpacing, kHalfWidth, start1, start2, end1, end2);
      EXPECT_TRUE(start1.empty() && start2.empty());
      ASSERT_EQ(end1.size(), end2.size());
      EXPECT_EQ(!end1.empty(), c.fans);
      const std::vector<tagsu_dPOINT>& tipSide = innerIsSide1 == 1 ? end1 : end2;
      const std::vector<tagsu_dPOINT>& railSide = innerIsSide1 == 1 ? end2 : end1;
      for (std::size_t i = 0; i < end1.size(); ++i) {
        EXPECT_TRUE(SameXY(tipSide[i], corner.ptA)) << i;
        EXPECT_EQ(railSide[i].y, -5) << i;
      }
    }
  }
}

TEST(CornerFanPairRailPoints, PicksPointsJustOverNineTenthsOfTheSpacingApart) {
  struct Case {
    const char* what;
    int count;
    double gap;
    std::vector<std::size_t> picks;
  };
  const Case cases[] = {
      // 277 points are left behind 2 picks: the picks are respaced over the whole rail.
      {"long tail behind few picks", 1000, 0.01, {333, 666, 999}},
      // The 38 left over go to the only step.
      {"short tail", 400, 0.01, {399}},
      // Behind picks 361 and 722, 100 left over are still spread (50 each); 101 are respaced.
      {"tail of 100", 823, 0.01, {411, 822}},
      {"tail of 101", 824, 0.01, {274, 548, 823}},
      // With a gap of 1/64 the picks fall every 231 points; ten picks take the 150 left over, 15 each.
      {"ten picks", 2461, 1 / 64.0, {246, 492, 738, 984, 1230, 1476, 1722, 1968, 2214, 2460}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DesignPointVector longRail;
    for (int i = 0; i < c.count; ++i) longRail.push_back(Pt(i * c.gap, 0));
    const DesignPointVector shortRail = Row(0, 9, 5, 1);  // 10 points
    DesignPointVector outLong;
    DesignPointVector outShort = Points({{-1, -1}});
    cornerfan::PairRailPoints(kSpacing, longRail, shortRail, outLong, outShort);
    ASSERT_EQ(outLong.size(), c.picks.size());
    ASSERT_EQ(outShort.size(), c.picks.size() + 1);
    for (std::size_t k = 0; k < c.picks.size(); ++k) {
      SCOPED_TRACE(k);
      EXPECT_TRUE(SameXY(outLong[k], longRail[c.picks[k]]));
      // The short rail's point at the same share, truncated.
      EXPECT_TRUE(SameXY(outShort[k + 1], shortRail[c.picks[k] * 10 / std::size_t(c.count)]));
    }
  }
}

TEST(CornerFanPairRailPoints, NothingForARailShorterThanNineTenthsOfTheSpacing) {
  DesignPointVector outLong;
  DesignPointVector outShort;
  cornerfan::PairRailPoints(kSpacing, Row(0, 3.6, 0, 0.01), Row(0, 1, 5, 0.5), outLong, outShort);
  cornerfan::PairRailPoints(kSpacing, Row(0, 30, 0, 1), DesignPointVector{}, outLong, outShort);
  EXPECT_TRUE(outLong.empty());
  EXPECT_TRUE(outShort.empty());
}

TEST(CornerFanResampleRailPair, TheFirstListAlwaysReceivesRailB) {
  struct Case {
    const char* what;
    double lengthA;
    double lengthB;
  };
  for (const Case& c : {Case{"A shorter", 10, 20}, Case{"B shorter", 20, 10}, Case{"equal", 15, 15}}) {
    SCOPED_TRACE(c.what);
    const DesignPointVector railA = Row(0, c.lengthA, 0, 1);
    const DesignPointVector railB = Row(0, c.lengthB, 5, 1);
    DesignPointVector toB;
    DesignPointVector toA;
    cornerfan::ResampleRailPair(railA, railB, kSpacing, toB, toA);
    ASSERT_FALSE(toB.empty());
    ASSERT_EQ(toB.size(), toA.size());
    for (std::size_t i = 0; i < toB.size(); ++i) {
      EXPECT_EQ(toB[i].y, 5) << i;
      EXPECT_EQ(toA[i].y, 0) << i;
    }
    // Both rails end together.
    EXPECT_NEAR(toB.back().x, c.lengthB, 1e-9);
    EXPECT_NEAR(toA.back().x, c.lengthA, 0.05);
  }
}

}  // namespace
}  // namespace kuv
