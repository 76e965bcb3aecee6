#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kuv/cad/angles.h"
#include "kuv/cad/round.h"

namespace kuv {
namespace {

TEST(CadRoundToInt, RoundsHalfAwayFromZeroAndStaysOneInsideTheIntRange) {
  struct Case {
    double value;
    int expected;
  };
  const Case cases[] = {
      {2.5, 3},           {-2.5, -3},          {2.49, 2},           {-2.49, -2},
      {0.0, 0},           {1e300, 2147483646}, {-1e300, -2147483647}, {2147483647.0, 2147483646},
      {2147483646.0, 2147483646}, {-2147483647.0, -2147483647}, {-2147483648.0, -2147483647},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundToInt(c.value), c.expected) << c.value;
}

TEST(CadRoundToInt, NotANumberGivesZero) {
  EXPECT_EQ(RoundToInt(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(CadAngles, DirectionOfIntegerVectorsUsesTheProgramsPi) {
  struct Case {
    int bx, by;
    double expected;
  };
  const Case exact[] = {
      {0, 0, 0.0}, {5, 0, 0.0}, {-1, 0, 3.14159265359}, {0, 7, 1.570796326795}, {0, -5, 4.7123889803850005},
  };
  for (const Case& c : exact) EXPECT_EQ(AngleOfVectorInt(0, 0, c.bx, c.by), c.expected) << c.bx << "," << c.by;

  // Off the axes: atan plus the quadrant's short pi.
  EXPECT_DOUBLE_EQ(AngleOfVectorInt(0, 0, 1, 1), std::atan(1.0));
  EXPECT_DOUBLE_EQ(AngleOfVectorInt(0, 0, -1, 1), std::atan(-1.0) + 3.14159265359);
  EXPECT_DOUBLE_EQ(AngleOfVectorInt(0, 0, -1, -1), std::atan(1.0) + 3.14159265359);
  EXPECT_DOUBLE_EQ(AngleOfVectorInt(0, 0, 1, -1), std::atan(-1.0) + 6.28318530718);
  // Far-apart coordinates do not overflow.
  EXPECT_EQ(AngleOfVectorInt(2147483646, 0, -2147483647, 0), 3.14159265359);
}

TEST(CadAngles, AngleBetweenVectorsWrapsIntoOneTurn) {
  const CPoint o(0, 0);
  EXPECT_DOUBLE_EQ(AngleBetweenVectorsInt(o, CPoint(1, 0), o, CPoint(0, 1)), 1.570796326795);
  EXPECT_DOUBLE_EQ(AngleBetweenVectorsInt(o, CPoint(0, 1), o, CPoint(1, 0)), 6.28318530718 - 1.570796326795);
}

TEST(CadAngles, ArcOrientationAboutACentre) {
  const CPoint centre(10, 0);
  // (0,0) -> (10,10) -> (20,0) runs clockwise with y up.
  EXPECT_EQ(IsArcClockwiseInt(CPoint(0, 0), CPoint(10, 10), CPoint(20, 0), centre), 1);
  EXPECT_EQ(IsArcClockwiseInt(CPoint(20, 0), CPoint(10, 10), CPoint(0, 0), centre), 0);
  // B at the same angle as C counts as clockwise.
  EXPECT_EQ(IsArcClockwiseInt(CPoint(0, 0), CPoint(15, 0), CPoint(20, 0), centre), 1);
  EXPECT_EQ(IsArcClockwise(CDBLPoint(0, 0), CDBLPoint(10, 10), CDBLPoint(20, 0), CDBLPoint(10, 0)), 1);
  EXPECT_EQ(IsArcClockwise(CDBLPoint(20, 0), CDBLPoint(10, 10), CDBLPoint(0, 0), CDBLPoint(10, 0)), 0);
}

}  // namespace
}  // namespace kuv
