// The input-style library: slots of the index, the default and current styles, the data files with and without
// their header, and the kept default table.
#include <gtest/gtest.h>

#include <string>

#include "kuv/model/editstate.h"
#include "kuv/resources/input_style_library.h"
#include "kuv/resources/sequin_thread_library.h"
#include "kuv/resources/shared_lock.h"
#include "kuv/resources/tests/resources_test_util.h"
#include "platform/base/fsx.h"
#include "platform/io/archive.h"
#include "platform/io/file.h"

namespace kuv {
namespace {

using testing::ReadFile;
using testing::Stored;
using testing::WriteFile;

// A state whose style records carry `mark`, so that a load shows which style it read.
void Mark(tagDocEditState& state, BYTE mark) {
  state.m_pStyleFlags = std::make_unique<tagStyleLibraryOptions>();
  state.m_pStyleFlags->m_byValue1 = mark;
  state.m_pStyleFlags->m_dValue2 = mark * 1.5;
  state.m_pSequinSettings = std::make_unique<SequinSettingList>();
  state.m_pSequinSettings->AddTail(tagSequinSetting{16, u"Gold", 0});
  state.m_pSequinSettings->AddTail(tagSequinSetting{4104, u"", 1});
  state.m_pStyleOptions = std::make_unique<StyleOptionList>();
  state.m_pStyleOptions->AddTail(tagStyleOption{3, mark * 0.25});
  state.m_pDocDefaults = std::make_unique<tagStitchParmDefaultTable>();
  InitDefaultTableFromDocument(*state.m_pDocDefaults, &state);
  state.m_pDocDefaults->m_nTableValue2 = mark;
}

int Loaded(const CString& name, bool loadKept = false, int* result = nullptr) {
  tagDocEditState state;
  const int r = LoadInputStyle(state, u"Style", name, loadKept);
  if (result) *result = r;
  return state.m_pStyleFlags ? state.m_pStyleFlags->m_byValue1 : -1;
}

class InputStyles : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(CreateInputStyleIndex(u"Style"), 0); }

  int Save(const CString& name, BYTE mark) {
    tagDocEditState state;
    Mark(state, mark);
    return SaveInputStyle(state, u"Style", name);
  }
  CString Index() const { return program_ / u"InputStyle/Style.inx"; }
  CString Data(const CString& file) const { return program_ / (CString(u"InputStyle/") + file); }

  plat::test::TempProgramFolder program_;
};

TEST_F(InputStyles, ANewIndexCountsZeroAndExistsOnce) {
  EXPECT_EQ(Stored(Index(), u"Para", u"Count"), u"0");
  EXPECT_EQ(CreateInputStyleIndex(u"Style"), -1);
  CStringList names;
  EXPECT_EQ(ListInputStyles(u"Style", names), -1);
}

TEST_F(InputStyles, SavingFillsASlotAndMakesTheStyleCurrent) {
  ASSERT_EQ(Save(u"Fine", 1), 0);
  EXPECT_EQ(Stored(Index(), u"Para", u"Count"), u"1");
  EXPECT_EQ(Stored(Index(), u"1", u"FileName"), u"1.para");
  EXPECT_EQ(Stored(Index(), u"1", u"Del"), u"0");
  CString current;
  EXPECT_EQ(GetCurrentInputStyle(u"Style", current), 0);
  EXPECT_EQ(current, u"Fine");
  // The header and the version lead the file.
  const std::string bytes = ReadFile(program_, u"InputStyle/1.para");
  EXPECT_EQ(bytes.substr(0, 4), std::string("\xFF\xFE\xFF\x11", 4));
  EXPECT_EQ(bytes[4], 'V');

  ASSERT_EQ(Save(u"Fine", 2), 0);
  EXPECT_EQ(Stored(Index(), u"Para", u"Count"), u"1");
  EXPECT_EQ(Loaded(u"Fine"), 2);
}

