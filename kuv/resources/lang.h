// The interface language: which language the menus, dialogs and texts are shown in, and the texts by string id.
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/types.h"

namespace kuv {

// The Windows language id of the active interface language (0 = the built-in one); set when a language is chosen
// and from the stored language settings at start.
inline WORD g_CurrentLanguageId = 0;

// The interface text of a string id in the active language, in one shared buffer that the next call overwrites;
// null when the id has no text.
const TCHAR* GetLangString(UINT id);

// The same text as a string of the caller's own (at most 1023 characters); empty when the id has no text.
CString GetLangText(INT id);

}  // namespace kuv
