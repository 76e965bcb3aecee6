// The values function codes carry: the code words of a parameter set's start and end codes, and the colour byte
// and form mask a code writes into a stitch.
#pragma once

#include "kuv/geometry/points/stitch_point.h"
#include "platform/base/types.h"

namespace kuv {

// A code word holds the code in its low 16 bits and a signed value (colour, speed or form) in its high 16 bits.
inline int CodeOf(INT word) { return word & 0xFFFF; }
inline int ValueOf(INT word) { return SHORT(WORD(UINT(word) >> 16)); }
inline INT MakeCodeWord(int code, int value) { return INT((UINT(WORD(SHORT(value))) << 16) | UINT(WORD(code))); }

// Colour and speed numbers are stored plus one; a number outside -1 to 99 is stored as 0 (none).
inline BYTE ColourByte(int value) {
  const unsigned stored = unsigned(value + 1);
  return stored <= 100 ? BYTE(stored) : 0;
}

// A form mask names forms 1 to 8191; any other value names form 1.
inline WORD FormMaskOf(int value) { return value >= 1 && value <= 8191 ? WORD(value) : WORD(1); }

// The bytes a function code writes into a stitch; -1 leaves a byte as it is.
struct tagCodeBytes {
  int funcCode = -1;
  int kind = -1;
  int jump = -1;
  bool colour = false;  // the colour byte takes the code's value + 1
  bool form = false;    // the form mask takes the code's value
};

// Writes the bytes into the stitch: the function-code, kind and jump bytes not while a machine file is imported
// (and a colour change not while colour changes are kept), the colour byte and the form mask always.
void WriteCodeBytes(tagSTITCH_PT& stitch, const tagCodeBytes& bytes, int value);

}  // namespace kuv
