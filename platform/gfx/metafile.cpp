#include "platform/gfx/metafile.h"

#include <algorithm>
#include <cstring>

#include "platform/gfx/emf_records.h"
#include "platform/gfx/wmf_records.h"
#include "platform/io/file.h"

struct HENHMETAFILE__ {
  std::vector<BYTE> bytes;  // checked, exactly the header's nBytes
};

struct HMETAFILE__ {
  std::vector<BYTE> bytes;  // checked Windows-metafile records with their 18-byte header
};

namespace plat {
namespace {

CString& LastError() {
  thread_local CString error;
  return error;
}

// Runs `work`; a failure becomes the thread's last metafile error and the `failed` answer.
template <class T, class Work>
T Guard(T failed, Work work) {
  try {
    T result = work();
    LastError().Empty();
    return result;
  } catch (const CException& e) {
    LastError() = e.GetMessage();
  } catch (const std::bad_alloc&) {
    LastError() = u"Not enough memory for the metafile.";
  }
  return failed;
}

std::vector<BYTE> ReadWholeFile(const char16_t* path) {
  if (!path) throw CInvalidArgException();
  CFile file(path, CFile::modeRead | CFile::typeBinary);
  const ULONGLONG length = file.GetLength();
  if (length > 0x7FFFFFFF) throw MetafileError(u"The metafile is too large.");
  std::vector<BYTE> bytes(static_cast<std::size_t>(length));
  if (file.Read(bytes.data(), UINT(bytes.size())) != bytes.size())
    throw CFileException(CFileException::endOfFile, -1, path);
  return bytes;
}

// GetEnhMetaFileBits and GetMetaFileBitsEx: with a null buffer the size needed, else the bytes copied (0 when the
// buffer is too small).
UINT CopyBits(const std::vector<BYTE>& bytes, UINT size, void* data) {
  const UINT needed = UINT(bytes.size());
  if (!data) return needed;
  if (size < needed) return 0;
  std::memcpy(data, bytes.data(), needed);
  return needed;
}

}  // namespace

CString LastMetafileError() { return LastError(); }

HENHMETAFILE MakeEnhMetaFile(std::vector<BYTE> bytes) {
  const std::size_t length = emf::CheckEnhMetafile(bytes);
  bytes.resize(length);
  auto* metafile = new HENHMETAFILE__;
  metafile->bytes = std::move(bytes);
  return metafile;
}

std::span<const BYTE> EnhMetaFileBytes(HENHMETAFILE metafile) {
  return metafile ? std::span<const BYTE>(metafile->bytes) : std::span<const BYTE>();
}

MetafileImageSize ImageSizeOf(HENHMETAFILE metafile) {
  MetafileImageSize size;
  ENHMETAHEADER h{};
  if (!GetEnhMetaFileHeader(metafile, sizeof h, &h)) return size;
  if (h.szlMillimeters.cx > 0 && h.szlDevice.cx > 0) size.dpiX = h.szlDevice.cx * 25.4 / h.szlMillimeters.cx;
  if (h.szlMillimeters.cy > 0 && h.szlDevice.cy > 0) size.dpiY = h.szlDevice.cy * 25.4 / h.szlMillimeters.cy;
  // The frame is inclusive, in 0.01 mm.
  const double w = (h.rclFrame.right - h.rclFrame.left + 1) / 2540.0 * size.dpiX;
  const double hgt = (h.rclFrame.bottom - h.rclFrame.top + 1) / 2540.0 * size.dpiY;
  size.width = w > 0 ? UINT(w + 0.5) : 0;
  size.height = hgt > 0 ? UINT(hgt + 0.5) : 0;
  return size;
}

}  // namespace plat

using plat::Guard;

HENHMETAFILE GetEnhMetaFileW(const char16_t* path) {
  return Guard<HENHMETAFILE>(nullptr, [&] { return plat::MakeEnhMetaFile(plat::ReadWholeFile(path)); });
}

HENHMETAFILE SetEnhMetaFileBits(UINT size, const BYTE* data) {
  return Guard<HENHMETAFILE>(nullptr, [&] {
    if (!data) throw CInvalidArgException();
    return plat::MakeEnhMetaFile(std::vector<BYTE>(data, data + size));
  });
}

UINT GetEnhMetaFileBits(HENHMETAFILE metafile, UINT size, BYTE* data) {
  return metafile ? plat::CopyBits(metafile->bytes, size, data) : 0;
}

UINT GetEnhMetaFileHeader(HENHMETAFILE metafile, UINT size, ENHMETAHEADER* header) {
  if (!metafile) return 0;
  if (!header) return UINT(sizeof(ENHMETAHEADER));
  const std::size_t stored = std::min<std::size_t>(plat::emf::U32(metafile->bytes.data() + 4), sizeof(ENHMETAHEADER));
  const std::size_t copied = std::min<std::size_t>(size, sizeof(ENHMETAHEADER));
  // A header that ends after szlMillimeters reads as zeros past it; the fields are stored as they lie.
  ENHMETAHEADER h{};
  std::memcpy(&h, metafile->bytes.data(), stored);
  std::memcpy(header, &h, copied);
  return UINT(copied);
}

UINT GetEnhMetaFileDescriptionW(HENHMETAFILE metafile, UINT count, char16_t* description) {
  if (!metafile) return UINT(-1);
  const BYTE* h = metafile->bytes.data();
  const DWORD chars = plat::emf::U32(h + 60), offset = plat::emf::U32(h + 64);
  if (!description) return chars;
  const UINT n = std::min<UINT>(count, chars);
  for (UINT i = 0; i < n; ++i) description[i] = char16_t(plat::emf::U16(h + offset + 2 * i));
  return n;
}

HENHMETAFILE CopyEnhMetaFileW(HENHMETAFILE metafile, const char16_t* path) {
  return Guard<HENHMETAFILE>(nullptr, [&]() -> HENHMETAFILE {
    if (!metafile) throw CInvalidArgException();
    if (path) {
      CFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
      file.Write(metafile->bytes.data(), UINT(metafile->bytes.size()));
      file.Close();
    }
    auto* copy = new HENHMETAFILE__;
    copy->bytes = metafile->bytes;
    return copy;
  });
}

BOOL DeleteEnhMetaFile(HENHMETAFILE metafile) {
  if (!metafile) return FALSE;
  delete metafile;
  return TRUE;
}

HMETAFILE SetMetaFileBitsEx(UINT size, const BYTE* data) {
  return Guard<HMETAFILE>(nullptr, [&] {
    if (!data) throw CInvalidArgException();
    const std::span<const BYTE> bytes(data, size);
    const std::size_t length = plat::wmf::CheckWindowsMetafile(bytes);
    auto* metafile = new HMETAFILE__;
    metafile->bytes.assign(data, data + length);
    return metafile;
  });
}

UINT GetMetaFileBitsEx(HMETAFILE metafile, UINT size, void* data) {
  return metafile ? plat::CopyBits(metafile->bytes, size, data) : 0;
}

BOOL DeleteMetaFile(HMETAFILE metafile) {
  if (!metafile) return FALSE;
  delete metafile;
  return TRUE;
}

HENHMETAFILE SetWinMetaFileBits(UINT size, const BYTE* data, HDC, const METAFILEPICT* picture) {
  return Guard<HENHMETAFILE>(nullptr, [&] {
    if (!data) throw CInvalidArgException();
    return plat::MakeEnhMetaFile(plat::ConvertWindowsMetafile(std::span<const BYTE>(data, size), picture));
  });
}
