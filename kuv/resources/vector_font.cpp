#include "kuv/resources/vector_font.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "kuv/resources/library_index.h"
#include "kuv/resources/paths.h"
#include "platform/base/fsx.h"
#include "platform/io/archive.h"
#include "platform/io/file.h"

namespace kuv {
namespace {

constexpr int kCompactMaxEntries = 10000;
constexpr int kCompactEntryBytes = 10;
constexpr int kNextFieldOffset = 1 + kFontBlockData;  // 251

CString FontFolder() {
  CString program;
  GetProgramFolder(program);
  return plat::JoinPath(program, u"Fonts");
}

// The font's file; empty when the name is no bare file title, so that no name reaches outside the folder.
CString FontPath(const CString& fontName) {
  if (!IsBareFileName(fontName)) return {};
  return plat::JoinPath(FontFolder(), fontName + u".kvf");
}

UINT GetU32(const BYTE* p) { return UINT(p[0]) | UINT(p[1]) << 8 | UINT(p[2]) << 16 | UINT(p[3]) << 24; }
UINT GetU16(const BYTE* p) { return UINT(p[0]) | UINT(p[1]) << 8; }

bool IsFontCode(UINT code) { return code >= kFirstFontCode && code <= kLastFontCode; }

LONGLONG IndexOffset(UINT code) { return LONGLONG(code - kFirstFontCode) * 4; }
LONGLONG BlockOffset(UINT block) { return kFontIndexBytes + LONGLONG(block - 1) * kFontBlockBytes; }

// Reads and writes at exact offsets; a value cut short by the end of the file reads 0.
class FontFile {
 public:
  bool Open(const CString& fontName, UINT flags) {
    const CString path = FontPath(fontName);
    if (path.IsEmpty() || !m_file.Open(path, flags)) return false;
    m_length = LONGLONG(m_file.GetLength());
    return true;
  }
  CFile& File() { return m_file; }
  LONGLONG Length() const { return m_length; }
  void Grow(LONGLONG by) { m_length += by; }
  // The whole blocks that lie inside the file: chain walks never take more steps than this.
  UINT BlockCount() const {
    return m_length > kFontIndexBytes ? UINT((m_length - kFontIndexBytes) / kFontBlockBytes) : 0;
  }
  bool IsBlock(UINT block) const { return block >= 1 && block <= BlockCount(); }

  UINT ReadU32(LONGLONG offset) {
    BYTE bytes[4] = {};
    m_file.Seek(offset, CFile::begin);
    return m_file.Read(bytes, 4) == 4 ? GetU32(bytes) : 0;
  }
  BYTE ReadByte(LONGLONG offset) {
    BYTE value = 0;
    m_file.Seek(offset, CFile::begin);
    m_file.Read(&value, 1);
    return value;
  }
  void WriteU32(LONGLONG offset, UINT value) {
    const BYTE bytes[4] = {BYTE(value), BYTE(value >> 8), BYTE(value >> 16), BYTE(value >> 24)};
    m_file.Seek(offset, CFile::begin);
    m_file.Write(bytes, 4);
  }
  void WriteByte(LONGLONG offset, BYTE value) {
    m_file.Seek(offset, CFile::begin);
    m_file.Write(&value, 1);
  }

