// Status and prompt texts built from translated templates that hold one or two placeholders ("%.1f", "%d" ...),
// filled tolerantly because a translation may spell a placeholder differently. Only the placeholders are replaced:
// every other character of the template is kept as written.
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/types.h"

namespace kuv {

// The first `placeholder` in the text takes the first value. In the rest, its first `placeholder` takes the second
// value; failing that, everything from the rest's first '%' on is replaced by the second value; with no '%' the rest
// stays. A text without the placeholder (or an empty placeholder) is left alone.
void FormatTextTwoReals(CString& text, float first, float second, const CString& placeholder);
void FormatTextTwoInts(CString& text, INT first, INT second, const CString& placeholder);

// The first `placeholder` takes the value; failing that, everything from the first '%' on is replaced by the value;
// a text without either is left alone.
void FormatTextOneInt(CString& text, INT value, const CString& placeholder);

}  // namespace kuv
