// The resource libraries: index files, data files, adds, reads, deletes and current names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "kuv/resources/cross_stitch_library.h"
#include "kuv/resources/library_index.h"
#include "kuv/resources/pattern_library.h"
#include "kuv/resources/rhinestone_library.h"
#include "kuv/resources/sequin_form_library.h"
#include "kuv/resources/sequin_thread_library.h"
#include "kuv/resources/shared_lock.h"
#include "kuv/resources/tests/resources_test_util.h"
#include "kuv/resources/texture_library.h"
#include "kuv/resources/vector_motif_library.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_constants.h"

namespace kuv {
namespace {

using testing::ReadFile;
using testing::Stored;
using testing::WriteFile;

class Libraries : public ::testing::Test {
 protected:
  // The commands that add items create the index first; so do the tests.
  void SetUp() override {
    CreateSequinThreadIndex(u"SequinThread");
    CreateSequinFormIndex(u"SequinForm");
    CreateRhinestoneIndex(u"Rhinestone");
    CreateTextureIndex(u"Texture");
    CreateVectorMotifIndex(u"Vector");
    plat::CreateFolder(program_ / u"Pattern");
  }

  // Adds `name` with its own text as the data.
  template <class Add>
  int AddNamed(Add add, const CString& index, const CString& name) {
    const std::string bytes = name.ToUtf8();
    return add(index, name, INT(bytes.size()), reinterpret_cast<const BYTE*>(bytes.data()));
  }
  // The data of an entry as text, or the read's failure.
  template <class Read>
  std::string ReadNamed(Read read, const CString& index, const CString& name) {
    BYTE* buffer = nullptr;
    INT length = 0;
    const int result = read(index, name, buffer, length);
    if (result != 0) return "<" + std::to_string(result) + ">";
    std::string text(reinterpret_cast<const char*>(buffer), std::size_t(length));
    std::free(buffer);
    return text;
  }
  std::vector<CString> Names(int (*list)(const CString&, CStringList&), const CString& index) {
    CStringList names;
    list(index, names);
    return std::vector<CString>(names.begin(), names.end());
  }
  CString Index(const CString& folder, const CString& index) { return program_ / (folder + u"/" + index + u".inx"); }
  bool Exists(const CString& relative) { return plat::FileExists(program_ / relative); }

