#include "platform/io/registry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/testkit/temp_folder.h"

namespace {

using plat::RegistryStore;
using plat::RegRoot;

constexpr RegRoot kUser = RegRoot::CurrentUser;

std::vector<std::string> U8(const std::vector<CString>& list) {
  std::vector<std::string> out;
  for (const CString& s : list) out.push_back(s.ToUtf8());
  return out;
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : m_name(name) {
    if (const char* old = std::getenv(name)) m_old = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (m_old)
      ::setenv(m_name, m_old->c_str(), 1);
    else
      ::unsetenv(m_name);
  }

 private:
  const char* m_name;
  std::optional<std::string> m_old;
};

class RegistryTest : public ::testing::Test {
 protected:
  plat::test::TempFolder m_dir;
  RegistryStore m_store{m_dir.Path()};
};

TEST_F(RegistryTest, KeysAreCaseInsensitivePathsWithParents) {
  EXPECT_FALSE(m_store.OpenKey(kUser, u"Software\\Maker"));
  ASSERT_TRUE(m_store.CreateKey(kUser, u"Software\\Maker\\App\\Settings"));
  EXPECT_TRUE(m_store.OpenKey(kUser, u"SOFTWARE\\maker"));
  EXPECT_TRUE(m_store.OpenKey(kUser, u"software\\MAKER\\app\\settings\\"));
  EXPECT_TRUE(m_store.OpenKey(kUser, u""));
  EXPECT_FALSE(m_store.OpenKey(RegRoot::ClassesRoot, u"Software"));

  ASSERT_TRUE(m_store.CreateKey(kUser, u"software\\beta"));
  ASSERT_TRUE(m_store.CreateKey(kUser, u"Software\\alpha"));
  EXPECT_EQ(U8(m_store.EnumKeys(kUser, u"Software")), (std::vector<std::string>{"alpha", "beta", "Maker"}));
}

TEST_F(RegistryTest, ValuesKeepTheirTypesAndBytes) {
  const CString key = u"Software\\Maker\\App";
  ASSERT_TRUE(m_store.SetString(kUser, key, u"Name", u"文字"));
  ASSERT_TRUE(m_store.SetDword(kUser, key, u"Count", 0x10));
  const BYTE blob[] = {1, 2, 0xFF};
  ASSERT_TRUE(m_store.SetBinary(kUser, key, u"Blob", blob));
  ASSERT_TRUE(m_store.SetString(kUser, key, u"", u"default"));

  std::optional<plat::RegValue> name = m_store.QueryValue(kUser, key, u"NAME");
  ASSERT_TRUE(name);
  EXPECT_EQ(name->type, REG_SZ);
  EXPECT_EQ(name->data, (std::vector<BYTE>{0x87, 0x65, 0x57, 0x5B, 0, 0}));  // characters x 2 + 2 bytes
  EXPECT_EQ(m_store.QueryDword(kUser, key, u"count"), DWORD(0x10));
  EXPECT_EQ(m_store.QueryBinary(kUser, key, u"blob"), (std::vector<BYTE>{1, 2, 0xFF}));
  EXPECT_EQ(m_store.QueryString(kUser, key, u"")->ToUtf8(), "default");

  EXPECT_FALSE(m_store.QueryDword(kUser, key, u"Name"));  // another type
  EXPECT_FALSE(m_store.QueryValue(kUser, key, u"Missing"));
  EXPECT_FALSE(m_store.QueryValue(kUser, u"Software\\Nobody", u"Name"));

  ASSERT_TRUE(m_store.SetDword(kUser, key, u"COUNT", 7));  // replaces, keeps the first spelling and place
  std::vector<plat::RegNamedValue> values = m_store.EnumValues(kUser, key);
  ASSERT_EQ(values.size(), 4u);
  EXPECT_EQ(values[1].name.ToUtf8(), "Count");
  EXPECT_EQ(values[1].value.data, (std::vector<BYTE>{7, 0, 0, 0}));
  EXPECT_EQ(values[3].name.ToUtf8(), "");
}

TEST_F(RegistryTest, DeletesValuesAndWholeSubtrees) {
  ASSERT_TRUE(m_store.SetDword(kUser, u"A\\B\\C", u"v", 1));
  ASSERT_TRUE(m_store.SetDword(kUser, u"A\\B", u"w", 2));
  EXPECT_TRUE(m_store.DeleteValue(kUser, u"A\\B", u"W"));
  EXPECT_FALSE(m_store.DeleteValue(kUser, u"A\\B", u"w"));
  EXPECT_TRUE(m_store.OpenKey(kUser, u"A\\B"));  // a key outlives its values

  EXPECT_TRUE(m_store.DeleteKey(kUser, u"a\\b"));
  EXPECT_FALSE(m_store.OpenKey(kUser, u"A\\B\\C"));
  EXPECT_TRUE(m_store.OpenKey(kUser, u"A"));
  EXPECT_FALSE(m_store.DeleteKey(kUser, u"A\\B"));
  EXPECT_FALSE(m_store.DeleteKey(kUser, u""));
}

TEST_F(RegistryTest, EverythingSurvivesANewStore) {
  const CString awkwardKey = u"Software\\名字 [x]=%;\\Sub";
  const CString awkwardName = u"a=b [c] %20; \\ back";
  const CString awkwardText = u"line1\r\nline2 = [x] 100% ; 汉字";
  ASSERT_TRUE(m_store.SetString(kUser, awkwardKey, awkwardName, awkwardText));
  ASSERT_TRUE(m_store.SetDword(kUser, awkwardKey, u"", 0xDEADBEEF));
  const BYTE oddString[] = {'a', 0, 0, 0, 'b'};  // a REG_SZ the text form cannot carry
  ASSERT_TRUE(m_store.SetValue(kUser, awkwardKey, u"odd", REG_SZ, oddString));
  const BYTE expand[] = {'%', 0, 0, 0};
  ASSERT_TRUE(m_store.SetValue(kUser, awkwardKey, u"expand", REG_EXPAND_SZ, expand));
  ASSERT_TRUE(m_store.SetBinary(kUser, awkwardKey, u"empty", {}));
  ASSERT_TRUE(m_store.CreateKey(kUser, u"Software\\Empty\\Leaf"));
  ASSERT_TRUE(m_store.SetString(RegRoot::ClassesRoot, u".edd\\shell\\open\\command", u"", u"kuv \"%1\""));
  ASSERT_TRUE(m_store.SetDword(RegRoot::LocalMachine, u"Software\\Maker", u"Installed", 1));

  RegistryStore again(m_dir.Path());
  std::vector<plat::RegNamedValue> before = m_store.EnumValues(kUser, awkwardKey);
  std::vector<plat::RegNamedValue> after = again.EnumValues(kUser, awkwardKey);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    SCOPED_TRACE(before[i].name.ToUtf8());
    EXPECT_TRUE(after[i].name == before[i].name);
    EXPECT_EQ(after[i].value.type, before[i].value.type);
    EXPECT_EQ(after[i].value.data, before[i].value.data);
  }
  EXPECT_EQ(again.QueryString(kUser, awkwardKey, awkwardName)->ToUtf8(), awkwardText.ToUtf8());
  EXPECT_EQ(U8(again.EnumKeys(kUser, u"Software\\名字 [x]=%;")), std::vector<std::string>{"Sub"});
  EXPECT_TRUE(again.OpenKey(kUser, u"Software\\Empty\\Leaf"));
  EXPECT_EQ(again.QueryString(RegRoot::ClassesRoot, u".EDD\\shell\\open\\command", u"")->ToUtf8(), "kuv \"%1\"");
  EXPECT_EQ(again.QueryDword(RegRoot::LocalMachine, u"Software\\Maker", u"Installed"), DWORD(1));
  EXPECT_FALSE(again.OpenKey(kUser, u"Software\\Maker"));  // roots are kept apart
}

