// Thread palettes and colour ways: slots of the index, entries of a palette file and the current colour way.
#include <gtest/gtest.h>

#include "kuv/resources/shared_lock.h"
#include "kuv/resources/tests/resources_test_util.h"
#include "kuv/resources/thread_palette.h"
#include "platform/base/fsx.h"

namespace kuv {
namespace {

using testing::ReadFile;
using testing::Stored;
using testing::WriteFile;

class ThreadPalettes : public ::testing::Test {
 protected:
  void SetUp() override { plat::CreateFolder(program_ / u"Palette"); }

  CString Index() const { return program_ / u"Palette/ThreadIndex.ini"; }
  CString Palette(int slot) const {
    CString name;
    name.Format(u"Palette/%d.tdb", slot);
    return program_ / name;
  }
  // A record naming palette file `slot` of the program's folder.
  static tagThread_Para Record(int slot) {
    tagThread_Para para;
    para.strFolder = ProgramPaletteFolder();
    para.strFileName.Format(u"%d.tdb", slot);
    return para;
  }
  static tagThread_Para Thread(int code) {
    tagThread_Para para = Record(1);
    para.nCode = code;
    para.strType = u"Poly";
    para.dThickness = 0.4;
    para.nRed = code % 256;
    para.nGreen = 2;
    para.nBlue = 3;
    return para;
  }

