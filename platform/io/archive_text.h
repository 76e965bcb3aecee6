// Texts of the class library's archive in a code page the file fixes: the narrow form (the length prefix alone,
// then the bytes) is written only by formats that ask for it, since operator<< always writes the wide form.
#pragma once

#include "platform/base/cstring.h"
#include "platform/io/archive.h"

namespace plat {

// The narrow form with the text in `codePage` (0: the ANSI code page); characters it lacks become '?'.
void WriteNarrowText(CArchive& ar, const CString& text, int codePage = 0);
// Either form, as operator>> reads it, with narrow bytes taken as `codePage` (0: the ANSI code page).
void ReadText(CArchive& ar, CString& text, int codePage);

}  // namespace plat
