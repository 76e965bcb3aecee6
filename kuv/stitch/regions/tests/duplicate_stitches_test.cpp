#include "kuv/stitch/regions/duplicate_stitches.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/stitch/dispatch/tests/generation_test_util.h"

namespace kuv {
namespace {

using namespace test;

TEST(DuplicateStitches, ARunOfEqualStitchesKeepsItsLastWhateverTheirMarkByte) {
  StitchPointList list = Stitches({Stitch(0, 0), Stitch(5, 5), Stitch(5, 5), Stitch(5, 5 + 1e-7), Stitch(9, 9)});
  int mark = 0;
  for (tagSTITCH_PT& s : list) s.mark = BYTE(mark++);
  RemoveDuplicateStitches(list);
  ASSERT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list.GetAt(list.FindIndex(1)).mark, 3);

  StitchPointList jumps = Stitches({Stitch(5, 5), Stitch(5, 5, 0, 1)});
  RemoveDuplicateStitches(jumps);
  EXPECT_EQ(jumps.GetCount(), 2);  // they differ in the jump mark

  StitchPointList empty;
  EXPECT_EQ(RemoveDuplicateStitches(empty), 1);
}

TEST(DuplicateStitches, StitchTypeEightCopiesForwardGroupsBehindAndReverseOnesReversedInFront) {
  Region region(7);
  region.Contour({{0, 0}, {10, 0}, {10, 10}}).Contour({{50, 50}, {60, 50}});  // kind 0 reverse, kind 1 forward
  DesignPointList points;
  GroupIndexList groups;
  FillRegionType8(region.input, region.geometry.m_GroupInfo, points, groups);
  // The reverse group first: its last (closing) point at the head, the rest reversed in front of it.
  ExpectPoints(PointsOf(points), {{10, 10}, {10, 0}, {0, 0}, {0, 0}, {50, 50}, {60, 50}, {50, 50}});
  ASSERT_EQ(groups.GetCount(), 2);
  EXPECT_EQ(groups.GetHead().first, points.GetHeadPosition());
  EXPECT_EQ(groups.GetTail().last, points.GetTailPosition());
}

}  // namespace
}  // namespace kuv
