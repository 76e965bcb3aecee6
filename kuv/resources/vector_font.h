// The program's vector fonts: files "Fonts/<name>.kvf" below the program folder, one per font, mapping character
// codes 33 to 65535 to opaque glyph blocks. The file starts with a fixed index of 65503 block numbers (32 bits,
// code c at (c - 33) * 4, 0 when absent) followed by 255-byte data blocks (block b from 1 at 262012 + (b - 1) *
// 255): a used-byte count (1 to 250, 0 for a free block), 250 data bytes and the next block of the same glyph (0
// at the end). A compact read-only form starts with "VNF": 4 bytes, an entry count (1 to 10000) and per entry a
// 32-bit code, a 16-bit length and a 32-bit file offset. Nothing here takes the shared lock: callers hold it
// around each operation.
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/list.h"
#include "platform/base/string_collections.h"
#include "platform/base/types.h"

namespace kuv {

inline constexpr UINT kFirstFontCode = 33;
inline constexpr UINT kLastFontCode = 65535;
inline constexpr LONGLONG kFontIndexBytes = (kLastFontCode - kFirstFontCode + 1) * 4;  // 262012
inline constexpr int kFontBlockBytes = 255;
inline constexpr int kFontBlockData = 250;

// 0 when a new empty font was made; -1 when a file of that name has content (it stays unchanged); -2 when the name
// is empty or no bare file name, or the file cannot be opened.
int CreateVectorFont(const CString& fontName);
// Appends the title of every font file of the program's font folder.
void ListVectorFonts(CStringList& names);
// 0 after appending the codes present, in ascending order; -1 when the file cannot be opened.
int ListFontCharacters(const CString& fontName, CList<UINT, UINT>& codes);
// 0 after storing `length` bytes for `code`, reusing freed blocks first; -1 when the code or length is out of
// range or the file cannot be opened for reading and writing (it is not created).
int SaveFontGlyph(const CString& fontName, UINT code, INT length, const BYTE* data);
// 0 (block chains) or 10 (compact form) with a new block from the C allocator (the caller frees it with free);
// -1 when the code is out of range, the file cannot be opened, or the glyph is absent or damaged. A compact
// header cut short raises CArchiveException(endOfFile).
int LoadFontGlyph(const CString& fontName, UINT code, INT& length, BYTE*& data);

}  // namespace kuv
