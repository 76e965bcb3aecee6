// Number parsing with the C runtime's names and rules, never through the process locale (a decimal comma set by
// the UI toolkit must not turn "2.5" into 2).
//
// Rules shared by all: leading white space (space, \t..\r) skipped, an optional sign, digits up to the first
// character that does not fit; no digits gives 0. Integer overflow clamps to the type's limits, as the runtime
// of the era did for atoi/_wtoi. Floating text is decimal only: "inf", "nan" and hex floats read as 0.
#pragma once

#include <cstdint>
// The C library's wcstod/wcstol must be declared (and taken into std) before our char16_t overloads join them,
// or std::stol and friends see an overload set they cannot take the address of.
#include <cstdlib>
#include <cwchar>
#include <string>

#include "platform/base/types.h"

int _wtoi(const char16_t* s);
LONG _wtol(const char16_t* s);
std::int64_t _wtoi64(const char16_t* s);
double _wtof(const char16_t* s);
// `end` (optional) receives the first unparsed character, or `s` when nothing was converted.
double wcstod(const char16_t* s, char16_t** end);
// Base 0 detects 0x (hex) and 0 (octal) prefixes; out-of-range results clamp to LONG's limits.
LONG wcstol(const char16_t* s, char16_t** end, int base);

inline int _ttoi(const TCHAR* s) { return _wtoi(s); }
inline LONG _ttol(const TCHAR* s) { return _wtol(s); }
inline double _tstof(const TCHAR* s) { return _wtof(s); }

namespace plat {

// The narrow forms, named apart from the C library's locale-dependent atoi/atof/strtod.
int AtoI(const char* s);
double AtoF(const char* s);
double StrToD(const char* s, char** end);

}  // namespace plat
