#include "kuv/geometry/points/needle_point_lists.h"

#include <gtest/gtest.h>

#include "kuv/geometry/points/parm_set_reset.h"
#include "kuv/geometry/tests/geometry_test_util.h"
#include "kuv/model/parm/parm_defaults.h"

namespace kuv {
namespace {

TEST(NeedlePointLists, DesignPointsBecomeDefaultStitchesAppended) {
  StitchPointList stitches;
  tagSTITCH_PT before;
  before.funcCode = 6;
  stitches.AddTail(before);
  PointListToStitchList(test::PathOf({{1, 2, 4}, {3, 4, 1}}), stitches);
  ASSERT_EQ(stitches.GetCount(), 3);
  const tagSTITCH_PT& last = stitches.GetTail();
  EXPECT_EQ(last.x, 3);
  EXPECT_EQ(last.y, 4);
  EXPECT_EQ(last.kind, 0);
  EXPECT_EQ(last.angle, kStitchAngleUnset);
  EXPECT_EQ(stitches.GetHead().funcCode, 6);
}

TEST(NeedlePointLists, OnlyPlainJumpsLoseTheirJumpByte) {
  StitchPointList stitches;
  for (BYTE funcCode : {0, 1, 0}) {
    tagSTITCH_PT s;
    s.subCode = 1;
    s.funcCode = funcCode;
    stitches.AddTail(s);
  }
  stitches.GetTail().kind = 5;
  tagSTITCH_PT emptyNeedle;
  emptyNeedle.subCode = 2;
  stitches.AddTail(emptyNeedle);
  ClearPlainStitchJumps(stitches);
  std::vector<BYTE> jumps;
  for (const tagSTITCH_PT& s : stitches) jumps.push_back(s.subCode);
  EXPECT_EQ(jumps, (std::vector<BYTE>{0, 1, 1, 2}));
}

TEST(ParmSetReset, TheSetIsEmptiedButKeepsItsScalars) {
  tagStitchParmSet set;
  set.m_byInputStyle = 3;
  LoadStitchParmDefaults(set, nullptr);
  set.m_nObjAttr1 = 5;
  set.m_nExtValue = 7;
  set.m_OuterLine.m_dJumpLength = 4;
  ASSERT_TRUE(set.m_pRun);
  ResetStitchParmSet(set);
  EXPECT_EQ(set.m_byInputStyle, 0);
  EXPECT_EQ(set.m_nObjAttr1, 0);
  EXPECT_EQ(set.m_nObjAttr3, 0);
  EXPECT_EQ(set.m_byStitchType, 0);
  EXPECT_FALSE(set.m_pRun);
  EXPECT_FALSE(set.m_pAutoJump);
  EXPECT_EQ(set.m_nExtValue, 7);
  EXPECT_EQ(set.m_OuterLine.m_dJumpLength, 4);
}

}  // namespace
}  // namespace kuv
