#include "kuv/geometry/paths/stitch_statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "kuv/model/editstate.h"
#include "platform/base/exceptions.h"

namespace kuv {
namespace {

constexpr BYTE kStoredColourChange = 1;

tagSTITCH_PT Stitch(double x, double y, BYTE subCode = 0, BYTE needle = 1) {
  tagSTITCH_PT s;
  s.x = x;
  s.y = y;
  s.subCode = subCode;
  s.color = needle;
  return s;
}

tagSTITCH_PT ColourChange(double x, BYTE needle) {
  tagSTITCH_PT s = Stitch(x, 0, 0, needle);
  s.funcCode = kStoredColourChange;
  return s;
}

StitchPointList Stitches(std::initializer_list<tagSTITCH_PT> points) {
  StitchPointList list;
  for (const tagSTITCH_PT& p : points) list.AddTail(p);
  return list;
}

TEST(StitchStatistics, MovesTakeBothTheirPairsOutOfTheSewingStitches) {
  const StitchPointList list = Stitches({Stitch(0, 0), Stitch(100, 0, 2), Stitch(103, 0), Stitch(106, 0)});
  EXPECT_DOUBLE_EQ(LongestStitch(list), 0.3);
  EXPECT_DOUBLE_EQ(ShortestStitch(list), 0.3);
  EXPECT_DOUBLE_EQ(LongestJump(list), 0.0);
}

TEST(StitchStatistics, ShortestStitchIsTheShortestWhateverItsLength) {
  EXPECT_DOUBLE_EQ(ShortestStitch(Stitches({Stitch(0, 0), Stitch(15, 0), Stitch(55, 0)})), 1.5);
  EXPECT_DOUBLE_EQ(ShortestStitch(Stitches({Stitch(0, 0), Stitch(30, 0)})), 3.0);
  EXPECT_DOUBLE_EQ(ShortestStitch(Stitches({Stitch(0, 0, 1), Stitch(30, 0)})), 0.0);  // no sewing stitch
}

TEST(StitchStatistics, JumpsExtentsAndTheEndOffset) {
  const StitchPointList list = Stitches({Stitch(0, 0, 1), Stitch(50, -20), Stitch(-30, 40)});
  EXPECT_DOUBLE_EQ(LongestJump(list), std::hypot(50.0, 20.0) / 10);
  double right = 0, left = 0, up = 0, down = 0;
  StitchExtentsFromStart(right, list, left, down, up);
  EXPECT_DOUBLE_EQ(right, 5.0);
  EXPECT_DOUBLE_EQ(left, 3.0);
  EXPECT_DOUBLE_EQ(up, 4.0);
  EXPECT_DOUBLE_EQ(down, 2.0);
  double dx = 0, dy = 0;
  StitchEndOffset(dy, dx, list);
  EXPECT_DOUBLE_EQ(dx, -3.0);
  EXPECT_DOUBLE_EQ(dy, 4.0);
}

TEST(StitchStatistics, EmptyListIsRefusedByTheLengthFigures) {
  const StitchPointList empty;
  double a = 0, b = 0, c = 0, d = 0;
  EXPECT_THROW(LongestStitch(empty), CInvalidArgException);
  EXPECT_THROW(ShortestStitch(empty), CInvalidArgException);
  EXPECT_THROW(LongestJump(empty), CInvalidArgException);
  EXPECT_THROW(StitchExtentsFromStart(a, empty, b, c, d), CInvalidArgException);
  EXPECT_THROW(StitchEndOffset(a, b, empty), CInvalidArgException);
}

TEST(StitchStatistics, CountsOfTrimsColourChangesAndSequinsPerDevice) {
  tagSTITCH_PT trim = Stitch(1, 1), other = Stitch(2, 2), sequin = Stitch(3, 3);
  trim.kind = 5;
  other.kind = 6;
  sequin.kind = 3;
  sequin.formMask = 0x05;
  const StitchPointList list = Stitches({trim, other, sequin, ColourChange(4, 2), Stitch(5, 5)});
  EXPECT_EQ(CountTrimStitches(list), 2);
  EXPECT_EQ(CountColourChanges(list), 1);
  INT counters[8] = {9, 9, 9, 9, 9, 9, 9, 9};
  EXPECT_EQ(CountSequinsByDevice(counters, list), 2);
  EXPECT_EQ(std::vector<INT>(counters, counters + 8), (std::vector<INT>{1, 0, 1, 0, 0, 0, 0, 0}));
}

TEST(StitchStatistics, NeedlesInTheOrderTheDesignFirstUsesThem) {
  tagDocEditState state;
  const StitchPointList list = Stitches({Stitch(0, 0, 0, 1), ColourChange(1, 2), Stitch(2, 0, 0, 2),
                                         ColourChange(3, 1), ColourChange(4, 2)});
  NeedleColourList entries;
  entries.AddTail(tagNeedleColour{7, 7});
  EXPECT_EQ(CollectNeedleColours(entries, state, list), 2);
  ASSERT_EQ(entries.GetCount(), 2);
  EXPECT_EQ(entries.GetHead().needle, 0);
  EXPECT_EQ(entries.GetTail().needle, 1);
  EXPECT_EQ(CollectNeedleColours(entries, state, StitchPointList()), 0);
  EXPECT_EQ(entries.GetCount(), 2);
}

TEST(StitchStatistics, ThreadLengthOfANeedleAcrossItsBlocks) {
  // Needle 1 sews the start and again after the change back to it: 0, 10 and then 30, 40.
  const StitchPointList list = Stitches({Stitch(0, 0), Stitch(10, 0), ColourChange(20, 2), Stitch(25, 0, 0, 2),
                                         ColourChange(30, 1), Stitch(40, 0)});
  INT count = -1;
  EXPECT_DOUBLE_EQ(ColourBlockThreadLength(list, count, 0, 0, 0.5), 4 * 0.5 * 2 + 4.0);
  EXPECT_EQ(count, 4);
  EXPECT_DOUBLE_EQ(ColourBlockThreadLength(list, count, 4, 0, 0.5), 0.0);  // a needle without stitches
  EXPECT_EQ(count, 0);

  StitchPointList hundred;
  for (int i = 0; i < 100; ++i) hundred.AddTail(Stitch(5, 5));
  EXPECT_DOUBLE_EQ(ColourBlockThreadLength(hundred, count, 0, 0, 0.5), 100.0);
}

}  // namespace
}  // namespace kuv
