// An entry of the font making mode's stroke library: the outlines of one character in two arrays, and its code.
#pragma once

#include "kuv/geometry/points/font_records.h"
#include "platform/base/array.h"
#include "platform/base/types.h"

namespace kuv {

struct tagStrokeLibEntry {
  CArray<tagFontObject*, tagFontObject*> FirstOutlines;   // owned
  CArray<tagFontObject*, tagFontObject*> SecondOutlines;  // owned
  INT nCharCode = 0;
};

// Deletes the outlines of both arrays and empties them; the character code stays.
void ClearStrokeLibEntry(tagStrokeLibEntry* entry);

}  // namespace kuv
