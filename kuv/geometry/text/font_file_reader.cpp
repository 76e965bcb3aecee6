#include "kuv/geometry/text/font_file_reader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <vector>

#include "kuv/formats/font_bytes.h"
#include "kuv/resources/paths.h"
#include "platform/base/fsx.h"
#include "platform/io/file.h"

namespace kuv {

namespace {

static_assert(std::endian::native == std::endian::little, "font fields are copied as little-endian bytes");

// Version from which a record holds only the main outline set.
constexpr float kSingleSetVersion = 9.0f;
// The fewest bytes an outline object takes: its counts and header fields with no points or values.
constexpr ULONGLONG kMinObjectBytes = 32;
constexpr ULONGLONG kPointBytes = 9;
constexpr UINT kChunkBytes = 64 * 1024;

const char16_t* FontFileName(BYTE selector) {
  switch (selector) {
    case kFontKaiTi: return u"Fonts\\KaiTi.kfn";
    case kFontSongTi: return u"Fonts\\SongTi.kfn";
    case kFontHeiTi: return u"Fonts\\HeiTi.kfn";
    case kFontLiShu: return u"Fonts\\LiShu.kfn";
    default: return nullptr;
  }
}

bool OpenFont(BYTE selector, CFile& file) {
  const char16_t* name = FontFileName(selector);
  if (name == nullptr) return false;
  CString folder;
  GetProgramFolder(folder);
  return file.Open(plat::JoinPath(folder, name), CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary) != 0;
}

// Reads a font file forward from its current position through a buffer, never past the end: a read that the
// bytes left cannot satisfy fails and delivers nothing.
class FontFileCursor {
 public:
  explicit FontFileCursor(CFile& file) : m_file(file), m_fileLeft(file.GetLength() - file.GetPosition()) {}

  ULONGLONG Left() const { return m_buffer.size() - m_at + m_fileLeft; }
  // Whether `count` items of `size` bytes each can still be read.
  bool Holds(ULONGLONG count, ULONGLONG size) const { return count <= Left() / size; }

  bool Read(void* out, std::size_t count) {
    if (count > Left()) return false;
    BYTE* to = static_cast<BYTE*>(out);
    while (count > 0) {
      if (m_at == m_buffer.size() && !Refill()) return false;
      const std::size_t n = std::min(count, m_buffer.size() - m_at);
      std::memcpy(to, m_buffer.data() + m_at, n);
      m_at += n;
      to += n;
      count -= n;
    }
    return true;
  }

  template <class T>
  bool ReadRaw(T& value) {
    return Read(&value, sizeof(T));
  }

  template <class T>
  bool ReadScrambled(T& value) {
    BYTE bytes[sizeof(T)];
    if (!Read(bytes, sizeof(T))) return false;
    InvertSwapNibbles(WORD(sizeof(T)), bytes);
    std::memcpy(&value, bytes, sizeof(T));
    return true;
  }

 private:
  bool Refill() {
    const UINT want = UINT(std::min<ULONGLONG>(kChunkBytes, m_fileLeft));
    m_buffer.resize(want);
    m_at = 0;
    if (want == 0 || m_file.Read(m_buffer.data(), want) != want) return false;
    m_fileLeft -= want;
    return true;
  }

