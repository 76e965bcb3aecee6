#include "platform/io/ini.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/codepage.h"
#include "platform/base/exceptions.h"
#include "platform/testkit/golden.h"
#include "platform/testkit/temp_folder.h"

namespace {

using plat::ProfileFile;

std::string U8(const CString& s) { return s.ToUtf8(); }

std::vector<std::string> U8(const std::vector<CString>& list) {
  std::vector<std::string> out;
  for (const CString& s : list) out.push_back(s.ToUtf8());
  return out;
}

std::string Utf16File(std::u16string_view text) {
  std::string bytes = "\xFF\xFE";
  for (char16_t c : text) {
    bytes += char(c & 0xFF);
    bytes += char(c >> 8);
  }
  return bytes;
}

class IniTest : public ::testing::Test {
 protected:
  void WriteBytes(const std::string& bytes) {
    std::ofstream out(m_path.ToUtf8(), std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  std::string ReadBytes() const {
    std::ifstream in(m_path.ToUtf8(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::shared_ptr<ProfileFile> File() { return ProfileFile::Get(m_path); }

  plat::test::TempFolder m_dir;
  CString m_path = m_dir / u"test.ini";
};

constexpr const char* kSample =
    "; leading comment\n"
    "[Colors]\n"
    "Red = 255\n"
    "  Green=  128  \n"
    "quoted = \"  a b \"\n"
    "single='x'\n"
    "mismatched=\"abc'\n"
    "dup=first\n"
    "DUP=second\n"
    "novalue\n"
    ";commented=1\n"
    "empty=\n"
    "[ Spaced Section ]\n"
    " key with spaces = v\n"
    "[colors]\n"
    "Red=999\n";

TEST_F(IniTest, GetStringFollowsTheWindowsRules) {
  WriteBytes(kSample);
  struct Case {
    const char16_t* section;
    const char16_t* key;
    const char16_t* def;
    int bufferChars;
    const char* expected;
  } cases[] = {
      {u"colors", u"RED", u"d", ProfileFile::kNoLimit, "255"},  // case, and the first of two sections
      {u" Colors ", u" red ", u"d", ProfileFile::kNoLimit, "255"},
      {u"Colors", u"Green", u"d", ProfileFile::kNoLimit, "128"},
      {u"Colors", u"quoted", u"d", ProfileFile::kNoLimit, "  a b "},
      {u"Colors", u"single", u"d", ProfileFile::kNoLimit, "x"},
      {u"Colors", u"mismatched", u"d", ProfileFile::kNoLimit, "\"abc'"},
      {u"Colors", u"dup", u"d", ProfileFile::kNoLimit, "first"},
      {u"Colors", u"novalue", u"d", ProfileFile::kNoLimit, "d"},
      {u"Colors", u";commented", u"d", ProfileFile::kNoLimit, "d"},
      {u"Colors", u"commented", u"d", ProfileFile::kNoLimit, "d"},
      {u"Colors", u"empty", u"d", ProfileFile::kNoLimit, ""},
      {u"spaced section", u"KEY WITH SPACES", u"d", ProfileFile::kNoLimit, "v"},
      {u"Missing", u"Red", u"  def \t ", ProfileFile::kNoLimit, "  def"},
      {u"Colors", u"quoted", u"d", 4, "  a"},
      {u"Colors", u"Red", u"d", 2, "2"},
      {u"Colors", u"Red", u"d", 1, ""},
      {u"Missing", u"Red", u"default", 4, "def"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.section) + "/" + U8(c.key) + " buffer " + std::to_string(c.bufferChars));
    EXPECT_EQ(U8(File()->GetString(c.section, c.key, c.def, c.bufferChars)), c.expected);
  }
}

TEST_F(IniTest, GetIntParsesAsTheApiDid) {
  WriteBytes(
      "[N]\r\n"
      "dec=12\r\n"
      "neg= -7\r\n"
      "hex=0x1F\r\n"
      "plus=+5\r\n"
      "tail=12abc\r\n"
      "word=abc\r\n"
      "empty=\r\n"
      "quoted='42'\r\n"
      "neghex=-0x10\r\n"
      "wrap=4294967295\r\n");
  struct Case {
    const char16_t* key;
    INT expected;
  } cases[] = {{u"dec", 12},  {u"neg", -7},  {u"hex", 31},     {u"plus", 5},     {u"tail", 12},    {u"word", 0},
               {u"empty", 77}, {u"missing", 77}, {u"quoted", 42}, {u"neghex", -16}, {u"wrap", -1}};
  for (const Case& c : cases) EXPECT_EQ(File()->GetInt(u"N", c.key, 77), c.expected) << U8(c.key);
}

TEST_F(IniTest, WritesKeepLayoutAndEndLinesWithCrLf) {
  WriteBytes(
      "; settings\n"
      "[A]\n"
      "x = 1\n"
      "; note\n"
      "\n"
      "[B]\n"
      "y=2\n");
  auto f = File();
  ASSERT_TRUE(f->WriteString(u"a", u"X", u"10"));
  ASSERT_TRUE(f->WriteString(u"A", u"new", u"n"));
  ASSERT_TRUE(f->WriteString(u"C", u"k", u"v"));
  EXPECT_EQ(ReadBytes(),
            "; settings\r\n"
            "[A]\r\n"
            "x=10\r\n"
            "; note\r\n"
            "new=n\r\n"
            "\r\n"
            "[B]\r\n"
            "y=2\r\n"
            "[C]\r\n"
            "k=v\r\n");

  ASSERT_TRUE(f->WriteString(u"B", u"y", nullptr));
  ASSERT_TRUE(f->WriteString(u"A", nullptr, nullptr));
  EXPECT_EQ(ReadBytes(),
            "; settings\r\n"
            "[B]\r\n"
            "[C]\r\n"
            "k=v\r\n");
  EXPECT_EQ(U8(f->GetString(u"A", u"x", u"gone")), "gone");
}

TEST_F(IniTest, DeletingAKeyRemovesEveryDuplicate) {
  WriteBytes("[S]\r\ndup=1\r\nother=2\r\nDup=3\r\n");
  ASSERT_TRUE(File()->WriteString(u"S", u"DUP", nullptr));
  EXPECT_EQ(ReadBytes(), "[S]\r\nother=2\r\n");
}

TEST_F(IniTest, MissingFileReadsDefaultsAndIsCreatedByTheFirstWrite) {
  auto f = File();
  EXPECT_EQ(U8(f->GetString(u"S", u"k", u"def")), "def");
  EXPECT_EQ(f->GetInt(u"S", u"k", 5), 5);
  EXPECT_TRUE(f->GetSectionNames().empty());
  EXPECT_TRUE(f->WriteString(u"S", u"gone", nullptr));  // deleting what is not there changes nothing
  EXPECT_FALSE(std::filesystem::exists(m_path.ToUtf8()));

  ASSERT_TRUE(f->WriteString(u"S", u"k", u"v"));
  EXPECT_EQ(ReadBytes(), "[S]\r\nk=v\r\n");
  // Written through a temporary file: nothing else is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir.Path().ToUtf8()), {}), 1);
}

TEST_F(IniTest, ListsSectionsKeysAndEntries) {
  WriteBytes(kSample);
  auto f = File();
  EXPECT_EQ(U8(f->GetSectionNames()), (std::vector<std::string>{"Colors", "Spaced Section"}));
  EXPECT_EQ(U8(f->GetKeys(u"COLORS")), (std::vector<std::string>{"Red", "Green", "quoted", "single", "mismatched",
                                                                  "dup", "empty"}));
  EXPECT_EQ(U8(f->GetSection(u"Spaced Section")), (std::vector<std::string>{"key with spaces=v"}));
  std::vector<std::string> colors = U8(f->GetSection(u"Colors"));
  ASSERT_EQ(colors.size(), 9u);
  EXPECT_EQ(colors[3], "single='x'");
  EXPECT_EQ(colors[7], "novalue");
}

TEST_F(IniTest, WriteSectionReplacesTheContents) {
  WriteBytes("[A]\r\nold=1\r\n; gone too\r\n\r\n[B]\r\nb=2\r\n");
  auto f = File();
  ASSERT_TRUE(f->WriteSection(u"a", {u"n1=x", u"n2=y"}));
  ASSERT_TRUE(f->WriteSection(u"New", {u"k=v"}));
  EXPECT_EQ(ReadBytes(), "[A]\r\nn1=x\r\nn2=y\r\n\r\n[B]\r\nb=2\r\n[New]\r\nk=v\r\n");
  EXPECT_EQ(U8(f->GetString(u"A", u"old", u"-")), "-");
}

TEST_F(IniTest, SeesChangesMadeBehindItsBack) {
  WriteBytes("[S]\r\nk=1\r\n");
  auto f = File();
  EXPECT_EQ(f.get(), File().get());
  EXPECT_EQ(f->GetInt(u"S", u"k", 0), 1);
  WriteBytes("[S]\r\nk=22\r\n");
  EXPECT_EQ(f->GetInt(u"S", u"k", 0), 22);
  std::filesystem::remove(m_path.ToUtf8());
  EXPECT_EQ(f->GetInt(u"S", u"k", 0), 0);
}

TEST_F(IniTest, AcceptsWindowsPathsToTheSameFile) {
  WriteBytes("[S]\r\nk=v\r\n");
  CString windowsStyle = m_dir.Path() + u"TEST.INI";
  windowsStyle.Replace(u'/', u'\\');
  EXPECT_EQ(ProfileFile::Get(windowsStyle).get(), File().get());
}

TEST_F(IniTest, RefusesBadInputWithoutTouchingTheFile) {
  WriteBytes("[S]\r\nk=v\r\n");
  auto f = File();
  EXPECT_THROW(f->WriteString(nullptr, u"k", u"v"), CInvalidArgException);
  EXPECT_THROW(f->WriteString(u"S", u"k", u"two\r\nlines"), CInvalidArgException);
  EXPECT_THROW(f->WriteString(u"S", u"a=b", u"v"), CInvalidArgException);
  EXPECT_THROW(f->WriteString(u"S]", u"k", u"v"), CInvalidArgException);
  EXPECT_THROW(f->WriteSection(u"S", {u"a=1\nb=2"}), CInvalidArgException);
  EXPECT_THROW(ProfileFile::Get(u""), CInvalidArgException);
  EXPECT_EQ(ReadBytes(), "[S]\r\nk=v\r\n");
}

TEST_F(IniTest, WriteIntoAMissingFolderFailsAndLeavesNothingBehind) {
  auto f = ProfileFile::Get(m_dir / u"no/such/folder.ini");
  EXPECT_FALSE(f->WriteString(u"S", u"k", u"v"));
  EXPECT_EQ(U8(f->GetString(u"S", u"k", u"def")), "def");
}

TEST_F(IniTest, Utf16FileStaysUtf16) {
  WriteBytes(Utf16File(u"[设置]\r\n旧=值\r\n"));
  auto f = File();
  EXPECT_EQ(U8(f->GetString(u"设置", u"旧", u"")), "值");
  ASSERT_TRUE(f->WriteString(u"设置", u"新", u"汉字 text"));
  EXPECT_BYTES_EQ(ReadBytes(), Utf16File(u"[设置]\r\n旧=值\r\n新=汉字 text\r\n"));
}

TEST_F(IniTest, Utf8FileKeepsItsMark) {
  WriteBytes("\xEF\xBB\xBF[S]\nk=值\n");
  auto f = File();
  EXPECT_EQ(U8(f->GetString(u"S", u"k", u"")), "值");
  ASSERT_TRUE(f->WriteString(u"S", u"k2", u"字"));
  EXPECT_EQ(ReadBytes(), "\xEF\xBB\xBF[S]\r\nk=值\r\nk2=字\r\n");
}

TEST_F(IniTest, NewFilesAreWrittenInTheAnsiCodePage) {
  ASSERT_TRUE(File()->WriteString(u"颜色", u"名称", u"红色"));
  // GBK: 颜 D1D5 色 C9AB 名 C3FB 称 B3C6 红 BAEC.
  EXPECT_BYTES_EQ(ReadBytes(), plat::test::Bytes("5B D1D5 C9AB 5D 0D0A  C3FB B3C6 3D BAEC C9AB 0D0A"));
  EXPECT_EQ(U8(File()->GetString(u"颜色", u"名称", u"")), "红色");
}

TEST_F(IniTest, AnsiLinesNotWrittenKeepTheirBytes) {
  // 0x81 0x20 is no GBK character; rewriting another line must not turn it into '?'.
  WriteBytes("[S]\r\nodd=\x81\x20!\r\nk=\xD6\xB5\r\n");
  auto f = File();
  EXPECT_EQ(U8(f->GetString(u"S", u"k", u"")), "值");
  ASSERT_TRUE(f->WriteString(u"S", u"k", u"旧"));
  EXPECT_EQ(ReadBytes(), "[S]\r\nodd=\x81\x20!\r\nk=\xBE\xC9\r\n");
}

TEST_F(IniTest, ConcurrentWritersLoseNothing) {
  constexpr int kThreads = 4, kKeys = 20;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([this, t] {
      for (int k = 0; k < kKeys; ++k) {
        CString key;
        key.Format(u"t%dk%d", t, k);
        File()->WriteString(u"S", key, key);
      }
    });
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(File()->GetKeys(u"S").size(), std::size_t(kThreads * kKeys));
  EXPECT_EQ(U8(File()->GetString(u"S", u"t3k19")), "t3k19");
}

// ---- the API's names ----------------------------------------------------------------------------------------

TEST_F(IniTest, ApiCopiesValuesWithItsTruncationRules) {
  WriteBytes("[S]\r\nk=abcdef\r\n");
  char16_t buffer[16];
  EXPECT_EQ(GetPrivateProfileStringW(u"S", u"k", u"", buffer, 16, m_path), 6u);
  EXPECT_EQ(U8(buffer), "abcdef");
  EXPECT_EQ(GetPrivateProfileStringW(u"S", u"k", u"", buffer, 4, m_path), 3u);
  EXPECT_EQ(U8(buffer), "abc");
  EXPECT_EQ(GetPrivateProfileStringW(u"S", u"none", u"dflt  ", buffer, 16, m_path), 4u);
  EXPECT_EQ(U8(buffer), "dflt");
  EXPECT_EQ(GetPrivateProfileStringW(u"S", u"k", u"x", buffer, 16, nullptr), 1u);  // no file: the default
  EXPECT_EQ(GetPrivateProfileIntW(u"S", u"none", 9, m_path), 9u);
  EXPECT_EQ(GetPrivateProfileIntW(u"S", u"k", 9, m_path), 0u);
}

TEST_F(IniTest, ApiListsNamesDoubleNulTerminated) {
  WriteBytes("[One]\r\na=1\r\nbb=2\r\n[Two]\r\n");
  char16_t buffer[32];
  EXPECT_EQ(GetPrivateProfileStringW(nullptr, nullptr, u"", buffer, 32, m_path), 8u);
  EXPECT_EQ(std::u16string(buffer, 9), std::u16string(u"One\0Two\0\0", 9));
  EXPECT_EQ(GetPrivateProfileSectionNamesW(buffer, 32, m_path), 8u);
  EXPECT_EQ(GetPrivateProfileStringW(u"one", nullptr, u"", buffer, 32, m_path), 5u);
  EXPECT_EQ(std::u16string(buffer, 6), std::u16string(u"a\0bb\0\0", 6));
  // Too small: the last name is cut and two NULs end the buffer.
  EXPECT_EQ(GetPrivateProfileStringW(nullptr, nullptr, u"", buffer, 7, m_path), 5u);
  EXPECT_EQ(std::u16string(buffer, 7), std::u16string(u"One\0T\0\0", 7));
  EXPECT_EQ(GetPrivateProfileStringW(u"Missing", nullptr, u"", buffer, 32, m_path), 0u);
  EXPECT_EQ(buffer[0], u'\0');
}

TEST_F(IniTest, ApiReadsAndWritesSections) {
  ASSERT_TRUE(WritePrivateProfileStringW(u"S", u"k", u"v", m_path));
  ASSERT_TRUE(WritePrivateProfileSectionW(u"T", u"a=1\0b=2\0", m_path));
  char16_t buffer[32];
  EXPECT_EQ(GetPrivateProfileSectionW(u"T", buffer, 32, m_path), 8u);
  EXPECT_EQ(std::u16string(buffer, 9), std::u16string(u"a=1\0b=2\0\0", 9));
  ASSERT_TRUE(WritePrivateProfileSectionW(u"S", nullptr, m_path));
  EXPECT_EQ(ReadBytes(), "[T]\r\na=1\r\nb=2\r\n");
  EXPECT_FALSE(WritePrivateProfileStringW(nullptr, u"k", u"v", m_path));
  EXPECT_TRUE(WritePrivateProfileStringW(nullptr, nullptr, nullptr, m_path));
  EXPECT_FALSE(WritePrivateProfileStringW(u"S", u"k", u"bad\nvalue", m_path));
}

}  // namespace
