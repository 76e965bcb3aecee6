#include <gtest/gtest.h>

#include "plintor/base/sysparams.h"
#include "plintor/stitch/stitch.h"
#include "plintor/stitch/stitchpos.h"

namespace plintor {
namespace {

class LockAndFix : public ::testing::Test {
 protected:
  LockAndFix() {
    g_LinkContext = tagLINK_CONTEXT{};
    para_.RunStep = 2.5;
    para_.Number = 3;
  }
  ~LockAndFix() override { g_LinkContext = tagLINK_CONTEXT{}; }

  int Plan() { return PlanLockAndFix(para_, plan_); }

  tagLINK_LINE_PARA para_;
  tagLOCK_FIX_PLAN plan_;
};

TEST_F(LockAndFix, ModeOneAlwaysPlansTheLockWithTheObjectsStepAndRepeat) {
  para_.LockMode = 1;
  para_.LockType = 0;
  EXPECT_EQ(Plan(), 1);
  EXPECT_EQ(plan_.nStartKind, 1);
  EXPECT_EQ(plan_.nEndKind, 0);
  EXPECT_DOUBLE_EQ(plan_.dLength, 2.5);
  EXPECT_EQ(plan_.nCount, 3);

  // Whatever the context says.
  ResetLinkContext(1);
  para_.FixMode = 1;
  para_.FixType = 2;
  EXPECT_EQ(Plan(), 1);
  EXPECT_EQ(plan_.nStartKind, 1);
  EXPECT_EQ(plan_.nEndKind, 3);
}

TEST_F(LockAndFix, NothingPlannedKeepsUnitStepAndSingleRepeat) {
  para_.LockMode = 0;
  para_.FixMode = 3;  // unknown mode
  plan_ = tagLOCK_FIX_PLAN{7, 7, 9.0, 9, 0};
  EXPECT_EQ(Plan(), 0);
  EXPECT_EQ(plan_, (tagLOCK_FIX_PLAN{0, 0, 1.0, 1, 0}));
}

TEST_F(LockAndFix, LockByDistanceCountsAnEqualTravelAsFarEnough) {
  para_.LockMode = 2;
  para_.LockMode2 = 1;
  para_.LockLength = 3.0;
  g_LinkContext.bStart = 1;
  g_LinkContext.ptStart = CPoint(100, 50);
  SetLinkDistancePoints(400, 50, 0, 0);  // 300 units = 3.0 mm from the start point
  EXPECT_EQ(Plan(), 1);
  EXPECT_EQ(plan_.nStartKind, 1);

  SetLinkDistancePoints(399, 50, 0, 0);
  EXPECT_EQ(Plan(), 0);

  // The previous object's last plain stitch, when there is one, is where the travel starts.
  CStitchPos last(POS_NEEDLE, POINT{99, 50});
  g_LinkContext.pPrevLast1 = &last;
  EXPECT_EQ(Plan(), 1);

  // Without the distance flag, or without a valid start, the distance is not tested.
  g_LinkContext.bLockDistance = 0;
  EXPECT_EQ(Plan(), 0);
  g_LinkContext.bLockDistance = 1;
  g_LinkContext.bStart = 0;
  EXPECT_EQ(Plan(), 0);
}

TEST_F(LockAndFix, LockAfterATrimOnlyWithAValidStart) {
  para_.LockMode = 2;
  para_.LockMode2 = 0;
  para_.LockType = 1;
  CStitchPos trim(POS_FUNCTION, kTrimCode);
  g_LinkContext.pPrevLast0 = &trim;
  EXPECT_EQ(Plan(), 0);  // start flag 0

  g_LinkContext.bStart = 1;
  EXPECT_EQ(Plan(), 1);
  EXPECT_EQ(plan_.nStartKind, 2);
}

TEST_F(LockAndFix, ATrimRecordIsALiveFunctionRecordWithCodeTen) {
  para_.LockMode = 2;
  para_.LockMode2 = 0;
  g_LinkContext.bStart = 1;
  struct Case {
    BYTE kind, code, flags;
    int planned;
  } cases[] = {
      {POS_FUNCTION, kTrimCode, 0, 1},
      {POS_FUNCTION, kTrimCode, STITCHPOS_CURRENT | STITCHPOS_MARKED, 1},
      {POS_FUNCTION, kTrimCode, STITCHPOS_DELETED, 0},
      {POS_FUNCTION, kColourChangeCode, 0, 0},
      {POS_NEEDLE, kTrimCode, 0, 0},
      {POS_NEEDLE_TABLE, kTrimCode, 0, 0},
  };
  for (const Case& c : cases) {
    CStitchPos pos(c.kind, c.code);
    pos.byFlags = c.flags;
    g_LinkContext.pPrevLast0 = &pos;
    EXPECT_EQ(Plan(), c.planned) << int(c.kind) << "/" << int(c.code) << "/" << int(c.flags);
  }
}

TEST_F(LockAndFix, FixByDistanceMeasuresFromTheEndRecordOrTheEndPoint) {
  para_.FixMode = 2;
  para_.FixMode2 = 1;
  para_.FixType = 0;
  para_.FixLength = 1.0;
  SetLinkEndContext(0, 0);
  SetLinkDistancePoints(0, 0, 0, 100);
  EXPECT_EQ(Plan(), 1);
  EXPECT_EQ(plan_.nEndKind, 1);
  EXPECT_EQ(plan_.nStartKind, 0);

  CStitchPos near(POS_NEEDLE, POINT{0, 50});
  g_LinkContext.pEnd1 = &near;
  EXPECT_EQ(Plan(), 0);

  // By a trim: end record 0.
  para_.FixMode2 = 0;
  CStitchPos trim(POS_FUNCTION, kTrimCode);
  EXPECT_EQ(Plan(), 0);
  g_LinkContext.pEnd0 = &trim;
  EXPECT_EQ(Plan(), 1);
}

TEST_F(LockAndFix, ContextSettersAndReset) {
  EXPECT_EQ(IsLinkContextActive(), 0);
  SetLinkStartContext(nullptr, 5, 6);  // no previous object: nothing
  EXPECT_EQ(g_LinkContext.bStart, 0);

  CStitch previous;
  SetLinkStartContext(&previous, 5, 6);
  EXPECT_EQ(g_LinkContext.bStart, 1);
  EXPECT_EQ(g_LinkContext.ptStart, CPoint(5, 6));
  EXPECT_EQ(IsLinkContextActive(), 1);

  CStitchPos record;
  tagLINK_CONTEXT other;
  other.bEnd = 1;
  other.pEnd0 = &record;
  other.pEnd1 = &record;
  other.ptEnd = CPoint(7, 8);
  CopyLinkEndContext(other);
  EXPECT_EQ(g_LinkContext.pEnd1, &record);
  EXPECT_EQ(g_LinkContext.ptEnd, CPoint(7, 8));
  SetLinkDistancePoints(1, 2, 3, 4);

  ResetLinkContext(0);
  EXPECT_EQ(IsLinkContextActive(), 0);
  EXPECT_EQ(g_LinkContext.pEnd0, nullptr);
  EXPECT_EQ(g_LinkContext.pEnd1, nullptr);
  EXPECT_EQ(g_LinkContext.ptEnd, CPoint(7, 8));  // the points stay
  EXPECT_EQ(g_LinkContext.ptFixRef, CPoint(3, 4));

  SetLinkEndContext(9, 9);
  EXPECT_EQ(g_LinkContext.pEnd0, nullptr);
  ResetLinkContext(1);
  EXPECT_EQ(g_LinkContext.bLockDistance, 1);
  EXPECT_EQ(g_LinkContext.bStart, 1);
}

}  // namespace
}  // namespace plintor
