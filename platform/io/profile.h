// The application's settings as the class library kept them: sections of entries stored either under the
// registry key HKCU\Software\<company>\<app>\<section> (after SetRegistryKey) or in an INI file (after
// SetIniFile). Until one is chosen, settings go to <app>.ini in the user's configuration folder.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/base/cstring.h"
#include "platform/base/types.h"

namespace plat {

class ProfileFile;
class RegistryStore;

class AppProfile {
 public:
  // `store` (kept, not owned) defaults to RegistryStore::Default().
  explicit AppProfile(const CString& appName, RegistryStore* store = nullptr);

  void SetRegistryKey(const CString& company);
  void SetIniFile(const CString& path);
  bool UsesRegistry() const { return !m_company.IsEmpty(); }

  // Missing entries (or, in the registry, values of another type) give the default.
  INT GetProfileInt(const CString& section, const CString& entry, INT def);
  CString GetProfileString(const CString& section, const CString& entry, const CString& def = {});
  BOOL GetProfileBinary(const CString& section, const CString& entry, std::vector<BYTE>& data);

  BOOL WriteProfileInt(const CString& section, const CString& entry, INT value);
  // A null entry deletes the section, a null value the entry.
  BOOL WriteProfileString(const char16_t* section, const char16_t* entry, const char16_t* value);
  // In an INI file the bytes are written as hex text, two digits a byte.
  BOOL WriteProfileBinary(const CString& section, const CString& entry, std::span<const BYTE> data);

 private:
  CString SectionKey(const CString& section) const;
  std::shared_ptr<ProfileFile> Ini(bool forWriting) const;

  CString m_appName;
  CString m_company;
  CString m_iniPath;
  RegistryStore* m_store;
};

}  // namespace plat
