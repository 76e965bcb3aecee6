// The interface language: which language the menus, dialogs and texts are shown in, and the texts by string id.
// Texts come from the active language file (a ".lng" profile file of the Language folder) and otherwise from the
// string table of the language resource module.
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/types.h"
#include "platform/io/resources.h"

class CFont;

namespace kuv {

// The Windows language id of the active interface language (0 = the built-in one); set when a language is chosen
// and from the stored language settings at start.
inline WORD g_CurrentLanguageId = 0;

// The language id last stored in the language settings; 10000 until this run has read it, so that the first
// language set-up of a run does not count as a change of language.
inline INT StoredLanguageId = 0;
inline constexpr INT kLanguageIdNotRead = 10000;

// The g_CurrentLanguageId of the last menu translation: windows that draw their own texts rebuild them when the two
// differ.
inline WORD TranslatedLanguageId = 0;

// The full path of the active language file; empty when texts come from the resource module alone.
inline CString ActiveLanguageFile;

// Where string-table texts and menu templates come from; null for the program's own resources.
inline const plat::LanguageBundle* LanguageResourceModule = nullptr;

// The font every translated control is given; none while null. Made and replaced with the language (not owned).
inline CFont* InterfaceFont = nullptr;

// The text GetLangString produced last. One per thread, so that workers looking texts up cannot overwrite the
// interface thread's.
inline constexpr int kLangTextChars = 1024;
inline thread_local TCHAR LangTextBuffer[kLangTextChars] = {};

// The interface text of a string id in the active language, in LangTextBuffer, which the next call overwrites;
// null (with the buffer empty) when neither the language file nor the resource module has the id.
const TCHAR* GetLangString(UINT id);

// The same text as a string of the caller's own (at most 1023 characters); empty when the id has no text.
CString GetLangText(INT id);

// The string `id` of the resource module's string table, or null.
const TCHAR* LoadModuleString(UINT id);

// The language folder below the program folder, with a trailing separator, and its index file "Language.ini".
CString LanguageFolder();
CString LanguageIndexFile();

// Makes `languageId` (low 16 bits) the interface language: no language file for 0, else the caller has set
// ActiveLanguageFile already. The id is stored in "Language.ini".
void ApplyLanguageSelection(UINT languageId);

}  // namespace kuv