 private:
  CFile m_file;
  LONGLONG m_length = 0;
};

// Marks every block of the chain from `block` free. The walk stops at a link outside the file and after as many
// steps as the file has blocks, so that a cyclic chain ends.
void FreeChain(FontFile& font, UINT block) {
  for (UINT steps = font.BlockCount(); steps > 0 && font.IsBlock(block); --steps) {
    const LONGLONG start = BlockOffset(block);
    font.WriteByte(start, 0);
    const UINT next = font.ReadU32(start + kNextFieldOffset);
    font.WriteU32(start + kNextFieldOffset, 0);
    block = next;
  }
}

// The used bytes of the chain from `block`, or -1 when a link leaves the file or the chain does not end.
LONGLONG ChainLength(FontFile& font, UINT block) {
  LONGLONG total = 0;
  for (UINT steps = font.BlockCount(); steps > 0; --steps) {
    if (!font.IsBlock(block)) return -1;
    const LONGLONG start = BlockOffset(block);
    const BYTE used = font.ReadByte(start);
    total += used;
    if (used < kFontBlockData) return total;
    block = font.ReadU32(start + kNextFieldOffset);
    if (block == 0) return total;
  }
  return -1;
}

int LoadCompactGlyph(FontFile& font, UINT code, INT& length, BYTE*& data) {
  const UINT count = font.ReadU32(7);
  if (count < 1 || count > UINT(kCompactMaxEntries)) return -1;
  std::vector<BYTE> directory(size_t(count) * kCompactEntryBytes);
  font.File().Seek(11, CFile::begin);
  const UINT got = font.File().Read(directory.data(), UINT(directory.size()));
  for (UINT i = 0; i < got / kCompactEntryBytes; ++i) {
    const BYTE* entry = directory.data() + size_t(i) * kCompactEntryBytes;
    if (GetU32(entry) != code) continue;
    const UINT size = GetU16(entry + 4);
    const LONGLONG offset = GetU32(entry + 6);
    // The entry must lie inside the file.
    if (offset + size > font.Length()) return -1;
    BYTE* buffer = static_cast<BYTE*>(std::malloc(size > 0 ? size : 1));
    if (buffer == nullptr) return -1;
    font.File().Seek(offset, CFile::begin);
    if (font.File().Read(buffer, size) != size) {
      std::free(buffer);
      return -1;
    }
    data = buffer;
    length = INT(size);
    return 10;
  }
  return -1;
}

}  // namespace

int CreateVectorFont(const CString& fontName) {
  FontFile font;
  if (!font.Open(fontName, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite)) return -2;
  if (font.Length() != 0) return -1;
  const std::vector<BYTE> index(size_t(kFontIndexBytes), 0);
  font.File().Write(index.data(), UINT(index.size()));
  font.File().Close();
  return 0;
}

void ListVectorFonts(CStringList& names) {
  for (const CString& name : plat::ListFiles(FontFolder(), u"*.kvf")) names.AddTail(plat::GetFileTitle(name));
}

int ListFontCharacters(const CString& fontName, CList<UINT, UINT>& codes) {
  FontFile font;
  if (!font.Open(fontName, CFile::modeRead)) return -1;
  std::vector<BYTE> index(size_t(kFontIndexBytes), 0);
  font.File().Read(index.data(), UINT(index.size()));
  for (UINT code = kFirstFontCode; code <= kLastFontCode; ++code)
    if (GetU32(index.data() + IndexOffset(code)) != 0) codes.AddTail(code);
  return 0;
}

int SaveFontGlyph(const CString& fontName, UINT code, INT length, const BYTE* data) {
  if (!IsFontCode(code) || length <= 0) return -1;
  FontFile font;
  if (!font.Open(fontName, CFile::modeReadWrite)) return -1;
  FreeChain(font, font.ReadU32(IndexOffset(code)));

  LONGLONG link = IndexOffset(code);
  UINT candidate = 1;
  for (INT done = 0; done < length;) {
    // The search goes on from the last block taken.
    for (;; ++candidate) {
      const LONGLONG start = BlockOffset(candidate);
      if (start >= font.Length()) {
        font.Grow(kFontBlockBytes);
        break;
      }
      if (font.ReadByte(start) == 0) break;
    }
    const UINT block = candidate++;
    const INT piece = length - done < kFontBlockData ? length - done : kFontBlockData;
    const LONGLONG start = BlockOffset(block);
    font.WriteByte(start, BYTE(piece));
    font.File().Write(data + done, UINT(piece));
    font.WriteU32(link, block);
    link = start + kNextFieldOffset;
    font.WriteU32(link, 0);
    done += piece;
  }
  font.File().Close();
  return 0;
}

int LoadFontGlyph(const CString& fontName, UINT code, INT& length, BYTE*& data) {
  if (!IsFontCode(code)) return -1;
  FontFile font;
  if (!font.Open(fontName, CFile::modeRead)) return -1;
  char head[7];
  {
    CArchive ar(&font.File(), CArchive::load);
    ar.EnsureRead(head, sizeof head);
  }
  if (std::memcmp(head, "VNF", 3) == 0) return LoadCompactGlyph(font, code, length, data);

  const UINT first = font.ReadU32(IndexOffset(code));
  const LONGLONG total = ChainLength(font, first);
  if (total <= 0) return -1;
  BYTE* buffer = static_cast<BYTE*>(std::malloc(size_t(total)));
  if (buffer == nullptr) return -1;
  LONGLONG filled = 0;
  for (UINT block = first; filled < total;) {
    const LONGLONG start = BlockOffset(block);
    const BYTE used = font.ReadByte(start);
    font.File().Read(buffer + filled, used);
    filled += used;
    block = font.ReadU32(start + kNextFieldOffset);
  }
  data = buffer;
  length = INT(total);
  return 0;
}

}  // namespace kuv
