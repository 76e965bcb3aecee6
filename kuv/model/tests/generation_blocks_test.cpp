// The by-value blocks handed to stitch generation.
#include <gtest/gtest.h>

#include "kuv/model/parm/generation_blocks.h"
#include "parm_test_util.h"

namespace kuv {
namespace {

using testing::Pt;

TEST(StitchParamBlock, HoldsTheRecordConstructorValues) {
  const tagStitchParamBlock block;
  EXPECT_EQ(block.m_byStitchType, 0);
  EXPECT_TRUE(block.m_Run == tagRunParm());
  EXPECT_TRUE(block.m_Satin == tagSatinParm());
  EXPECT_TRUE(block.m_Zigzag == tagSatinParm());
  EXPECT_EQ(block.m_Tatami.m_dSplitAngle, 90.0);
  EXPECT_EQ(block.m_EStitch.m_dSpacing, 0.4);
  EXPECT_EQ(block.m_Grid.m_bSecondLayer, 0);
  EXPECT_EQ(block.m_Motif.m_dSizeX, 4.0);
  EXPECT_EQ(block.m_Texture.m_dStitchLength, 4.0);
  EXPECT_TRUE(block.m_ChongKong == tagChongKongParm());
  EXPECT_TRUE(block.m_Screw == tagScrewParm());
  EXPECT_EQ(block.m_Type6.m_byMode, 0);
  const double type6[5] = {0.4, 2.0, 6.0, 0.0, 1.0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(block.m_Type6.m_dValues[i], type6[i]);
  EXPECT_EQ(block.m_Type8.m_dValue1, 3.0);
  EXPECT_EQ(block.m_Type8.m_dValue5, 0.05);
  EXPECT_EQ(block.m_Type9.m_nValue, 10);
  EXPECT_EQ(block.m_Type9.m_dValue4, 12.1);
  EXPECT_TRUE(block.m_OuterLine == tagOuterLineParm());
  EXPECT_TRUE(block.m_InnerLine == tagInnerLineParm());
  EXPECT_EQ(block.m_nManualValue, 1);
  EXPECT_EQ(block.m_dExtA1, 2.0);
  EXPECT_EQ(block.m_dExtB2, 2.0);
}

TEST(GroupParamBlock, NewBlockHasUnsetMarkers) {
  const tagGroupParamBlock block;
  EXPECT_EQ(block.m_byGeomKind, 0);
  EXPECT_TRUE(block.m_GroupInfo.IsEmpty());
  for (const tagSTITCH_PT& marker : block.m_Markers) {
    EXPECT_EQ(marker.angle, -1000.0);
    EXPECT_EQ(marker.x, 0.0);
    EXPECT_EQ(marker.value, 0);
  }
  for (const INT count : block.m_nCounts) EXPECT_EQ(count, 0);
  EXPECT_EQ(block.m_Points[4].x, 0.0);
  EXPECT_EQ(block.m_byFlags[12], 0);
  EXPECT_EQ(block.m_SequinForms.m_nFormCount, 3);
  EXPECT_EQ(block.m_Midline.m_dWidth, 3.0);
  EXPECT_EQ(block.m_Midline.m_nUnderlayLine, 1);
  EXPECT_EQ(block.m_nMidlineTail, 0);
  EXPECT_EQ(block.m_Inlay.m_byTackFrameOut, 0);
  EXPECT_EQ(block.m_Text.m_strFont, u"Arial");
  EXPECT_EQ(block.m_Text.m_nSize, 12);
}

TEST(GroupParamBlock, CopyLinksTheCopiedGroups) {
  DesignPointList points;
  testing::FillPoints(points, {{0, 0}, {1, 0}, {2, 0}});
  tagGroupParamBlock source;
  source.m_byGeomKind = 7;
  const POSITION first = source.m_GroupInfo.AddTail(testing::Group(points.GetHeadPosition(), points.FindIndex(1)));
  tagGROUP_INDEX connection = testing::Group(points.FindIndex(1), points.GetTailPosition(), kGroupConnection);
  auto* info = new tagDirection_Info;
  info->firstGroup = first;
  connection.attached = info;
  source.m_GroupInfo.AddTail(connection);
  source.m_Markers[1].angle = 45.0;
  source.m_Points[2] = Pt(3, 4);
  source.m_byFlags[5] = 1;
  source.m_nMoreCounts[1] = 6;
  source.m_SequinForms.m_Forms[0].m_strName = u"Round";
  source.m_Midline.m_dWidth = 5.0;
  source.m_nMidlineTail = 2;
  source.m_Inlay.m_dCoverWidth = 6.0;
  source.m_Text.m_Lines.AddTail(CString(u"A"));

  tagGroupParamBlock target;
  CopyGroupParamBlock(target, source);
  EXPECT_EQ(target.m_byGeomKind, 7);
  ASSERT_EQ(target.m_GroupInfo.GetCount(), 2);
  const auto* copied = static_cast<const tagDirection_Info*>(target.m_GroupInfo.GetTail().attached);
  ASSERT_NE(copied, info);
  EXPECT_EQ(copied->firstGroup, target.m_GroupInfo.GetHeadPosition());
  EXPECT_EQ(target.m_GroupInfo.GetHead().first, points.GetHeadPosition());  // same point list
  EXPECT_EQ(target.m_Markers[1].angle, 45.0);
  EXPECT_EQ(target.m_Markers[0].angle, -1000.0);
  EXPECT_EQ(target.m_Points[2].y, 4.0);
  EXPECT_EQ(target.m_byFlags[5], 1);
  EXPECT_EQ(target.m_nMoreCounts[1], 6);
  EXPECT_EQ(target.m_SequinForms.m_Forms[0].m_strName, u"Round");
  EXPECT_EQ(target.m_Midline.m_dWidth, 5.0);
  EXPECT_EQ(target.m_nMidlineTail, 2);
  EXPECT_EQ(target.m_Inlay.m_dCoverWidth, 6.0);
  EXPECT_EQ(target.m_Text.m_Lines.GetCount(), 1);
}

TEST(EffectParamBlock, NewBlockValues) {
  const tagEffectParamBlock block;
  EXPECT_EQ(MAKEWORD(block.m_RhinestoneSchemes.m_bOn, block.m_RhinestoneSchemes.m_byFitMode), 256);
  EXPECT_EQ(block.m_SequinSchemes.m_byAutoStitch, 1);
  EXPECT_EQ(block.m_SequinSchemes.m_bOn, 0);
  EXPECT_EQ(block.m_SequinSchemes.m_dMin, 2.0);
  EXPECT_EQ(block.m_SequinSchemes.m_dRun, 3.0);
  EXPECT_EQ(block.m_SequinSchemes.m_dMax, 6.0);
  EXPECT_TRUE(block.m_SequinSchemes.m_Schemes.IsEmpty());
  EXPECT_TRUE(block.m_RhinestoneSchemes.m_Entries.IsEmpty());
  EXPECT_TRUE(block.m_TextureEffect.m_Points.IsEmpty());
  EXPECT_TRUE(block.m_PointEffectPoints.IsEmpty());
  EXPECT_EQ(block.m_AutoJump.m_dMaxLength, 12.1);
  EXPECT_EQ(block.m_Compensate.m_dValue, 0.17);
  EXPECT_EQ(block.m_AngleEffect.m_dCapAngle, 45.0);
  EXPECT_EQ(block.m_Degrade.m_dMinSpacing, 0.4);
  EXPECT_EQ(block.m_TextureEffect.m_dRowSpacing, 6.0);
  const tagEffectExtraParm extra;
  EXPECT_TRUE(block.m_Extra == extra);
  EXPECT_EQ(extra.m_byType, 2);
  EXPECT_EQ(extra.m_dValue1, 2.8);
  EXPECT_EQ(extra.m_byFirst[1], 2);
  EXPECT_EQ(extra.m_dFirst[2], 1.8);
}

// Run under a leak checker: the borrowed entries survive the block, and are freed once by their owners.
TEST(EffectParamBlock, DestroyingTheBlockLeavesTheBorrowedEntries) {
  tagSequinSchemeSet sequins;
  tagSEQUIN_SCHEME& scheme = sequins.m_Schemes.AppendNew();
  scheme.dSpacing = 4.5;
  tagRhinestoneSchemeSet stones;
  tagRHINESTONE_SCHEME& stone = stones.m_Entries.AppendNew();
  stone.dSpacing = 0.5;
  {
    tagEffectParamBlock block;
    for (tagSEQUIN_SCHEME* entry : sequins.m_Schemes) block.m_SequinSchemes.m_Schemes.AddTail(entry);
    for (tagRHINESTONE_SCHEME* entry : stones.m_Entries) block.m_RhinestoneSchemes.m_Entries.AddTail(entry);
    block.m_PointEffectPoints.AddTail(Pt(1, 1));
  }
  EXPECT_EQ(sequins.m_Schemes.GetHead(), &scheme);
  EXPECT_EQ(scheme.dSpacing, 4.5);
  EXPECT_EQ(stone.dSpacing, 0.5);
}

}  // namespace
}  // namespace kuv
