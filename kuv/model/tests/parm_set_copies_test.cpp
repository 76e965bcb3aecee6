// Copies of stitch settings between objects, the reset before defaults and the end of a default table.
#include "kuv/model/parm/parm_set_copies.h"

#include <gtest/gtest.h>

#include "kuv/model/object_codes.h"
#include "kuv/model/parm/parm_defaults.h"
#include "live_allocations.h"
#include "parm_test_util.h"

namespace kuv {
namespace {

using testing::CountRecords;

// A source of the given input style and stitch type holding every record, each with a value to recognise.
tagStitchParmSet FullSource(InputStyle style, StitchType type) {
  tagStitchParmSet set;
  for (int slot = 0; slot <= int(ParmSlot::RhinestoneSchemes); ++slot) {
    WithSlotMember(ParmSlot(slot), [&set](auto member) { EnsureRecord(set.*member); });
  }
  set.m_byInputStyle = BYTE(style);
  set.m_byStitchType = BYTE(type);
  set.m_pTatami->m_byOffsetType = 3;
  set.m_pZigzag->m_dSpacing = 0.7;
  set.m_pEStitch->m_byMode = 2;
  set.m_pEStitch->m_dSpacing = 0.9;
  set.m_pEStitch->m_byRunCount = 4;
  set.m_pEStitch->m_byEValue = 5;
  set.m_pAutoJump->m_dMaxLength = 20.5;
  set.m_pSequinSchemes->m_dMin = 1.25;
  set.m_pRhinestoneSchemes->m_byFitMode = 2;
  set.m_pCompensate->m_dValue = 0.5;
  set.m_pMidline->m_dWidth = 7.5;
  set.m_pText->m_nSize = 30;
  set.m_nManualValue = 4;
  set.m_nObjAttr1 = 9;
  set.m_InnerLine.m_dRunLength = 1.25;
  set.m_OuterLine.m_dJumpLength = 8.5;
  set.m_OuterLine.m_nHorizontal = 6;
  return set;
}

TEST(CopyParamSubRecordByKind, TypeNineteenBringsItsTatamiRecordAlong) {
  const tagStitchParmSet source = FullSource(InputStyle::OppositeEdge, StitchType::Zigzag);
  tagStitchParmSet target;
  CopyParamSubRecordByKind(target, source, INT(ObjectKind::OppositeEdge));
  EXPECT_EQ(target.m_byStitchType, BYTE(StitchType::Zigzag));
  ASSERT_TRUE(target.m_pZigzag && target.m_pTatami);
  EXPECT_EQ(target.m_pZigzag->m_dSpacing, 0.7);
  EXPECT_EQ(target.m_pTatami->m_byOffsetType, 3);
  EXPECT_FALSE(target.m_pSatin);
  // The set's own head is not part of it; the connection blocks are, but for the outer block's object values.
  EXPECT_EQ(target.m_byInputStyle, 0);
  EXPECT_EQ(target.m_nObjAttr1, 0);
  EXPECT_EQ(target.m_InnerLine.m_dRunLength, 1.25);
  EXPECT_EQ(target.m_OuterLine.m_dJumpLength, 8.5);
  EXPECT_EQ(target.m_OuterLine.m_nHorizontal, 0);
}

TEST(CopyParamSubRecordByKind, EffectsFollowTheTargetKind) {
  const tagStitchParmSet source = FullSource(InputStyle::Adjust, StitchType::Running);
  struct Case {
    ObjectKind kind;
    int records;  // the running record and the effects
  };
  // Adjust: auto jump and both scheme sets. Star: the auto jump alone. Text: every effect but the scheme sets and
  // the angle effect. Centre line: every effect, the angle effect included.
  for (const Case c : {Case{ObjectKind::Adjust, 4}, Case{ObjectKind::Star, 2}, Case{ObjectKind::Text, 8},
                       Case{ObjectKind::CentreLine, 11}, Case{ObjectKind::Polyline, 10}}) {
    tagStitchParmSet target;
    CopyParamSubRecordByKind(target, source, INT(c.kind));
    EXPECT_EQ(CountRecords(target), c.records) << int(c.kind);
    ASSERT_TRUE(target.m_pRun && target.m_pAutoJump);
    EXPECT_EQ(target.m_pAutoJump->m_dMaxLength, 20.5);
  }
  tagStitchParmSet adjust;
  CopyParamSubRecordByKind(adjust, source, INT(ObjectKind::Adjust));
  ASSERT_TRUE(adjust.m_pSequinSchemes && adjust.m_pRhinestoneSchemes);
  EXPECT_EQ(adjust.m_pSequinSchemes->m_dMin, 1.25);
  EXPECT_EQ(adjust.m_pRhinestoneSchemes->m_byFitMode, 2);
  EXPECT_FALSE(adjust.m_pCompensate);

  // A centre line gets an angle effect record even from a source without one.
  tagStitchParmSet bare;
  bare.m_byStitchType = BYTE(StitchType::Satin);
  tagStitchParmSet centre;
  CopyParamSubRecordByKind(centre, bare, INT(ObjectKind::CentreLine));
  EXPECT_TRUE(centre.m_pAngleEffect);
  EXPECT_EQ(CountRecords(centre), 1);
}

TEST(CopyParamSubRecordByKind, RunningStitchOnlyFromItsInputStylesAndTargetRecordsAreReused) {
  const tagStitchParmSet source = FullSource(InputStyle::OppositeEdge, StitchType::Running);
  tagStitchParmSet target;
  target.m_byStitchType = BYTE(StitchType::Satin);
  CopyParamSubRecordByKind(target, source, INT(ObjectKind::Star));
  EXPECT_EQ(target.m_byStitchType, BYTE(StitchType::Satin));
  EXPECT_FALSE(target.m_pRun);

  const tagStitchParmSet eSource = FullSource(InputStyle::OppositeEdge, StitchType::EStitch);
  tagEStitchParm& existing = EnsureRecord(target.m_pEStitch);
  CopyParamSubRecordByKind(target, eSource, INT(ObjectKind::Star));
  EXPECT_EQ(target.m_pEStitch.get(), &existing);
  EXPECT_EQ(target.m_pEStitch->m_byMode, 2);
  EXPECT_EQ(target.m_pEStitch->m_dSpacing, 0.9);
  EXPECT_EQ(target.m_pEStitch->m_byRunCount, 4);
  EXPECT_EQ(target.m_pEStitch->m_byEValue, 5);
}

TEST(CopyStitchParmSet, CopiesTheHeadAndTheStyleRecords) {
  const tagStitchParmSet source = FullSource(InputStyle::CentreLine, StitchType::ManualSingle);
  tagStitchParmSet target;
  CopyStitchParmSet(target, source, INT(ObjectKind::Text));
  EXPECT_EQ(target.m_byInputStyle, BYTE(InputStyle::CentreLine));
  EXPECT_EQ(target.m_byStitchType, BYTE(StitchType::ManualSingle));
  EXPECT_EQ(target.m_nObjAttr1, 9);
  EXPECT_EQ(target.m_nManualValue, 4);
  ASSERT_TRUE(target.m_pMidline && target.m_pText);
  EXPECT_EQ(target.m_pMidline->m_dWidth, 7.5);
  EXPECT_EQ(target.m_pText->m_nSize, 30);

  tagStitchParmSet polyline;
  CopyStitchParmSet(polyline, FullSource(InputStyle::Adjust, StitchType::Satin), INT(ObjectKind::Polyline));
  EXPECT_FALSE(polyline.m_pMidline);
  EXPECT_FALSE(polyline.m_pText);
  EXPECT_EQ(polyline.m_nManualValue, 1);
}

TEST(ResetStitchParmSet, ReleasesEveryRecordAndKeepsTheScalars) {
  const long long before = test::LiveAllocations();
  {
    tagStitchParmSet set = FullSource(InputStyle::Text, StitchType::Satin);
    set.m_nObjAttr3 = 5;
    EXPECT_EQ(&ResetStitchParmSet(set), &set);
    EXPECT_EQ(CountRecords(set), 0);
    EXPECT_EQ(set.m_byInputStyle, 0);
    EXPECT_EQ(set.m_byStitchType, 0);
    EXPECT_EQ(set.m_nObjAttr1 | set.m_nObjAttr3, 0);
    EXPECT_EQ(set.m_nManualValue, 4);
    EXPECT_EQ(set.m_InnerLine.m_dRunLength, 1.25);
  }
  EXPECT_EQ(test::LiveAllocations(), before);

  // Loading defaults starts with the reset and keeps the input style.
  tagStitchParmSet set = FullSource(InputStyle::Adjust, StitchType::Satin);
  LoadStitchParmDefaults(set, nullptr);
  EXPECT_EQ(set.m_byInputStyle, BYTE(InputStyle::Adjust));
  EXPECT_EQ(set.m_byStitchType, BYTE(StitchType::Running));
  EXPECT_FALSE(set.m_pSatin);
}

TEST(DestroyParmDefaults, GivesBackEverythingTheTableHeld) {
  const long long before = test::LiveAllocations();
  auto table = std::make_unique<tagStitchParmDefaultTable>();
  InitDefaultTableFromDocument(*table, nullptr);
  DestroyParmDefaults(table);
  EXPECT_FALSE(table);
  EXPECT_EQ(test::LiveAllocations(), before);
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
