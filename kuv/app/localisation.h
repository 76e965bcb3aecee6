// The run-time translation of the interface: the language in force and its texts.
#pragma once

#include "kuv/app/language_modules.h"
#include "platform/base/types.h"

namespace kuv {

// The language id last stored in the language settings; 10000 until this run has read it, so that the first
// language set-up of a run does not count as a change of language.
inline INT StoredLanguageId = 0;
inline constexpr INT kLanguageIdNotRead = 10000;

// Sets the interface language up with the texts of `module` (the program's own resources or a language module).
void InitLanguage(HRESMODULE module);

}  // namespace kuv
