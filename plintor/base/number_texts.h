// Numbers, lengths and units as texts, the reverse parsers of the settings file, and reading a double-byte
// character. Numbers are formatted and read here, never through the process locale.
#pragma once

#include "platform/base/cstring.h"

namespace plintor {

// x with ten decimals, then: decimals < 0 drops trailing zeros and a bare point; otherwise keeps that many
// decimals, cut and not rounded (at most the ten there are). 1.239 with 2 gives "1.23", 3.0 with -1 gives "3".
CString FormatDoubleText(double x, int decimals);
// Drops every blank (code 32 only), then trailing white space; answers the text.
CString& RemoveBlanks(CString& text);

// An internal length in the display unit, ten characters wide with the fixed decimals of each unit (0.1 mm as a
// truncated whole number); noBlanks removes the padding.
CString FormatLengthText(double internal, int noBlanks);
CString FormatIntLengthText(int internal, int noBlanks);
// An internal length in the display unit, rounded and shown with that unit's decimals.
CString FormatDisplayLength(double internal, int noBlanks);

// Name of a length unit from the string table. Unlike LoadResStringPart it is shown in the library build too.
CString GetUnitName(int unit);
CString GetDisplayUnitName();
// "A00" .. "A4" for 0 .. 5, the custom size's name for 6, empty otherwise.
CString GetPaperSizeName(unsigned code);

// Reads one character at `pos` of a text whose units hold bytes of the code page (low 8 bits each): 1 with ch
// the byte, or lead * 256 + trail, and `pos` on the last byte read; 0 when there is no whole character there.
int ReadDbcsChar(const CString& text, int& pos, int& ch);

// The settings file's number readers. An optional '-' and the leading digits of at most 49 characters; no digits
// read 0. The int is clamped to the int range.
int ParseLeadingInt(const CString& text, int& value);
// As ParseLeadingInt for the whole part, then at most nine digits after the first '.' (a second '.' right after
// it is skipped); the sign is applied last.
double ParseDecimalText(const CString& text, double& value);

}  // namespace plintor
