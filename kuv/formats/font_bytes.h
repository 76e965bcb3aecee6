// The byte transform of the program's font files.
#pragma once

#include "platform/base/types.h"

namespace kuv {

// Every byte becomes its complement with its two 4-bit halves exchanged (0x12 becomes 0xDE). The transform is its
// own inverse, so one routine serves for reading and for writing.
void InvertSwapNibbles(WORD length, BYTE* buffer);

}  // namespace kuv
