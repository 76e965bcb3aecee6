// The languages the interface can be shown in, as the language menu lists them.
#pragma once

namespace kuv {

// Fills the language list from the Language folder.
void BuildLanguageList();

}  // namespace kuv
