#include "platform/io/profile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/io/registry.h"
#include "platform/testkit/temp_folder.h"

namespace {

using plat::AppProfile;
using plat::RegRoot;

class AppProfileTest : public ::testing::Test {
 protected:
  std::string IniBytes() const {
    std::ifstream in(m_ini.ToUtf8(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  plat::test::TempFolder m_dir;
  CString m_ini = m_dir / u"Drawing.ini";
  plat::RegistryStore m_store{m_dir / u"config"};
  AppProfile m_profile{u"Kuv", &m_store};
};

TEST_F(AppProfileTest, IniFileHoldsIntsStringsAndHexBinaries) {
  m_profile.SetIniFile(m_ini);
  EXPECT_FALSE(m_profile.UsesRegistry());
  const BYTE blob[] = {0x01, 0xAB, 0x00};
  ASSERT_TRUE(m_profile.WriteProfileInt(u"View", u"Zoom", -3));
  ASSERT_TRUE(m_profile.WriteProfileString(u"View", u"Name", u"图案"));
  ASSERT_TRUE(m_profile.WriteProfileBinary(u"View", u"Blob", blob));
  ASSERT_TRUE(m_profile.WriteProfileBinary(u"View", u"None", {}));
  EXPECT_EQ(IniBytes(), "[View]\r\nZoom=-3\r\nName=\xCD\xBC\xB0\xB8\r\nBlob=01AB00\r\nNone=\r\n");

  EXPECT_EQ(m_profile.GetProfileInt(u"view", u"zoom", 9), -3);
  EXPECT_EQ(m_profile.GetProfileString(u"View", u"Name").ToUtf8(), "图案");
  std::vector<BYTE> data;
  ASSERT_TRUE(m_profile.GetProfileBinary(u"View", u"Blob", data));
  EXPECT_EQ(data, (std::vector<BYTE>{0x01, 0xAB, 0x00}));
  ASSERT_TRUE(m_profile.GetProfileBinary(u"View", u"None", data));
  EXPECT_TRUE(data.empty());
  EXPECT_FALSE(m_profile.GetProfileBinary(u"View", u"Missing", data));
  EXPECT_FALSE(m_profile.GetProfileBinary(u"View", u"Name", data));  // not hex

  ASSERT_TRUE(m_profile.WriteProfileString(u"View", u"Name", nullptr));
  EXPECT_EQ(m_profile.GetProfileString(u"View", u"Name", u"none").ToUtf8(), "none");
  ASSERT_TRUE(m_profile.WriteProfileString(u"View", nullptr, nullptr));
  EXPECT_EQ(m_profile.GetProfileInt(u"View", u"Zoom", 9), 9);
}

TEST_F(AppProfileTest, RegistryKeyHoldsTypedValues) {
  m_profile.SetRegistryKey(u"Maker");
  EXPECT_TRUE(m_profile.UsesRegistry());
  const BYTE blob[] = {9, 8};
  ASSERT_TRUE(m_profile.WriteProfileInt(u"Settings", u"Zoom", -3));
  ASSERT_TRUE(m_profile.WriteProfileString(u"Settings", u"Name", u"图案"));
  ASSERT_TRUE(m_profile.WriteProfileBinary(u"Settings", u"Blob", blob));

  const CString key = u"Software\\Maker\\Kuv\\Settings";
  EXPECT_EQ(m_store.QueryDword(RegRoot::CurrentUser, key, u"Zoom"), DWORD(-3));
  EXPECT_EQ(m_store.QueryString(RegRoot::CurrentUser, key, u"Name")->ToUtf8(), "图案");
  EXPECT_EQ(m_store.QueryBinary(RegRoot::CurrentUser, key, u"Blob"), (std::vector<BYTE>{9, 8}));

  EXPECT_EQ(m_profile.GetProfileInt(u"Settings", u"Zoom", 0), -3);
  EXPECT_EQ(m_profile.GetProfileInt(u"Settings", u"Name", 5), 5);  // a string is no number here
  EXPECT_EQ(m_profile.GetProfileString(u"SETTINGS", u"name").ToUtf8(), "图案");
  std::vector<BYTE> data;
  ASSERT_TRUE(m_profile.GetProfileBinary(u"Settings", u"Blob", data));
  EXPECT_EQ(data, (std::vector<BYTE>{9, 8}));

  ASSERT_TRUE(m_profile.WriteProfileString(u"Settings", u"Name", nullptr));
  ASSERT_TRUE(m_profile.WriteProfileString(u"Settings", u"Name", nullptr));  // already gone: still fine
  EXPECT_FALSE(m_store.QueryValue(RegRoot::CurrentUser, key, u"Name"));
  ASSERT_TRUE(m_profile.WriteProfileString(u"Settings", nullptr, nullptr));
  EXPECT_FALSE(m_store.OpenKey(RegRoot::CurrentUser, key));
  EXPECT_TRUE(m_store.OpenKey(RegRoot::CurrentUser, u"Software\\Maker\\Kuv"));
  EXPECT_FALSE(std::filesystem::exists(m_ini.ToUtf8()));
}

TEST_F(AppProfileTest, SwitchingToAnIniFileLeavesTheRegistryAlone) {
  m_profile.SetRegistryKey(u"Maker");
  ASSERT_TRUE(m_profile.WriteProfileInt(u"S", u"v", 1));
  m_profile.SetIniFile(m_ini);
  EXPECT_EQ(m_profile.GetProfileInt(u"S", u"v", 0), 0);
  ASSERT_TRUE(m_profile.WriteProfileInt(u"S", u"v", 2));
  EXPECT_EQ(m_store.QueryDword(RegRoot::CurrentUser, u"Software\\Maker\\Kuv\\S", u"v"), DWORD(1));
}

TEST_F(AppProfileTest, UntilToldOtherwiseSettingsGoToAnIniInTheConfigFolder) {
  const CString folder = m_dir / u"cfg";
  struct ConfigDir {
    std::optional<std::string> old;
    explicit ConfigDir(const CString& dir) {
      if (const char* v = std::getenv("PLAT_CONFIG_DIR")) old = v;
      ::setenv("PLAT_CONFIG_DIR", dir.ToUtf8().c_str(), 1);
    }
    ~ConfigDir() { old ? (void)::setenv("PLAT_CONFIG_DIR", old->c_str(), 1) : (void)::unsetenv("PLAT_CONFIG_DIR"); }
  } config(folder);
  ASSERT_TRUE(m_profile.WriteProfileInt(u"S", u"v", 4));
  EXPECT_EQ(m_profile.GetProfileInt(u"S", u"v", 0), 4);
  EXPECT_TRUE(std::filesystem::exists((folder + u"/Kuv.ini").ToUtf8()));
}

}  // namespace
