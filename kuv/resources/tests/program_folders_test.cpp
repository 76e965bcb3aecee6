// The program and palette folders set at start, folders made below the program folder, and the version texts.
#include <gtest/gtest.h>

#include "kuv/resources/paths.h"
#include "kuv/resources/program_version.h"
#include "kuv/resources/tests/resources_test_util.h"
#include "kuv/resources/thread_palette.h"

namespace kuv {
namespace {

using testing::WriteFile;

TEST(ProgramVersion, TheLastPartIsPaddedToFourCharactersWithOneZeroAtMost) {
  struct Case {
    ProgramVersion version;
    const char16_t* text;
  };
  const Case cases[] = {
      {{3, 1, 0, 7}, u"3.1.0.07"},
      {{3, 1, 0, 123}, u"3.1.0.0123"},
      {{3, 1, 0, 2468}, u"3.1.0.2468"},
      {{2, 0, 0, 0}, u"2.0.0.00"},
      {{10, 20, 300, 40000}, u"10.20.300.40000"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatVersionText(c.version), c.text);
  CString file, product;
  GetFileVersions(file, product);
  EXPECT_EQ(file, FormatVersionText(kFileVersion));
  EXPECT_EQ(product, FormatVersionText(kProductVersion));
}

TEST(ProgramFolders, StartUpSetsTheFoldersAndMarksEveryLibraryButTwelveAvailable) {
  plat::test::TempProgramFolder program;
  WriteFile(program, u"Palette/ThreadIndex.ini", "[para]\r\ncount=1\r\nName=Autumn\r\n");
  g_ThreadPaletteState.m_strName.Empty();
  for (INT& flag : g_ThreadPaletteState.m_nFlags) flag = 0;

  InitLibraryFolders();
  CString expected = program.Path();
  expected = expected.Left(expected.GetLength() - 1);
  EXPECT_EQ(g_strProgramFolder, expected);
  EXPECT_EQ(g_strPaletteFolder, expected + u"/Palette/");
  EXPECT_EQ(g_ThreadPaletteState.m_strName, u"Autumn");
  for (int i = 0; i < tagThreadPaletteState::kFlagCount; ++i)
    EXPECT_EQ(g_ThreadPaletteState.m_nFlags[i], i == 12 ? 0 : 1) << i;
  g_ThreadPaletteState = {};
}

TEST(ProgramFolders, SubfoldersAreMadeWithTheirParents) {
  plat::test::TempProgramFolder program;
  CString path;
  MakeProgramSubfolder(path, u"Temporary\\File");
  EXPECT_TRUE(plat::FolderExists(path));
  EXPECT_TRUE(plat::FolderExists(program / u"Temporary/File"));
  EXPECT_EQ(plat::ResolvePath(ProgramSubfolderPath(u"Temporary\\File")), plat::ResolvePath(path));
}

}  // namespace
}  // namespace kuv
