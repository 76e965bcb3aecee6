// The program folder, below which the option files, libraries and temporary files live.
#pragma once

#include "platform/base/cstring.h"

namespace kuv {

// The program folder, without a trailing separator.
void GetProgramFolder(CString& folder);

}  // namespace kuv
