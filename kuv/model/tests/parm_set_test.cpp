// Construction, destruction and release of parameter sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "kuv/model/object_codes.h"
#include "kuv/model/parm/parm_defaults.h"
#include "kuv/model/parm/parm_set.h"
#include "kuv/model/parm/record_slots.h"
#include "kuv/model/parm_release.h"
#include "kuv/model/tests/live_allocations.h"

namespace kuv {
namespace {

int CountRecords(const tagStitchParmSet& set) {
  int count = 0;
  for (int slot = 0; slot <= int(ParmSlot::RhinestoneSchemes); ++slot) {
    count += WithSlotMember(ParmSlot(slot), [&set](auto member) { return (set.*member) ? 1 : 0; });
  }
  const bool rare = set.m_pType6Parm || set.m_pType8Parm || set.m_pType9Parm || set.m_pSpare1 || set.m_pSpare2 ||
                    set.m_pSpare3 || set.m_pSpare4 || set.m_pSpare5;
  return count + (rare ? 1 : 0);
}

TEST(StitchParmSet, FreshSetHoldsNoRecords) {
  const tagStitchParmSet set;
  EXPECT_EQ(set.m_byInputStyle, 0);
  EXPECT_EQ(set.m_byStitchType, 0);
  EXPECT_EQ(set.m_nObjAttr1, 0);
  EXPECT_EQ(set.m_nObjAttr2, 0);
  EXPECT_EQ(set.m_nObjAttr3, -1);
  EXPECT_EQ(set.m_nManualValue, 1);
  EXPECT_EQ(set.m_dExtA1, 2.0);
  EXPECT_EQ(set.m_dExtA2, 2.0);
  EXPECT_EQ(set.m_dExtA3, 0.0);
  EXPECT_EQ(set.m_dExtB1, 2.0);
  EXPECT_EQ(set.m_dExtB2, 2.0);
  EXPECT_EQ(set.m_nExtValue, 0);
  EXPECT_EQ(set.m_nStateValue, 0);
  EXPECT_EQ(set.m_byCallerFlag1, 0);
  EXPECT_EQ(CountRecords(set), 0);
  EXPECT_TRUE(set.m_OuterLine == tagOuterLineParm());
  EXPECT_TRUE(set.m_InnerLine == tagInnerLineParm());
}

// A set holding every kind of record it owns: schemes with a custom form (points, a group with its pair, thread
// values), rhinestone entries, named and text records and a rare one.
std::unique_ptr<tagStitchParmSet> FullSet() {
  auto set = std::make_unique<tagStitchParmSet>();
  tagSequinSchemeSet& sequins = EnsureRecord(set->m_pSequinSchemes);
  tagSEQUIN_SCHEME& withForm = sequins.m_Schemes.AppendNew();
  withForm.pCustomForm = std::make_unique<tagSequinForm>();
  withForm.pCustomForm->m_strName = u"Star";
  withForm.pCustomForm->m_Points.AddTail(tagsu_dPOINT{});
  tagGROUP_INDEX group;
  group.flags = WORD(kGroupReference) << 8;
  group.attached = new tagGroupPair{};
  withForm.pCustomForm->m_Groups.AddTail(group);
  withForm.thread.lstValues.AddTail(45.0);
  sequins.m_Schemes.AppendNew();
  tagRhinestoneSchemeSet& stones = EnsureRecord(set->m_pRhinestoneSchemes);
  stones.m_Entries.AppendNew();
  stones.m_Entries.AppendNew();
  EnsureRecord(set->m_pMotif).m_strName = u"motif";
  EnsureRecord(set->m_pText).m_Lines.AddTail(CString(u"text"));
  EnsureRecord(set->m_pType8Parm);
  EnsureRecord(set->m_pSpare3);
  return set;
}

// Every scheme, form and entry goes with the set: destroying it gives back every block that building it took.
TEST(StitchParmSet, DestroyingASetFreesSchemesFormsAndEntries) {
  FullSet();  // whatever is set up once on first use is not counted below
  const long long before = test::LiveAllocations();
  auto set = FullSet();
  ASSERT_EQ(set->m_pSequinSchemes->m_Schemes.GetCount(), 2);
  EXPECT_GT(test::LiveAllocations(), before + 10);
  set.reset();
  EXPECT_EQ(test::LiveAllocations(), before);
}

TEST(StitchParmSet, EnsureRecordCreatesOnceWithConstructorValues) {
  tagStitchParmSet set;
  tagRunParm& run = EnsureRecord(set.m_pRun);
  EXPECT_EQ(run.m_dLength, 2.5);
  run.m_dLength = 3.5;
  EXPECT_EQ(&EnsureRecord(set.m_pRun), &run);
  EXPECT_EQ(set.m_pRun->m_dLength, 3.5);
  EXPECT_EQ(EnsureRecord(set.m_pComplexFlag), 0);
}

TEST(StitchParmSet, ACentreLineSetKeepsEveryStitchTypeRecord) {
  tagStitchParmSet set;
  set.m_byInputStyle = BYTE(InputStyle::CentreLine);
  LoadStitchParmDefaults(set, nullptr);
  set.m_pSatin->m_dSpacing = 0.35;
  set.m_pTatami->m_dLength = 5.5;
  set.m_pZigzag->m_dSpacing = 1.1;
  for (const StitchType type : {StitchType::Tatami, StitchType::Zigzag, StitchType::Running, StitchType::Satin}) {
    set.m_byStitchType = BYTE(type);
    EXPECT_EQ(set.m_pSatin->m_dSpacing, 0.35);
    EXPECT_EQ(set.m_pTatami->m_dLength, 5.5);
    EXPECT_EQ(set.m_pZigzag->m_dSpacing, 1.1);
    ASSERT_TRUE(set.m_pRun);
  }
}

TEST(StitchParmSet, ResetOfTheStitchTypeBlock) {
  tagStitchParmSet set;
  set.m_byStitchType = 4;
  EnsureRecord(set.m_pTatami);
  set.m_nManualValue = 9;
  set.m_dExtB3 = 45.0;
  set.m_OuterLine.m_dRunLength = 8.0;
  set.tagStitchTypeBlock::Reset();
  EXPECT_EQ(set.m_byStitchType, 0);
  EXPECT_FALSE(set.m_pTatami);
  EXPECT_EQ(set.m_nManualValue, 1);
  EXPECT_EQ(set.m_dExtB3, 0.0);
  EXPECT_EQ(set.m_OuterLine.m_dRunLength, 8.0);
}

// --- Release of the records of the input style ---

TEST(FreeKindRecordData, ReleasesTheStyleRecordsAndKeepsTheRest) {
  tagStitchParmSet set;
  set.m_byInputStyle = BYTE(InputStyle::CompoundFill);
  LoadStitchParmDefaults(set, nullptr);
  ASSERT_GT(CountRecords(set), 0);
  set.m_OuterLine.m_dRunLength = 5.0;
  set.m_nManualValue = 4;
  set.m_nObjAttr3 = 12;
  EnsureRecord(set.m_pType6Parm);  // belongs to no input style

  FreeKindRecordData(&set);
  EXPECT_EQ(CountRecords(set), 1);
  EXPECT_TRUE(set.m_pType6Parm);
  EXPECT_EQ(set.m_byInputStyle, BYTE(InputStyle::CompoundFill));
  EXPECT_EQ(set.m_byStitchType, BYTE(StitchType::Tatami));
  EXPECT_EQ(set.m_OuterLine.m_dRunLength, 5.0);
  EXPECT_EQ(set.m_nManualValue, 4);
  EXPECT_EQ(set.m_nObjAttr3, 12);

  FreeKindRecordData(&set);  // a second release finds nothing more to do
  EXPECT_EQ(CountRecords(set), 1);
  FreeKindRecordData(nullptr);
}

TEST(FreeKindRecordData, LeavesSetsOfStylesWithoutRecordsAsTheyAre) {
  for (const BYTE style : {BYTE(InputStyle::OutLink), BYTE(InputStyle::InLink), BYTE(15), BYTE(200)}) {
    tagStitchParmSet set;
    set.m_byInputStyle = style;
    EnsureRecord(set.m_pRun).m_dLength = 7.0;
    EnsureRecord(set.m_pAutoJump);
    FreeKindRecordData(&set);
    FreeKindRecordData(&set);
    ASSERT_TRUE(set.m_pRun) << "style " << int(style);
    EXPECT_EQ(set.m_pRun->m_dLength, 7.0);
    EXPECT_TRUE(set.m_pAutoJump);
  }
}

TEST(RecordSlots, TheDefaultsOfEveryStyleCoverWhatItsCopyEnsures) {
  for (int style = 0; style <= 16; ++style) {
    const auto defaults = DefaultSlots(BYTE(style));
    for (const ParmSlot slot : CopiedSlots(BYTE(style))) {
      EXPECT_NE(std::find(defaults.begin(), defaults.end(), slot), defaults.end())
          << "style " << style << " slot " << int(slot);
    }
  }
}

}  // namespace
}  // namespace kuv
