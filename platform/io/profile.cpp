#include "platform/io/profile.h"

#include "platform/base/exceptions.h"
#include "platform/base/fsx.h"
#include "platform/io/ini.h"
#include "platform/io/registry.h"

namespace plat {

namespace {

int HexValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

CString ToHex(std::span<const BYTE> data) {
  static const char16_t kHex[] = u"0123456789ABCDEF";
  std::u16string text;
  text.reserve(data.size() * 2);
  for (BYTE b : data) {
    text += kHex[b >> 4];
    text += kHex[b & 0xF];
  }
  return CString(std::move(text));
}

bool FromHex(const CString& text, std::vector<BYTE>& data) {
  std::u16string_view t = text.view();
  if (t.size() % 2 != 0) return false;
  std::vector<BYTE> bytes(t.size() / 2);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    int hi = HexValue(t[2 * i]), lo = HexValue(t[2 * i + 1]);
    if (hi < 0 || lo < 0) return false;
    bytes[i] = BYTE(hi * 16 + lo);
  }
  data = std::move(bytes);
  return true;
}

}  // namespace

AppProfile::AppProfile(const CString& appName, RegistryStore* store)
    : m_appName(appName), m_store(store ? store : &RegistryStore::Default()) {}

void AppProfile::SetRegistryKey(const CString& company) {
  if (company.IsEmpty()) throw CInvalidArgException();
  m_company = company;
}

void AppProfile::SetIniFile(const CString& path) {
  if (path.IsEmpty()) throw CInvalidArgException();
  m_company.Empty();
  m_iniPath = path;
}

CString AppProfile::SectionKey(const CString& section) const {
  return u"Software\\" + m_company + u"\\" + m_appName + u"\\" + section;
}

std::shared_ptr<ProfileFile> AppProfile::Ini(bool forWriting) const {
  if (!m_iniPath.IsEmpty()) return ProfileFile::Get(m_iniPath);
  CString folder = RegistryStore::DefaultFolder();
  if (forWriting) CreateFolder(folder);  // the configuration folder may not exist yet
  return ProfileFile::Get(JoinPath(folder, m_appName + u".ini"));
}

INT AppProfile::GetProfileInt(const CString& section, const CString& entry, INT def) {
  if (UsesRegistry()) {
    std::optional<DWORD> v = m_store->QueryDword(RegRoot::CurrentUser, SectionKey(section), entry);
    return v ? INT(*v) : def;
  }
  return Ini(false)->GetInt(section, entry, def);
}

CString AppProfile::GetProfileString(const CString& section, const CString& entry, const CString& def) {
  if (UsesRegistry()) {
    std::optional<CString> v = m_store->QueryString(RegRoot::CurrentUser, SectionKey(section), entry);
    return v ? *v : def;
  }
  return Ini(false)->GetString(section, entry, def);
}

BOOL AppProfile::GetProfileBinary(const CString& section, const CString& entry, std::vector<BYTE>& data) {
  if (UsesRegistry()) {
    std::optional<std::vector<BYTE>> v = m_store->QueryBinary(RegRoot::CurrentUser, SectionKey(section), entry);
    if (!v) return FALSE;
    data = std::move(*v);
    return TRUE;
  }
  // "?" is never hex, so it tells a missing entry from an empty one.
  CString text = Ini(false)->GetString(section, entry, u"?");
  return FromHex(text, data) ? TRUE : FALSE;
}

BOOL AppProfile::WriteProfileInt(const CString& section, const CString& entry, INT value) {
  if (UsesRegistry())
    return m_store->SetDword(RegRoot::CurrentUser, SectionKey(section), entry, DWORD(value)) ? TRUE : FALSE;
  return Ini(true)->WriteString(section, entry, CString::FromUtf8(std::to_string(value)));
}

BOOL AppProfile::WriteProfileString(const char16_t* section, const char16_t* entry, const char16_t* value) {
  if (!section) throw CInvalidArgException();
  if (UsesRegistry()) {
    CString key = SectionKey(section);
    bool ok;
    if (!entry)
      ok = m_store->DeleteKey(RegRoot::CurrentUser, key) || !m_store->OpenKey(RegRoot::CurrentUser, key);
    else if (!value)
      ok = m_store->DeleteValue(RegRoot::CurrentUser, key, entry) ||
           !m_store->QueryValue(RegRoot::CurrentUser, key, entry);
    else
      ok = m_store->SetString(RegRoot::CurrentUser, key, entry, value);
    return ok ? TRUE : FALSE;
  }
  return Ini(true)->WriteString(section, entry, value);
}

BOOL AppProfile::WriteProfileBinary(const CString& section, const CString& entry, std::span<const BYTE> data) {
  if (UsesRegistry())
    return m_store->SetBinary(RegRoot::CurrentUser, SectionKey(section), entry, data) ? TRUE : FALSE;
  return Ini(true)->WriteString(section, entry, ToHex(data));
}

}  // namespace plat
