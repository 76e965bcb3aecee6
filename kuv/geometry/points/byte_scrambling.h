// The byte transforms that object data passes through on its way to and from the temporary library.
#pragma once

#include "platform/base/types.h"

namespace kuv {

// Replaces each of the first `length` bytes by its entry in the scrambling table; a length <= 0 changes nothing.
void ScrambleBuffer(BYTE* buffer, INT length);

// Undoes ScrambleBuffer over the same bytes; a length <= 0 changes nothing.
void UnscrambleBuffer(BYTE* buffer, INT length);

}  // namespace kuv
