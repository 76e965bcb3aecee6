// The letter codes of sequin schemes: one letter per sequin device A to H, the stand-alone kinds I, J and K, and the
// special codes L to O.
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/types.h"

namespace kuv {

// Empties `code` and writes the letters of the mask: 0x1001, 0x1002, 0x1004 and 0x1008 give "L" to "O"; otherwise
// bits 0 to 7 give "A" to "H" in order, and bit 8, 9 or 10 appends "I", "J" or "K" and ends the code there (bits 11
// to 14 give nothing). 1 when the code is one of the special or stand-alone ones or has exactly one letter.
INT BuildSequinSchemeCode(CString& code, DWORD mask);

// 1 when the code is exactly "I", "J" or "K" (a scheme that stands alone).
INT IsExclusiveSequinCode(const CString& code);

}  // namespace kuv