  plat::test::TempProgramFolder program_;
  plat::ScriptedMessageBoxes boxes_;
};

TEST_F(Libraries, ASecondCreateLeavesTheIndexAlone) {
  ASSERT_EQ(CreateRhinestoneIndex(u"Other"), 0);
  const CString index = Index(u"Rhinestone", u"Other");
  EXPECT_EQ(Stored(index, u"MAIN", u"Count"), u"0");
  WriteProfileText(u"MAIN", u"CurName", index, u"Round");
  EXPECT_EQ(CreateRhinestoneIndex(u"Other"), -1);
  EXPECT_EQ(Stored(index, u"MAIN", u"CurName"), u"Round");
  CStringList names;
  EXPECT_EQ(ListRhinestones(u"Other", names), -1);  // no entries yet

  WriteFile(program_, u"Cross", "a file where the folder should be");
  EXPECT_EQ(CreateCrossIndex(u"Cross"), -1);
}

TEST_F(Libraries, DeletingASequinFormClosesTheGap) {
  for (const char16_t* name : {u"Red", u"Green", u"Blue"}) ASSERT_EQ(AddNamed(AddSequinForm, u"SequinForm", name), 0);
  const CString index = Index(u"SQForm", u"SequinForm");
  EXPECT_EQ(Stored(index, u"MAIN", u"Count"), u"3");
  EXPECT_EQ(Stored(index, u"3", u"FileName"), u"Sequin3.sqf");

  ASSERT_EQ(DeleteSequinForm(u"SequinForm", u"Red"), 0);
  EXPECT_EQ(Stored(index, u"1", u"Name"), u"Green");
  EXPECT_EQ(Stored(index, u"1", u"FileName"), u"Sequin1.sqf");
  EXPECT_EQ(ReadFile(program_, u"SQForm/Sequin1.sqf"), "Green");
  EXPECT_EQ(Stored(index, u"2", u"Name"), u"Blue");
  EXPECT_EQ(ReadFile(program_, u"SQForm/Sequin2.sqf"), "Blue");
  EXPECT_EQ(Stored(index, u"3", u"Del"), u"1");
  EXPECT_EQ(Stored(index, u"MAIN", u"Count"), u"2");
  EXPECT_FALSE(Exists(u"SQForm/Sequin3.sqf"));
  EXPECT_EQ(Names(ListSequinForms, u"SequinForm"), (std::vector<CString>{u"Green", u"Blue"}));
  EXPECT_EQ(ReadNamed(ReadSequinForm, u"SequinForm", u"Blue"), "Blue");
  EXPECT_EQ(DeleteSequinForm(u"SequinForm", u"Red"), -2);

  ASSERT_EQ(DeleteSequinForm(u"SequinForm", u"Blue"), 0);
  EXPECT_FALSE(Exists(u"SQForm/Sequin2.sqf"));
  EXPECT_EQ(Stored(index, u"2", u"Del"), u"1");
  EXPECT_EQ(Stored(index, u"MAIN", u"Count"), u"1");

  EXPECT_EQ(DeleteSequinForm(u"SequinForm", u"Green"), -1);
  ASSERT_EQ(boxes_.Shown().size(), 1u);
  EXPECT_EQ(boxes_.Shown()[0].text, kCannotEmptyLibraryText);
  EXPECT_TRUE(Exists(u"SQForm/Sequin1.sqf"));
}

TEST_F(Libraries, VectorMotifDeletesKeepTheCurrentEntry) {
  for (const char16_t* name : {u"Leaf", u"Star", u"Moon"}) ASSERT_EQ(AddNamed(AddVectorMotif, u"Vector", name), 0);
  ASSERT_EQ(SetVectorMotifCurName(u"Leaf"), 0);
  CString current;
  ASSERT_EQ(GetVectorMotifCurName(current), 0);
  EXPECT_EQ(current, u"Leaf");
  EXPECT_EQ(DeleteVectorMotif(u"Vector", u"Leaf"), -1);
  ASSERT_EQ(boxes_.Shown().size(), 1u);
  EXPECT_EQ(boxes_.Shown()[0].text, kCannotDeleteDefaultText);

  ASSERT_EQ(DeleteVectorMotif(u"Vector", u"Moon"), 0);
  const CString index = Index(u"VMotif", u"Vector");
  EXPECT_FALSE(Exists(u"VMotif/3.vmf"));
  EXPECT_EQ(Stored(index, u"3", u"Del"), u"1");
  EXPECT_EQ(Stored(index, u"MAIN", u"Count"), u"2");
  EXPECT_EQ(ReadNamed(ReadVectorMotif, u"Vector", u"Star"), "Star");
}

TEST_F(Libraries, OnlySomeLibrariesReuseADeletedSlot) {
  for (const char16_t* name : {u"A", u"B", u"C"}) {
    ASSERT_EQ(AddNamed(AddTexture, u"Texture", name), 0);
    ASSERT_EQ(AddNamed(AddVectorMotif, u"Vector", name), 0);
  }
  const CString textures = Index(u"Texture", u"Texture");
  const CString motifs = Index(u"VMotif", u"Vector");
  WriteProfileText(u"2", u"Del", textures, u"1");
  WriteProfileText(u"2", u"Del", motifs, u"1");
  EXPECT_EQ(Names(ListTextures, u"Texture"), (std::vector<CString>{u"A", u"C"}));

  ASSERT_EQ(AddNamed(AddTexture, u"Texture", u"D"), 0);
  EXPECT_EQ(Stored(textures, u"2", u"Name"), u"D");
  EXPECT_EQ(Stored(textures, u"2", u"Del"), u"0");
  EXPECT_EQ(Stored(textures, u"MAIN", u"Count"), u"3");
  EXPECT_EQ(ReadFile(program_, u"Texture/2.txu"), "D");

  ASSERT_EQ(AddNamed(AddVectorMotif, u"Vector", u"D"), 0);
  EXPECT_EQ(Stored(motifs, u"4", u"Name"), u"D");
  EXPECT_EQ(Stored(motifs, u"MAIN", u"Count"), u"4");
  EXPECT_TRUE(boxes_.Shown().empty());

  // A motif of an existing name is replaced without asking.
  const std::string bytes = "new";
  ASSERT_EQ(AddVectorMotif(u"Vector", u"C", 3, reinterpret_cast<const BYTE*>(bytes.data())), 0);
  EXPECT_EQ(ReadNamed(ReadVectorMotif, u"Vector", u"C"), "new");
  EXPECT_TRUE(boxes_.Shown().empty());
}

TEST_F(Libraries, SameNamesAskWhereTheLibraryComparesThem) {
  ASSERT_EQ(AddNamed(AddRhinestone, u"Rhinestone", u"Star"), 0);
  boxes_.Answer(IDCANCEL);
  EXPECT_EQ(AddNamed(AddRhinestone, u"Rhinestone", u"star"), -1);
  ASSERT_EQ(boxes_.Shown().size(), 1u);
  EXPECT_EQ(boxes_.Shown()[0].text, kSameNameExistsText);
  EXPECT_EQ(boxes_.Shown()[0].type & MB_TYPEMASK, UINT(MB_OKCANCEL));
  EXPECT_EQ(ReadNamed(ReadRhinestone, u"Rhinestone", u"Star"), "Star");

  boxes_.Answer(IDOK);
  ASSERT_EQ(AddNamed(AddRhinestone, u"Rhinestone", u"star"), 0);
  const CString index = Index(u"Rhinestone", u"Rhinestone");
  EXPECT_EQ(Stored(index, u"MAIN", u"Count"), u"1");
  EXPECT_EQ(Stored(index, u"1", u"Name"), u"star");
  EXPECT_EQ(ReadFile(program_, u"Rhinestone/Rhinestone1.ksf"), "star");

  ASSERT_EQ(AddNamed(AddSequinForm, u"SequinForm", u"Star"), 0);
  ASSERT_EQ(AddNamed(AddSequinForm, u"SequinForm", u"star"), 0);
  EXPECT_EQ(Names(ListSequinForms, u"SequinForm"), (std::vector<CString>{u"Star", u"star"}));
  EXPECT_EQ(boxes_.Shown().size(), 2u);
}

TEST_F(Libraries, PatternsKeepTheirStitchCountAndMarkDeletions) {
  const std::string bytes = "ABCD";
  ASSERT_EQ(AddPattern(u"Standard", u"default", 4, reinterpret_cast<const BYTE*>(bytes.data()), 10.0), 0);
  ASSERT_EQ(AddPattern(u"Standard", u"Wave", 4, reinterpret_cast<const BYTE*>(bytes.data()), 1234.9), 0);
  BYTE* buffer = nullptr;
  INT length = 0;
  double stitches = 0;
  ASSERT_EQ(ReadPattern(u"Standard", u"Wave", buffer, length, stitches), 0);
  EXPECT_EQ(length, 4);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer), 4), "ABCD");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer) + 4, 12), std::string(12, '\0'));
  EXPECT_EQ(stitches, 1234.0);
  std::free(buffer);

  ASSERT_EQ(SetPatternCurName(u"Standard", u"Wave"), 0);
  ASSERT_EQ(DeletePattern(u"Standard", u"Wave"), 0);
  const CString index = Index(u"Pattern", u"Standard");
  CString current;
  ASSERT_EQ(GetPatternCurName(current), 0);
  EXPECT_EQ(current, u"default");
  EXPECT_EQ(Stored(index, u"MAIN", u"Count"), u"2");
  EXPECT_EQ(Stored(index, u"2", u"Del"), u"1");
  EXPECT_EQ(Stored(index, u"2", u"Name"), u"");
  EXPECT_FALSE(Exists(u"Pattern/Wave.ptn"));
  EXPECT_EQ(DeletePattern(u"Standard", u"Wave"), -2);
  EXPECT_EQ(DeletePattern(u"Standard", u"default"), -1);
  EXPECT_EQ(boxes_.Shown().back().text, kCannotDeleteDefaultText);

  // The deleted slot is taken by the next add, without a question.
  ASSERT_EQ(AddPattern(u"Standard", u"Zigzag", 4, reinterpret_cast<const BYTE*>(bytes.data()), 1.0), 0);
  EXPECT_EQ(Stored(index, u"2", u"Name"), u"Zigzag");
  EXPECT_EQ(Stored(index, u"MAIN", u"Count"), u"2");
  boxes_.Answer(IDNO);
  EXPECT_EQ(AddPattern(u"Standard", u"Zigzag", 4, reinterpret_cast<const BYTE*>(bytes.data()), 1.0), -1);
  EXPECT_EQ(boxes_.Shown().back().type & MB_TYPEMASK, UINT(MB_YESNO));
  EXPECT_EQ(Names(ListPatterns, u"Standard"), (std::vector<CString>{u"default", u"Zigzag"}));
}