TEST_F(InputStyles, AnEmptyNameSavesTheDefaultStyle) {
  ASSERT_EQ(Save(u"", 4), 0);
  EXPECT_EQ(Stored(Index(), u"default", u"FileName"), u"default.para");
  EXPECT_EQ(Stored(Index(), u"default", u"Name"), u"default");
  EXPECT_EQ(Stored(Index(), u"Para", u"Count"), u"0");
  EXPECT_TRUE(plat::FileExists(Data(u"default.para")));
}

TEST_F(InputStyles, LookupsFallBackToTheDefaultAndTheCurrentStyle) {
  ASSERT_EQ(Save(u"default", 4), 0);
  ASSERT_EQ(Save(u"A", 1), 0);
  ASSERT_EQ(Save(u"B", 2), 0);
  EXPECT_EQ(Loaded(u"Nobody"), 4);
  ASSERT_EQ(SetCurrentInputStyle(u"Style", u"A"), 0);
  EXPECT_EQ(Loaded(u""), 1);
  ASSERT_EQ(SetCurrentInputStyle(u"Style", u""), 0);
  EXPECT_EQ(Stored(Index(), u"Para", u"Name"), u"default");
}

TEST_F(InputStyles, RecordsComeBackAsSaved) {
  tagDocEditState saved;
  Mark(saved, 3);
  ASSERT_EQ(SaveInputStyle(saved, u"Style", u"R"), 0);
  tagDocEditState state;
  ASSERT_EQ(LoadInputStyle(state, u"Style", u"R", false), 0);
  ASSERT_EQ(state.m_pSequinSettings->GetCount(), 2);
  EXPECT_EQ(state.m_pSequinSettings->GetHead().strThreadName, u"Gold");
  EXPECT_EQ(state.m_pSequinSettings->GetHead().bUsed, 0);
  EXPECT_EQ(state.m_pSequinSettings->GetTail().nCode, 4104);
  EXPECT_EQ(state.m_pStyleOptions->GetHead().dValue, 0.75);
  EXPECT_EQ(state.m_pStyleFlags->m_dValue2, 4.5);
  EXPECT_EQ(state.m_pDocDefaults->m_nTableValue2, 3);
  // Saving what was loaded gives the same file.
  const std::string first = ReadFile(program_, u"InputStyle/1.para");
  ASSERT_EQ(SaveInputStyle(state, u"Style", u"R"), 0);
  EXPECT_EQ(ReadFile(program_, u"InputStyle/1.para"), first);
}

TEST_F(InputStyles, DeletingMarksTheSlotAndSavingAgainRevivesIt) {
  ASSERT_EQ(Save(u"A", 1), 0);
  ASSERT_EQ(Save(u"B", 2), 0);
  EXPECT_EQ(DeleteInputStyle(u"Style", u"A"), 0);
  EXPECT_EQ(Stored(Index(), u"1", u"Del"), u"1");
  EXPECT_FALSE(plat::FileExists(Data(u"1.para")));
  EXPECT_EQ(Stored(Index(), u"Para", u"Count"), u"2");
  CStringList names;
  EXPECT_EQ(ListInputStyles(u"Style", names), 2);
  ASSERT_EQ(names.GetCount(), 1);
  EXPECT_EQ(names.GetHead(), u"B");
  EXPECT_EQ(DeleteInputStyle(u"Style", u"A"), -1);

  ASSERT_EQ(Save(u"A", 5), 0);
  EXPECT_EQ(Stored(Index(), u"1", u"Del"), u"0");
  EXPECT_EQ(Stored(Index(), u"Para", u"Count"), u"2");
  EXPECT_EQ(Loaded(u"A"), 5);
  names.RemoveAll();
  ListInputStyles(u"Style", names);
  EXPECT_EQ(names.GetHead(), u"A");
}

