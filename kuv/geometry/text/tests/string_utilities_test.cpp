#include "kuv/geometry/text/string_utilities.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace kuv {
namespace {

struct PathCase {
  const char16_t* path;
  const char16_t* drive;
  const char16_t* folder;
  const char16_t* title;
  const char16_t* extension;
};

TEST(SplitPathComponents, DriveFolderTitleAndExtension) {
  const PathCase cases[] = {{u"C:\\Designs\\rose.txt", u"C:", u"\\Designs\\", u"rose", u".txt"},
                            {u"rose", u"", u"", u"rose", u""},
                            {u"d:/a/b/", u"d:", u"/a/b/", u"", u""},
                            {u"Fonts\\KaiTi.kfn", u"", u"Fonts\\", u"KaiTi", u".kfn"},
                            {u"", u"", u"", u"", u""}};
  for (const PathCase& c : cases) {
    SCOPED_TRACE(&c - cases);
    CString drive = u"x", folder = u"x", title = u"x", extension = u"x";
    SplitPathComponents(c.path, drive, folder, title, extension);
    EXPECT_EQ(drive, c.drive);
    EXPECT_EQ(folder, c.folder);
    EXPECT_EQ(title, c.title);
    EXPECT_EQ(extension, c.extension);
  }
}

TEST(AnsiToWideString, ConvertsFromCodePage936) {
  CString out = u"old";
  AnsiToWideString("\xD6\xD0 A", out);  // the character for "middle" in GBK
  EXPECT_EQ(out, u"\u4E2D A");
  AnsiToWideString(nullptr, out);
  EXPECT_TRUE(out.IsEmpty());
}

TEST(CopyStringToBuffer, CutsToTheBufferAndAlwaysTerminates) {
  std::vector<char16_t> buffer(502, u'#');
  CopyStringToBuffer(CString(std::u16string(600, u'a')), buffer.data(), 500);
  EXPECT_EQ(std::u16string(buffer.data()), std::u16string(499, u'a'));
  EXPECT_EQ(buffer[500], u'#');  // nothing beyond the size

  CopyStringToBuffer(CString(std::u16string(499, u'b')), buffer.data(), 500);
  EXPECT_EQ(std::u16string(buffer.data()), std::u16string(499, u'b'));

  std::array<char16_t, 2> tiny = {u'#', u'#'};
  CopyStringToBuffer(u"abc", tiny.data(), 0);
  EXPECT_EQ(tiny[0], u'#');
  CopyStringToBuffer(u"abc", tiny.data(), 1);
  EXPECT_EQ(tiny[0], u'\0');
}

TEST(SplitString, EmptyPiecesAddNothing) {
  CStringArray parts;
  parts.Add(u"old");
  SplitString(u"a\n\nb\n", u"\n", parts);
  ASSERT_EQ(parts.GetSize(), 2);
  EXPECT_EQ(parts[0], u"a");
  EXPECT_EQ(parts[1], u"b");

  SplitString(u"", u"\n", parts);
  EXPECT_EQ(parts.GetSize(), 0);
  SplitString(u"one line", u"\n", parts);
  ASSERT_EQ(parts.GetSize(), 1);
  EXPECT_EQ(parts[0], u"one line");
  SplitString(u"\r\nx\r\n\r\ny", u"\r\n", parts);
  ASSERT_EQ(parts.GetSize(), 2);
  EXPECT_EQ(parts[1], u"y");
  SplitString(u"kept", u"", parts);
  ASSERT_EQ(parts.GetSize(), 1);
}

}  // namespace
}  // namespace kuv
