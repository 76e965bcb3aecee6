#include "kuv/stitch/regionfill/simple_towel_fill.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/tests/integer_fill_test_util.h"
#include "kuv/stitch/regionfill/tests/region_outline_test_util.h"

namespace kuv::regionfill {
namespace {

using test::MachineImportScope;
using test::Needle;
using test::NeedlesOf;
using test::RegionOutline;

constexpr BYTE kStart = 13, kEnd = 14, kSequinKind = 3;  // as stored

tagTowelDuan Vertical(int x, int yLow, int yHigh) {
  tagTowelDuan segment;
  segment.x1 = segment.x2 = x;
  segment.y1 = yLow;
  segment.y2 = yHigh;
  return segment;
}

TEST(SimpleTowelSteps, ClampsTheSpacingToItsOddLowerValueAndItsUpperBound) {
  tagSimpleTowelParm parm;
  parm.m_dOffset = 0.5;
  const struct {
    double spacing, pitch;
  } cases[] = {{0.05, 0.1}, {9, 75}, {3, 30}};
  for (const auto& c : cases) {
    parm.m_dSpacing = c.spacing;
    EXPECT_DOUBLE_EQ(SimpleTowelStepsOf(parm).rowPitch, c.pitch) << c.spacing;
  }
  parm.m_dSpacing = 3;
  parm.m_dTowelLength = 0.001;
  parm.m_dOffset = 0;
  parm.m_bSequin = 0;
  const SimpleTowelSteps steps = SimpleTowelStepsOf(parm);
  EXPECT_DOUBLE_EQ(steps.towelStep, 0.1);
  EXPECT_DOUBLE_EQ(steps.loopStep, 0);   // as stored
  EXPECT_DOUBLE_EQ(steps.sideShift, 29.9);  // the offset held at 0.01
  EXPECT_EQ(steps.mode, kTowelLoopRuns);
}

TEST(StitchTowelSegment, LoopModeGoesUpAndBackWithTheTurningPointTwiceWhenTheFlagIsSet) {
  StitchPointList out;
  StitchTowelSegment(1, kTowelLoopRuns, Vertical(0, 0, 1000), out, 30, 40, 5);
  EXPECT_EQ(NeedlesOf(out), (std::vector<Needle>{{0, 0},
                                                 {0, 20},
                                                 {0, 60},
                                                 {0, 100},
                                                 {0, 100, kStart},
                                                 {0, 70},
                                                 {0, 40},
                                                 {0, 0, kEnd}}));
  out.RemoveAll();
  StitchTowelSegment(0, kTowelLoopRuns, Vertical(0, 0, 1000), out, 30, 40, 5);
  EXPECT_EQ(NeedlesOf(out), (std::vector<Needle>{{0, 100},
                                                 {0, 60},
                                                 {0, 20},
                                                 {0, 0},
                                                 {0, 0, kStart},
                                                 {0, 40},
                                                 {0, 70},
                                                 {0, 100, kEnd}}));
}

TEST(StitchTowelSegment, ASegmentUnderHalfATowelStepGivesItsEndsAndTheMarkedPass) {
  StitchPointList out;
  StitchTowelSegment(1, kTowelLoopRuns, Vertical(0, 0, 100), out, 4, 40, 5);
  EXPECT_EQ(NeedlesOf(out), (std::vector<Needle>{
                                {0, 0}, {0, 10}, {0, 10, kStart}, {0, 6}, {0, 2}, {0, 0, kEnd}}));
}

TEST(StitchTowelSegment, ALoopStepOfZeroOrLessGivesNoMarkedPass) {
  for (const double loopStep : {0.0, -5.0}) {
    StitchPointList out;
    StitchTowelSegment(1, kTowelLoopRuns, Vertical(0, 0, 1000), out, loopStep, 40, 5);
    EXPECT_EQ(NeedlesOf(out), (std::vector<Needle>{{0, 0}, {0, 20}, {0, 60}, {0, 100}}));
  }
}

TEST(StitchTowelSegment, SequinModeDropsSequinsDownAndRunsUpBeside) {
  const std::vector<Needle> expected{{0, 100, kStart},
                                     {0, 60, 0, kSequinKind, 0, 1},
                                     {0, 20, 0, kSequinKind, 0, 1},
                                     {0, 0, kEnd},
                                     {5, 0},
                                     {5, 60},
                                     {5, 100}};
  StitchPointList out;
  StitchTowelSegment(0, kTowelSequinRuns, Vertical(0, 0, 1000), out, 30, 40, 5);
  EXPECT_EQ(NeedlesOf(out), expected);

  // While machine data is imported the same points come without codes; the size stays.
  MachineImportScope importing;
  out.RemoveAll();
  StitchTowelSegment(0, kTowelSequinRuns, Vertical(0, 0, 1000), out, 30, 40, 5);
  std::vector<Needle> plain = expected;
  for (Needle& n : plain) n.funcCode = n.kind = 0;
  EXPECT_EQ(NeedlesOf(out), plain);
  out.RemoveAll();
  StitchTowelSegment(1, kTowelLoopRuns, Vertical(0, 0, 1000), out, 30, 40, 5);
  for (const Needle& n : NeedlesOf(out)) EXPECT_EQ(n.funcCode, 0);
}

// A hexagon 100 wide with a square hole; rows every 10 from x = 0. The rows at 0 and 100 only touch a vertex, the
// rows at 40, 50 and 60 cross the hole.
struct HexagonWithHole : RegionOutline {
  HexagonWithHole() {
    AddGroup(0, {{0, 50}, {2, 0}, {98, 0}, {100, 50}, {98, 100}, {2, 100}});
    AddSquare(1, 35, 35, 30);
  }
};

TEST(FillRegionSimpleTowel, RowsAcrossAHoleAreSewnSegmentBySegmentForwardThenBack) {
  HexagonWithHole region;
  tagStitchParamBlock parm;
  parm.m_SimpleTowel.m_dSpacing = 1;
  parm.m_SimpleTowel.m_dTowelLength = 10;
  parm.m_SimpleTowel.m_dOffset = 5;
  parm.m_SimpleTowel.m_bSequin = 0;
  tagEffectParamBlock context;
  StitchPointList out;
  EXPECT_EQ(FillRegionSimpleTowel(region.points, region.groups, context, parm, out), 0);

  // Which stretch each run is on, in stitching order.
  std::vector<std::pair<double, char>> stretches;
  for (const tagSTITCH_PT& p : out) {
    const char part = p.y > 65 ? 'U' : p.y < 35 ? 'L' : p.y == 65 ? 'U' : p.y == 35 ? 'L' : 'W';
    const std::pair<double, char> stretch{p.x, (p.x < 35 || p.x > 65) ? 'W' : part};
    if (stretches.empty() || stretches.back() != stretch) stretches.push_back(stretch);
  }
  EXPECT_EQ(stretches, (std::vector<std::pair<double, char>>{{10, 'W'},
                                                             {20, 'W'},
                                                             {30, 'W'},
                                                             {40, 'U'},
                                                             {50, 'U'},
                                                             {60, 'U'},
                                                             {60, 'L'},
                                                             {50, 'L'},
                                                             {40, 'L'},
                                                             {70, 'W'},
                                                             {80, 'W'},
                                                             {90, 'W'}}));
}

TEST(FillRegionSimpleTowel, RowsStartAtTheLeftmostPointAndOneBeyondTheRightFindsNothing) {
  // 100 wide: round(3.33) = 3 rows after the first; 105 wide: round(3.5) = 4, the last at 120 outside.
  for (const double width : {100.0, 105.0}) {
    RegionOutline region;
    region.AddGroup(0, {{0, 50}, {1, 0}, {width - 1, 0}, {width, 50}, {width - 1, 100}, {1, 100}});
    tagStitchParamBlock parm;
    parm.m_SimpleTowel.m_dSpacing = 3;
    parm.m_SimpleTowel.m_bSequin = 0;
    tagEffectParamBlock context;
    StitchPointList out;
    FillRegionSimpleTowel(region.points, region.groups, context, parm, out);
    std::set<double> xs;
    for (const tagSTITCH_PT& p : out) xs.insert(p.x);
    EXPECT_EQ(xs, (std::set<double>{30, 60, 90})) << width;  // the row at 0 only touches a vertex
  }
}

TEST(FillRegionSimpleTowel, NoContoursOrUnusableSettingsMakeNothing) {
  RegionOutline region;
  region.AddGroup(2, {{0, 0}, {10, 10}});
  tagStitchParamBlock parm;
  tagEffectParamBlock context;
  StitchPointList out;
  FillRegionSimpleTowel(region.points, region.groups, context, parm, out);
  EXPECT_TRUE(out.IsEmpty());

  HexagonWithHole hexagon;
  parm.m_SimpleTowel.m_dTowelLength = std::numeric_limits<double>::infinity();
  FillRegionSimpleTowel(hexagon.points, hexagon.groups, context, parm, out);
  EXPECT_TRUE(out.IsEmpty());
}

}  // namespace
}  // namespace kuv::regionfill
