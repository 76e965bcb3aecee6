#include "kuv/app/localisation.h"

#include <vector>

#include "kuv/app/tarvellon_app.h"
#include "kuv/resources/option_files.h"
#include "kuv/resources/paths.h"
#include "kuv/resources/shared_lock.h"
#include "platform/io/file_find.h"
#include "platform/io/ini.h"
#include "platform/sys/system_info.h"
#include "platform/ui/menu.h"
#include "platform/ui/ui_constants.h"
#include "platform/ui/wnd.h"

namespace kuv {

namespace {

constexpr int kMaxSectionChars = 31;  // longer dialog and menu names are cut
constexpr int kMaxMenuLevels = 32;    // a deeper template ends the walk
constexpr WORD kEnglishWithModuleTexts = 1033;
constexpr WORD kEstonianWithModuleTexts = 1061;

CString NumberKey(UINT number) {
  CString key;
  key.Format(u"%u", number);
  return key;
}

CString SectionOf(const char16_t* name) {
  CString section(name);
  return section.GetLength() > kMaxSectionChars ? section.Left(kMaxSectionChars) : section;
}

CString ReadActiveFile(const CString& section, const CString& key) {
  return plat::ProfileFile::Get(ActiveLanguageFile)->GetString(section, key, CString(), kLangTextChars);
}

BOOL TextsFromModule() {
  const auto* app = dynamic_cast<CTarvellonApp*>(AfxGetApp());
  return app != nullptr && app->TextsFromResourceModule != 0;
}

// The window itself, then every descendant, parents before their children.
void TranslateTree(CWnd* wnd, const CString& section) {
  TranslateControlProc(wnd, section);
  for (CWnd* child = wnd->GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT))
    TranslateTree(child, section);
}

// Walks one level of the module's template against the live menu; false once the nesting is too deep.
bool WalkTemplateLevel(HMENU live, const std::vector<plat::MenuItem>& items, int firstPosition, int depth) {
  if (depth > kMaxMenuLevels) return false;
  int position = firstPosition;
  for (const plat::MenuItem& item : items) {
    if (item.IsPopup()) {
      if (item.text) SetMenuItemString(live, UINT(position), MF_BYPOSITION, item.text);
      const HMENU submenu = GetSubMenu(live, position);
      ++position;
      if (submenu && !WalkTemplateLevel(submenu, item.items, 0, depth + 1)) return false;
    } else {
      // Command items are found by their id below the level's menu; separators carry no text.
      if (item.id != 0 && item.text) SetMenuItemString(live, item.id, MF_BYCOMMAND, item.text);
      ++position;
    }
  }
  return true;
}

}  // namespace

void InitLanguage(HRESMODULE module) {
  LanguageResourceModule = module != nullptr ? module : OwnResourceModule();
  const CString index = LanguageIndexFile();
  const WORD language = WORD(plat::ProfileFile::Get(index)->GetInt(u"Main", u"Language",
                                                                   INT(GetUserDefaultLangID())) & 0xFFFF);
  if (language != StoredLanguageId && StoredLanguageId != kLanguageIdNotRead) {
    // The next start learns from this that the language changed.
    const CString options = OptionFilePath(kDisplayOptionFile);
    if (CanOpenForReading(options)) WriteProfileInt(u"Main", u"LangeIdInit", options, 1);
  }
  StoredLanguageId = language;
  if (language == 0) {
    ApplyLanguageSelection(0);
    return;
  }
  CFileFind finder;
  BOOL more = finder.FindFile(LanguageFolder() + u"*.lng");
  while (more) {
    more = finder.FindNextFile();
    if (finder.IsDirectory()) continue;
    const CString path = finder.GetFilePath();
    if (plat::ProfileFile::Get(path)->GetInt(u"Language", u"Language", 0) == INT(language)) {
      ActiveLanguageFile = path;
      ApplyLanguageSelection(language);
      return;
    }
  }
}

BOOL TranslateControlProc(CWnd* wnd, const CString& section) {
  if (wnd == nullptr) return TRUE;
  const UINT id = UINT(WORD(wnd->GetDlgCtrlID()));
  bool done = false;
  if (TextsFromModule()) {
    if (const TCHAR* text = LoadModuleString(id)) {
      wnd->SetWindowText(text);
      done = true;
    }
  }
  if (!done && !ActiveLanguageFile.IsEmpty()) {
    const CString text = ReadActiveFile(section, NumberKey(id));
    if (!text.IsEmpty()) wnd->SetWindowText(text);
  }
  if (InterfaceFont != nullptr) wnd->SetFont(InterfaceFont, FALSE);
  return TRUE;
}

void TranslateDialogTexts(UINT dialogId, CWnd* wnd) {
  if (ActiveLanguageFile.IsEmpty() || wnd == nullptr) return;
  TranslateTree(wnd, NumberKey(dialogId));
}

void TranslateDialogTexts(const char16_t* dialogName, CWnd* wnd) {
  if (ActiveLanguageFile.IsEmpty() || wnd == nullptr) return;
  TranslateTree(wnd, SectionOf(dialogName));
}

void TranslateMenu(UINT menuId, CMenu* menu) {
  TranslatedLanguageId = g_CurrentLanguageId;
  if (menu == nullptr) return;
  if (!ActiveLanguageFile.IsEmpty() && g_CurrentLanguageId != kEnglishWithModuleTexts &&
      g_CurrentLanguageId != kEstonianWithModuleTexts) {
    TranslateMenuFromFile(menu, NumberKey(menuId), CString());
    return;
  }
  TranslateMenuFromResource(menu, menuId);
}

void TranslateMenuFromFile(CMenu* menu, const CString& section, const CString& prefix) {
  if (menu == nullptr || ActiveLanguageFile.IsEmpty()) return;
  const int count = menu->GetMenuItemCount();
  UINT counter = 0;
  for (int position = 0; position < count; ++position) {
    CMenu* submenu = menu->GetSubMenu(position);
    const UINT id = menu->GetMenuItemID(position);
    if (submenu == nullptr && id == 0) {
      if (position != 0) ++counter;
      continue;
    }
    CString key;
    if (submenu != nullptr) key.Format(u"%s|%u", prefix.GetString(), counter);
    else key = NumberKey(id);
    const CString text = ReadActiveFile(section, key);
    if (!text.IsEmpty()) {
      SetMenuItemString(menu->m_hMenu, UINT(position), MF_BYPOSITION, text);
      ++counter;
    }
    if (submenu != nullptr) TranslateMenuFromFile(submenu, section, key);
  }
}

void TranslateMenuFromResource(CMenu* menu, UINT menuId) {
  if (menu == nullptr) return;
  const plat::LanguageBundle* module = LanguageResourceModule;
  const plat::MenuTemplate* found = nullptr;
  if (module != nullptr) {
    for (const plat::MenuTemplate& candidate : module->menus)
      if (candidate.id == menuId) found = &candidate;
  }
  // A module overlays the program's own menus.
  if (found == nullptr) found = plat::Resources::Global().FindMenuIn(0, menuId);
  if (found == nullptr) return;
  int first = 0;
  const int count = menu->GetMenuItemCount();
  while (first < count && menu->GetMenuItemID(first) == 0 && menu->GetSubMenu(first) == nullptr) ++first;
  WalkTemplateLevel(menu->m_hMenu, found->items, first, 1);
}

BOOL SetMenuItemText(CMenu* menu, UINT item, BOOL byPosition, const char16_t* text) {
  if (menu == nullptr) return FALSE;
  return SetMenuItemString(menu->m_hMenu, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND, text);
}

}  // namespace kuv
