// The stitch pattern library (folder `Pattern`): one data file "<entry name>.ptn" per entry, holding the caller's
// bytes followed by the stitch count as a profile section "[STITCH]" with the key "Length". Deleting marks the
// slot instead of closing the gap, and deleted slots are reused. GetPatternCurName always reads the index
// "Standard".
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/string_collections.h"
#include "platform/base/types.h"

namespace kuv {

// Appends the names of the live entries in slot order: 0, or -1 when the library holds none.
int ListPatterns(const CString& indexName, CStringList& names);
// Stores the bytes and the stitch count (cut to a whole number) under the name: the first deleted slot is taken
// without asking, a live entry of the same name only after the user says yes, else a new slot. 0; -1 when the
// user declines, the name cannot name a file of the folder, or the data file cannot be written.
int AddPattern(const CString& indexName, const CString& name, INT length, const BYTE* data, double stitchCount);
// Marks the live entry deleted and removes its data file; "Count" stays. 0; -1 when refused (the library's only
// slot, or the entry "default"); -2 when no live entry has the name. The current name moves to "default" when it
// was this entry.
int DeletePattern(const CString& indexName, const CString& name);
// The last entry of the name: 0 with a new zero-filled block of 4 x `length` bytes holding the data (freed by the
// caller with free) and the stitch count; -1 when the data cannot be read; -2 when no entry has the name.
int ReadPattern(const CString& indexName, const CString& name, BYTE*& buffer, INT& length, double& stitchCount);
// 0; -1 when the index does not exist; -2 when it does not open for writing.
int SetPatternCurName(const CString& indexName, const CString& name);
// 0; -1 when the index "Standard" does not exist; -2 when it does not open.
int GetPatternCurName(CString& name);

}  // namespace kuv