TEST_F(RegistryTest, StoresOnOneFolderSeeEachOthersChanges) {
  RegistryStore other(m_dir.Path());
  EXPECT_FALSE(other.QueryDword(kUser, u"K", u"v"));
  ASSERT_TRUE(m_store.SetDword(kUser, u"K", u"v", 3));
  EXPECT_EQ(other.QueryDword(kUser, u"K", u"v"), DWORD(3));
  ASSERT_TRUE(other.DeleteKey(kUser, u"K"));
  EXPECT_FALSE(m_store.OpenKey(kUser, u"K"));
}

TEST_F(RegistryTest, ForeignLinesInTheFileAreSkipped) {
  ASSERT_TRUE(m_store.SetDword(kUser, u"K", u"good", 5));
  const std::string file = (std::filesystem::path(m_dir.Path().ToUtf8()) / "registry-user.ini").string();
  ASSERT_TRUE(std::filesystem::exists(file));
  {
    std::FILE* f = std::fopen(file.c_str(), "ab");
    std::fputs("[K]\nbad=dw:xyz\nworse\nalso=hex:1\nfine=sz:ok\n", f);
    std::fclose(f);
  }
  RegistryStore again(m_dir.Path());
  EXPECT_EQ(again.QueryDword(kUser, u"K", u"good"), DWORD(5));
  EXPECT_EQ(again.QueryString(kUser, u"K", u"fine")->ToUtf8(), "ok");
  EXPECT_EQ(again.EnumValues(kUser, u"K").size(), 2u);
}

TEST_F(RegistryTest, WritesFailCleanlyWhenTheFolderCannotBeMade) {
  const CString blocker = m_dir / u"file";
  {
    std::FILE* f = std::fopen(blocker.ToUtf8().c_str(), "wb");
    std::fclose(f);
  }
  RegistryStore store(blocker + u"/inside");
  EXPECT_FALSE(store.SetDword(kUser, u"K", u"v", 1));
  EXPECT_FALSE(store.QueryDword(kUser, u"K", u"v"));  // memory does not claim what the disk lacks
}

TEST(RegistryFolder, ComesFromTheEnvironment) {
  const CString oldProduct = RegistryStore::GetProductName();
  RegistryStore::SetProductName(u"prod");
  {
    ScopedEnv config("PLAT_CONFIG_DIR", "/tmp/override");
    EXPECT_EQ(RegistryStore::DefaultFolder().ToUtf8(), "/tmp/override");
  }
  {
    ScopedEnv config("PLAT_CONFIG_DIR", nullptr);
    ScopedEnv xdg("XDG_CONFIG_HOME", "/xdg");
    EXPECT_EQ(RegistryStore::DefaultFolder().ToUtf8(), "/xdg/prod");
  }
  {
    ScopedEnv config("PLAT_CONFIG_DIR", nullptr);
    ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
    ScopedEnv home("HOME", "/home/someone");
    EXPECT_EQ(RegistryStore::DefaultFolder().ToUtf8(), "/home/someone/.config/prod");
  }
  RegistryStore::SetProductName(oldProduct);
}

}  // namespace
