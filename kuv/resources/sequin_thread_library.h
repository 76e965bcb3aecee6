// The sequin thread library (folder `SQThread`): named sets of thread angles, kept in the index itself with no data
// files. Besides the common keys each slot holds "TYPE" (0 to 255), "Count" (the number of angles) and the angles
// "ANG0", "ANG1", ....
#pragma once

#include "kuv/model/parm/sequin.h"
#include "platform/base/cstring.h"
#include "platform/base/string_collections.h"

namespace kuv {

// 0 when it made the index; -1 when it exists or the folder cannot be made; -2 when the file cannot be created.
int CreateSequinThreadIndex(const CString& indexName);
// Appends the live names: "Count", or -1 when it is below 1.
int ListSequinThreads(const CString& indexName, CStringList& names);
// Stores the thread under its name (names match without regard to case; the user confirms a replacement), else in
// the first deleted slot, else in a new one. 0; -1 when the user declines or the name cannot be stored.
int AddSequinThread(const CString& indexName, const tagSequinThread& thread);
// 0; -1 when refused (the library's only slot); -2 when no thread has the name.
int DeleteSequinThread(const CString& indexName, const CString& name);
// Loads the thread named in the record (an empty name: the first live one): its number (slot - 1), name, type and
// angles. 0; -1, with the record unchanged, when none matches.
int LoadLibraryIndexFile(const CString& indexName, tagSequinThread& thread);

}  // namespace kuv
