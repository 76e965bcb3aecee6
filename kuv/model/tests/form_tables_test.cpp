// The program-wide form tables through the parameter file's two entries.
#include "kuv/model/form_tables.h"

#include <gtest/gtest.h>

#include "kuv/model/globals.h"
#include "kuv/model/parm/archive.h"
#include "kuv/model/parm/default_table.h"
#include "kuv/model/parm/sequin.h"
#include "kuv/model/tests/archive_test_util.h"

namespace kuv {
namespace {

using testing::MemStream;

// Keeps the program's tables as they were before the test.
class FormTables : public ::testing::Test {
 protected:
  FormTables() {
    CopySequinFormTable(m_savedTable, Table());
    for (int i = 0; i < tagSequinFormTable::kFormCount; ++i) m_savedForms[i].CopyFrom(g_SequinForms[i]);
  }
  ~FormTables() override {
    CopySequinFormTable(Table(), m_savedTable);
    for (int i = 0; i < tagSequinFormTable::kFormCount; ++i) g_SequinForms[i].CopyFrom(m_savedForms[i]);
  }
  static tagSequinFormTable& Table() { return ProgramParmDefaultTable().m_SequinForms; }

  // Marks every form of the program's table: name "keep", second colour 777.
  static void MarkTable() {
    for (tagSequinForm& form : Table().m_Forms) form.m_strName = u"keep", form.m_nColor2 = 777;
    for (tagSequinForm& form : Table().m_MoreForms) form.m_strName = u"keep", form.m_nColor2 = 777;
  }

  // A stored parameter table of `version`: the version, then the table with forms "F<k>" and "B<k>".
  static void WriteStoredTable(MemStream& stream, double version) {
    tagSequinFormTable source;
    for (int i = 0; i < tagSequinFormTable::kFormCount; ++i) {
      source.m_Forms[i].m_strName.Format(u"F%d", i);
      source.m_Forms[i].m_nColor2 = 5;
    }
    for (int i = 0; i < tagSequinFormTable::kMoreFormCount; ++i) source.m_MoreForms[i].m_strName.Format(u"B%d", i);
    stream.Write([&](CArchive& ar) {
      double v = version;
      ar << v;
      SerializeSequinFormTable(&source, ar, v);
    });
  }

  tagSequinFormTable m_savedTable;
  tagSequinForm m_savedForms[tagSequinFormTable::kFormCount];
};

TEST_F(FormTables, A32FileGivesForms4To10TheirDefaults) {
  MarkTable();
  MemStream s;
  WriteStoredTable(s, 3.2);
  EXPECT_EQ(s.Read([](CArchive& ar) { SerializeGlobalParmTable(ar); }), 0u);
  const struct {
    const char16_t* name;
    INT color;
  } defaults[] = {{u"Sequare", 0x0064C8C8},     {u"Ellipse", 0x0064C800},       {u"polygon", 0x006400C8},
                  {u"diamond", 0x0064C800},     {u"Loose beads", 0x000000FF},   {u"Loose beads 2", 0x0000FF00},
                  {u"Loose beads 3", 0x00FFFF00}};
  EXPECT_TRUE(Table().m_Forms[3].m_strName == u"F3");
  for (int i = 4; i <= 10; ++i) {
    SCOPED_TRACE(i);
    const tagSequinForm& form = Table().m_Forms[i];
    EXPECT_TRUE(form.m_strName == defaults[i - 4].name);
    EXPECT_EQ(form.m_dSize, 3.0);
    EXPECT_EQ(form.m_nColor, defaults[i - 4].color);
  }
  EXPECT_TRUE(Table().m_MoreForms[0].m_strName == u"B0");
}

TEST_F(FormTables, A24FileLeavesEverySecondColourAsItWas) {
  MarkTable();
  MemStream s;
  WriteStoredTable(s, 2.4);
  EXPECT_EQ(s.Read([](CArchive& ar) { SerializeGlobalParmTable(ar); }), 0u);
  EXPECT_TRUE(Table().m_Forms[0].m_strName == u"F0");
  EXPECT_TRUE(Table().m_MoreForms[1].m_strName == u"B1");
  for (const tagSequinForm& form : Table().m_Forms) EXPECT_EQ(form.m_nColor2, 777);
  for (const tagSequinForm& form : Table().m_MoreForms) EXPECT_EQ(form.m_nColor2, 777);
}

TEST_F(FormTables, A14FileReadsNoBeadForm) {
  MarkTable();
  // A file of 1.4: the version, kind and double, then the four forms of the time, and nothing more.
  MemStream s;
  s.Write([](CArchive& ar) {
    double v = 1.4;
    ar << v << INT(3) << 3.0;
    for (int i = 0; i < 4; ++i) {
      tagSequinForm form;
      form.m_strName.Format(u"F%d", i);
      SerializeSequinForm(&form, ar, v);
    }
  });
  EXPECT_EQ(s.Read([](CArchive& ar) { SerializeGlobalParmTable(ar); }), 0u);
  EXPECT_TRUE(Table().m_Forms[3].m_strName == u"F3");
  for (const tagSequinForm& form : Table().m_MoreForms) EXPECT_TRUE(form.m_strName == u"keep");
}

TEST_F(FormTables, BothTablesRoundTripAtTheCurrentVersion) {
  for (int i = 0; i < tagSequinFormTable::kFormCount; ++i) {
    g_SequinForms[i].m_strName.Format(u"G%d", i);
    g_SequinForms[i].m_nColor2 = i;
  }
  Table().m_Forms[14].m_strName = u"T14";
  Table().m_MoreForms[7].m_strName = u"TB7";
  MemStream s;
  s.Write([](CArchive& ar) {
    SerializeSequinForms(ar, 8.88);
    SerializeGlobalParmTable(ar);
  });
  for (tagSequinForm& form : g_SequinForms) form.m_strName.Empty(), form.m_nColor2 = 0;
  MarkTable();
  double stored = 0;
  EXPECT_EQ(s.Read([&](CArchive& ar) {
              SerializeSequinForms(ar, 8.88);
              ar >> stored;
              SerializeSequinFormTable(&Table(), ar, stored);
            }),
            0u);
  EXPECT_EQ(stored, kCurrentDesignFileVersion);
  EXPECT_TRUE(g_SequinForms[9].m_strName == u"G9");
  EXPECT_EQ(g_SequinForms[9].m_nColor2, 9);
  EXPECT_TRUE(Table().m_Forms[14].m_strName == u"T14");
  EXPECT_TRUE(Table().m_MoreForms[7].m_strName == u"TB7");
}

}  // namespace
}  // namespace kuv