TEST_F(Libraries, LongNamesReadBackCut) {
  const CString name(u'n', 299);
  ASSERT_EQ(AddNamed(AddSequinForm, u"SequinForm", name), 0);
  EXPECT_EQ(Names(ListSequinForms, u"SequinForm"), (std::vector<CString>{CString(u'n', 298)}));
  EXPECT_EQ(ReadNamed(ReadSequinForm, u"SequinForm", name), "<-2>");
}

TEST_F(Libraries, AGroupMarkerAtTheStartIsPartOfTheName) {
  ASSERT_EQ(AddNamed(AddVectorMotif, u"Vector", u"_#2"), 0);
  EXPECT_EQ(ReadNamed(ReadVectorMotif, u"Vector", u"_#2"), "_#2");
  EXPECT_EQ(ReadNamed(ReadVectorMotif, u"Vector", u"Leaf"), "<-2>");
}

TEST_F(Libraries, SequinThreadsLiveInTheIndex) {
  tagSequinThread thread;
  thread.strName = u"Fan";
  thread.iValue = 300;
  for (double angle : {0.0, 45.5, 90.0}) thread.lstValues.AddTail(angle);
  ASSERT_EQ(AddSequinThread(u"SequinThread", thread), 0);
  thread.strName = u"Wide";
  thread.lstValues.RemoveAll();
  for (int i = 0; i < 100; ++i) thread.lstValues.AddTail(i * 3.5);  // a section longer than 1024 characters
  ASSERT_EQ(AddSequinThread(u"SequinThread", thread), 0);
  CStringList names;
  EXPECT_EQ(ListSequinThreads(u"SequinThread", names), 2);

  tagSequinThread loaded;
  ASSERT_EQ(LoadLibraryIndexFile(u"SequinThread", loaded), 0);  // no name: the first live thread
  EXPECT_EQ(loaded.strName, u"Fan");
  EXPECT_EQ(loaded.iId, 0);
  EXPECT_EQ(loaded.iValue, 44);
  EXPECT_EQ(std::vector<double>(loaded.lstValues.begin(), loaded.lstValues.end()),
            (std::vector<double>{0.0, 45.5, 90.0}));

  boxes_.Answer(IDCANCEL);
  thread.strName = u"FAN";
  EXPECT_EQ(AddSequinThread(u"SequinThread", thread), -1);

  ASSERT_EQ(DeleteSequinThread(u"SequinThread", u"Fan"), 0);
  tagSequinThread wide;
  wide.strName = u"Wide";
  ASSERT_EQ(LoadLibraryIndexFile(u"SequinThread", wide), 0);
  EXPECT_EQ(wide.iId, 0);
  ASSERT_EQ(wide.lstValues.GetCount(), 100);
  EXPECT_EQ(wide.lstValues.GetTail(), 99 * 3.5);
  tagSequinThread missing;
  missing.strName = u"Fan";
  EXPECT_EQ(LoadLibraryIndexFile(u"SequinThread", missing), -1);
}

