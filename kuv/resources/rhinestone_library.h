// The rhinestone library (folder `Rhinestone`, index "Rhinestone"): one data file "Rhinestone<slot>.ksf" per entry.
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/string_collections.h"
#include "platform/base/types.h"

namespace kuv {

// 0 when it made the index; -1 when it exists, or the folder or the file cannot be made.
int CreateRhinestoneIndex(const CString& indexName);
// Appends the names of the entries whose "Del" is 0: 0, or -1 when the library holds none.
int ListRhinestones(const CString& indexName, CStringList& names);
// Stores the bytes under the name; a name that matches without regard to case asks before it is replaced. 0; -1
// when the user declines; -2 when the data file cannot be written.
int AddRhinestone(const CString& indexName, const CString& name, INT length, const BYTE* data);
// 0 with a new block (freed by the caller with free); -1 when the data cannot be read; -2 when no entry has the
// name.
int ReadRhinestone(const CString& indexName, const CString& name, BYTE*& buffer, INT& length);

}  // namespace kuv
