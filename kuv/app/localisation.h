// The run-time translation of the interface: the language in force, and dialogs and menus translated from the
// active language file or the language resource module when they open.
#pragma once

#include "kuv/app/language_modules.h"
#include "kuv/resources/lang.h"
#include "platform/base/types.h"

class CMenu;
class CWnd;

namespace kuv {

// Sets the interface language up with the texts of `module` (null: the program's own resources): reads the id
// stored in "Language.ini" and makes the first language file of that id the active one.
void InitLanguage(HRESMODULE module);

// Translates the dialog or bar `wnd` and all its descendants from the section of the active language file named by
// the dialog's resource id or name; nothing without an active language file.
void TranslateDialogTexts(UINT dialogId, CWnd* wnd);
void TranslateDialogTexts(const char16_t* dialogName, CWnd* wnd);
// One window of that translation, with a section the caller formed; answers TRUE so an enumeration goes on.
BOOL TranslateControlProc(CWnd* wnd, const CString& section);

// Translates a live menu: from the section of the active language file named by the menu's id, or, for the
// languages whose module holds the texts and for the built-in language, from the module's own menu template.
void TranslateMenu(UINT menuId, CMenu* menu);
// The two ways of TranslateMenu: the file's section with popup keys below `prefix`, and the module's template.
void TranslateMenuFromFile(CMenu* menu, const CString& section, const CString& prefix);
void TranslateMenuFromResource(CMenu* menu, UINT menuId);

// Sets the text of one item (a command id, or a position with `byPosition`), keeping its type and state.
BOOL SetMenuItemText(CMenu* menu, UINT item, BOOL byPosition, const char16_t* text);

}  // namespace kuv