TEST_F(Libraries, CurrentNamesNeedTheirIndex) {
  CString name = u"before";
  plat::DeleteFile(Index(u"Texture", u"Texture"));
  EXPECT_EQ(SetTextureCurName(u"Brick"), -1);
  EXPECT_EQ(GetTextureCurName(name), -1);
  EXPECT_EQ(SetPatternCurName(u"Standard", u"Wave"), -1);
  EXPECT_EQ(name, u"before");
  ASSERT_EQ(CreateTextureIndex(u"Texture"), 0);
  ASSERT_EQ(SetTextureCurName(u"Brick"), 0);
  ASSERT_EQ(GetTextureCurName(name), 0);
  EXPECT_EQ(name, u"Brick");
  ASSERT_EQ(AddNamed(AddCrossPattern, u"Cross", u"Rose"), 0);  // makes its own index
  ASSERT_EQ(SetCrossCurName(u"Rose"), 0);
  ASSERT_EQ(GetCrossCurName(name), 0);
  EXPECT_EQ(name, u"Rose");
  EXPECT_EQ(ReadNamed(ReadCrossPattern, u"Cross", u"Rose"), "Rose");
}

// ---- mended behaviour ---------------------------------------------------------------------------------------

TEST_F(Libraries, PatternNamesStayInsideTheLibrary) {
  const std::string bytes = "x";
  for (const char16_t* name : {u"../x", u"a/b", u"a\\b", u"c:d"})
    EXPECT_EQ(AddPattern(u"Standard", name, 1, reinterpret_cast<const BYTE*>(bytes.data()), 1.0), -1)
        << CString(name);
  EXPECT_FALSE(Exists(u"x.ptn"));
  EXPECT_FALSE(Exists(u"Pattern/Standard.inx"));
}

