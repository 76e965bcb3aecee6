// The text a DIMENSION entity becomes (CDimension::MakeText is defined with it).
#pragma once

#include "platform/base/cstring.h"

namespace kuv {

// Strips the formatting groups of an explicit dimension text: each "{code;content}" becomes its content, a group
// without ";" keeps all it holds; "}" are dropped from the groups. Text with its first "}" before its first "{"
// stays as it is.
CString StripDimensionText(const CString& text);

}  // namespace kuv