  CFile& m_file;
  ULONGLONG m_fileLeft;
  std::vector<BYTE> m_buffer;
  std::size_t m_at = 0;
};

// A count of items of `size` bytes each: within its limit (0 for none) and within the bytes left.
bool ReadCount(FontFileCursor& in, DWORD limit, ULONGLONG size, DWORD& count) {
  return in.ReadScrambled(count) && (limit == 0 || count <= limit) && in.Holds(count, size);
}

template <class T>
bool ReadScrambledArray(FontFileCursor& in, CArray<T, T>& values) {
  DWORD count = 0;
  if (!ReadCount(in, 0, sizeof(T), count)) return false;
  values.SetSize(INT_PTR(count));
  for (DWORD i = 0; i < count; ++i) {
    if (!in.ReadScrambled(values[INT_PTR(i)])) return false;
  }
  return true;
}

bool ReadObject(FontFileCursor& in, tagFontObject& object) {
  DWORD points = 0;
  if (!in.ReadScrambled(points) || points > kMaxFontObjectPoints) return false;
  if (!in.ReadScrambled(object.m_nValueA) || !in.ReadScrambled(object.m_nValueB) ||
      !in.ReadScrambled(object.m_wNumber) || !in.ReadScrambled(object.m_nSetLow) ||
      !in.ReadScrambled(object.m_nSetHigh) || !in.ReadScrambled(object.m_byE) || !in.ReadScrambled(object.m_byF)) {
    return false;
  }
  if (!in.Holds(points, kPointBytes)) return false;
  for (DWORD i = 0; i < points; ++i) {
    tagFontPt point;
    if (!in.ReadScrambled(point.x) || !in.ReadScrambled(point.y) || !in.ReadScrambled(point.flag)) return false;
    object.m_Points.AddTail(point);
  }
  DWORD indices = 0;
  if (!ReadCount(in, 0, sizeof(INT), indices)) return false;
  object.m_Indices.SetSize(INT_PTR(indices));
  for (DWORD i = 0; i < indices; ++i) {
    if (!in.ReadRaw(object.m_Indices[INT_PTR(i)])) return false;
  }
  return ReadScrambledArray(in, object.m_FirstWords) && ReadScrambledArray(in, object.m_SecondWords);
}

bool ReadOutlineSet(FontFileCursor& in, FontObjectArray& set) {
  DWORD count = 0;
  if (!ReadCount(in, kMaxFontObjects, kMinObjectBytes, count)) return false;
  for (DWORD i = 0; i < count; ++i) {
    auto object = std::make_unique<tagFontObject>();
    set.Add(object.get());
    tagFontObject& added = *object.release();  // the character owns it now
    if (!ReadObject(in, added)) return false;
  }
  return true;
}

// The version and the index count at the head of the file; the file is left after them.
bool ReadFontHead(CFile& file, float& version, DWORD& count) {
  BYTE head[8];
  if (file.Read(head, sizeof(head)) != sizeof(head)) return false;
  InvertSwapNibbles(WORD(sizeof(head)), head);
  std::memcpy(&version, head, 4);
  std::memcpy(&count, head + 4, 4);
  return count <= kMaxFontChars;
}

}  // namespace

BYTE FindFontCharOffset(BYTE selector, INT code, INT& offset) {
  try {
    CFile file;
    if (!OpenFont(selector, file)) return 0;
    float version = 0;
    DWORD count = 0;
    if (!ReadFontHead(file, version, count)) return 0;
    FontFileCursor in(file);
    if (!in.Holds(count, 2 * sizeof(INT))) return 0;
    for (DWORD i = 0; i < count; ++i) {
      INT entryCode = 0, entryOffset = 0;
      if (!in.ReadScrambled(entryCode) || !in.ReadScrambled(entryOffset)) return 0;
      if (entryCode == code) {
        offset = entryOffset;
        return 1;
      }
    }
  } catch (const CException&) {
  } catch (const std::bad_alloc&) {
  }
  return 0;
}

std::unique_ptr<tagFontChar> ReadFontCharRecord(BYTE selector, INT offset) {
  try {
    CFile file;
    if (!OpenFont(selector, file) || offset < 0 || ULONGLONG(offset) > file.GetLength()) return nullptr;
    float version = 0;
    DWORD count = 0;
    if (!ReadFontHead(file, version, count)) return nullptr;
    if (file.Seek(offset, CFile::begin) != ULONGLONG(offset)) return nullptr;
    FontFileCursor in(file);
    auto character = std::make_unique<tagFontChar>();
    if (!in.ReadScrambled(character->m_dwValueS) || !in.ReadScrambled(character->m_nValueT) ||
        !in.ReadScrambled(character->m_byU)) {
      return nullptr;
    }
    if (!ReadOutlineSet(in, character->m_FirstOutlineSet)) return nullptr;
    if (!(version >= kSingleSetVersion) && !ReadOutlineSet(in, character->m_SecondOutlineSet)) return nullptr;
    file.Close();
    if (CheckFontCharOutlines(character->m_FirstOutlineSet) != 1) return nullptr;
    return character;
  } catch (const CException&) {
  } catch (const std::bad_alloc&) {
  }
  return nullptr;
}

std::unique_ptr<tagFontChar> LoadFontChar(BYTE selector, INT offset) { return ReadFontCharRecord(selector, offset); }

}  // namespace kuv
