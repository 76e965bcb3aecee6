#include "platform/base/fsx.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/base/exceptions.h"
#include "platform/testkit/temp_folder.h"

namespace {

using plat::test::TempFolder;
using plat::test::TempProgramFolder;

// Made with the standard library alone, so the layout does not depend on the code under test.
void WriteFile(const CString& path, const std::string& content) {
  std::filesystem::create_directories(plat::GetFolder(path).ToUtf8());
  std::ofstream out(path.ToUtf8(), std::ios::binary);
  out << content;
  ASSERT_TRUE(out.good()) << path.ToUtf8();
}

TEST(PathText, ToNative) {
  EXPECT_EQ(plat::ToNative(u"Option\\systemPara.opt"), u"Option/systemPara.opt");
  EXPECT_EQ(plat::ToNative(u"C:\\Designs\\a.emf"), u"/Designs/a.emf");
  EXPECT_EQ(plat::ToNative(u"C:\\Designs\\a.emf", plat::DrivePath::KeepAsName), u"C:/Designs/a.emf");
  EXPECT_EQ(plat::ToNative(u"/already/native"), u"/already/native");
}

TEST(PathText, SplitAcceptsBothSeparators) {
  struct Case {
    const char16_t* path;
    const char16_t *folder, *name, *title, *ext;
  };
  const Case cases[] = {
      {u"C:\\Designs\\rose.EDD", u"C:\\Designs\\", u"rose.EDD", u"rose", u".EDD"},
      {u"/home/a/b.tar.gz", u"/home/a/", u"b.tar.gz", u"b.tar", u".gz"},
      {u"Option/sub\\x.opt", u"Option/sub\\", u"x.opt", u"x", u".opt"},
      {u"dir.d\\noext", u"dir.d\\", u"noext", u"noext", u""},
      {u"plain", u"", u"plain", u"plain", u""},
      {u"C:a.txt", u"C:", u"a.txt", u"a", u".txt"},
      {u"folder\\", u"folder\\", u"", u"", u""},
  };
  for (const Case& c : cases) {
    const plat::PathParts p = plat::SplitPath(c.path);
    const std::string at = CString(c.path).ToUtf8();
    EXPECT_EQ(p.folder, c.folder) << at;
    EXPECT_EQ(p.fileName, c.name) << at;
    EXPECT_EQ(p.title, c.title) << at;
    EXPECT_EQ(p.extension, c.ext) << at;
    EXPECT_EQ(plat::GetFolder(c.path), c.folder) << at;
    EXPECT_EQ(plat::GetFileName(c.path), c.name) << at;
    EXPECT_EQ(plat::GetFileTitle(c.path), c.title) << at;
    EXPECT_EQ(plat::GetExtension(c.path), c.ext) << at;
  }
}

TEST(PathText, JoinAndChangeExtension) {
  EXPECT_EQ(plat::JoinPath(u"a", u"b"), u"a/b");
  EXPECT_EQ(plat::JoinPath(u"a\\", u"b"), u"a\\b");
  EXPECT_EQ(plat::JoinPath(u"C:\\Kuv", u"Option"), u"C:\\Kuv\\Option");
  EXPECT_EQ(plat::JoinPath(u"a/", u"\\b"), u"a/b");
  EXPECT_EQ(plat::JoinPath(u"", u"b"), u"b");
  EXPECT_EQ(plat::JoinPath(u"a", u""), u"a");

  EXPECT_EQ(plat::ChangeExtension(u"a\\b.txt", u".bak"), u"a\\b.bak");
  EXPECT_EQ(plat::ChangeExtension(u"a.d\\b", u"txt"), u"a.d\\b.txt");
  EXPECT_EQ(plat::ChangeExtension(u"b.txt", u""), u"b");
}

TEST(Wildcards, Table) {
  struct Case {
    const char16_t *name, *pattern;
    bool match;
  };
  const Case cases[] = {
      {u"systemPara.opt", u"*.OPT", true}, {u"README", u"*.*", true},     {u"a.b.c", u"*.*", true},
      {u"chinese.lng", u"*.lng", true},    {u"x.lngx", u"*.lng", false},  {u"x.lng.bak", u"*.lng", false},
      {u"abc", u"a?c", true},              {u"ac", u"a?c", false},        {u"ABC.TXT", u"abc.*", true},
      {u"abc", u"abc.*", true},            {u"abcd", u"abc.*", false},    {u"aXbXc", u"a*b*c", true},
      {u"ab", u"a*b*c", false},            {u"", u"*", true},             {u"a", u"", false},
      {u"Rose.EDD", u"rose.edd", true},    {u"rose.edd", u"ros", false},  {u"图案.EDD", u"图*.edd", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(plat::WildcardMatch(c.name, c.pattern), c.match)
        << CString(c.name).ToUtf8() << " vs " << CString(c.pattern).ToUtf8();
}

TEST(ResolvePath, FindsNamesWhoseCaseDiffers) {
  TempFolder tmp;
  WriteFile(tmp / u"Option/systemPara.opt", "x");
  const CString expected = tmp.Path() + u"Option/systemPara.opt";

  EXPECT_EQ(plat::ResolvePath(tmp.Path() + u"option/SYSTEMPARA.OPT"), expected);
  EXPECT_EQ(plat::ResolvePath(tmp.Path() + u"OPTION\\SystemPara.Opt"), expected);
  EXPECT_EQ(plat::ResolvePath(expected), expected);
  // A new file lands in the existing folder.
  EXPECT_EQ(plat::ResolvePath(tmp.Path() + u"option\\New.opt"), tmp.Path() + u"Option/New.opt");
  // Nothing matches: the native path as written.
  EXPECT_EQ(plat::ResolvePath(tmp.Path() + u"Missing\\a.opt"), tmp.Path() + u"Missing/a.opt");
  // Creating a folder that exists under another case finds the existing one, as on Windows.
  EXPECT_TRUE(plat::CreateFolder(tmp / u"OPTION"));
  EXPECT_FALSE(std::filesystem::exists((tmp / u"OPTION").ToUtf8()));
}

TEST(ResolvePath, ExactNameWinsAndAmbiguityIsNotGuessed) {
  TempFolder tmp;
  WriteFile(tmp / u"data/x.txt", "lower");
  WriteFile(tmp / u"Data/x.txt", "upper");
  EXPECT_EQ(plat::ResolvePath(tmp.Path() + u"Data\\X.TXT"), tmp.Path() + u"Data/x.txt");
  EXPECT_EQ(plat::ResolvePath(tmp.Path() + u"DATA/x.txt"), tmp.Path() + u"DATA/x.txt");
}

TEST(ProgramFolder, OverrideAndProgramPath) {
  const CString before = plat::ProgramFolder();
  CString folder;
  {
    TempProgramFolder program;
    folder = program.Path();
    EXPECT_EQ(plat::ProgramFolder(), folder);
    WriteFile(program / u"Option/systemPara.opt", "x");
    EXPECT_EQ(plat::ProgramPath(u"option\\SYSTEMPARA.OPT"), folder + u"Option/systemPara.opt");
    EXPECT_EQ(plat::ProgramPath(u"\\Option\\systemPara.opt"), plat::ResolvePath(u"/Option/systemPara.opt"));

    // Without the setter's override the environment variable decides.
    const CString saved = plat::SetProgramFolder(u"");
    EXPECT_EQ(saved, folder);
    EXPECT_EQ(plat::ProgramFolder(), folder);
    plat::SetProgramFolder(saved);
  }
  EXPECT_FALSE(plat::FolderExists(folder));
  EXPECT_EQ(plat::ProgramFolder(), before);
  EXPECT_EQ(plat::ProgramFolder().str().back(), u'/');
}

TEST(Disk, CreateCopyMoveDelete) {
  TempFolder tmp;
  const CString deep = tmp / u"a\\b\\c";
  EXPECT_TRUE(plat::CreateFolder(deep));
  EXPECT_TRUE(plat::FolderExists(tmp / u"A/B/C"));  // case-insensitive lookup
  EXPECT_TRUE(plat::CreateFolder(deep));             // already there

  const CString file = tmp / u"a/f.txt";
  WriteFile(file, "12345");
  EXPECT_TRUE(plat::FileExists(tmp / u"A\\F.TXT"));
  EXPECT_FALSE(plat::FileExists(tmp / u"a"));
  EXPECT_EQ(plat::GetFileLength(file), 5);
  EXPECT_EQ(plat::GetFileLength(tmp / u"a"), -1);
  EXPECT_EQ(plat::GetFileLength(tmp / u"none"), -1);

  const CString copy = tmp / u"a/g.txt";
  EXPECT_TRUE(plat::CopyFile(file, copy, TRUE));
  EXPECT_FALSE(plat::CopyFile(file, copy, TRUE));
  WriteFile(copy, "1");
  EXPECT_TRUE(plat::CopyFile(file, copy, FALSE));
  EXPECT_EQ(plat::GetFileLength(copy), 5);
  EXPECT_FALSE(plat::CopyFile(tmp / u"none", copy, FALSE));

  EXPECT_FALSE(plat::MoveFile(file, copy));  // the target exists
  EXPECT_TRUE(plat::MoveFile(file, tmp / u"a/h.txt"));
  EXPECT_FALSE(plat::FileExists(file));

  EXPECT_FALSE(plat::DeleteFile(tmp / u"a"));  // folders are not files
  EXPECT_TRUE(plat::DeleteFile(copy));
  EXPECT_FALSE(plat::DeleteFile(copy));

  EXPECT_FALSE(plat::RemoveFolder(tmp / u"a"));  // not empty
  EXPECT_TRUE(plat::RemoveFolder(tmp / u"a", true));
  EXPECT_FALSE(plat::FolderExists(tmp / u"a"));
}

TEST(Disk, ListFilesSortsIgnoringCaseAndSkipsFolders) {
  TempFolder tmp;
  for (const char16_t* name : {u"b.lng", u"A.LNG", u"c.txt", u"a.lng.bak", u"Chinese.lng"}) WriteFile(tmp / name, "");
  ASSERT_TRUE(plat::CreateFolder(tmp / u"dir.lng"));

  const std::vector<CString> lng = plat::ListFiles(tmp.Path(), u"*.lng");
  const std::vector<CString> expected = {u"A.LNG", u"b.lng", u"Chinese.lng"};
  EXPECT_EQ(lng, expected);
  EXPECT_EQ(plat::ListFiles(tmp.Path()).size(), 5u);
  EXPECT_TRUE(plat::ListFiles(tmp / u"missing").empty());

  const std::vector<plat::FolderEntry> all = plat::ListFolder(tmp.Path(), u"*.lng");
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[3].name, u"dir.lng");
  EXPECT_TRUE(all[3].isFolder);
}

TEST(Disk, FallbackToFolderForForeignPaths) {
  TempFolder tmp;
  WriteFile(tmp / u"A.EMF", "x");
  EXPECT_EQ(plat::FallbackToFolder(u"C:\\Designs\\a.emf", tmp.Path()), tmp.Path() + u"A.EMF");
  WriteFile(tmp / u"here/b.emf", "x");
  const CString existing = tmp / u"here/b.emf";
  EXPECT_EQ(plat::FallbackToFolder(existing, tmp / u"elsewhere"), existing);
}

TEST(Disk, TempFileNamesAreUniqueAndCreated) {
  TempFolder tmp;
  std::set<std::u16string> names;
  for (int i = 0; i < 5; ++i) {
    const CString name = plat::GetTempFileName(tmp.Path(), u"kuv");
    EXPECT_TRUE(plat::FileExists(name));
    EXPECT_EQ(plat::GetFolder(name), tmp.Path());
    EXPECT_EQ(plat::GetFileName(name).Left(3), u"kuv");
    EXPECT_EQ(plat::GetExtension(name), u".tmp");
    names.insert(name.str());
  }
  EXPECT_EQ(names.size(), 5u);
  EXPECT_THROW(plat::GetTempFileName(tmp / u"missing", u"x"), CFileException);
  EXPECT_EQ(plat::GetTempFolder().str().back(), u'/');
}

}  // namespace
