#include "kuv/resources/font_library_thumbnail.h"

#include <cstdlib>
#include <memory>
#include <span>

#include "platform/base/exceptions.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/dib.h"
#include "platform/gfx/gdi_constants.h"
#include "platform/io/archive.h"
#include "platform/io/file.h"

namespace kuv {
namespace {

constexpr int kThumbWidth = 210;
constexpr int kThumbHeight = 165;
constexpr LONG kMaxSide = 1 << 15;

// The picture is a header directly followed by its pixels; both must lie within the stored length.
bool IsUsablePicture(const BYTE* bytes, INT length) {
  if (length < kBitmapInfoHeaderSize) return false;
  const BITMAPINFOHEADER h = plat::ReadInfoHeader(std::span<const BYTE>(bytes, std::size_t(length)));
  if (h.biSize < DWORD(kBitmapInfoHeaderSize) || h.biSize > DWORD(length)) return false;
  if (h.biWidth <= 0 || h.biWidth > kMaxSide || h.biHeight == 0 || h.biHeight > kMaxSide || h.biHeight < -kMaxSide)
    return false;
  // The pixels follow the header at once, so there is no room for a colour table.
  if (h.biBitCount != 16 && h.biBitCount != 24 && h.biBitCount != 32) return false;
  if (h.biCompression != BI_RGB) return false;
  const long long stride = ((long long)h.biWidth * h.biBitCount + 31) / 32 * 4;
  const long long rows = h.biHeight < 0 ? -(long long)h.biHeight : h.biHeight;
  return (long long)h.biSize + stride * rows <= length;
}

}  // namespace

int DrawFontLibraryThumbnail(tagFontLibraryPreview& library, CDC& dc, int x, int y) {
  std::unique_ptr<BYTE, decltype(&std::free)> picture(nullptr, &std::free);
  INT length = 0;
  try {
    CFile file;
    if (!file.Open(library.m_strPath.Left(500), CFile::modeRead)) return 0;
    CArchive ar(&file, CArchive::load);
    double unused = 0;
    ar >> unused;
    for (INT& value : library.m_nHeadValues) ar >> value;
    ar >> length;
    if (length <= 0) return 0;
    if (ULONGLONG(length) > file.GetLength()) return 0;
    picture.reset(static_cast<BYTE*>(std::malloc(std::size_t(length) + 1)));
    if (!picture) return 0;
    if (ar.Read(picture.get(), UINT(length)) != UINT(length)) return 0;
  } catch (const CException&) {
    return 0;
  }
  if (!IsUsablePicture(picture.get(), length)) return 0;
  if (dc.GetDeviceCaps(RASTERCAPS) & RC_PALETTE) dc.RealizePalette();
  // The header is re-read field by field rather than overlaid on the bytes.
  BITMAPINFO info{};
  info.bmiHeader = plat::ReadInfoHeader(std::span<const BYTE>(picture.get(), std::size_t(length)));
  const BYTE* bits = picture.get() + info.bmiHeader.biSize;
  // The drawing reads header and colour table from `info` itself: describe only what it holds (the plain
  // header, no optional table of a true-colour picture), whatever header size the file gave.
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biClrUsed = 0;
  const int rows = info.bmiHeader.biHeight < 0 ? -info.bmiHeader.biHeight : info.bmiHeader.biHeight;
  dc.StretchDIBits(x, y, kThumbWidth, kThumbHeight, 0, 0, info.bmiHeader.biWidth, rows, bits, &info,
                   DIB_RGB_COLORS, SRCCOPY);
  return 1;
}

}  // namespace kuv
