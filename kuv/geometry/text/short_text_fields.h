// The short text field of the print-sheet template records (a length byte n, then n bytes of UTF-16LE text, at most
// 127 characters) and the ordering of count tables by their counts.
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/types.h"

namespace kuv {

// The longest text a field holds, in UTF-16 units.
inline constexpr int kShortTextMaxUnits = 127;
// The bytes the packing buffer needs: the length byte, the text and a 16-bit zero after it.
inline constexpr int kShortTextBufferSize = 1 + 2 * kShortTextMaxUnits + 2;

// Writes the field into the buffer (at least kShortTextBufferSize bytes): the length byte n, the text from byte 1 on
// and a 16-bit zero after it. A longer text keeps its first 127 units (126 where the 127th would split a surrogate
// pair). Answers n (0 for an empty text); the caller stores n + 1 bytes.
INT PackShortText(BYTE* buffer, CString text);

// The text of the field's bytes as the reader placed them: UTF-16LE units up to a 16-bit zero.
CString TextFromBuffer(const BYTE* text);

// An entry of a count table: a key and the number of times it was met (records that begin with these two values
// derive from it).
struct tagKeyCount {
  INT key = 0;
  INT count = 0;
};

// Orders by the count, strictly: entries with equal counts are not ordered.
bool LessBySecondValue(const tagKeyCount* a, const tagKeyCount* b);

}  // namespace kuv
