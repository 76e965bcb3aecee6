// The sequin form library ("SequinForm"), reached under the shared lock of the resource libraries.
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/string_collections.h"
#include "platform/base/types.h"

namespace kuv {

// Appends the names of the live forms; 0, or -1 when the library holds none.
int LockedListSequinForms(const CString& indexName, CStringList& names);
// 0 with a new buffer (freed by the caller with delete[]) of `length` bytes; -1 when the data cannot be opened,
// -2 when no form has the name.
int LockedReadSequinForm(const CString& indexName, const CString& name, BYTE*& buffer, INT& length);

}  // namespace kuv
