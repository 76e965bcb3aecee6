// Accelerator.opt: the shortcut tables of both running modes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "kuv/resources/accelerator_table.h"
#include "kuv/resources/tests/resources_test_util.h"
#include "platform/ui/accelerators.h"

// Found by argument lookup, so the vector comparisons see it.
static bool operator==(const ACCEL& a, const ACCEL& b) {
  return a.fVirt == b.fVirt && a.key == b.key && a.cmd == b.cmd;
}

namespace kuv {
namespace {

using testing::ProgramFolderWithOptions;
using testing::Stored;
using testing::WriteFile;

std::vector<ACCEL> Load(BOOL recommended, int mode) {
  int count = 0;
  ACCEL* table = nullptr;
  if (!LoadAcceleratorTable(count, recommended, mode, table)) return {};
  std::vector<ACCEL> entries(table, table + count);
  std::free(table);
  return entries;
}

class AcceleratorTable : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile(program_, u"Option/Accelerator.opt",
              "[Main]\r\nESize=2\r\n"
              "[E0]\r\nCommand=400\r\nVirt=9\r\nKey=65\r\nDefaultVirt=1\r\nDefaultKey=66\r\n"
              "[E1]\r\nCommand=500\r\nVirt=1\r\nKey=112\r\nDefaultVirt=1\r\nDefaultKey=113\r\n");
  }
  ProgramFolderWithOptions program_;
  CString path_ = program_.Option(u"Accelerator.opt");
};

TEST_F(AcceleratorTable, LoadAppendsTheAltArrowEntries) {
  const std::vector<ACCEL> current = Load(FALSE, 0);
  ASSERT_EQ(current.size(), 6u);
  EXPECT_TRUE((current[0] == ACCEL{9, 65, 400}));
  const std::vector<ACCEL> fixed = {{17, 37, 33290}, {17, 39, 33291}, {17, 38, 33292}, {17, 40, 33293}};
  EXPECT_EQ(std::vector<ACCEL>(current.begin() + 2, current.end()), fixed);

  const std::vector<ACCEL> recommended = Load(TRUE, 0);
  EXPECT_TRUE((recommended[0] == ACCEL{1, 66, 400}));
  EXPECT_TRUE((recommended[1] == ACCEL{1, 113, 500}));
}

TEST_F(AcceleratorTable, QuiltingWithoutItsSizeGivesNoTable) {
  int count = 3;
  ACCEL sentinel{};
  ACCEL* table = &sentinel;
  EXPECT_FALSE(LoadAcceleratorTable(count, FALSE, 1, table));
  EXPECT_EQ(count, 3);
  EXPECT_EQ(table, &sentinel);
}

TEST_F(AcceleratorTable, RecommendedKeysFollowAChangeInTheNumberOfEntries) {
  std::vector<ACCEL> table = {{1, 70, 700}, {1, 112, 500}, {9, 65, 400}};
  SaveAcceleratorTable(int(table.size()), table.data(), 0);
  EXPECT_EQ(Stored(path_, u"Main", u"ESize"), u"3");
  // Stored by command.
  EXPECT_EQ(Stored(path_, u"E0", u"Command"), u"400");
  EXPECT_EQ(Stored(path_, u"E2", u"Command"), u"700");
  for (const char16_t* section : {u"E0", u"E1", u"E2"})
    EXPECT_EQ(Stored(path_, section, u"DefaultKey"), Stored(path_, section, u"Key")) << CString(section);

  table[0].key = 71;  // same number of entries: the recommended keys stay
  SaveAcceleratorTable(int(table.size()), table.data(), 0);
  EXPECT_EQ(Stored(path_, u"E2", u"Key"), u"71");
  EXPECT_EQ(Stored(path_, u"E2", u"DefaultKey"), u"70");
}

TEST_F(AcceleratorTable, LoadSaveLoadKeepsTheEntries) {
  const std::vector<ACCEL> first = Load(FALSE, 0);
  SaveAcceleratorTable(int(first.size()), first.data(), 0);
  EXPECT_EQ(Stored(path_, u"Main", u"ESize"), u"2");
  EXPECT_EQ(Stored(path_, u"E0", u"DefaultKey"), u"66");  // the recommended keys were not rewritten
  EXPECT_EQ(Load(FALSE, 0), first);
}

TEST(AcceleratorTableFile, SavingCreatesAMissingFile) {
  ProgramFolderWithOptions program;
  const ACCEL entry{1, 113, 400};
  SaveAcceleratorTable(1, &entry, 1);
  const CString path = program.Option(u"Accelerator.opt");
  EXPECT_EQ(Stored(path, u"Main", u"QSize"), u"1");
  EXPECT_EQ(Stored(path, u"Q0", u"DefaultKey"), u"113");
}

}  // namespace
}  // namespace kuv
