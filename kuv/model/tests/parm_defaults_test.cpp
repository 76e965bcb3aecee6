// Built-in defaults by input style, the default tables and the choice between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "kuv/model/editstate.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/parm/default_table.h"
#include "kuv/model/parm/parm_defaults.h"
#include "kuv/model/parm/record_slots.h"
#include "kuv/resources/options.h"
#include "parm_test_util.h"

namespace kuv {
namespace {

using P = ParmSlot;
using testing::EditStateWithPatterns;

struct StyleDefaults {
  InputStyle style;
  StitchType stitchType;
  std::set<ParmSlot> records;
};

const std::vector<StyleDefaults>& ExpectedDefaults() {
  static const std::vector<StyleDefaults> expected = {
      {InputStyle::InLink, StitchType::None, {}},
      {InputStyle::OutLink, StitchType::None, {}},
      {InputStyle::Manual, StitchType::ManualSingle, {P::AutoJump, P::SequinSchemes, P::RhinestoneSchemes}},
      {InputStyle::Adjust,
       StitchType::Running,
       {P::Run, P::Motif, P::Cross, P::AutoJump, P::SequinSchemes, P::RhinestoneSchemes}},
      {InputStyle::CentreLine,
       StitchType::Satin,
       {P::Midline, P::Run, P::Satin, P::Tatami, P::EStitch, P::Contour, P::Texture, P::Line, P::Zigzag, P::AutoJump,
        P::ShortStitch, P::Compensate, P::Underlay, P::AngleEffect, P::Sawtooth, P::Degrade, P::TextureEffect,
        P::SequinSchemes, P::RhinestoneSchemes}},
      {InputStyle::OppositeEdge,
       StitchType::Satin,
       {P::Run, P::Satin, P::Tatami, P::CurveTatami, P::EStitch, P::Contour, P::Texture, P::Line, P::Zigzag,
        P::AutoJump, P::ShortStitch, P::Compensate, P::Underlay, P::Sawtooth, P::Degrade, P::TextureEffect,
        P::SequinSchemes, P::RhinestoneSchemes}},
      {InputStyle::DoubleEdge,
       StitchType::Satin,
       {P::Run, P::Satin, P::Tatami, P::CurveTatami, P::EStitch, P::Contour, P::Texture, P::Line, P::Zigzag,
        P::AutoJump, P::ShortStitch, P::Compensate, P::Underlay, P::Sawtooth, P::Degrade, P::TextureEffect,
        P::SequinSchemes, P::RhinestoneSchemes}},
      {InputStyle::CompoundFill,
       StitchType::Tatami,
       {P::ComplexFlag, P::Run, P::Satin, P::Tatami, P::CurveTatami, P::EStitch, P::Motif, P::Texture, P::Grid,
        P::Towel, P::SimpleTowel, P::Zigzag, P::ChongKong, P::Screw, P::AutoJump, P::Compensate, P::Underlay,
        P::Sawtooth, P::Degrade, P::SequinSchemes, P::RhinestoneSchemes}},
      {InputStyle::Race,
       StitchType::Tatami,
       {P::Run, P::Satin, P::Tatami, P::EStitch, P::Motif, P::Texture, P::Grid, P::Towel, P::SimpleTowel, P::Zigzag,
        P::ChongKong, P::Screw, P::AutoJump, P::Compensate, P::Underlay, P::Sawtooth, P::Degrade, P::SequinSchemes,
        P::RhinestoneSchemes}},
      {InputStyle::Star, StitchType::Satin, {P::Satin, P::AutoJump}},
      {InputStyle::Branch, StitchType::Running, {P::Run, P::AutoJump}},
      {InputStyle::Inlay, StitchType::Satin, {P::Inlay, P::Satin, P::EStitch, P::AutoJump}},
      {InputStyle::RawStitches, StitchType::ManualSingle, {P::AutoJump}},
      {InputStyle::Combined,
       StitchType::Satin,
       {P::Run, P::Satin, P::Tatami, P::EStitch, P::Texture, P::Line, P::Screw, P::AutoJump, P::ShortStitch,
        P::Compensate, P::Sawtooth}},
      {InputStyle::Text,
       StitchType::Satin,
       {P::Text, P::Run, P::Satin, P::Tatami, P::EStitch, P::Texture, P::Line, P::AutoJump, P::ShortStitch,
        P::Compensate, P::Sawtooth}},
  };
  return expected;
}

bool Holds(const tagStitchParmSet& set, ParmSlot slot) {
  return WithSlotMember(slot, [&set](auto member) { return bool(set.*member); });
}

tagStitchParmSet Defaults(BYTE style, const tagDocEditState* state = nullptr) {
  tagStitchParmSet set;
  set.m_byInputStyle = style;
  LoadStitchParmDefaults(set, state);
  return set;
}

// Keeps the program-wide table choice of each test to itself.
class DefaultTableChoice : public ::testing::Test {
 protected:
  void SetUp() override { m_saved = g_bUseProgramParmDefaults; }
  void TearDown() override { g_bUseProgramParmDefaults = m_saved; }

