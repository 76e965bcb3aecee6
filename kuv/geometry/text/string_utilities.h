// Text helpers used across the program: a Windows path taken apart, ANSI text made wide, a string copied into a
// fixed buffer, and a text split at a delimiter.
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/string_collections.h"

namespace kuv {

// The drive ("C:" when the path starts with a letter and a colon), the folder with its leading and trailing
// separator, the file title and the extension with its dot; either separator counts. A part the path lacks is
// empty.
void SplitPathComponents(const CString& path, CString& drive, CString& folder, CString& title, CString& extension);

// `out` becomes the zero-terminated text converted from the ANSI code page (936); a null text gives "".
void AnsiToWideString(const char* text, CString& out);

// Copies the source with its terminator when it fits in `size` characters, else its first size - 1 characters and
// a terminator at index size - 1. Nothing is written beyond `size`; a size below 1 writes nothing.
void CopyStringToBuffer(const CString& source, char16_t* buffer, int size);

// Empties `parts` and adds the pieces of the text between delimiters; empty pieces (a leading or trailing
// delimiter, two in a row) add nothing. An empty delimiter leaves the text whole.
void SplitString(const CString& text, const CString& delimiter, CStringArray& parts);

}  // namespace kuv
