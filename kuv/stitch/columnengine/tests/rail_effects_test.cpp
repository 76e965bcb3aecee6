#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/stitch/columnengine/gradient_density.h"
#include "kuv/stitch/columnengine/rail_compensation.h"
#include "kuv/stitch/columnengine/sawtooth_edge.h"
#include "kuv/stitch/columnengine/tests/column_rail_test_points.h"
#include "platform/base/crand.h"

namespace kuv::columnengine {
namespace {

using namespace test;

// A straight column along x with one rung every `step`: the first rail at y = width, the second at y = 0.
struct Column {
  DesignPointList first, second;
};
Column StraightColumn(int rungs, double step, double width) {
  Column column;
  for (int i = 0; i < rungs; ++i) {
    column.first.AddTail(Pt(i * step, width, 0, kRailRung));
    column.second.AddTail(Pt(i * step, 0, 0, kRailRung));
  }
  return column;
}

std::vector<double> Widths(const Column& column) {
  std::vector<double> widths;
  POSITION q = column.second.GetHeadPosition();
  for (const tagsu_dPOINT& p : column.first) widths.push_back(PointDistance(p, column.second.GetNext(q)));
  return widths;
}

std::vector<double> Ys(const DesignPointList& list) {
  std::vector<double> ys;
  for (const tagsu_dPOINT& p : list) ys.push_back(p.y);
  return ys;
}

TEST(CompensateRails, MovesTheChosenSidesAlongTheRung) {
  struct Case {
    BYTE side;
    double amount;
    XY p, q;
  };
  const Case cases[] = {
      {0, 0.5, {0, 15}, {0, -15}}, {0, -1.5, {0, 0}, {0, 0}},    {1, -1.5, {0, 0}, {0, -10}},
      {2, -1.5, {0, 10}, {0, 0}},  {1, 0.5, {0, 15}, {0, -10}},  {3, 0.5, {0, 10}, {0, -10}},
      {0, std::numeric_limits<double>::quiet_NaN(), {0, 10}, {0, -10}},
  };
  for (const Case& c : cases) {
    DesignPointList first = Path({Pt(0, 10, 0, kRailRung)});
    DesignPointList second = Path({Pt(0, -10, 0, kRailRung)});
    tagEffectParamBlock effects;
    effects.m_Compensate.m_byType = c.side;
    effects.m_Compensate.m_dValue = c.amount;
    CompensateRails(first, second, effects);
    SCOPED_TRACE(testing::Message() << "side " << int(c.side) << " amount " << c.amount);
    ExpectPoints(PointsOf(first), {c.p}, 1e-9);
    ExpectPoints(PointsOf(second), {c.q}, 1e-9);
  }
}

TEST(CompensateRails, MovedPointsLoseTheirRolesAndTheShorterRailEndsTheWalk) {
  DesignPointList first = Path({Pt(0, 10, 0, kRailRung), Pt(5, 10, 0, kRailRung), Pt(9, 10, 0, kRailRung)});
  DesignPointList second = Path({Pt(0, -10, 0, kRailRung), Pt(5, -10, 0, kRailRung)});
  tagEffectParamBlock effects;
  effects.m_Compensate.m_dValue = 0.5;
  CompensateRails(first, second, effects);
  EXPECT_EQ(Ys(first), (std::vector<double>{15, 15, 10}));
  EXPECT_EQ(Roles(first), (std::vector<int>{0, 0, kRailRung}));
}

// The effect block is not copied: each test fills its own with the record it needs.
struct Effects : tagEffectParamBlock {
  Effects(const tagShortStitchParm& s) { m_ShortStitch = s; }
  Effects(const tagDegradeParm& d) { m_Degrade = d; }
  Effects(const tagSawtoothParm& s) { m_Sawtooth = s; }
};

tagShortStitchParm ShortStitchSettings(BYTE patternLength, double keep) {
  tagShortStitchParm settings;
  settings.m_dCriticalRatio = 0.5;
  settings.m_byMaxCount = patternLength;
  settings.m_dRatios[0] = keep;
  return settings;
}

TEST(ShortenCrowdedRungs, ShortensTheSecondRailFirstThenTheFirstAgainstIt) {
  DesignPointList a = Path({Pt(0, 0), Pt(1, 0), Pt(3, 0), Pt(10, 0)});
  DesignPointList b = Path({Pt(0, 10), Pt(1, 10), Pt(3, 10), Pt(10, 10)});
  ShortenCrowdedRungs(a, b, Effects(ShortStitchSettings(1, 0.8)), 4);
  // B1 lies 1 from the anchor B0 (reach 2) and loses 2 of its 10; B2 lies 3 away and becomes the anchor.
  ExpectPoints(PointsOf(b), {{0, 10}, {1, 8}, {3, 10}, {10, 10}}, 1e-9);
  // A1 then loses 20% of its rung to the moved B1.
  ExpectPoints(PointsOf(a), {{0, 0}, {1, 1.6}, {3, 0}, {10, 0}}, 1e-9);
}

TEST(ShortenCrowdedRungs, KeepFractionsAndTheCapOnWideRungs) {
  struct Case {
    double keep;
    double width;
    double expectedY;  // of the crowded point of the second rail
  };
  const Case cases[] = {{1.0, 10, 10}, {0.0, 10, 0}, {0.5, 30, 30 - 21 * 0.5}, {0.0, 30, 30 - 21}};
  for (const Case& c : cases) {
    DesignPointList a = Path({Pt(0, 0), Pt(1, 0), Pt(10, 0)});
    DesignPointList b = Path({Pt(0, c.width), Pt(1, c.width), Pt(10, c.width)});
    ShortenCrowdedRungs(a, b, Effects(ShortStitchSettings(1, c.keep)), 4);
    EXPECT_NEAR(At(b, 1).y, c.expectedY, 1e-9) << "keep " << c.keep << " width " << c.width;
    EXPECT_NEAR(At(b, 2).y, c.width, 1e-9);  // the last point never moves
  }
}

TEST(ShortenCrowdedRungs, AnEvenColumnIsLeftAndPatternsCycle) {
  Column even = StraightColumn(10, 4, 20);
  const Column before = StraightColumn(10, 4, 20);
  ShortenCrowdedRungs(even.first, even.second, Effects(ShortStitchSettings(2, 0.5)), 4);
  EXPECT_EQ(Ys(even.first), Ys(before.first));
  EXPECT_EQ(Ys(even.second), Ys(before.second));

  // Pattern length 2 cycles entries 1 and 2 along a run of crowded points.
  Effects effects(ShortStitchSettings(2, 1.0));
  effects.m_ShortStitch.m_dRatios[1] = 0.9;
  effects.m_ShortStitch.m_dRatios[2] = 0.5;
  DesignPointList a = Path({Pt(0, 0), Pt(0.5, 0), Pt(1, 0), Pt(1.5, 0), Pt(10, 0)});
  DesignPointList b = Path({Pt(0, 10), Pt(0.5, 10), Pt(1, 10), Pt(1.5, 10), Pt(10, 10)});
  ShortenCrowdedRungs(a, b, effects, 4);
  EXPECT_EQ(Ys(b), (std::vector<double>{10, 9, 5, 9, 10}));

  // The random pattern draws from the shared generator: the same seed gives the same column.
  effects.m_ShortStitch.m_byType = 1;
  std::vector<double> runs[2];
  for (auto& ys : runs) {
    plat::SeedRandomForTest(7);
    DesignPointList ra = Path({Pt(0, 0), Pt(0.5, 0), Pt(1, 0), Pt(10, 0)});
    DesignPointList rb = Path({Pt(0, 10), Pt(0.5, 10), Pt(1, 10), Pt(10, 10)});
    ShortenCrowdedRungs(ra, rb, effects, 4);
    ys = Ys(rb);
  }
  EXPECT_EQ(runs[0], runs[1]);
  EXPECT_LT(runs[0][1], 10);
}

Effects Gradient(BYTE profile, double minimum, double maximum) {
  tagDegradeParm settings;
  settings.m_byType = profile;
  settings.m_dMinSpacing = minimum;
  settings.m_dMaxSpacing = maximum;
  return Effects(settings);
}

TEST(ApplyRailGradientDensity, EvenAndLinearProfiles) {
  Column even = StraightColumn(101, 1, 30);
  ApplyRailGradientDensity(even.first, even.second, Gradient(0, 0.5, 0.5), 0);
  std::vector<double> every5;
  for (int i = 0; i <= 100; i += 5) every5.push_back(i);
  EXPECT_EQ(Xs(even.first), every5);
  EXPECT_EQ(Xs(even.second), every5);
  EXPECT_EQ(Roles(even.first)[1], kRailRung);  // points exactly at a position are kept as they were

  Column doubled = StraightColumn(101, 1, 30);
  ApplyRailGradientDensity(doubled.first, doubled.second, Gradient(0, 0.5, 0.5), 1);
  EXPECT_EQ(doubled.first.GetCount(), 41);
  EXPECT_EQ(At(doubled.first, 1).x, 2.5);

  Column linear = StraightColumn(101, 1, 30);
  ApplyRailGradientDensity(linear.first, linear.second, Gradient(0, 0.2, 0.6), 0);
  const std::vector<double> xs = Xs(linear.first);
  ASSERT_EQ(xs.size(), 26u);
  EXPECT_NEAR(xs[1] - xs[0], 2.08, 1e-9);
  EXPECT_NEAR(xs[25] - xs[24], 5.92, 1e-9);
  EXPECT_EQ(Roles(linear.first)[1], 0);  // a point between two rungs is new
  EXPECT_NEAR(At(linear.second, 1).x, 2.08, 1e-9);
}

TEST(ApplyRailGradientDensity, OtherProfilesEndAtTheColumnEnd) {
  for (BYTE profile = 0; profile < 8; ++profile) {
    Column column = StraightColumn(201, 1, 30);
    ApplyRailGradientDensity(column.first, column.second, Gradient(profile, 0.3, 1.5), 0);
    const std::vector<double> xs = Xs(column.first);
    SCOPED_TRACE(testing::Message() << "profile " << int(profile));
    ASSERT_GT(xs.size(), 5u);
    EXPECT_EQ(xs.front(), 0);
    EXPECT_EQ(xs.back(), 200);
    for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_GT(xs[i], xs[i - 1]);
    const double firstGap = xs[1] - xs[0];
    const double lastGap = xs.back() - xs[xs.size() - 2];
    if (profile == 0 || profile == 1) {
      EXPECT_LT(firstGap, lastGap);
    } else if (profile == 4 || profile == 5) {
      EXPECT_GT(firstGap, lastGap);
    } else if (profile == 2 || profile == 6) {
      EXPECT_NEAR(firstGap, lastGap, 1e-9);  // symmetric
    }
  }
}

TEST(ApplyRailGradientDensity, ProfilesWithoutPositionsLeaveTheRails) {
  struct Case {
    BYTE profile;
    double minimum, maximum;
  };
  const Case cases[] = {{8, 0.5, 0.5}, {0, 0, 0}, {2, 0, 0}, {3, -0.1, 0.1},
                        {1, std::numeric_limits<double>::infinity(), 1}};
  for (const Case& c : cases) {
    Column column = StraightColumn(101, 1, 30);
    ApplyRailGradientDensity(column.first, column.second, Gradient(c.profile, c.minimum, c.maximum), 0);
    EXPECT_EQ(column.first.GetCount(), 101);
    EXPECT_EQ(column.second.GetCount(), 101);
  }
  Column tooShort = StraightColumn(2, 1, 30);
  ApplyRailGradientDensity(tooShort.first, tooShort.second, Gradient(0, 0.01, 0.01), 0);
  EXPECT_EQ(tooShort.first.GetCount(), 2);
}

Effects SimpleSawtooth(BYTE side, BYTE style, double depth) {
  tagSawtoothParm settings;
  settings.m_byType = side;
  settings.m_byMethod = style;
  settings.m_byLevel = 1;
  settings.m_dRange = depth;
  return Effects(settings);
}

TEST(ApplyRailSawtooth, SimpleSchemeMovesOnlyInnerRungsByAtMostFortyPercent) {
  for (BYTE style = 0; style < 3; ++style) {
    plat::SeedRandomForTest(11);
    Column column = StraightColumn(30, 4, 30);
    ApplyRailSawtooth(column.first, column.second, SimpleSawtooth(0, style, 3.0));
    const std::vector<double> widths = Widths(column);
    EXPECT_EQ(widths.front(), 30);
    EXPECT_EQ(widths.back(), 30);
    EXPECT_EQ(At(column.first, 0).mark, kRailRung);
    for (std::size_t i = 1; i + 1 < widths.size(); ++i) {
      // Half the depth is 15; each point moves by 15 x (1 - f) with f at least 0.6.
      EXPECT_LE(std::fabs(At(column.first, INT_PTR(i)).y - 30), 6 + 1e-9);
      EXPECT_LE(std::fabs(At(column.second, INT_PTR(i)).y), 6 + 1e-9);
      EXPECT_NEAR(At(column.first, INT_PTR(i)).x, 4.0 * i, 1e-9);  // along the rung only
    }
    if (style == 0) {
      for (std::size_t i = 1; i + 1 < widths.size(); ++i) EXPECT_GT(At(column.first, INT_PTR(i)).y, 30);
    }
  }
}

TEST(ApplyRailSawtooth, InterleavedStyleAlternatesAJagWithASmallOneAgainstIt) {
  plat::SeedRandomForTest(3);
  Column column = StraightColumn(8, 4, 30);
  ApplyRailSawtooth(column.first, column.second, SimpleSawtooth(1, 3, 3.0));
  const std::vector<double> ys = Ys(column.first);
  for (std::size_t i = 1; i + 2 < ys.size(); i += 2) {
    const double large = ys[i] - 30;
    EXPECT_GT(large, 0);
    EXPECT_NEAR(ys[i + 1] - 30, -0.34 * large, 1e-9);
  }
  EXPECT_EQ(Ys(column.second), std::vector<double>(8, 0.0));  // side 1: the first rail only
}

tagSawtoothParm PerSide(BYTE selector, BYTE style, std::initializer_list<double> ratios) {
  tagSawtoothParm s;
  s.m_nNewSawtooth = 1;
  s.m_bySide1State = selector;
  s.m_bySide1Type = style;
  s.m_bySide2Type = style;
  s.m_bySide1Count = BYTE(ratios.size());
  s.m_bySide2Count = BYTE(ratios.size());
  int i = 0;
  for (const double r : ratios) {
    s.m_dSide1Ratios[i] = s.m_dSide2Ratios[i] = r;
    ++i;
  }
  return s;
}

TEST(ApplyRailSawtooth, PerSidePatternsSetTheWidthFromTheOppositeRail) {
  Column column = StraightColumn(6, 4, 20);
  ApplyRailSawtooth(column.first, column.second, Effects(PerSide(1, 0, {0, -0.5})));
  EXPECT_EQ(Ys(column.first), (std::vector<double>{20, 20, 10, 20, 10, 20}));
  EXPECT_EQ(Ys(column.second), std::vector<double>(6, 0.0));

  // Both sides from the rung as it was; the skip leaves every third rung of a two-entry pattern.
  Column both = StraightColumn(6, 4, 20);
  Effects effects(PerSide(3, 0, {-0.5, -0.25}));
  effects.m_Sawtooth.m_nInterval2 = 1;
  ApplyRailSawtooth(both.first, both.second, effects);
  EXPECT_EQ(Ys(both.first), (std::vector<double>{20, 10, 15, 10, 15, 20}));
  EXPECT_EQ(Ys(both.second), (std::vector<double>{0, 10, 5, 0, 10, 0}));
}

TEST(ApplyRailSawtooth, PerSideRandomFactorsAndUnusableRandomSteps) {
  Effects effects(PerSide(1, 2, {}));
  effects.m_Sawtooth.m_dSide1Max = -0.2;
  effects.m_Sawtooth.m_dSide1Min = -0.4;
  effects.m_Sawtooth.m_dSide1Random = 0.25;
  plat::SeedRandomForTest(5);
  Column column = StraightColumn(12, 4, 20);
  ApplyRailSawtooth(column.first, column.second, effects);
  for (std::size_t i = 1; i + 1 < 12; ++i) {
    const double y = At(column.first, INT_PTR(i)).y;
    EXPECT_GE(y, 12 - 1e-9);
    EXPECT_LE(y, 16 + 1e-9);
  }

  // A random step below -0.005 leaves no random steps to draw from: the points stay (style 1 and 2).
  for (BYTE style : {BYTE(1), BYTE(2)}) {
    Effects unusable(PerSide(1, style, {-0.5, -0.5}));
    unusable.m_Sawtooth.m_dSide1Random = -0.01;
    Column kept = StraightColumn(6, 4, 20);
    ApplyRailSawtooth(kept.first, kept.second, unusable);
    EXPECT_EQ(Ys(kept.first), std::vector<double>(6, 20.0));
  }
}

}  // namespace
}  // namespace kuv::columnengine
