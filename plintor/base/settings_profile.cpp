#include "plintor/base/settings_profile.h"

#include "platform/io/ini.h"
#include "plintor/base/number_texts.h"

namespace plintor {

CIniSettingsProfile::CIniSettingsProfile(const CString& path) : m_path(path), m_file(plat::ProfileFile::Get(path)) {}

CIniSettingsProfile::~CIniSettingsProfile() = default;

CString CIniSettingsProfile::GetProfileString(const CString& section, const CString& key, const CString& def) {
  return m_file->GetString(section, key, def);
}

INT CIniSettingsProfile::GetProfileInt(const CString& section, const CString& key, INT def) {
  return m_file->GetInt(section, key, def);
}

BOOL CIniSettingsProfile::WriteProfileString(const CString& section, const CString& key, const CString& value) {
  return m_file->WriteString(section.GetString(), key.GetString(), value.GetString());
}

int WriteIniInt(CSettingsProfile& profile, const CString& section, const CString& key, int value) {
  if (!profile.IsInitialized()) return 0;
  CString text;
  text.Format(u"%d", value);
  return profile.WriteProfileString(section, key, text);
}

int WriteIniDouble(CSettingsProfile& profile, const CString& section, const CString& key, double value, int decimals) {
  if (!profile.IsInitialized()) return 0;
  return profile.WriteProfileString(section, key, FormatDoubleText(value, decimals));
}

int GetIniInt(CSettingsProfile& profile, const CString& section, const CString& key, int def) {
  CString text;
  text.Format(u"%d", def);
  int value = 0;
  return ParseLeadingInt(profile.GetProfileString(section, key, text), value);
}

double GetIniDouble(CSettingsProfile& profile, const CString& section, const CString& key, double def, int decimals) {
  const CString defText = FormatDoubleText(def, decimals);
  const CString text = profile.GetProfileString(section, key, defText);
  // A missing key, or one that holds the value's own text, keeps the value in memory with all its digits.
  if (text == defText) return def;
  double value = 0.0;
  return ParseDecimalText(text, value);
}

}  // namespace plintor
