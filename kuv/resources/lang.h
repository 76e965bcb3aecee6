// The interface language: which language the menus, dialogs and texts are shown in.
#pragma once

#include "platform/base/types.h"

namespace kuv {

// The Windows language id of the active interface language (0 = the built-in one); set when a language is chosen
// and from the stored language settings at start.
inline WORD g_CurrentLanguageId = 0;

}  // namespace kuv
