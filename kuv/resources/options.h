// Program-wide settings kept in the main option file.
#pragma once

#include "platform/base/types.h"

namespace kuv {

// Non-zero: documents take parameter defaults from the program-wide table loaded from Parm.data instead of their
// own. Held inverted in the option file (section "Object", key "Parmsave").
inline BYTE g_bUseProgramParmDefaults = 1;

}  // namespace kuv
