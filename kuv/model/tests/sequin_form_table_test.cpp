// The sequin form table and its settings record.
#include <gtest/gtest.h>

#include "kuv/model/parm/sequin_form_table.h"
#include "parm_test_util.h"

namespace kuv {
namespace {

TEST(SequinFormSettings, ConstructorAndDefaults) {
  tagSequinFormSettings settings;
  EXPECT_EQ(settings.m_byValue1, 0);
  EXPECT_EQ(settings.m_nValue1, 1);
  EXPECT_EQ(settings.m_dLength1, 25.4);
  EXPECT_EQ(settings.m_dLength2, 6.35);
  EXPECT_EQ(settings.m_byCode, 5);
  EXPECT_EQ(settings.m_byEntryCount, 2);
  EXPECT_EQ(settings.m_Entries[0].m_byLength, 0);
  EXPECT_EQ(settings.m_dValue8, 3250.0);

  InitSequinFormSettings(settings);
  EXPECT_EQ(settings.m_byValue1, 1);
  EXPECT_EQ(settings.m_byEntryCount, 1);
  for (const tagSequinFormEntry& entry : settings.m_Entries) {
    EXPECT_EQ(entry.m_byLength, 1);
    EXPECT_EQ(entry.m_Text[0], 'L');
    EXPECT_EQ(entry.m_Text[95], 'L');
  }
  EXPECT_EQ(settings.m_dEntryValues[0], 76.2);
  EXPECT_EQ(settings.m_dEntryValues[1], 76.2);
  EXPECT_EQ(settings.m_dValue3, 2.0);
  EXPECT_EQ(settings.m_dValue5, 100.0);
}

TEST(SequinFormSettings, CopyTakesTheEntriesInUse) {
  tagSequinFormSettings source;
  source.m_byEntryCount = 2;
  source.m_Entries[0].m_byLength = 2;
  source.m_Entries[0].m_Text[0] = 'A';
  source.m_Entries[0].m_Text[1] = 'B';
  source.m_Entries[0].m_Text[2] = 'C';  // beyond the entry's length
  source.m_Entries[1].m_byLength = 1;
  source.m_Entries[1].m_Text[0] = 'Z';
  source.m_Entries[2].m_byLength = 3;  // beyond the count
  source.m_dEntryValues[0] = 1.5;
  source.m_dEntryValues[1] = 2.5;
  source.m_dValue7 = 10.0;
  tagSequinFormSettings target;
  CopySequinFormSettings(target, source);
  EXPECT_EQ(target.m_Entries[0].m_byLength, 2);
  EXPECT_EQ(target.m_Entries[0].m_Text[1], 'B');
  EXPECT_EQ(target.m_Entries[0].m_Text[2], 0);
  EXPECT_EQ(target.m_Entries[1].m_Text[0], 'Z');
  EXPECT_EQ(target.m_Entries[2].m_byLength, 0);
  EXPECT_EQ(target.m_dEntryValues[0], 1.5);
  EXPECT_EQ(target.m_dEntryValues[1], 0.0);
  EXPECT_EQ(target.m_dValue7, 10.0);

  // A count or length beyond the record takes only what the record holds.
  source.m_byEntryCount = 200;
  source.m_Entries[2].m_byLength = 250;
  CopySequinFormSettings(target, source);
  EXPECT_EQ(target.m_byEntryCount, 200);
  EXPECT_EQ(target.m_Entries[2].m_byLength, 250);
  EXPECT_EQ(target.m_dEntryValues[1], 2.5);
}

TEST(SequinFormTable, CopyTakesEveryForm) {
  tagSequinFormTable source;
  source.m_nFormCount = 15;
  source.m_dFormValue = 4.0;
  source.m_Forms[14].m_strName = u"Sequin 12";
  source.m_Forms[14].m_nColor = 0x0000FF;
  source.m_Forms[14].m_Points.AddTail(testing::Pt(1, 1));
  tagGROUP_INDEX group;
  group.flags = WORD(kGroupConnection) << 8;
  group.attached = new tagDirection_Info;
  source.m_Forms[14].m_Groups.AddTail(group);
  source.m_MoreForms[0].m_dSize = 2.5;
  source.m_Settings.m_byCode = 9;

  tagSequinFormTable target;
  target.m_Forms[14].m_Points.AddTail(testing::Pt(5, 5));
  target.m_Forms[14].m_Points.AddTail(testing::Pt(6, 6));
  CopySequinFormTable(target, source);
  EXPECT_EQ(target.m_nFormCount, 15);
  EXPECT_EQ(target.m_dFormValue, 4.0);
  EXPECT_EQ(target.m_Forms[14].m_strName, u"Sequin 12");
  EXPECT_EQ(target.m_Forms[14].m_nColor, 0x0000FF);
  EXPECT_EQ(target.m_Forms[14].m_Points.GetCount(), 1);
  ASSERT_EQ(target.m_Forms[14].m_Groups.GetCount(), 1);
  EXPECT_NE(target.m_Forms[14].m_Groups.GetHead().attached, group.attached);
  EXPECT_EQ(target.m_MoreForms[0].m_dSize, 2.5);
  EXPECT_EQ(target.m_Settings.m_byCode, 9);
}

}  // namespace
}  // namespace kuv
