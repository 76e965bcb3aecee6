// Interface texts fetched into strings of the caller's own.
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/types.h"

namespace kuv {

// `text` becomes the interface text of the id in the active language, or empty when the id has none; answers it.
CString& LoadLangText(CString& text, INT id);

}  // namespace kuv
