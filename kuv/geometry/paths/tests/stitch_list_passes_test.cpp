#include "kuv/geometry/paths/stitch_list_passes.h"

#include <gtest/gtest.h>

namespace kuv {
namespace {

tagSTITCH_PT Stitch(BYTE funcCode, BYTE kind, BYTE subCode) {
  tagSTITCH_PT s;
  s.x = 1;
  s.y = 2;
  s.funcCode = funcCode;
  s.kind = kind;
  s.subCode = subCode;
  s.color = 3;
  return s;
}

TEST(ClearSplitMarkOfPlainStitches, OnlyPlainStitchesLoseTheMark) {
  StitchPointList stitches;
  stitches.AddTail(Stitch(0, 0, 1));
  stitches.AddTail(Stitch(0, 7, 1));
  stitches.AddTail(Stitch(1, 0, 1));
  stitches.AddTail(Stitch(0, 0, 2));
  ClearSplitMarkOfPlainStitches(stitches);
  POSITION pos = stitches.GetHeadPosition();
  EXPECT_EQ(stitches.GetNext(pos).subCode, 0);
  EXPECT_EQ(stitches.GetNext(pos).subCode, 1);
  EXPECT_EQ(stitches.GetNext(pos).subCode, 1);
  EXPECT_EQ(stitches.GetNext(pos).subCode, 2);
  EXPECT_EQ(stitches.GetHead().color, 3);
}

TEST(OffsetStitchList, MovesEveryPointAndAcceptsNoList) {
  StitchPointList stitches;
  stitches.AddTail(Stitch(1, 5, 1));
  OffsetStitchList(&stitches, 2.5, -4);
  OffsetStitchList(nullptr, 1, 1);
  EXPECT_DOUBLE_EQ(stitches.GetHead().x, 3.5);
  EXPECT_DOUBLE_EQ(stitches.GetHead().y, -2);
  EXPECT_EQ(stitches.GetHead().kind, 5);
}

}  // namespace
}  // namespace kuv