  plat::test::TempProgramFolder program_;
};

TEST_F(ThreadPalettes, AddToAFreshFolderWritesSlotOneAndAnEmptyFile) {
  EXPECT_EQ(AddPalette(u"A"), 1);
  EXPECT_EQ(Stored(Index(), u"para", u"count"), u"1");
  EXPECT_EQ(Stored(Index(), u"thread1", u"designfile"), u"1.tdb");
  EXPECT_EQ(Stored(Index(), u"thread1", u"threadname"), u"A");
  EXPECT_EQ(Stored(Index(), u"thread1", u"isvalide"), u"1");
  EXPECT_TRUE(plat::FileExists(Palette(1)));
  EXPECT_EQ(GetPaletteColorCount(Record(1)), 0);
}

TEST_F(ThreadPalettes, AddReusesTheLowestFreeSlotAndEmptiesItsStaleFile) {
  for (const char16_t* name : {u"A", u"B", u"C"}) ASSERT_EQ(AddPalette(name), 1);
  WriteProfileInt(u"thread2", u"isvalide", Index(), 0);
  WriteFile(program_, u"Palette/2.tdb", "[para]\ncount=4\n");

  EXPECT_EQ(AddPalette(u"D"), 1);

  EXPECT_EQ(Stored(Index(), u"para", u"count"), u"3");
  EXPECT_EQ(Stored(Index(), u"thread2", u"threadname"), u"D");
  EXPECT_EQ(ReadFile(program_, u"Palette/2.tdb"), "");
}

TEST_F(ThreadPalettes, AddWithoutAPaletteFolderCreatesNothing) {
  plat::RemoveFolder(program_ / u"Palette", true);
  EXPECT_EQ(AddPalette(u"A"), 0);
  EXPECT_FALSE(plat::FileExists(Index()));
}

TEST_F(ThreadPalettes, EntriesAppendReadFindAndDelete) {
  ASSERT_EQ(AddPalette(u"A"), 1);
  EXPECT_EQ(AppendPaletteColor(Thread(101)), 1);
  EXPECT_EQ(GetPaletteColorCount(Record(1)), 1);
  EXPECT_EQ(Stored(Palette(1), u"color1", u"isvalide"), u"1");
  EXPECT_EQ(Stored(Palette(1), u"color1", u"thickness"), u"0.400000");
  AppendPaletteColor(Thread(102));
  AppendPaletteColor(Thread(103));

  tagThread_Para probe = Record(1);
  probe.nCode = 103;
  EXPECT_EQ(FindPaletteColorByCode(probe), 3);
  probe.strName = u"A";
  EXPECT_EQ(FindColorInNamedPalette(probe, 102), 1);
  EXPECT_EQ(probe.nColorIndex, 2);
  EXPECT_EQ(probe.nRed, 102);
  EXPECT_EQ(FindColorInNamedPalette(probe, 999), -1);

  EXPECT_EQ(DeletePaletteColor(Record(1), 2), 1);
  EXPECT_EQ(Stored(Palette(1), u"color2", u"code"), u"103");
  EXPECT_EQ(Stored(Palette(1), u"color3", u"isvalide"), u"0");
  EXPECT_EQ(Stored(Palette(1), u"para", u"count"), u"2");

  tagThread_Para read = Record(1);
  EXPECT_EQ(ReadPaletteColor(read, 2), 1);
  EXPECT_EQ(read.nCode, 103);
  EXPECT_EQ(read.strType, u"Poly");
  EXPECT_EQ(ReadPaletteColor(read, 3), 0);
  EXPECT_EQ(read.nColorValid, 0);
}

TEST_F(ThreadPalettes, DeleteRefusesTheOnlyEntryAndEntryNumbersOutsideTheCount) {
  ASSERT_EQ(AddPalette(u"A"), 1);
  AppendPaletteColor(Thread(1));
  EXPECT_EQ(DeletePaletteColor(Record(1), 1), 0);
  AppendPaletteColor(Thread(2));
  AppendPaletteColor(Thread(3));
  const std::string before = ReadFile(program_, u"Palette/1.tdb");
  for (int k : {0, -1, 4}) {
    EXPECT_EQ(DeletePaletteColor(Record(1), k), 0) << k;
    EXPECT_EQ(ReadFile(program_, u"Palette/1.tdb"), before) << k;
  }
}

TEST_F(ThreadPalettes, AppendAndWriteRefuseAMissingPaletteFile) {
  EXPECT_EQ(AppendPaletteColor(Thread(1)), 0);
  EXPECT_EQ(WritePaletteColor(Thread(1), 1), 0);
  EXPECT_FALSE(plat::FileExists(Palette(1)));
}

TEST_F(ThreadPalettes, WriteKeepsTheEntryValidityAndCount) {
  ASSERT_EQ(AddPalette(u"A"), 1);
  AppendPaletteColor(Thread(1));
  WriteProfileInt(u"color1", u"isvalide", Palette(1), 0);
  EXPECT_EQ(WritePaletteColor(Thread(7), 1), 1);
  EXPECT_EQ(Stored(Palette(1), u"color1", u"code"), u"7");
  EXPECT_EQ(Stored(Palette(1), u"color1", u"isvalide"), u"0");
  EXPECT_EQ(Stored(Palette(1), u"para", u"count"), u"1");
}

TEST_F(ThreadPalettes, ALongThreadCodeIsCutWhenRead) {
  ASSERT_EQ(AddPalette(u"A"), 1);
  AppendPaletteColor(Thread(1));
  WriteProfileText(u"color1", u"code", Palette(1), u"00000000012345");
  tagThread_Para read = Record(1);
  ASSERT_EQ(ReadPaletteColor(read, 1), 1);
  EXPECT_EQ(read.nCode, 12);
}

TEST_F(ThreadPalettes, SlotsAreFoundByNameAndRead) {
  AddPalette(u"A");
  AddPalette(u"B");
  tagThread_Para para;
  para.strFolder = ProgramPaletteFolder();
  para.strName = u"B";
  EXPECT_EQ(FindPaletteByName(para), 2);
  EXPECT_EQ(para.strFileName, u"2.tdb");
  para.strName = u"b";
  EXPECT_EQ(FindPaletteByName(para), 0);
  EXPECT_EQ(GetPaletteSlotCount(para.strFolder), 2);

  tagThread_Para slot;
  slot.strFolder = ProgramPaletteFolder();
  slot.nNumber = 1;
  EXPECT_EQ(ReadPaletteSlot(slot), 1);
  EXPECT_EQ(slot.strName, u"A");
  slot.nNumber = 5;
  EXPECT_EQ(ReadPaletteSlot(slot), 0);
  EXPECT_EQ(slot.nValid, 0);
}

TEST_F(ThreadPalettes, DeleteMovesLaterSlotsAndTheirFilesDown) {
  for (const char16_t* name : {u"A", u"B", u"C"}) AddPalette(name);
  WriteFile(program_, u"Palette/3.tdb", "[para]\ncount=0\n; C\n");
  DeletePalette(u"B");
  EXPECT_EQ(Stored(Index(), u"para", u"count"), u"2");
  EXPECT_EQ(Stored(Index(), u"thread2", u"threadname"), u"C");
  EXPECT_EQ(ReadFile(program_, u"Palette/2.tdb"), "[para]\ncount=0\n; C\n");
  EXPECT_FALSE(plat::FileExists(Palette(3)));

  DeletePalette(u"C");  // the last slot: only the count goes down
  EXPECT_EQ(Stored(Index(), u"para", u"count"), u"1");
  EXPECT_TRUE(plat::FileExists(Palette(2)));
}

TEST_F(ThreadPalettes, DeleteLeavesTheCurrentColourwayAndUnknownNames) {
  AddPalette(u"A");
  AddPalette(u"B");
  SetCurrentColorway(u"A");
  DeletePalette(u"A");
  DeletePalette(u"Z");
  EXPECT_EQ(Stored(Index(), u"para", u"count"), u"2");
  EXPECT_EQ(Stored(Index(), u"thread1", u"threadname"), u"A");
}

TEST_F(ThreadPalettes, CurrentColourwayDefaultsToColorway1) {
  CString name;
  EXPECT_EQ(GetCurrentColorway(name), 0);
  EXPECT_EQ(name, u"Colorway1");
  EXPECT_TRUE(SetCurrentColorway(u""));
  EXPECT_EQ(Stored(Index(), u"Para", u"Name"), u"Colorway1");
  SetCurrentColorway(u"Summer");
  EXPECT_EQ(GetCurrentColorway(name), 1);
  EXPECT_EQ(name, u"Summer");
}

}  // namespace
}  // namespace kuv
