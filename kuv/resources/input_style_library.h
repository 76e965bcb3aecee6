// The input-style library (folder `InputStyle`): named copies of the four style records of an editing state (its
// sequin settings, its option list, its option record and its default table). The index "<index name>.inx":
//   [Para]     Count = numbered slots, Name = the current style
//   [default]  FileName = "default.para", Name = "default", Del = 0: the fallback of every lookup
//   [<n>]      Name, FileName = "<n>.para", Del (1 deleted)
// A data file holds the header text "VNF_PARA_DATA_100" (wide string), the version 8.88 and the four records in
// that order; files without the header are older ones, read with version 2.2. Nothing here takes the shared
// lock: callers hold it around each operation.
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/string_collections.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

inline constexpr const char16_t* kStyleFileHeader = u"VNF_PARA_DATA_100";
inline constexpr double kStyleFileVersion = 8.88;
inline constexpr double kOldStyleFileVersion = 2.2;

// 0 when it made the index ("Count" 0); -1 when it exists or the folder cannot be made; -2 when the file cannot
// be created.
int CreateInputStyleIndex(const CString& indexName);
// Appends the names of the live numbered styles in slot order: "Count", or -1 when it is below 1.
int ListInputStyles(const CString& indexName, CStringList& names);
// Saves the state's style records under the name (empty: "default") and makes it current: 0; -1 when the data
// file cannot be created (the index is not touched then).
int SaveInputStyle(const tagDocEditState& state, const CString& indexName, const CString& styleName);
// Loads the named style (empty: the current one; unknown: the default one) into the state. A default table that
// is kept (its m_nInitialized is 1) is read only with `loadKeptTable`. 0; -1, with the table reset, when no data
// file opens. A file that ends early leaves the records read so far and still gives 0.
int LoadInputStyle(tagDocEditState& state, const CString& indexName, const CString& styleName, bool loadKeptTable);
// Marks the last live slot of that name deleted and removes its data file: 0; -1 when no live slot has the name.
int DeleteInputStyle(const CString& indexName, const CString& styleName);
// Stores the current style (empty: "default"): 0; -1 when the write fails.
int SetCurrentInputStyle(const CString& indexName, const CString& styleName);
// 0 with the current style; -1 when none is stored.
int GetCurrentInputStyle(const CString& indexName, CString& styleName);

}  // namespace kuv
