#include "kuv/geometry/text/short_text_fields.h"

#include <string>

namespace kuv {

namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

void PutUnit(BYTE* at, char16_t unit) {
  at[0] = BYTE(unit & 0xFF);
  at[1] = BYTE(unit >> 8);
}

}  // namespace

INT PackShortText(BYTE* buffer, CString text) {
  int units = text.GetLength();
  if (units > kShortTextMaxUnits) {
    units = kShortTextMaxUnits;
    if (IsHighSurrogate(text[units - 1])) --units;
  }
  const INT n = 2 * units;
  buffer[0] = BYTE(n);
  for (int i = 0; i < units; ++i) PutUnit(buffer + 1 + 2 * i, text[i]);
  PutUnit(buffer + 1 + n, 0);
  return n;
}

CString TextFromBuffer(const BYTE* text) {
  std::u16string units;
  for (const BYTE* at = text; at[0] != 0 || at[1] != 0; at += 2) units += char16_t(at[0] | (at[1] << 8));
  return CString(units.c_str(), int(units.size()));
}

bool LessBySecondValue(const tagKeyCount* a, const tagKeyCount* b) { return a->count < b->count; }

}  // namespace kuv
