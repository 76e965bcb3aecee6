// The cross-stitch pattern library (folder `Cross`): one data file "<slot>.crs" per entry. The current name lives
// in the index "Cross".
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/string_collections.h"
#include "platform/base/types.h"

namespace kuv {

// 0 when it made the index; -1 when it exists or the folder cannot be made; -2 when the file cannot be created.
int CreateCrossIndex(const CString& indexName);
// Appends the names of the live entries in slot order: 0, or -1 when the library holds none.
int ListCrossPatterns(const CString& indexName, CStringList& names);
// Makes sure the index exists, then adds as AddTexture does. 0; -1 when the user declines or the data file cannot
// be written; -2 when the index cannot be created.
int AddCrossPattern(const CString& indexName, const CString& name, INT length, const BYTE* data);
// The last entry of the name: 0 with a new block (freed by the caller with free); -1 when the data cannot be read;
// -2 when no entry has the name.
int ReadCrossPattern(const CString& indexName, const CString& name, BYTE*& buffer, INT& length);
// 0; -1 when the index does not exist or does not open for writing.
int SetCrossCurName(const CString& name);
// 0; -1 when the index does not exist; -2 when it does not open.
int GetCrossCurName(CString& name);

}  // namespace kuv