// An older file: the records from the first byte, read with version 2.2 (no used flag in the sequin settings).
std::string OlderStyleFile(int settings) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    ar << INT(settings);
    for (int i = 0; i < settings; ++i) ar << INT(i) << CString(u"old");
    ar << INT(0);                                         // no options
    ar << BYTE(9) << BYTE(0) << BYTE(0) << 0.0 << 0.0;    // option record
  }  // the default table is cut off: reading stops there
  const ULONGLONG length = file.GetLength();
  BYTE* data = file.Detach();
  std::string bytes(reinterpret_cast<const char*>(data), size_t(length));
  std::free(data);
  return bytes;
}

TEST_F(InputStyles, HeaderlessFilesLoadAsOlderStylesAndRebuildTheirSequinSettings) {
  ASSERT_EQ(CreateSequinThreadIndex(u"SequinThread"), 0);
  tagSequinThread thread;
  thread.strName = u"Silver";
  ASSERT_EQ(AddSequinThread(u"SequinThread", thread), 0);
  for (int settings : {5, 15, 4}) {
    ASSERT_EQ(Save(u"Old", 1), 0);
    WriteFile(program_, u"InputStyle/1.para", OlderStyleFile(settings));
    tagDocEditState state;
    ASSERT_EQ(LoadInputStyle(state, u"Style", u"Old", false), 0) << settings;
    EXPECT_EQ(state.m_pStyleFlags->m_byValue1, 9) << settings;
    if (settings == 4) {
      EXPECT_EQ(state.m_pSequinSettings->GetCount(), 4);
      EXPECT_EQ(state.m_pSequinSettings->GetHead().strThreadName, u"old");
    } else {
      ASSERT_EQ(state.m_pSequinSettings->GetCount(), 11) << settings;
      EXPECT_EQ(state.m_pSequinSettings->GetHead().nCode, 16);
      EXPECT_EQ(state.m_pSequinSettings->GetHead().strThreadName, u"Silver");
      EXPECT_EQ(state.m_pSequinSettings->GetTail().nCode, 4104);
      EXPECT_EQ(state.m_pSequinSettings->GetTail().strThreadName, u"");
    }
  }
}

TEST_F(InputStyles, AKeptTableIsReadOnlyWhenAskedFor) {
  ASSERT_EQ(Save(u"A", 6), 0);
  tagDocEditState state;
  state.m_pDocDefaults = std::make_unique<tagStitchParmDefaultTable>();
  state.m_pDocDefaults->m_nInitialized = 1;
  state.m_pDocDefaults->m_nTableValue2 = 77;
  ASSERT_EQ(LoadInputStyle(state, u"Style", u"A", false), 0);
  EXPECT_EQ(state.m_pDocDefaults->m_nTableValue2, 77);
  ASSERT_EQ(LoadInputStyle(state, u"Style", u"A", true), 0);
  EXPECT_EQ(state.m_pDocDefaults->m_nTableValue2, 6);
}

TEST_F(InputStyles, WithoutAFileTheTableIsResetAndTheLoadFails) {
  plat::RemoveFolder(program_ / u"InputStyle", true);
  tagDocEditState state;
  state.m_pDocDefaults = std::make_unique<tagStitchParmDefaultTable>();
  state.m_pDocDefaults->m_nTableValue2 = 9;
  EXPECT_EQ(LoadInputStyle(state, u"Style", u"A", false), -1);
  EXPECT_EQ(state.m_pDocDefaults->m_nTableValue2, 0);
  EXPECT_EQ(state.m_pDocDefaults->m_nInitialized, 1u);
}

TEST_F(InputStyles, DataFilesAreOpenedOnlyByBareNames) {
  ASSERT_EQ(Save(u"A", 1), 0);
  WriteFile(program_, u"outside.para", ReadFile(program_, u"InputStyle/1.para"));
  WriteProfileText(u"1", u"FileName", Index(), u"../outside.para");
  EXPECT_EQ(Loaded(u"A"), -1);  // neither the file outside nor a default style
  EXPECT_EQ(DeleteInputStyle(u"Style", u"A"), 0);
  EXPECT_TRUE(plat::FileExists(program_ / u"outside.para"));
  EXPECT_EQ(Save(u"two\nlines", 1), -1);
}

}  // namespace
}  // namespace kuv
