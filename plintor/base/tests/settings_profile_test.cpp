#include "plintor/base/settings_profile.h"

#include <gtest/gtest.h>

#include "platform/io/ini.h"
#include "platform/testkit/temp_folder.h"

namespace plintor {
namespace {

class SettingsProfile : public ::testing::Test {
 protected:
  plat::test::TempFolder m_folder{"plintor-profile"};
  CString m_path = m_folder / u"Drawing.ini";
  CIniSettingsProfile m_profile{m_path};

  CString Stored(const char16_t* section, const char16_t* key) {
    return plat::ProfileFile::Get(m_path)->GetString(section, key, u"<missing>");
  }
  void Store(const char16_t* section, const char16_t* key, const char16_t* value) {
    ASSERT_TRUE(plat::ProfileFile::Get(m_path)->WriteString(section, key, value));
  }
};

TEST_F(SettingsProfile, WritesNothingBeforeTheApplicationIsInitialised) {
  EXPECT_EQ(WriteIniInt(m_profile, u"S", u"n", 5), 0);
  EXPECT_EQ(WriteIniDouble(m_profile, u"S", u"d", 1.5, 6), 0);
  EXPECT_EQ(Stored(u"S", u"n"), u"<missing>");
  EXPECT_EQ(Stored(u"S", u"d"), u"<missing>");

  m_profile.SetInitialized(true);
  EXPECT_NE(WriteIniInt(m_profile, u"S", u"n", -5), 0);
  EXPECT_NE(WriteIniDouble(m_profile, u"S", u"d", 5.0 / 3, 6), 0);
  EXPECT_EQ(Stored(u"S", u"n"), u"-5");
  EXPECT_EQ(Stored(u"S", u"d"), u"1.666666");  // cut, not rounded
}

TEST_F(SettingsProfile, NegativeValuesReadBackWithTheirSign) {
  m_profile.SetInitialized(true);
  WriteIniInt(m_profile, u"S", u"n", -5);
  WriteIniDouble(m_profile, u"S", u"d", -5.25, 6);
  EXPECT_EQ(GetIniInt(m_profile, u"S", u"n", 0), -5);
  EXPECT_DOUBLE_EQ(GetIniDouble(m_profile, u"S", u"d", 0.0, 6), -5.25);
}

TEST_F(SettingsProfile, StoredTextIsReadByItsLeadingNumber) {
  Store(u"S", u"n", u"12abc");
  Store(u"S", u"d", u"3.14159265358979");
  Store(u"S", u"word", u"abc");
  EXPECT_EQ(GetIniInt(m_profile, u"S", u"n", 7), 12);
  EXPECT_DOUBLE_EQ(GetIniDouble(m_profile, u"S", u"d", 0.0, 6), 3.141592653);
  EXPECT_EQ(GetIniInt(m_profile, u"S", u"word", 7), 0);
}

TEST_F(SettingsProfile, MissingKeysGiveTheDefault) {
  EXPECT_EQ(GetIniInt(m_profile, u"S", u"none", -1), -1);
  EXPECT_EQ(GetIniInt(m_profile, u"S", u"none", 42), 42);
  // All the digits of the value in memory survive, not only the six the file would hold.
  EXPECT_EQ(GetIniDouble(m_profile, u"S", u"none", 5.0 / 3, 6), 5.0 / 3);
}

TEST_F(SettingsProfile, AValueWrittenAndReadBackKeepsItsDigits) {
  m_profile.SetInitialized(true);
  WriteIniDouble(m_profile, u"S", u"d", 2.0 / 3, 6);
  EXPECT_EQ(GetIniDouble(m_profile, u"S", u"d", 2.0 / 3, 6), 2.0 / 3);
  // A stored value that differs from the one in memory is read as stored.
  EXPECT_DOUBLE_EQ(GetIniDouble(m_profile, u"S", u"d", 0.5, 6), 0.666666);
}

}  // namespace
}  // namespace plintor
