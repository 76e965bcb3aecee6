// The change transfer of single records: only what differs between the edited record and the record before
// editing reaches the target.
#include <gtest/gtest.h>

#include <cmath>

#include "kuv/model/parm/change_transfer.h"
#include "kuv/model/parm/sequin.h"
#include "parm_test_util.h"

namespace kuv {
namespace {

using testing::Pt;

TEST(RecordChangeTransfer, OnlyTheChangedFieldReachesTheTarget) {
  tagDegradeParm before, edited, target;
  edited.m_dMinSpacing = 0.6;
  target.m_bOn = 1;
  target.m_dMaxSpacing = 3.0;
  EXPECT_EQ(ApplyChanges(target, edited, before), 0);
  EXPECT_EQ(target.m_dMinSpacing, 0.6);
  EXPECT_EQ(target.m_bOn, 1);
  EXPECT_EQ(target.m_dMaxSpacing, 3.0);

  // A value written again still counts; an unchanged record leaves even a differing target alone.
  tagSatinParm satinBefore, satinEdited, satin;
  satinEdited.m_dWidthSpacings[4] = 0.5;
  satin.m_dWidthSpacings[4] = 0.5;
  satin.m_dSpacing = 1.0;
  EXPECT_EQ(ApplyChanges(satin, satinEdited, satinBefore), 0);
  EXPECT_EQ(ApplyChanges(satin, satinBefore, satinBefore), 1);
  EXPECT_EQ(satin.m_dSpacing, 1.0);
}

TEST(RecordChangeTransfer, DoublesCompareExactly) {
  tagRunParm before, edited, target;
  before.m_dLength = 0.3;
  edited.m_dLength = 0.3;
  target.m_dLength = 1.0;
  EXPECT_EQ(ApplyChanges(target, edited, before), 1);
  EXPECT_EQ(target.m_dLength, 1.0);
  edited.m_dLength = std::nextafter(0.3, 1.0);  // 0.30000000000000004
  EXPECT_EQ(ApplyChanges(target, edited, before), 0);
  EXPECT_EQ(target.m_dLength, edited.m_dLength);
  before.m_dLength = edited.m_dLength = NAN;
  EXPECT_EQ(ApplyChanges(target, edited, before), 0);
}

TEST(RecordChangeTransfer, MidlineIsCarriedWhole) {
  tagMidlineParm before, edited, target;
  edited.m_nUnderlayLine = 0;
  target.m_dWidth = 5.0;
  target.m_dTipAngle = 30.0;
  EXPECT_EQ(ApplyChanges(target, edited, before), 0);
  EXPECT_TRUE(target == edited);

  target.m_dWidth = 5.0;
  EXPECT_EQ(ApplyChanges(target, edited, edited), 1);
  EXPECT_EQ(target.m_dWidth, 5.0);
}

TEST(RecordChangeTransfer, MotifAndTextureListsAreReplacedOnEveryCall) {
  tagMotifParm before, edited, target;
  edited.m_Points.AddTail(Pt(1, 2));
  edited.m_Groups.AddTail(testing::Group(OrdinalToSlot(0), OrdinalToSlot(0)));
  before.m_Points.AddTail(Pt(1, 2));
  target.m_dSizeX = 9.0;
  // Nothing edited: the lists still become the edited lists, the result stays 1.
  EXPECT_EQ(ApplyChanges(target, edited, edited), 1);
  EXPECT_EQ(target.m_Points.GetCount(), 1);
  EXPECT_EQ(target.m_Groups.GetCount(), 1);
  EXPECT_EQ(target.m_dSizeX, 9.0);
  // A new name is carried but does not count; a double does.
  edited.m_strName = u"Leaf";
  EXPECT_EQ(ApplyChanges(target, edited, before), 1);
  EXPECT_EQ(target.m_strName, u"Leaf");
  edited.m_dRowOffset = 1.0;
  EXPECT_EQ(ApplyChanges(target, edited, before), 0);

  tagTextureParm textureBefore, textureEdited, texture;
  textureEdited.m_Points.AddTail(Pt(3, 3));
  EXPECT_EQ(ApplyChanges(texture, textureEdited, textureBefore), 1);
  EXPECT_EQ(texture.m_Points.GetCount(), 1);
}

TEST(RecordChangeTransfer, NameRulesOfCrossAndText) {
  tagCrossParm crossBefore, crossEdited, cross;
  crossBefore.m_strName = u"rose";
  crossEdited.m_strName = u"Rose";
  crossEdited.m_Points.AddTail(Pt(1, 1));
  EXPECT_EQ(ApplyChanges(cross, crossEdited, crossBefore), 0);
  EXPECT_EQ(cross.m_strName, u"Rose");
  EXPECT_EQ(cross.m_Points.GetCount(), 1);

  tagTextParm before, edited, target;
  edited.m_strFont = u"ARIAL";
  target.m_strFont = u"SimSun";
  EXPECT_EQ(ApplyChanges(target, edited, before), 1);
  EXPECT_EQ(target.m_strFont, u"SimSun");
}

TEST(RecordChangeTransfer, TextLinesAndAlignment) {
  tagTextParm before, edited, target;
  before.m_Lines.AddTail(CString(u"abc"));
  edited.m_Lines.AddTail(CString(u"ABC"));
  target.m_Lines.AddTail(CString(u"own"));
  EXPECT_EQ(ApplyChanges(target, edited, before), 1);  // a change of case only
  EXPECT_EQ(target.m_Lines.GetHead(), u"own");

  edited.m_Lines.AddTail(CString(u"second"));  // another number of lines is an edit as well
  edited.m_byAlignment = 2;
  EXPECT_EQ(ApplyChanges(target, edited, before), 0);
  ASSERT_EQ(target.m_Lines.GetCount(), 2);
  EXPECT_EQ(target.m_Lines.GetTail(), u"second");
  EXPECT_EQ(target.m_byAlignment, 2);
}

TEST(RecordChangeTransfer, SchemeListsAreReplacedWholeWhenEdited) {
  tagSequinSchemeSet before, edited, target;
  before.m_Schemes.AppendNew().iType = 1;
  edited.m_Schemes.AppendNew().iType = 1;
  edited.m_Schemes.AppendNew().iType = 2;
  target.m_Schemes.AppendNew().iType = 9;
  target.m_nKeep = 4;
  // The leading scheme did not change, yet the whole list is taken.
  EXPECT_EQ(ApplyChanges(target, edited, before), 0);
  ASSERT_EQ(target.m_Schemes.GetCount(), 2);
  EXPECT_EQ(target.m_Schemes.GetHead()->iType, 1);
  EXPECT_NE(target.m_Schemes.GetHead(), edited.m_Schemes.GetHead());
  EXPECT_EQ(target.m_nKeep, 4);
  EXPECT_EQ(ApplyChanges(target, edited, edited), 1);

  tagRhinestoneSchemeSet stonesBefore, stonesEdited, stones;
  for (const INT kind : {1, 2}) stonesBefore.m_Entries.AppendNew().iType = kind;
  for (const INT kind : {2, 1}) stonesEdited.m_Entries.AppendNew().iType = kind;
  stones.m_Entries.AppendNew().iType = 8;
  EXPECT_EQ(ApplyChanges(stones, stonesEdited, stonesBefore), 0);
  ASSERT_EQ(stones.m_Entries.GetCount(), 2);
  EXPECT_EQ(stones.m_Entries.GetHead()->iType, 2);
}

}  // namespace
}  // namespace kuv
