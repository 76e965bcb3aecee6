// The texture library (folder `Texture`): one data file "<slot>.txu" per entry. The current name lives in the
// index "Texture".
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/string_collections.h"
#include "platform/base/types.h"

namespace kuv {

// 0 when it made the index; -1 when it exists, or the folder or the file cannot be made.
int CreateTextureIndex(const CString& indexName);
// Appends the names of the live entries in slot order: 0, or -1 when the library holds none.
int ListTextures(const CString& indexName, CStringList& names);
// Stores the bytes under the name: an exact match asks before it is replaced, a deleted slot met first is taken
// without asking, else a new slot. 0; -1 when the user declines or the data file cannot be written.
int AddTexture(const CString& indexName, const CString& name, INT length, const BYTE* data);
// The last entry of the name: 0 with a new block (freed by the caller with free); -1 when the data cannot be read;
// -2 when no entry has the name.
int ReadTexture(const CString& indexName, const CString& name, BYTE*& buffer, INT& length);
// 0; -1 when the index does not exist or does not open for writing.
int SetTextureCurName(const CString& name);
// 0; -1 when the index does not exist; -2 when it does not open.
int GetTextureCurName(CString& name);

}  // namespace kuv