TEST_F(Libraries, StoredFileNamesStayInsideTheLibrary) {
  ASSERT_EQ(AddNamed(AddTexture, u"Texture", u"A"), 0);
  WriteFile(program_, u"secret.bin", "secret");
  WriteProfileText(u"1", u"FileName", Index(u"Texture", u"Texture"), u"../secret.bin");
  EXPECT_EQ(ReadNamed(ReadTexture, u"Texture", u"A"), "<-1>");
}

TEST_F(Libraries, ADamagedCountIsReadAsAtMostTheSlotLimit) {
  ASSERT_EQ(AddNamed(AddTexture, u"Texture", u"A"), 0);
  WriteProfileText(u"MAIN", u"Count", Index(u"Texture", u"Texture"), u"2147483647");
  EXPECT_EQ(LibraryIndex(u"Texture", u"Texture").Count(), kMaxLibrarySlots);
  EXPECT_EQ(ReadNamed(ReadTexture, u"Texture", u"A"), "A");
  EXPECT_EQ(ReadNamed(ReadTexture, u"Texture", u"missing"), "<-2>");
}

TEST_F(Libraries, AFailedDataFileLeavesTheCountAsItWas) {
  for (const char16_t* name : {u"A", u"B", u"C"}) ASSERT_EQ(AddNamed(AddTexture, u"Texture", name), 0);
  plat::CreateFolder(program_ / u"Texture/4.txu");  // a folder where the data file should go
  EXPECT_EQ(AddNamed(AddTexture, u"Texture", u"D"), -1);
  const CString index = Index(u"Texture", u"Texture");
  EXPECT_EQ(Stored(index, u"MAIN", u"Count"), u"3");
  EXPECT_EQ(Stored(index, u"4", u"Name"), u"<missing>");
  EXPECT_EQ(Names(ListTextures, u"Texture"), (std::vector<CString>{u"A", u"B", u"C"}));

  plat::CreateFolder(program_ / u"SQForm/Sequin1.sqf");
  EXPECT_EQ(AddNamed(AddSequinForm, u"SequinForm", u"A"), -2);
}

TEST_F(Libraries, AFailedRenameStopsTheDelete) {
  for (const char16_t* name : {u"A", u"B", u"C"}) ASSERT_EQ(AddNamed(AddVectorMotif, u"Vector", name), 0);
  const CString index = Index(u"VMotif", u"Vector");
  // A's data lives under another name, and a stray file holds the name B would move to.
  plat::MoveFile(program_ / u"VMotif/1.vmf", program_ / u"VMotif/a.vmf");
  WriteProfileText(u"1", u"FileName", index, u"a.vmf");
  WriteFile(program_, u"VMotif/1.vmf", "stray");

  EXPECT_EQ(DeleteVectorMotif(u"Vector", u"A"), -1);
  EXPECT_EQ(Stored(index, u"MAIN", u"Count"), u"3");
  // No slot names another entry's data.
  EXPECT_EQ(ReadNamed(ReadVectorMotif, u"Vector", u"B"), "B");
  EXPECT_EQ(ReadNamed(ReadVectorMotif, u"Vector", u"C"), "C");
}

}  // namespace
}  // namespace kuv
