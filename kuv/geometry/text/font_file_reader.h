// The reader of the built-in outline fonts: one file per font below the program folder ("Fonts\KaiTi.kfn",
// "Fonts\SongTi.kfn", "Fonts\HeiTi.kfn", "Fonts\LiShu.kfn" for selectors 1 to 4), holding an index of character
// codes and one outline record per character. Every field but the raw index arrays of the objects is
// stored through the font byte transform (InvertSwapNibbles); integers are little-endian. A damaged file never
// makes the reader allocate beyond what the file's remaining bytes can hold.
#pragma once

#include <memory>

#include "kuv/geometry/points/font_records.h"
#include "platform/base/types.h"

namespace kuv {

enum BuiltInFont : BYTE {
  kFontKaiTi = 1,
  kFontSongTi = 2,
  kFontHeiTi = 3,
  kFontLiShu = 4,
};

// Limits of a font file: index entries, outline objects per set, points per object.
inline constexpr DWORD kMaxFontChars = 8000;
inline constexpr DWORD kMaxFontObjects = 1000;
inline constexpr DWORD kMaxFontObjectPoints = 5000;

// 1 with `offset` set to the record offset of the character code; 0 with `offset` untouched when the code is not
// in the index, the selector names no font, or the file does not open or is damaged.
BYTE FindFontCharOffset(BYTE selector, INT code, INT& offset);

// The character whose record starts at `offset`: S, T, U, then the main outline set and, for files of a version
// below 9, the first outline set. Null for an unknown selector, a missing file, an offset outside the file, a
// count above its limit or beyond the bytes left, a record cut short, or a character whose main outlines are not
// all complete (CheckFontCharOutlines).
std::unique_ptr<tagFontChar> ReadFontCharRecord(BYTE selector, INT offset);
// The same.
std::unique_ptr<tagFontChar> LoadFontChar(BYTE selector, INT offset);

}  // namespace kuv
