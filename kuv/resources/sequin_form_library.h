// The sequin form library (folder `SQForm`, index "SequinForm"): sequin shapes, one data file "Sequin<slot>.sqf"
// per entry.
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/string_collections.h"
#include "platform/base/types.h"

namespace kuv {

// 0 when it made the index; -1 when it exists, or the folder or the file cannot be made.
int CreateSequinFormIndex(const CString& indexName);
// Appends the names of the live forms in slot order: 0, or -1 when the library holds none.
int ListSequinForms(const CString& indexName, CStringList& names);
// Stores the bytes under the name (an exact match asks before it is replaced; other names get a new slot). 0; -1
// when the user declines; -2 when the data file cannot be written.
int AddSequinForm(const CString& indexName, const CString& name, INT length, const BYTE* data);
// Deletes the form and closes the gap. 0; -1 when refused (the only form, or the current one) or a step fails;
// -2 when no form has the name.
int DeleteSequinForm(const CString& indexName, const CString& name);
// 0 with a new block (freed by the caller with free) of `length` bytes; -1 when the data cannot be read; -2 when
// no form has the name.
int ReadSequinForm(const CString& indexName, const CString& name, BYTE*& buffer, INT& length);

// The same operations under the shared lock.
// Appends the names of the live forms; 0, or -1 when the library holds none.
int LockedListSequinForms(const CString& indexName, CStringList& names);
// 0 with a new buffer (freed by the caller with free) of `length` bytes; -1 when the data cannot be opened,
// -2 when no form has the name.
int LockedReadSequinForm(const CString& indexName, const CString& name, BYTE*& buffer, INT& length);

}  // namespace kuv
