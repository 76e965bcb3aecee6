#include "kuv/stitch/paths/rope_stitch.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/model/parm/rope_stitch_parm.h"
#include "kuv/stitch/dispatch/tests/generation_test_util.h"

namespace kuv {
namespace {

using namespace test;

std::vector<XY> Rope(const tagRopeStitchParm& settings, std::initializer_list<XY> path) {
  DesignPointList out;
  BuildRopeStitchPoints(settings, out, Polyline(path));
  return PointsOf(out);
}

tagRopeStitchParm Square(BYTE single) {
  tagRopeStitchParm settings;
  settings.nAngle = 90;
  settings.bSingleStitch = single;
  return settings;
}

TEST(RopeStitch, SingleStrokesCrossTheLineEverySpacingFromHalfASpacingOn) {
  std::vector<XY> expected = {{0, 0}};
  for (double x = 7.5; x < 100; x += 15) expected.insert(expected.end(), {{x, -10}, {x, 10}});
  expected.push_back({100, 0});
  ASSERT_EQ(expected.size(), 16u);
  ExpectPoints(Rope(Square(1), {{0, 0}, {100, 0}}), expected);
}

TEST(RopeStitch, ThreePassesCrossTheCordBackAndOnBesideTheStroke) {
  ExpectPoints(Rope(Square(0), {{0, 0}, {30, 0}}), {{0, 0},
                                                     {7.5, -10},
                                                     {5.5, 10},
                                                     {9.5, -10},
                                                     {7.5, 10},
                                                     {22.5, -10},
                                                     {20.5, 10},
                                                     {24.5, -10},
                                                     {22.5, 10},
                                                     {30, 0}});
}

TEST(RopeStitch, ASlantReachesAcrossTheWholeThickness) {
  tagRopeStitchParm settings = Square(1);
  settings.nAngle = 45;
  const std::vector<XY> points = Rope(settings, {{0, 0}, {100, 0}});
  ExpectPoints({points[1], points[2]}, {{17.5, -10}, {-2.5, 10}});
}

TEST(RopeStitch, ASegmentGetsAStrokeOnlyBeyondHalfASpacing) {
  EXPECT_EQ(Rope(Square(1), {{0, 0}, {7.5, 0}}).size(), 2u);
  EXPECT_EQ(Rope(Square(1), {{0, 0}, {7.6, 0}}).size(), 4u);
}

TEST(RopeStitch, SettingsOutOfRangeAreBroughtIntoIt) {
  tagRopeStitchParm low = Square(1), lowest = Square(1);
  low.nAngle = 10;
  low.dThickness = 9;
  lowest.nAngle = 15;
  lowest.dThickness = 8;
  ExpectPoints(Rope(low, {{0, 0}, {40, 0}}), Rope(lowest, {{0, 0}, {40, 0}}));
}

}  // namespace
}  // namespace kuv
