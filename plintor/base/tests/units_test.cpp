#include "plintor/base/units.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "plintor/base/fixed_point.h"

namespace plintor {
namespace {

// Tests that change the unit globals put them back.
class UnitGlobals : public ::testing::Test {
 protected:
  void TearDown() override {
    g_nDisplayUnit = savedUnit_;
    g_dResolution = savedResolution_;
  }

 private:
  LENGTH_UNIT savedUnit_ = g_nDisplayUnit;
  double savedResolution_ = g_dResolution;
};

TEST(RoundToInt, AddsHalfAndAMillionthAwayFromZero) {
  const struct {
    double x;
    int expected;
  } cases[] = {
      {2.5, 3},
      {-2.5, -3},
      {0.0, 0},
      {-0.5, -1},
      {0.4999989, 0},
      {2.4999995, 3},
      {-2.4999995, -3},
      {1.49999, 1},
      {7.0, 7},
      {-7.0, -7},
      // Outside the int range: saturated, not undefined.
      {1e12, INT_MAX},
      {-1e12, INT_MIN},
      {NAN, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundToInt(c.x), c.expected) << c.x;
}

TEST(RoundToDecimals, RoundsOntoTheGridAndReportsChange) {
  double v = 1.23456;
  EXPECT_EQ(RoundToDecimals(v, 2), 1);
  EXPECT_DOUBLE_EQ(v, 1.23);

  double onGrid = 1.25;
  EXPECT_EQ(RoundToDecimals(onGrid, 2), 0);
  EXPECT_EQ(onGrid, 1.25);

  double negativeDecimals = 2.7;
  EXPECT_EQ(RoundToDecimals(negativeDecimals, -3), 1);
  EXPECT_EQ(negativeDecimals, 3.0);
}

TEST(UnitTable, DecimalsRatiosAndMetricCodes) {
  const int decimals[][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 5}, {4, 4}, {5, 0}, {6, 7}, {260, 7}};
  for (const auto& d : decimals) EXPECT_EQ(GetUnitDecimals(d[0]), d[1]) << d[0];

  const struct {
    int from, to;
    double ratio;
  } ratios[] = {
      {4, 1, 25.4},     {0, 5, 10.0},  {2, 0, 100.0}, {9, 1, 1.0}, {260, 1, 25.4},  // only the low byte counts
      {1, 4, 1 / 25.4}, {3, 2, 100.0}, {5, 1, 0.01},
  };
  for (const auto& r : ratios) EXPECT_DOUBLE_EQ(GetUnitRatio(r.from, r.to), r.ratio) << r.from << "->" << r.to;

  for (int unit : {0, 1, 2, 256, 258}) EXPECT_EQ(IsFineMetricUnit(unit), 1) << unit;
  for (int unit : {3, 4, 5, 9, 260}) EXPECT_EQ(IsFineMetricUnit(unit), 0) << unit;
}

TEST_F(UnitGlobals, DisplayConversionsFollowTheDisplayUnit) {
  EXPECT_DOUBLE_EQ(g_dInternalUnitMM, 0.01);

  g_nDisplayUnit = UNIT_INCH;
  EXPECT_DOUBLE_EQ(ToDisplayUnit(2540, 0), 1.0);
  EXPECT_DOUBLE_EQ(IntToDisplayUnit(1234, 1), 0.4858);  // 0.48582677 to the inch's 4 decimals

  g_nDisplayUnit = UNIT_INTERNAL;  // counts as millimetre in the display conversions
  EXPECT_DOUBLE_EQ(ToDisplayUnit(2540, 0), 25.4);

  g_nDisplayUnit = UNIT_CM;
  double typed = 2.5;
  FromDisplayUnit(typed);
  EXPECT_DOUBLE_EQ(typed, 2500);

  double millimetres = 12.3456;
  EXPECT_EQ(ConvertToDisplayUnitRounded(millimetres, UNIT_MM), 1);
  EXPECT_DOUBLE_EQ(millimetres, 1.235);  // centimetres to 3 decimals
}

TEST(InPlaceArithmetic, DivideLeavesValueForNearZeroFactor) {
  double v = 7.5;
  DivideInPlace(v, 1e-16);
  EXPECT_EQ(v, 7.5);
  DivideInPlace(v, 2.5);
  EXPECT_DOUBLE_EQ(v, 3.0);
  MultiplyInPlace(v, 4);
  EXPECT_DOUBLE_EQ(v, 12.0);
  EXPECT_DOUBLE_EQ(GetTenthMMFactor(0.05), 2.0);
}

TEST_F(UnitGlobals, ResolutionScalingRoundsIntegers) {
  int v = 15;
  ScaleIntByResolution(v, 1);
  EXPECT_EQ(v, 150);
  v = -15;
  ScaleIntByResolution(v, 0);
  EXPECT_EQ(v, -2);  // -1.5 away from zero

  g_dResolution = 4;
  POINT p{3, -5};
  ScalePointByResolution(p, 1);
  EXPECT_EQ(p.x, 12);
  EXPECT_EQ(p.y, -20);
  CCurvePoint node(3, -5, NODE_CUBIC, 1);
  ScalePointByResolution(node, 1);
  EXPECT_EQ(node.x, 12);
  EXPECT_EQ(node.y, -20);
  EXPECT_EQ(node.byType, NODE_CUBIC);
  EXPECT_EQ(node.byFlags, 1);
  tagCEED_POINT ceed{10, 6, 7, 8, 9, 10};
  ScalePointByResolution(ceed, 0);
  EXPECT_EQ(ceed.x, 3);
  EXPECT_EQ(ceed.y, 2);
  EXPECT_EQ(ceed.byKind, 7);
  EXPECT_EQ(ceed.byType, 10);
  int pair[2] = {10, 6};
  EXPECT_EQ(ScaleIntPairByResolution(pair, 0), 2);  // 1.5 rounds up
  EXPECT_EQ(pair[0], 3);
  RECT r{1, 2, 3, 4};
  ScaleRectByResolution(r, 1);
  EXPECT_EQ(r.left, 4);
  EXPECT_EQ(r.bottom, 16);
}

TEST(FixedPoint, FractionScaleIs65535) {
  EXPECT_EQ(FractionToWord(1.0), 0);
  EXPECT_EQ(FractionToWord(0.999999), 65534);
  EXPECT_EQ(FractionToWord(-0.1), 0);
  EXPECT_EQ(FractionToWord(0.5), 32767);
  EXPECT_DOUBLE_EQ(WordToFraction(65535), 1.0);

  const FIXED quarterBelow = DoubleToFixed(-0.25);
  EXPECT_EQ(quarterBelow.value, -1);
  EXPECT_EQ(quarterBelow.fract, 49151);
  EXPECT_NEAR(FixedToDouble(quarterBelow), -0.25, 1e-4);

  const tagFIXED_PARTS big = DoubleToFixedParts(70000.5);
  EXPECT_EQ(big.whole, 70000);  // beyond 16 bits here
  EXPECT_EQ(big.fraction, 32767);
  EXPECT_NEAR(FixedPartsToDouble(big.whole, big.fraction), 70000.5, 1e-4);
}

}  // namespace
}  // namespace plintor
