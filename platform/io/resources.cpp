#include "platform/io/resources.h"

#include <mutex>

namespace plat {

namespace {

// The class library's own prompts, quoted by the dialogs' validation. Kept here, in one place, so a wording can
// be corrected without hunting for it.
constexpr StringEntry kBuiltInStrings[] = {
    {61712, u"请输入一个整数。"},
    {61713, u"请输入一个数字。"},
    {61714, u"请输入一个在 %1 和 %2 之间的整数。"},
    {61715, u"请输入一个在 %1 和 %2 之间的数字。"},
    {61716, u"请输入不超过 %1 个字符。"},
    {61718, u"请输入一个 0 至 255 之间的整数。"},
};

std::u16string BlobKey(const char16_t* type, UINT id) {
  std::u16string key = type ? type : u"";
  key += u'\0';
  key += char16_t(id & 0xFFFF);
  key += char16_t(id >> 16);
  return key;
}

template <class Map, class Key>
auto Lookup(const Map& map, const Key& key) -> typename Map::mapped_type {
  auto it = map.find(key);
  return it == map.end() ? typename Map::mapped_type{} : it->second;
}

}  // namespace

Resources::Resources() { Register(ResourceTables{.strings = kBuiltInStrings}); }

Resources& Resources::Global() {
  static auto* global = new Resources;  // never destroyed: strings may be loaded while the process exits
  return *global;
}

void Resources::Register(const ResourceTables& tables) {
  std::unique_lock lock(m_mutex);
  for (const StringEntry& s : tables.strings) m_strings[s.id] = s.text;
  for (const DialogTemplate& d : tables.dialogs) m_dialogs[d.id] = &m_dialogStore.emplace_back(d);
  for (const MenuTemplate& m : tables.menus) m_menus[m.id] = &m_menuStore.emplace_back(m);
  for (const AcceleratorTable& a : tables.accelerators) m_accels[a.id] = &m_accelStore.emplace_back(a);
  for (const ResourceBlob& b : tables.blobs) m_blobs[BlobKey(b.type, b.id)] = b.bytes;
}

void Resources::RegisterLanguage(const LanguageBundle& bundle) {
  std::unique_lock lock(m_mutex);
  Overlay& overlay = m_languages[bundle.language];
  for (const StringEntry& s : bundle.strings) overlay.strings[s.id] = s.text;
  for (const MenuTemplate& m : bundle.menus) overlay.menus[m.id] = &m_menuStore.emplace_back(m);
}

void Resources::SetActiveLanguage(LANGID language) {
  std::unique_lock lock(m_mutex);
  m_active = language;
}

LANGID Resources::GetActiveLanguage() const {
  std::shared_lock lock(m_mutex);
  return m_active;
}

const char16_t* Resources::FindString(UINT id) const { return FindStringIn(GetActiveLanguage(), id); }

const char16_t* Resources::FindStringIn(LANGID language, UINT id) const {
  std::shared_lock lock(m_mutex);
  if (auto lang = m_languages.find(language); lang != m_languages.end())
    if (const char16_t* text = Lookup(lang->second.strings, id)) return text;
  return Lookup(m_strings, id);
}

CString Resources::LoadString(UINT id) const { return CString(FindString(id)); }

const DialogTemplate* Resources::FindDialog(UINT id) const {
  std::shared_lock lock(m_mutex);
  return Lookup(m_dialogs, id);
}

const MenuTemplate* Resources::FindMenu(UINT id) const { return FindMenuIn(GetActiveLanguage(), id); }

const MenuTemplate* Resources::FindMenuIn(LANGID language, UINT id) const {
  std::shared_lock lock(m_mutex);
  if (auto lang = m_languages.find(language); lang != m_languages.end())
    if (const MenuTemplate* menu = Lookup(lang->second.menus, id)) return menu;
  return Lookup(m_menus, id);
}

const AcceleratorTable* Resources::FindAccelerators(UINT id) const {
  std::shared_lock lock(m_mutex);
  return Lookup(m_accels, id);
}

std::span<const BYTE> Resources::FindBlob(const char16_t* type, UINT id) const {
  std::shared_lock lock(m_mutex);
  return Lookup(m_blobs, BlobKey(type, id));
}

CString FormatMessageArgs(const CString& pattern, std::initializer_list<CString> args) {
  std::u16string_view p = pattern.view();
  std::u16string out;
  out.reserve(p.size());
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (p[i] == u'%' && i + 1 < p.size() && p[i + 1] >= u'1' && p[i + 1] <= u'9') {
      std::size_t index = std::size_t(p[i + 1] - u'1');
      if (index < args.size()) out += args.begin()[index].view();
      ++i;
    } else {
      out += p[i];
    }
  }
  return CString(std::move(out));
}

}  // namespace plat

BOOL CString::LoadString(UINT id) {
  const char16_t* text = plat::Resources::Global().FindString(id);
  if (!text) return FALSE;
  *this = text;
  return TRUE;
}
