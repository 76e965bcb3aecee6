// The vector motif library (folder `VMotif`): one data file "<slot>.vmf" per entry, each a scrambled block of
// points in groups. The current name lives in the index "Vector".
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/string_collections.h"
#include "platform/base/types.h"

namespace kuv {

// 0 when it made the index; -1 when it exists, or the folder or the file cannot be made.
int CreateVectorMotifIndex(const CString& indexName);
// Appends the names of the live entries in slot order: 0, or -1 when the library holds none.
int ListVectorMotifs(const CString& indexName, CStringList& names);
// Stores the bytes under the name, replacing an entry of that name without asking; deleted slots are not reused.
// 0; -1 when the data file cannot be written.
int AddVectorMotif(const CString& indexName, const CString& name, INT length, const BYTE* data);
// Deletes the motif and closes the gap. 0; -1 when refused (the only motif, or the current one) or a step fails;
// -2 when no motif has the name.
int DeleteVectorMotif(const CString& indexName, const CString& name);
// Reads the last entry of the name: 0 with a new block (freed by the caller with free); -1 when the data cannot be
// read; -2 when no entry has the name. A name "<entry>_#<n>" (the marker after the first character) reads the
// entry and cuts the block down to its group n (see ExtractVectorMotifGroup, whose exceptions pass on; no block is
// handed out then).
int ReadVectorMotif(const CString& indexName, const CString& name, BYTE*& buffer, INT& length);
// 0; -1 when the index does not exist or does not open for writing.
int SetVectorMotifCurName(const CString& name);
// 0; -1 when the index does not exist; -2 when it does not open.
int GetVectorMotifCurName(CString& name);

}  // namespace kuv
