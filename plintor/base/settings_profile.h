// The settings file (Drawing.ini) as the library's core code reaches it. The application owns the profile, marks
// it initialised at the end of its start-up and forwards its own profile members here, so core code never
// includes the application. Every value is text: ints as "%d", doubles cut to their decimals.
#pragma once

#include <memory>

#include "platform/base/cstring.h"
#include "platform/base/types.h"

namespace plat {
class ProfileFile;
}

namespace plintor {

class CSettingsProfile {
 public:
  virtual ~CSettingsProfile() = default;

  // The stored text, or `def` when the section or key is missing.
  virtual CString GetProfileString(const CString& section, const CString& key, const CString& def) = 0;
  // The profile's own integer lookup (decimal text); `def` when the key is missing.
  virtual INT GetProfileInt(const CString& section, const CString& key, INT def) = 0;
  // FALSE when the file cannot be written.
  virtual BOOL WriteProfileString(const CString& section, const CString& key, const CString& value) = 0;

  // Writes through the Write routines below are refused until the application has finished its start-up.
  void SetInitialized(bool initialized) { m_bInitialized = initialized; }
  bool IsInitialized() const { return m_bInitialized; }

 private:
  bool m_bInitialized = false;
};

// A settings profile in one INI file, with the Windows profile rules.
class CIniSettingsProfile : public CSettingsProfile {
 public:
  explicit CIniSettingsProfile(const CString& path);
  ~CIniSettingsProfile() override;

  CString GetProfileString(const CString& section, const CString& key, const CString& def) override;
  INT GetProfileInt(const CString& section, const CString& key, INT def) override;
  BOOL WriteProfileString(const CString& section, const CString& key, const CString& value) override;

  const CString& GetPath() const { return m_path; }

 private:
  CString m_path;
  std::shared_ptr<plat::ProfileFile> m_file;
};

// The value as "%d"; 0 and nothing written before the profile is initialised, else the write's result.
int WriteIniInt(CSettingsProfile& profile, const CString& section, const CString& key, int value);
// The value as FormatDoubleText(value, decimals); the same gate.
int WriteIniDouble(CSettingsProfile& profile, const CString& section, const CString& key, double value, int decimals);
// The stored text read as ParseLeadingInt does; the default (negative ones too) when the key is missing.
int GetIniInt(CSettingsProfile& profile, const CString& section, const CString& key, int def);
// The stored text read as ParseDecimalText does. A missing key, or one holding the default's own text, gives the
// default itself, so a value with more digits than the file keeps survives a read.
double GetIniDouble(CSettingsProfile& profile, const CString& section, const CString& key, double def, int decimals);

}  // namespace plintor
