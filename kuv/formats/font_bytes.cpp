#include "kuv/formats/font_bytes.h"

namespace kuv {

void InvertSwapNibbles(WORD length, BYTE* buffer) {
  for (WORD i = 0; i < length; ++i) {
    const BYTE inverted = BYTE(~buffer[i]);
    buffer[i] = BYTE((inverted << 4) | (inverted >> 4));
  }
}

}  // namespace kuv
