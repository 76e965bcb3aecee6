#include "kuv/resources/lang.h"

#include <algorithm>
#include <string_view>

#include "kuv/resources/paths.h"
#include "kuv/resources/shared_lock.h"
#include "platform/io/ini.h"

namespace kuv {

namespace {

constexpr std::size_t kMaxTextLength = kLangTextChars - 1;

const TCHAR* IntoBuffer(std::u16string_view text) {
  const std::size_t length = std::min(text.size(), kMaxTextLength);
  std::copy_n(text.data(), length, LangTextBuffer);
  LangTextBuffer[length] = 0;
  return LangTextBuffer;
}

// The language file writes a line feed as the two characters backslash and n.
CString WithLineFeeds(const CString& text) {
  CString result = text;
  result.Replace(u"\\n", u"\n");
  return result;
}

}  // namespace

const TCHAR* LoadModuleString(UINT id) {
  const plat::LanguageBundle* module = LanguageResourceModule;
  if (module != nullptr) {
    for (const plat::StringEntry& entry : module->strings)
      if (entry.id == id) return entry.text;
  }
  // A module overlays the program's own string table.
  return plat::Resources::Global().FindStringIn(0, id);
}

const TCHAR* GetLangString(UINT id) {
  CString key;
  key.Format(u"%u", id);
  if (!ActiveLanguageFile.IsEmpty()) {
    const CString text =
        plat::ProfileFile::Get(ActiveLanguageFile)->GetString(u"String", key, CString(), kLangTextChars);
    if (!text.IsEmpty()) return IntoBuffer(std::u16string_view(WithLineFeeds(text)));
  }
  if (const TCHAR* text = LoadModuleString(id)) return IntoBuffer(text);
  LangTextBuffer[0] = 0;
  return nullptr;
}

CString GetLangText(INT id) {
  const TCHAR* text = GetLangString(UINT(id));
  if (text == nullptr) return CString();
  const std::u16string_view view(text);
  return CString(view.substr(0, std::min(view.size(), kMaxTextLength)));
}

CString LanguageFolder() { return ProgramSubfolderPath(u"Language\\"); }

CString LanguageIndexFile() { return LanguageFolder() + u"Language.ini"; }

void ApplyLanguageSelection(UINT languageId) {
  const WORD id = WORD(languageId & 0xFFFF);
  if (languageId == 0) ActiveLanguageFile.Empty();
  WriteProfileInt(u"Main", u"Language", LanguageIndexFile(), INT(id));
  g_CurrentLanguageId = id;
}

}  // namespace kuv