 private:
  BYTE m_saved = 1;
};

TEST(LoadStitchParmDefaults, StitchTypeAndRecordsOfEveryStyle) {
  for (const StyleDefaults& expected : ExpectedDefaults()) {
    const tagStitchParmSet set = Defaults(BYTE(expected.style));
    SCOPED_TRACE(int(expected.style));
    EXPECT_EQ(set.m_byInputStyle, BYTE(expected.style));
    EXPECT_EQ(set.m_byStitchType, BYTE(expected.stitchType));
    for (int slot = 0; slot <= int(P::RhinestoneSchemes); ++slot) {
      EXPECT_EQ(Holds(set, ParmSlot(slot)), expected.records.count(ParmSlot(slot)) == 1) << "slot " << slot;
    }
    EXPECT_FALSE(set.m_pType6Parm || set.m_pType8Parm || set.m_pType9Parm || set.m_pSpare1 || set.m_pSpare5);
  }
}

TEST(LoadStitchParmDefaults, ConnectionChangesOfEveryStyle) {
  // Outer start and end lock mode, outer straight flags, inner lock modes.
  const struct {
    InputStyle style;
    BYTE outerLock;
    BYTE outerStraight;
  } cases[] = {{InputStyle::InLink, 2, 0},      {InputStyle::Manual, 0, 0},     {InputStyle::Adjust, 2, 1},
               {InputStyle::CentreLine, 2, 0},  {InputStyle::CompoundFill, 2, 0}, {InputStyle::Star, 0, 0},
               {InputStyle::Branch, 2, 1},      {InputStyle::RawStitches, 0, 0}, {InputStyle::Text, 2, 0}};
  for (const auto& c : cases) {
    tagStitchParmSet set;
    set.m_byInputStyle = BYTE(c.style);
    set.m_OuterLine.m_dRunLength = 9.0;
    set.m_InnerLine.m_byStartLockMode = 1;
    set.m_InnerLine.m_dJumpLength = 1.0;
    LoadStitchParmDefaults(set, nullptr);
    SCOPED_TRACE(int(c.style));
    EXPECT_EQ(set.m_OuterLine.m_byStartLockMode, c.outerLock);
    EXPECT_EQ(set.m_OuterLine.m_byEndLockMode, c.outerLock);
    EXPECT_EQ(set.m_OuterLine.m_bStartLockStraight, c.outerStraight);
    EXPECT_EQ(set.m_OuterLine.m_bEndLockStraight, c.outerStraight);
    EXPECT_EQ(set.m_OuterLine.m_dRunLength, 3.0);
    EXPECT_EQ(set.m_InnerLine.m_byStartLockMode, 0);
    EXPECT_EQ(set.m_InnerLine.m_dJumpLength, 7.0);
  }
}

TEST(LoadStitchParmDefaults, ReleasesWhatTheSetHeldAndClearsTheHead) {
  tagStitchParmSet set;
  set.m_byInputStyle = BYTE(InputStyle::Adjust);
  EnsureRecord(set.m_pSatin);
  EnsureRecord(set.m_pRun).m_dLength = 8.0;
  set.m_nObjAttr1 = 0x00030009;
  set.m_nObjAttr2 = 2;
  set.m_nObjAttr3 = -1;
  set.m_nStateValue = 5;
  set.m_nCallerValue = 6;
  set.m_byCallerFlag1 = 1;
  set.m_byCallerFlag2 = 1;
  LoadStitchParmDefaults(set, nullptr);
  EXPECT_FALSE(set.m_pSatin);
  EXPECT_EQ(set.m_pRun->m_dLength, 2.5);
  EXPECT_EQ(set.m_nObjAttr1, 0);
  EXPECT_EQ(set.m_nObjAttr2, 0);
  EXPECT_EQ(set.m_nObjAttr3, 0);
  EXPECT_EQ(set.m_nStateValue, 0);
  EXPECT_EQ(set.m_nCallerValue, 0);
  EXPECT_EQ(set.m_byCallerFlag1, 0);
  EXPECT_EQ(set.m_byCallerFlag2, 0);
}

TEST(LoadStitchParmDefaults, StylesAboveTheTableOnlyLoseTheirRecordsAndStitchType) {
  tagStitchParmSet set;
  set.m_byInputStyle = 15;
  set.m_byStitchType = 7;
  set.m_OuterLine.m_dRunLength = 9.0;
  EnsureRecord(set.m_pGrid);
  LoadStitchParmDefaults(set, nullptr);
  EXPECT_FALSE(set.m_pGrid);
  EXPECT_EQ(set.m_byInputStyle, 15);
  EXPECT_EQ(set.m_byStitchType, 0);  // the reset that loading starts with clears it
  EXPECT_EQ(set.m_OuterLine.m_dRunLength, 9.0);
}

TEST(LoadStitchParmDefaults, WithoutADocumentNoPatternIsUsed) {
  const tagStitchParmSet compound = Defaults(BYTE(InputStyle::CompoundFill));
  EXPECT_TRUE(compound.m_pMotif->m_strName.IsEmpty());
  EXPECT_TRUE(compound.m_pMotif->m_Points.IsEmpty());
  EXPECT_TRUE(compound.m_pMotif->m_Groups.IsEmpty());
  EXPECT_TRUE(compound.m_pTexture->m_Points.IsEmpty());
  EXPECT_EQ(compound.m_pTatami->m_byOffsetCount, 1);
  EXPECT_TRUE(compound.m_pSequinSchemes->m_Schemes.IsEmpty());
  EXPECT_TRUE(compound.m_pRhinestoneSchemes->m_Entries.IsEmpty());
  EXPECT_EQ(compound.m_pSequinSchemes->m_byFitMode, 1);
  EXPECT_EQ(compound.m_pRhinestoneSchemes->m_byFitMode, 1);
  const tagStitchParmSet adjust = Defaults(BYTE(InputStyle::Adjust));
  EXPECT_TRUE(adjust.m_pCross->m_strName.IsEmpty());
  EXPECT_TRUE(adjust.m_pCross->m_Points.IsEmpty());
}

TEST(LoadStitchParmDefaults, DocumentPatternsFillTheirRecords) {
  const auto state = EditStateWithPatterns();
  const tagStitchParmSet centre = Defaults(BYTE(InputStyle::CentreLine), state.get());
  ASSERT_EQ(centre.m_pTatami->m_byOffsetCount, 3);
  EXPECT_EQ(centre.m_pTatami->m_dOffsets[1], 25.0);
  EXPECT_EQ(centre.m_pTatami->m_dOffsets[2], 0.75);
  // The texture and the flexible split take the shape, their groups as indexes of their own points.
  for (const auto* shape : {&centre.m_pTexture->m_Points, &centre.m_pTextureEffect->m_Points}) {
    EXPECT_EQ(shape->GetCount(), 3);
  }
  ASSERT_EQ(centre.m_pTexture->m_Groups.GetCount(), 1);
  EXPECT_EQ(SlotToOrdinal(centre.m_pTexture->m_Groups.GetHead().first), 0);
  EXPECT_EQ(SlotToOrdinal(centre.m_pTextureEffect->m_Groups.GetHead().last), 2);
  EXPECT_EQ(centre.m_pSequinSchemes->m_Schemes.GetCount(), 1);
  ASSERT_EQ(centre.m_pRhinestoneSchemes->m_Entries.GetCount(), 1);
  EXPECT_EQ(centre.m_pRhinestoneSchemes->m_Entries.GetHead()->iType, 3);
  EXPECT_EQ(centre.m_pRhinestoneSchemes->m_Entries.GetHead()->dSpacing, 1.25);

  const tagStitchParmSet adjust = Defaults(BYTE(InputStyle::Adjust), state.get());
  EXPECT_EQ(adjust.m_pMotif->m_strName, u"Leaf");
  EXPECT_EQ(adjust.m_pMotif->m_Points.GetCount(), 4);
  ASSERT_EQ(adjust.m_pMotif->m_Groups.GetCount(), 1);
  EXPECT_EQ(SlotToOrdinal(adjust.m_pMotif->m_Groups.GetHead().first), 1);
  EXPECT_EQ(SlotToOrdinal(adjust.m_pMotif->m_Groups.GetHead().last), 3);
  EXPECT_EQ(adjust.m_pMotif->m_Groups.GetHead().flags, 1);
  EXPECT_EQ(adjust.m_pCross->m_Points.GetCount(), 2);
  EXPECT_TRUE(adjust.m_pCross->m_strName.IsEmpty());

  const tagStitchParmSet opposite = Defaults(BYTE(InputStyle::OppositeEdge), state.get());
  EXPECT_EQ(opposite.m_pCurveTatami->m_byOffsetCount, 3);
}

TEST(LoadStitchParmDefaults, PatternsNotInUseAreIgnored) {
  const auto state = EditStateWithPatterns();
  state->m_pCustomShape2->m_bInUse = 0;
  state->m_pCustomShape4->m_bInUse = 0;
  const tagStitchParmSet compound = Defaults(BYTE(InputStyle::CompoundFill), state.get());
  EXPECT_TRUE(compound.m_pMotif->m_strName.IsEmpty());
  EXPECT_EQ(compound.m_pTatami->m_byOffsetCount, 1);
  EXPECT_EQ(compound.m_pTexture->m_Points.GetCount(), 3);
}

TEST(InitTatamiFromDocument, TakesAtMostSixteenValues) {
  const auto state = EditStateWithPatterns();
  state->m_pCustomShape4->m_Values.RemoveAll();
  for (int i = 0; i < 20; ++i) state->m_pCustomShape4->m_Values.AddTail(double(i));
  tagTatamiParm tatami;
  InitTatamiFromDocument(tatami, state.get());
  EXPECT_EQ(tatami.m_byOffsetCount, 16);
  EXPECT_EQ(tatami.m_dOffsets[15], 15.0);
}

TEST(SchemeSetDefaults, ASetThatHoldsASchemeGetsNoSecond) {
  const auto state = EditStateWithPatterns();
  tagSequinSchemeSet sequins;
  sequins.m_Schemes.AppendNew().iType = 64;
  sequins.m_byFitMode = 2;
  sequins.m_dMax = 9.0;
  InitSequinSchemeSet(sequins, state.get());
  ASSERT_EQ(sequins.m_Schemes.GetCount(), 1);
  EXPECT_EQ(sequins.m_Schemes.GetHead()->iType, 64);
  EXPECT_EQ(sequins.m_byFitMode, 1);
  EXPECT_EQ(sequins.m_dMax, 6.0);

  tagRhinestoneSchemeSet stones;
  stones.m_Entries.AppendNew().iType = 7;
  InitRhinestoneSchemeSet(stones, state.get());
  ASSERT_EQ(stones.m_Entries.GetCount(), 1);
  EXPECT_EQ(stones.m_Entries.GetHead()->iType, 7);

  // A document without rhinestone schemes leaves the list empty.
  state->m_pRhinestoneSchemes->DeleteAll();
  tagRhinestoneSchemeSet empty;
  InitRhinestoneSchemeSet(empty, state.get());
  EXPECT_TRUE(empty.m_Entries.IsEmpty());
}

// --- Default tables ---

TEST_F(DefaultTableChoice, AWrongTableEntryIsCorrectedThenCopied) {
  g_bUseProgramParmDefaults = 0;
  tagDocEditState state;
  state.m_pDocDefaults = std::make_unique<tagStitchParmDefaultTable>();
  tagStitchParmSet& entry = state.m_pDocDefaults->m_Sets[3];
  entry.m_byInputStyle = BYTE(InputStyle::OppositeEdge);
  entry.m_byStitchType = BYTE(StitchType::Motif);
  EnsureRecord(entry.m_pRun).m_dLength = 9.5;
  EnsureRecord(entry.m_pSatin);

  tagStitchParmSet set;
  set.m_byInputStyle = BYTE(InputStyle::Adjust);
  set.m_nCallerValue = 44;
  GetDefaultStitchParms(set, &state);
  EXPECT_EQ(entry.m_byInputStyle, BYTE(InputStyle::Adjust));
  EXPECT_EQ(set.m_byInputStyle, BYTE(InputStyle::Adjust));
  EXPECT_EQ(set.m_byStitchType, BYTE(StitchType::Motif));
  ASSERT_TRUE(set.m_pRun);
  EXPECT_EQ(set.m_pRun->m_dLength, 9.5);
  EXPECT_FALSE(set.m_pSatin);  // not a record of the adjust style
  EXPECT_EQ(set.m_nCallerValue, 0);
}

TEST_F(DefaultTableChoice, WithoutADocumentTableTheBuiltInDefaultsApply) {
  g_bUseProgramParmDefaults = 0;
  tagDocEditState state;
  tagStitchParmSet set;
  set.m_byInputStyle = BYTE(InputStyle::Branch);
  GetDefaultStitchParms(set, &state);
  EXPECT_EQ(set.m_byStitchType, BYTE(StitchType::Running));
  EXPECT_EQ(set.m_pAutoJump->m_bOn, 1);
  tagStitchParmSet noState;
  noState.m_byInputStyle = BYTE(InputStyle::Star);
  GetDefaultStitchParms(noState, nullptr);
  EXPECT_TRUE(noState.m_pSatin);
}

TEST_F(DefaultTableChoice, TheProgramWideTableIsUsedWhileChosen) {
  tagDocEditState state;
  state.m_pDocDefaults = std::make_unique<tagStitchParmDefaultTable>();
  EnsureRecord(state.m_pDocDefaults->m_Sets[9].m_pSatin).m_dSpacing = 0.25;
  tagStitchParmSet& programEntry = ProgramParmDefaultTable().m_Sets[9];
  programEntry.m_byInputStyle = 9;
  EnsureRecord(programEntry.m_pSatin).m_dSpacing = 0.75;

  tagStitchParmSet set;
  set.m_byInputStyle = BYTE(InputStyle::Star);
  g_bUseProgramParmDefaults = 1;
  GetDefaultStitchParms(set, &state);
  EXPECT_EQ(set.m_pSatin->m_dSpacing, 0.75);
  g_bUseProgramParmDefaults = 0;
  GetDefaultStitchParms(set, &state);
  EXPECT_EQ(set.m_pSatin->m_dSpacing, 0.25);
  programEntry.m_pSatin.reset();

  tagStitchParmSet beyond;
  beyond.m_byInputStyle = 15;
  EnsureRecord(beyond.m_pGrid);
  GetDefaultStitchParms(beyond, &state);
  EXPECT_TRUE(beyond.m_pGrid);
}

TEST_F(DefaultTableChoice, AnUninitialisedDocumentTableNeedsTheLeadingFlag) {
  g_bUseProgramParmDefaults = 0;
  tagDocEditState state;
  state.m_pDocDefaults = std::make_unique<tagStitchParmDefaultTable>();
  EnsureRecord(state.m_pDocDefaults->m_Sets[10].m_pRun).m_dLength = 6.5;

  tagStitchParmSet builtIn;
  LoadNewObjectStitchParms(builtIn, BYTE(InputStyle::Branch), &state);
  EXPECT_EQ(builtIn.m_byInputStyle, BYTE(InputStyle::Branch));
  EXPECT_EQ(builtIn.m_pRun->m_dLength, 2.5);

  state.m_nPreferDefaultTable = 1;
  tagStitchParmSet fromTable;
  LoadNewObjectStitchParms(fromTable, BYTE(InputStyle::Branch), &state);
  EXPECT_EQ(fromTable.m_pRun->m_dLength, 6.5);

  state.m_nPreferDefaultTable = 0;
  state.m_pDocDefaults->m_nInitialized = 1;
  tagStitchParmSet fromFilledTable;
  LoadNewObjectStitchParms(fromFilledTable, BYTE(InputStyle::Branch), &state);
  EXPECT_EQ(fromFilledTable.m_pRun->m_dLength, 6.5);
}

TEST(DefaultTable, FilledOnceFromTheDocument) {
  auto state = EditStateWithPatterns();
  state->m_pParmTable = std::make_unique<tagSequinFormTable>();
  tagSequinForm& docForm = state->m_pParmTable->m_Forms[4];
  docForm.m_strName = u"Sequare";
  docForm.m_dSize = 3.5;
  docForm.m_Points.AddTail(testing::Pt(1, 2));
  state->m_pParmTable->m_MoreForms[7].m_nColor2 = 0x123456;
  state->m_pParmTable->m_Settings.m_dValue3 = 99.0;

  tagStitchParmDefaultTable table;
  EXPECT_EQ(table.m_nInitialized, 0u);
  table.m_nTableValue2 = 8;
  InitDefaultTableFromDocument(table, state.get());
  EXPECT_EQ(table.m_nInitialized, 1u);
  EXPECT_EQ(table.m_nTableValue2, 0);
  EXPECT_EQ(table.m_SequinForms.m_nFormCount, 3);
  EXPECT_EQ(table.m_SequinForms.m_nFormValue, 2);
  EXPECT_EQ(table.m_SequinForms.m_dFormValue, 3.0);
  EXPECT_EQ(table.m_SequinForms.m_Forms[4].m_strName, u"Sequare");
  EXPECT_EQ(table.m_SequinForms.m_Forms[4].m_dSize, 3.5);
  EXPECT_EQ(table.m_SequinForms.m_Forms[4].m_Points.GetCount(), 1);
  EXPECT_EQ(table.m_SequinForms.m_MoreForms[7].m_nColor2, 0x123456);
  EXPECT_EQ(table.m_SequinForms.m_Settings.m_dValue3, 2.0);  // the settings are not the document's
  EXPECT_EQ(table.m_SequinForms.m_Settings.m_byEntryCount, 1);
  for (int style = 0; style < kInputStyleCount; ++style) {
    EXPECT_EQ(table.m_Sets[style].m_byInputStyle, style);
  }
  EXPECT_EQ(table.m_Sets[3].m_pMotif->m_strName, u"Leaf");

  table.m_Sets[3].m_pMotif->m_strName = u"edited";
  InitDefaultTableFromDocument(table, state.get());
  EXPECT_EQ(table.m_Sets[3].m_pMotif->m_strName, u"edited");
}

}  // namespace
}  // namespace kuv
