// Whole-set copies and the record copies they use.
#include <gtest/gtest.h>

#include "kuv/model/editstate.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/parm/parm_compare.h"
#include "kuv/model/parm/parm_copy.h"
#include "kuv/model/parm/parm_defaults.h"
#include "kuv/model/parm/record_slots.h"
#include "parm_test_util.h"

namespace kuv {
namespace {

using testing::EditStateWithPatterns;
using testing::CountRecords;
using testing::Pt;

tagStitchParmSet Defaults(InputStyle style) {
  tagStitchParmSet set;
  set.m_byInputStyle = BYTE(style);
  LoadStitchParmDefaults(set, nullptr);
  return set;
}

TEST(CopyKindRecord, AnAdjustSetIntoACompoundFillSet) {
  tagStitchParmSet source = Defaults(InputStyle::Adjust);
  source.m_pRun->m_dLength = 3.3;
  source.m_pCross->m_strName = u"X";
  source.m_nObjAttr1 = 0x00050009;
  source.m_nObjAttr3 = 17;
  source.m_nManualValue = 3;
  source.m_dExtB2 = 4.5;
  source.m_OuterLine.m_dRunLength = 4.0;
  source.m_OuterLine.m_nFilterShort = 0;
  source.m_OuterLine.m_nHorizontal = 5;
  source.m_InnerLine.m_dTrimLength = 1.5;
  source.m_nStateValue = 8;
  source.m_nCallerValue = 9;
  source.m_byCallerFlag1 = 1;
  source.m_byCallerFlag2 = 1;

  tagStitchParmSet target = Defaults(InputStyle::CompoundFill);
  target.m_OuterLine.m_nHorizontal = 2;
  CopyKindRecord(target, source);

  EXPECT_EQ(target.m_byInputStyle, BYTE(InputStyle::Adjust));
  EXPECT_EQ(target.m_byStitchType, BYTE(StitchType::Running));
  EXPECT_EQ(target.m_nObjAttr1, 0x00050009);
  EXPECT_EQ(target.m_nObjAttr3, 17);
  EXPECT_EQ(target.m_nManualValue, 3);
  EXPECT_EQ(target.m_dExtB2, 4.5);
  // Only the records of the adjust style remain.
  EXPECT_EQ(CountRecords(target), 6);
  EXPECT_TRUE(target.m_pRun && target.m_pMotif && target.m_pCross && target.m_pAutoJump &&
              target.m_pSequinSchemes && target.m_pRhinestoneSchemes);
  EXPECT_EQ(target.m_pRun->m_dLength, 3.3);
  EXPECT_EQ(target.m_pCross->m_strName, u"X");
  EXPECT_NE(target.m_pRun.get(), source.m_pRun.get());
  // The outer block takes every field but the two trailing values.
  EXPECT_EQ(target.m_OuterLine.m_dRunLength, 4.0);
  EXPECT_EQ(target.m_OuterLine.m_nFilterShort, 1);
  EXPECT_EQ(target.m_OuterLine.m_nHorizontal, 2);
  EXPECT_EQ(target.m_InnerLine.m_dTrimLength, 1.5);
  // The caller values come from the arguments.
  EXPECT_EQ(target.m_nStateValue, 0);
  EXPECT_EQ(target.m_nCallerValue, 0);
  EXPECT_EQ(target.m_byCallerFlag1, 0);
  EXPECT_EQ(target.m_byCallerFlag2, 0);
}

TEST(CopyKindRecord, CallerValuesComeFromTheArguments) {
  const tagStitchParmSet source = Defaults(InputStyle::Star);
  tagStitchParmSet target;
  CopyKindRecord(target, source, 1, 22, 2, 33);
  EXPECT_EQ(target.m_byCallerFlag2, 1);
  EXPECT_EQ(target.m_nCallerValue, 22);
  EXPECT_EQ(target.m_byCallerFlag1, 2);
  EXPECT_EQ(target.m_nStateValue, 33);
}

TEST(CopyKindRecord, MissingSourceRecordsLeaveTheTargetsOrTheirConstructorValues) {
  tagStitchParmSet source;
  source.m_byInputStyle = BYTE(InputStyle::Branch);
  EnsureRecord(source.m_pRun).m_dLength = 4.0;  // no auto jump record
  tagStitchParmSet target;
  target.m_byInputStyle = BYTE(InputStyle::Branch);
  EnsureRecord(target.m_pAutoJump).m_dMaxLength = 20.0;
  CopyKindRecord(target, source);
  EXPECT_EQ(target.m_pRun->m_dLength, 4.0);
  EXPECT_EQ(target.m_pAutoJump->m_dMaxLength, 20.0);

  tagStitchParmSet fresh;
  CopyKindRecord(fresh, source);
  ASSERT_TRUE(fresh.m_pAutoJump);
  EXPECT_EQ(fresh.m_pAutoJump->m_bOn, 0);
}

TEST(CopyKindRecord, ManualSetsTakeEffectRecordsOnlyFromTheSource) {
  tagStitchParmSet source;
  source.m_byInputStyle = BYTE(InputStyle::Manual);
  EnsureRecord(source.m_pAutoJump).m_bFixed = 1;
  tagStitchParmSet target;
  const auto state = EditStateWithPatterns();
  CopyKindRecord(target, source, 0, 0, 0, 0, state.get());
  EXPECT_TRUE(target.m_pAutoJump);
  EXPECT_EQ(target.m_pAutoJump->m_bFixed, 1);
  EXPECT_FALSE(target.m_pSequinSchemes);
  EXPECT_FALSE(target.m_pRhinestoneSchemes);
}

TEST(CopyKindRecord, SchemeSetsTheSourceLacksTakeTheDocumentDefaults) {
  const auto state = EditStateWithPatterns();
  tagStitchParmSet source;
  source.m_byInputStyle = BYTE(InputStyle::Adjust);

  tagStitchParmSet withDocument;
  withDocument.m_byInputStyle = BYTE(InputStyle::Adjust);
  EnsureRecord(withDocument.m_pSequinSchemes).m_byFitMode = 2;
  CopyKindRecord(withDocument, source, 0, 0, 0, 0, state.get());
  EXPECT_EQ(withDocument.m_pSequinSchemes->m_byFitMode, 1);
  ASSERT_EQ(withDocument.m_pSequinSchemes->m_Schemes.GetCount(), 1);
  EXPECT_EQ(withDocument.m_pSequinSchemes->m_Schemes.GetHead()->iType, 4);
  EXPECT_NE(withDocument.m_pSequinSchemes->m_Schemes.GetHead(), state->m_pSequinSchemes->GetHead());
  ASSERT_EQ(withDocument.m_pRhinestoneSchemes->m_Entries.GetCount(), 1);
  EXPECT_EQ(withDocument.m_pRhinestoneSchemes->m_Entries.GetHead()->iType, 3);

  tagStitchParmSet withoutDocument;
  withoutDocument.m_byInputStyle = BYTE(InputStyle::Adjust);
  EnsureRecord(withoutDocument.m_pSequinSchemes).m_byFitMode = 2;
  CopyKindRecord(withoutDocument, source);
  EXPECT_EQ(withoutDocument.m_pSequinSchemes->m_byFitMode, 2);
  EXPECT_EQ(withoutDocument.m_pRhinestoneSchemes->m_byFitMode, 1);
}

TEST(CopyKindRecord, TheCopyIsDeep) {
  tagStitchParmSet source = Defaults(InputStyle::CompoundFill);
  tagMotifParm& motif = *source.m_pMotif;
  motif.m_strName = u"Flower";
  motif.m_Points.AddTail(Pt(1, 1));
  motif.m_Points.AddTail(Pt(2, 2));
  tagGROUP_INDEX group = testing::Group(OrdinalToSlot(0), OrdinalToSlot(1), kGroupReference);
  group.attached = new tagGroupPair{OrdinalToSlot(0), OrdinalToSlot(1)};
  motif.m_Groups.AddTail(group);
  EnsureRecord(source.m_pRhinestoneSchemes).m_Entries.AppendNew().dSpacing = 2.5;
  tagSEQUIN_SCHEME& scheme = EnsureRecord(source.m_pSequinSchemes).m_Schemes.AppendNew();
  scheme.dSpacing = 4.5;
  EnsureRecord(scheme.pCustomForm).m_Points.AddTail(Pt(1, 1));
  *source.m_pComplexFlag = 1;

  auto target = std::make_unique<tagStitchParmSet>();
  CopyKindRecord(*target, source);
  EXPECT_EQ(IsSameStitchParmSet(*target, source, 1), kParmSetsEqual);
  EXPECT_EQ(*target->m_pComplexFlag, 1);
  const tagGROUP_INDEX& copied = target->m_pMotif->m_Groups.GetHead();
  EXPECT_NE(copied.attached, group.attached);
  EXPECT_EQ(SlotToOrdinal(static_cast<tagGroupPair*>(copied.attached)->point), 1);
  EXPECT_NE(target->m_pRhinestoneSchemes->m_Entries.GetHead(), source.m_pRhinestoneSchemes->m_Entries.GetHead());
  ASSERT_EQ(target->m_pSequinSchemes->m_Schemes.GetCount(), 1);
  const tagSEQUIN_SCHEME& copiedScheme = *target->m_pSequinSchemes->m_Schemes.GetHead();
  EXPECT_EQ(copiedScheme.dSpacing, 4.5);
  ASSERT_TRUE(copiedScheme.pCustomForm);
  EXPECT_NE(copiedScheme.pCustomForm.get(), scheme.pCustomForm.get());
  // Either set can go first without harming the other.
  target.reset();
  EXPECT_EQ(source.m_pRhinestoneSchemes->m_Entries.GetHead()->dSpacing, 2.5);
  EXPECT_EQ(scheme.pCustomForm->m_Points.GetCount(), 1);
}

TEST(CopyKindRecord, ASetCopiedOntoItselfOnlyTakesTheCallerValues) {
  tagStitchParmSet set = Defaults(InputStyle::Text);
  set.m_pText->m_Lines.AddTail(CString(u"ABC"));
  CopyKindRecord(set, set, 0, 5);
  EXPECT_EQ(set.m_nCallerValue, 5);
  EXPECT_EQ(set.m_pText->m_Lines.GetCount(), 1);
}

TEST(CopyParmRecord, CrossKeepsItsModeAndSequinsKeepTheirFifthByte) {
  tagCrossParm source;
  source.m_byMode = 4;
  source.m_strName = u"Rose";
  source.m_dSizeY = 6.0;
  tagCrossParm target;
  CopyParmRecord(target, source);
  EXPECT_EQ(target.m_byMode, 0);
  EXPECT_EQ(target.m_strName, u"Rose");
  EXPECT_EQ(target.m_dSizeY, 6.0);

  tagSequinSchemeSet sequins;
  sequins.m_bySequinValue1 = 3;
  sequins.m_bySequinValue2 = 4;
  sequins.m_nReverse = 1;
  tagSequinSchemeSet copy;
  CopyParmRecord(copy, sequins);
  EXPECT_EQ(copy.m_bySequinValue1, 3);
  EXPECT_EQ(copy.m_bySequinValue2, 0);
  EXPECT_EQ(copy.m_nReverse, 1);
}

TEST(CopyParmRecord, TextRecordRebuildsItsLines) {
  tagTextParm source;
  source.m_strFont = u"SimSun";
  source.m_Lines.AddTail(CString(u"一"));
  source.m_Lines.AddTail(CString(u"二"));
  source.m_dLayout[23] = 1.0;
  tagTextParm target;
  target.m_Lines.AddTail(CString(u"old"));
  CopyParmRecord(target, source);
  EXPECT_TRUE(IsSameParmRecord(target, source));
  EXPECT_EQ(target.m_Lines.GetCount(), 2);
  EXPECT_EQ(target.m_Lines.GetHead(), u"一");
}

}  // namespace
}  // namespace kuv
