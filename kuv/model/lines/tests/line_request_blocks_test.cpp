#include "kuv/model/lines/line_request_blocks.h"

#include <gtest/gtest.h>

#include "kuv/model/lines/tests/line_test_object.h"

namespace kuv {
namespace {

using test::LineObject;

TEST(LineRequestBlocks, TheRunningRecordIsClampedOnItsWayToTheBlock) {
  struct Case {
    const char* name;
    double length, swing;
    BYTE repeats;
    double wantLength, wantSwing;
    BYTE wantRepeats;
  };
  const Case cases[] = {
      {"too short", 0.05, 20.0, 0, 0.1, 2.0, 1},
      {"too long", 2000, 0.05, 16, 1000, 2.0, 1},
      {"in range", 3.5, 17.1, 15, 3.5, 17.1, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tagLineObjData data;
    data.m_Parm.m_byStitchType = BYTE(StitchType::Running);
    tagRunParm& run = EnsureRecord(data.m_Parm.m_pRun);
    run.m_dLength = c.length;
    run.m_dBackForthSwing = c.swing;
    run.m_byBackForthCount = c.repeats;
    tagStitchParamBlock block;
    FillStitchParamBlock(data, block);
    EXPECT_EQ(block.m_byStitchType, BYTE(StitchType::Running));
    EXPECT_EQ(block.m_Run.m_dLength, c.wantLength);
    EXPECT_EQ(block.m_Run.m_dBackForthSwing, c.wantSwing);
    EXPECT_EQ(block.m_Run.m_byBackForthCount, c.wantRepeats);
    EXPECT_EQ(run.m_dLength, c.length);  // the object's own record stays
  }
}

TEST(LineRequestBlocks, StitchTypesBringTheirRecordsAndSomeTheRunningOneToo) {
  tagLineObjData data;
  data.m_Parm.m_byStitchType = BYTE(StitchType::CurveTatami);
  EnsureRecord(data.m_Parm.m_pCurveTatami).m_dSpacing = 0.77;
  EnsureRecord(data.m_Parm.m_pRun).m_dLength = 3.3;
  data.m_Parm.m_nExtValue = 4;
  tagStitchParamBlock block;
  FillStitchParamBlock(data, block);
  EXPECT_EQ(block.m_Tatami.m_dSpacing, 0.77);
  EXPECT_EQ(block.m_Run.m_dLength, 3.3);
  EXPECT_EQ(block.m_nExtValue, 4);

  tagStitchParamBlock grid;
  data.m_Parm.m_byStitchType = BYTE(StitchType::Grid);
  FillStitchParamBlock(data, grid);
  EXPECT_EQ(grid.m_Run.m_dLength, tagRunParm().m_dLength);
}

TEST(LineRequestBlocks, ALinkTakesItsHostsConnectionButKeepsItsOwnTwoValues) {
  LineObject host, link(ObjectType::None, ObjectKind::None);
  link.host = &host;
  host.data.m_Parm.m_OuterLine.m_dJumpLength = 4.5;
  host.data.m_Parm.m_OuterLine.m_nHorizontal = 9;
  link.data.m_Parm.m_OuterLine.m_nHorizontal = 2;
  tagStitchParamBlock block;
  FillStitchParamBlock(link.data, block);
  EXPECT_EQ(link.data.m_Parm.m_OuterLine.m_dJumpLength, 4.5);
  EXPECT_EQ(block.m_OuterLine.m_dJumpLength, 4.5);
  EXPECT_EQ(block.m_OuterLine.m_nHorizontal, 2);
}

TEST(LineRequestBlocks, TheGeometryKindChoosesTheEffectRecords) {
  tagLineObjData data;
  tagStitchParmSet& set = data.m_Parm;
  EnsureRecord(set.m_pAutoJump).m_bOn = 1;
  EnsureRecord(set.m_pAutoJump).m_dMaxLength = 9.0;
  EnsureRecord(set.m_pShortStitch).m_bOn = 1;
  EnsureRecord(set.m_pSequinSchemes).m_bOn = 1;
  set.m_pSequinSchemes->m_Schemes.AppendNew();

  struct Case {
    BYTE kind;
    bool autoJump, shortStitch, sequins;
  };
  for (const Case& c : {Case{12, false, false, false}, Case{9, true, false, false}, Case{13, true, true, false},
                        Case{3, true, false, true}}) {
    SCOPED_TRACE(int(c.kind));
    set.m_byInputStyle = c.kind;
    tagEffectParamBlock record;
    record.m_Underlay.m_bOn = 1;  // every switch starts cleared
    FillEffectCalcParam(record, data);
    EXPECT_EQ(record.m_AutoJump.m_bOn, c.autoJump);
    EXPECT_EQ(record.m_AutoJump.m_dMaxLength, c.autoJump ? 9.0 : 12.1);
    EXPECT_EQ(record.m_ShortStitch.m_bOn, c.shortStitch);
    EXPECT_EQ(record.m_SequinSchemes.m_bOn, c.sequins);
    EXPECT_EQ(record.m_SequinSchemes.m_Schemes.GetCount(), c.sequins ? 1 : 0);
    EXPECT_EQ(record.m_Underlay.m_bOn, 0);
  }
}

TEST(LineRequestBlocks, TheGeometryRecordCarriesCodesColourKindRecordAndEndStitches) {
  tagLineObjData data;
  tagStitchParmSet& set = data.m_Parm;
  set.m_byInputStyle = BYTE(InputStyle::CentreLine);
  set.m_nObjAttr1 = 7;
  set.m_nObjAttr2 = 8;
  set.m_nObjAttr3 = 9;
  EnsureRecord(set.m_pMidline).m_dWidth = 6.5;
  data.m_LastStitch.x = 11;
  data.m_RunEndStitch.y = 22;
  tagGroupParamBlock record;
  FillGeometryFromLineData(data, record);
  EXPECT_EQ(record.m_byGeomKind, BYTE(InputStyle::CentreLine));
  EXPECT_EQ(record.m_nCounts[kGeometryStartCodeSlot], 7);
  EXPECT_EQ(record.m_nCounts[kGeometryEndCodeSlot], 8);
  EXPECT_EQ(record.m_nCounts[kGeometryColorSlot], 9);
  EXPECT_EQ(record.m_Midline.m_dWidth, 6.5);
  EXPECT_EQ(record.m_Markers[kGeometryStartRecordSlot].x, 11);
  EXPECT_EQ(record.m_Markers[kGeometryEndRecordSlot].y, 22);

  tagGroupParamBlock single;
  FillGeometryAsSingleStitch(data, single);
  EXPECT_EQ(single.m_byGeomKind, 1);
}

}  // namespace
}  // namespace kuv
