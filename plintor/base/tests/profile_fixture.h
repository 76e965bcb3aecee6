// A settings file in a temporary folder, with direct access to what it stores.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/io/ini.h"
#include "platform/testkit/temp_folder.h"
#include "plintor/base/settings_profile.h"

namespace plintor {

class ProfileTest : public ::testing::Test {
 protected:
  plat::test::TempFolder m_folder{"plintor-profile"};
  CString m_path = m_folder / u"Drawing.ini";
  CIniSettingsProfile m_profile{m_path};

  ProfileTest() { m_profile.SetInitialized(true); }

  CString Stored(const char16_t* section, const CString& key) {
    return plat::ProfileFile::Get(m_path)->GetString(section, key, u"<missing>");
  }
  void Store(const char16_t* section, const char16_t* key, const char16_t* value) {
    ASSERT_TRUE(plat::ProfileFile::Get(m_path)->WriteString(section, key, value));
  }
  // The keys of a section that begin with `prefix`, in file order.
  std::vector<CString> Keys(const char16_t* section, const CString& prefix = {}) {
    std::vector<CString> keys;
    for (const CString& key : plat::ProfileFile::Get(m_path)->GetKeys(section)) {
      if (key.Left(prefix.GetLength()) == prefix) keys.push_back(key);
    }
    return keys;
  }
};

}  // namespace plintor
