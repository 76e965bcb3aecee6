#include "kuv/stitch/dispatch/long_stitch_passes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "kuv/model/globals.h"
#include "kuv/stitch/dispatch/tests/generation_test_util.h"

namespace kuv {
namespace {

using namespace test;

TEST(LongStitchPasses, SplitAtTheMaximumMarksAllButTheLastPointUnlessTheCountsMatch) {
  tagEffectParamBlock settings;
  for (const bool sameCount : {false, true}) {
    StitchPointList list = Stitches({Stitch(0, 0), Stitch(300, 0)});
    SplitLongStitchesInList(settings, list, sameCount);
    ExpectPoints(PointsOf(list), {{0, 0}, {121, 0}, {242, 0}, {300, 0}});
    EXPECT_EQ(JumpsOf(list), (std::vector<int>{0, 1, sameCount ? 1 : 0, 0}));
  }
}

TEST(LongStitchPasses, TheMaximumHoldsPerAxisOrAlongTheDiagonal) {
  tagEffectParamBlock settings;
  StitchPointList list = Stitches({Stitch(0, 0), Stitch(86, 0), Stitch(86, 85)});
  SubdivideLongStitches(list, settings, SubdivisionMarks::Ordinary);
  EXPECT_EQ(list.GetCount(), 3);

  settings.m_AutoJump.m_byDirection = 0;  // A = 121 / sqrt 2, about 85.56
  SubdivideLongStitches(list, settings, SubdivisionMarks::Ordinary);
  ExpectPoints(PointsOf(list), {{0, 0}, {86.0 / 3, 0}, {172.0 / 3, 0}, {86, 0}, {86, 85}});
}

TEST(LongStitchPasses, SubdivisionKeepsOrdinaryStitchesBetweenTurnsAndUnderTheImportFlag) {
  tagEffectParamBlock settings;
  const StitchPointList turns = Stitches({Stitch(0, 0, 6), Stitch(130, 0, 6)});
  StitchPointList list = turns;
  SubdivideLongStitches(list, settings, SubdivisionMarks::Ordinary);
  EXPECT_EQ(JumpsOf(list), (std::vector<int>{0, 0, 0, 0}));

  settings.m_AutoJump.m_bOn = 1;  // the mark mode: jumps there too
  list = turns;
  SubdivideLongStitches(list, settings, SubdivisionMarks::Ordinary);
  EXPECT_EQ(JumpsOf(list), (std::vector<int>{0, 1, 1, 0}));

  ScopedValue<BYTE> importing(g_bMachineImport, 1);
  list = turns;
  SubdivideLongStitches(list, settings, SubdivisionMarks::Ordinary);
  EXPECT_EQ(JumpsOf(list), (std::vector<int>{0, 0, 0, 0}));
}

TEST(LongStitchPasses, LengthsFromADamagedFileDivideNothing) {
  tagEffectParamBlock settings;
  const StitchPointList line = Stitches({Stitch(0, 0), Stitch(1000, 0)});
  for (const double bad : {0.0, -3.0, std::numeric_limits<double>::quiet_NaN()}) {
    StitchPointList list = line;
    SplitStitchesAtLength(list, bad);
    settings.m_AutoJump.m_dMaxLength = bad;
    SplitLongStitchesInList(settings, list, false);
    SubdivideLongStitches(list, settings, SubdivisionMarks::Ordinary);
    settings.m_AutoJump.m_dMaxLength = 12.1;
    settings.m_AutoJump.m_dJumpLength = bad;
    SubdivideLongStitches(list, settings, SubdivisionMarks::Ordinary);
    settings.m_AutoJump.m_dJumpLength = 7.0;
    EXPECT_EQ(list.GetCount(), 2) << bad;
  }
}

TEST(LongStitchPasses, SubdivideStitchSegmentKeepsTheInteriorPoints) {
  tagEffectParamBlock settings;
  StitchPointList list;
  SubdivideStitchSegment(Stitch(0, 0), list, Stitch(0, 200), settings);
  ExpectPoints(PointsOf(list), {{0, 0}, {0, 50}, {0, 100}, {0, 150}, {0, 200}});
}

TEST(LongStitchPasses, RegulationRemovesShortStitchesUnlessTheyEndOnAMarkAndSplitsLongOnes) {
  StitchPointList list = Stitches({Stitch(0, 0), Stitch(50, 0), Stitch(52, 0)});
  EXPECT_EQ(RegulateStitchLengths(list, 5, 121), 1);
  ExpectPoints(PointsOf(list), {{0, 0}, {50, 0}});  // the short final stitch goes

  list = Stitches({Stitch(0, 0), Stitch(50, 0), Stitch(52, 0, 0, 2)});
  RegulateStitchLengths(list, 5, 121);
  EXPECT_EQ(list.GetCount(), 3);  // it ends on jump mark 2

  // A short stitch before a long gap leaves its record at the gap's middle; long stitches get jumps carrying the
  // attributes of their start.
  list = Stitches({Stitch(0, 0, 4), Stitch(2, 0, 7), Stitch(200, 0), Stitch(500, 0)});
  RegulateStitchLengths(list, 5, 121);
  ExpectPoints(PointsOf(list), {{0, 0}, {100, 0}, {200, 0}, {300, 0}, {400, 0}, {500, 0}});
  EXPECT_EQ(list.GetAt(list.FindIndex(1)).role, 7);
  EXPECT_EQ(JumpsOf(list), (std::vector<int>{0, 0, 0, 1, 1, 0}));
}

}  // namespace
}  // namespace kuv
