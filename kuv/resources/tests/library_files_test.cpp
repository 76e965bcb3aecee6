#include "kuv/resources/library_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "kuv/geometry/text/code_page_text.h"
#include "platform/base/codepage.h"
#include "platform/testkit/temp_folder.h"

namespace kuv {
namespace {

// The library path of a file in the folder, as narrow code page 936 text.
std::string LibraryPath(const plat::test::TempFolder& folder, const char16_t* name) {
  const CString path = folder / CString(name);
  std::unique_ptr<char[]> narrow(WideTextToGbk(path.GetString()));
  return narrow.get();
}

TEST(LibraryFiles, OpeningTwiceKeepsTheFirstStreamAndClosingTwiceIsHarmless) {
  plat::test::TempFolder folder;
  const std::string path = LibraryPath(folder, u"\u82B1\u6837.kcs");  // a Chinese file name
  std::FILE* handle = nullptr;
  OpenLibFileForRead(path.c_str(), handle);
  EXPECT_EQ(handle, nullptr);  // not there yet: a later open tries again

  OpenLibFileForWrite(path.c_str(), handle);
  ASSERT_NE(handle, nullptr);
  std::FILE* const first = handle;
  OpenLibFileForUpdate(path.c_str(), handle);
  EXPECT_EQ(handle, first);
  std::fputs("stamp", handle);
  CloseLibFile(handle);
  EXPECT_EQ(handle, nullptr);
  CloseLibFile(handle);

  const CString wide = folder / CString(u"\u82B1\u6837.kcs");
  OpenWideNamedFileForUpdate(handle, wide.GetString());
  ASSERT_NE(handle, nullptr);
  char read[8] = {};
  EXPECT_EQ(std::fread(read, 1, 5, handle), 5u);
  EXPECT_EQ(std::string(read), "stamp");
  CloseLibFile(handle);

  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(plat::Utf16ToUtf8(wide.GetString()))));
  EXPECT_EQ(DeleteLibFile(path.c_str()), 1);
  EXPECT_EQ(DeleteLibFile(path.c_str()), 0);  // no such file any more
}

}  // namespace
}  // namespace kuv
