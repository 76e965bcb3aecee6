// The sequin form table and its settings record through the archive.
#include <gtest/gtest.h>

#include "kuv/model/parm/archive.h"
#include "kuv/model/tests/archive_test_util.h"

namespace kuv {
namespace {

using testing::MemStream;

void FillTable(tagSequinFormTable& t) {
  t.m_nFormCount = 7;
  t.m_nFormValue = 9;
  for (int i = 0; i < tagSequinFormTable::kFormCount; ++i) {
    t.m_Forms[i].m_strName.Format(u"F%d", i);
    t.m_Forms[i].m_dSize = i + 0.5;
    t.m_Forms[i].m_Points.AddTail(tagsu_dPOINT{double(i), 1});
  }
  for (int i = 0; i < tagSequinFormTable::kMoreFormCount; ++i) t.m_MoreForms[i].m_nColor = 100 + i;
  InitSequinFormSettings(t.m_Settings);
  t.m_Settings.m_byEntryCount = 3;
  t.m_Settings.m_Entries[2].m_byLength = 2;
  t.m_Settings.m_Entries[2].m_Text[0] = 'X';
  t.m_Settings.m_dEntryValues[1] = 12.5;
  t.m_Settings.m_dValue8 = 17.0;
}

TEST(SequinFormArchive, TableAt888RoundTripsAllForms) {
  tagSequinFormTable source, read;
  FillTable(source);
  double v = 8.88;
  MemStream s;
  s.Write([&](CArchive& ar) { SerializeSequinFormTable(&source, ar, v); });
  EXPECT_EQ(s.Read([&](CArchive& ar) { SerializeSequinFormTable(&read, ar, v); }), 0u);
  EXPECT_EQ(read.m_nFormCount, 7);
  EXPECT_EQ(read.m_nFormValue, 9);
  for (int i = 0; i < tagSequinFormTable::kFormCount; ++i) {
    EXPECT_EQ(read.m_Forms[i].m_strName, source.m_Forms[i].m_strName);
    EXPECT_EQ(read.m_Forms[i].m_Points.GetCount(), 1);
  }
  EXPECT_EQ(read.m_MoreForms[7].m_nColor, 107);
  EXPECT_EQ(read.m_Settings.m_byEntryCount, 3);
  EXPECT_EQ(read.m_Settings.m_Entries[2].m_byLength, 2);
  EXPECT_EQ(read.m_Settings.m_Entries[2].m_Text[0], 'X');
  EXPECT_EQ(read.m_Settings.m_dEntryValues[1], 12.5);
  EXPECT_EQ(read.m_Settings.m_dValue8, 17.0);
}

TEST(SequinFormArchive, TableFrom365ReadsNineForms) {
  tagSequinFormTable source, read;
  FillTable(source);
  read.m_Forms[10].m_strName = u"kept";
  double v = 3.65;
  MemStream s;
  s.Write([&](CArchive& ar) { SerializeSequinFormTable(&source, ar, v); });
  EXPECT_EQ(s.Read([&](CArchive& ar) { SerializeSequinFormTable(&read, ar, v); }), 0u);
  EXPECT_EQ(read.m_Forms[8].m_strName, u"F8");
  EXPECT_EQ(read.m_Forms[9].m_strName, u"");
  EXPECT_EQ(read.m_Forms[10].m_strName, u"kept");
}

TEST(SequinFormArchive, TableFrom32GetsBuiltInNamesWithoutLibrary) {
  tagSequinFormTable source, read;
  FillTable(source);
  double v = 3.2;
  MemStream s;
  s.Write([&](CArchive& ar) { SerializeSequinFormTable(&source, ar, v); });
  EXPECT_EQ(s.Read([&](CArchive& ar) { SerializeSequinFormTable(&read, ar, v); }), 0u);
  EXPECT_EQ(read.m_Forms[3].m_strName, u"F3");
  EXPECT_EQ(read.m_Forms[4].m_strName, u"Sequare");
  EXPECT_EQ(read.m_Forms[9].m_strName, u"Loose beads 2");
  EXPECT_EQ(read.m_Forms[9].m_nColor, 0x00FF00);
  EXPECT_EQ(read.m_Forms[14].m_strName, u"Sequin 12");
  EXPECT_EQ(read.m_Forms[14].m_dSize, 3.0);
}

TEST(SequinFormArchive, SettingsFrom20HaveF2ZeroAndB3Five) {
  tagSequinFormSettings source, read;
  InitSequinFormSettings(source);
  source.m_bFlag2 = 1;
  source.m_byCode = 9;
  read.m_bFlag2 = 1;
  read.m_byCode = 9;
  double v = 2.0;
  MemStream s;
  s.Write([&](CArchive& ar) { SerializeSequinFormSettings(&source, ar, v); });
  EXPECT_EQ(s.Read([&](CArchive& ar) { SerializeSequinFormSettings(&read, ar, v); }), 0u);
  EXPECT_EQ(read.m_bFlag2, 0);
  EXPECT_EQ(read.m_byCode, 5);
}

TEST(SequinFormArchive, SettingsFrom19ConsumeOldFormAndEndAtDefaults) {
  double v = 1.9;
  MemStream s;
  s.Write([&](CArchive& ar) {
    ar << BYTE(3) << BYTE(4) << 1.0 << 2.0;  // B1, B2, the two doubles
    ar << BYTE(1) << BYTE(1) << BYTE('Q');   // one entry "Q"
    ar << 5.0 << 6.0 << 7.0 << BYTE(1) << BYTE(2) << BYTE(3) << BYTE(4);
  });
  tagSequinFormSettings read, defaults;
  read.m_dLength1 = 99;
  InitSequinFormSettings(defaults);
  EXPECT_EQ(s.Read([&](CArchive& ar) { SerializeSequinFormSettings(&read, ar, v); }), 0u);
  EXPECT_EQ(read.m_byValue1, defaults.m_byValue1);
  EXPECT_EQ(read.m_dLength1, 25.4);
  EXPECT_EQ(read.m_byEntryCount, defaults.m_byEntryCount);
  EXPECT_EQ(read.m_Entries[0].m_Text[0], 'L');
}

TEST(SequinFormArchive, OversizedSettingsAreRefused) {
  double v = 8.88;
  for (auto [count, length] : {std::pair{4, 1}, {1, 97}}) {
    MemStream s;
    s.Write([&](CArchive& ar) {
      ar << BYTE(1) << BYTE(0) << BYTE(0) << INT(1) << BYTE(0) << 25.4 << 6.35 << BYTE(5);
      ar << BYTE(count);
      for (int i = 0; i < 4; ++i) {
        ar << BYTE(length);
        for (int k = 0; k < length; ++k) ar << BYTE('a');
        if (i > 0) ar << 1.0;
      }
    });
    tagSequinFormSettings read;
    try {
      s.Read([&](CArchive& ar) { SerializeSequinFormSettings(&read, ar, v); });
      ADD_FAILURE() << "accepted count " << count << " length " << length;
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.m_cause, CArchiveException::genericException);
    }
    EXPECT_LE(read.m_byEntryCount, tagSequinFormSettings::kEntryCount);
    for (const auto& entry : read.m_Entries) EXPECT_LE(entry.m_byLength, tagSequinFormEntry::kMaxLength);
  }
  tagSequinFormSettings bad;
  bad.m_byEntryCount = 4;
  MemStream s;
  EXPECT_THROW(s.Write([&](CArchive& ar) { SerializeSequinFormSettings(&bad, ar, v); }), CArchiveException);
}

}  // namespace
}  // namespace kuv
