// Device-independent bitmaps: the records of BMP files and packed DIBs (design files, previews, the clipboard),
// their codec and their conversion to and from a Surface. Records are read and written field by field in
// little-endian order; the in-memory structs are never copied to or from bytes as a whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/cstring.h"
#include "platform/base/types.h"
#include "platform/gfx/surface.h"

// Stored as 14 bytes (no padding after bfType); in memory the struct is larger, hence the codec below.
struct BITMAPFILEHEADER {
  WORD bfType = 0;  // 'BM' = 0x4D42
  DWORD bfSize = 0;
  WORD bfReserved1 = 0;
  WORD bfReserved2 = 0;
  DWORD bfOffBits = 0;
};

struct BITMAPINFOHEADER {
  DWORD biSize = 40;
  LONG biWidth = 0;
  LONG biHeight = 0;  // > 0: rows bottom-up; < 0: top-down
  WORD biPlanes = 1;
  WORD biBitCount = 0;
  DWORD biCompression = 0;
  DWORD biSizeImage = 0;
  LONG biXPelsPerMeter = 0;
  LONG biYPelsPerMeter = 0;
  DWORD biClrUsed = 0;
  DWORD biClrImportant = 0;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);

struct RGBQUAD {
  BYTE rgbBlue = 0;
  BYTE rgbGreen = 0;
  BYTE rgbRed = 0;
  BYTE rgbReserved = 0;
};
static_assert(sizeof(RGBQUAD) == 4);

// A header followed in memory by its colour table (bmiColors runs past the struct for palettes).
struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1];
};

constexpr WORD kBitmapFileType = 0x4D42;  // "BM"
constexpr int kBitmapFileHeaderSize = 14;
constexpr int kBitmapInfoHeaderSize = 40;

enum : DWORD { BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3 };

namespace plat {

// Stored forms of the records. Read* need at least the record's size of bytes (CFileException otherwise).
void WriteFileHeader(const BITMAPFILEHEADER& h, BYTE out[kBitmapFileHeaderSize]);
BITMAPFILEHEADER ReadFileHeader(std::span<const BYTE> bytes);
void WriteInfoHeader(const BITMAPINFOHEADER& h, BYTE out[kBitmapInfoHeaderSize]);
BITMAPINFOHEADER ReadInfoHeader(std::span<const BYTE> bytes);

// An uncompressed bitmap of 1, 4, 8, 24 or 32 bits per pixel with rows bottom-up, each padded to 4 bytes, as
// BI_RGB stores them. Other stored encodings (top-down rows, 16 bpp, bit fields, RLE) are decoded on reading:
// 16 bpp and masked 32 bpp become 32 bpp, RLE8/RLE4 become 8/4 bpp with the same palette.
class Dib {
 public:
  Dib() = default;
  // Zeroed pixels; palette as given (for 1/4/8 bpp it should hold up to 2^bitCount entries).
  Dib(int width, int height, int bitCount, std::vector<RGBQUAD> palette = {});

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  int BitCount() const { return m_bitCount; }
  bool IsEmpty() const { return m_width == 0 || m_height == 0; }
  int Stride() const { return StrideFor(m_width, m_bitCount); }
  static int StrideFor(int width, int bitCount) { return ((width * bitCount + 31) / 32) * 4; }

  const std::vector<RGBQUAD>& Palette() const { return m_palette; }
  std::vector<RGBQUAD>& Palette() { return m_palette; }
  // Pixel bytes as stored: row 0 is the bottom row.
  const std::vector<BYTE>& Bits() const { return m_bits; }
  std::vector<BYTE>& Bits() { return m_bits; }
  BYTE* BottomUpRow(int row) { return m_bits.data() + std::size_t(row) * std::size_t(Stride()); }
  const BYTE* BottomUpRow(int row) const { return m_bits.data() + std::size_t(row) * std::size_t(Stride()); }

  LONG XPelsPerMeter() const { return m_xPelsPerMeter; }
  LONG YPelsPerMeter() const { return m_yPelsPerMeter; }
  void SetPelsPerMeter(LONG x, LONG y) { m_xPelsPerMeter = x; m_yPelsPerMeter = y; }

  // The header this bitmap is written with (BI_RGB, biSizeImage = stride x height, biClrUsed = palette size,
  // 0 when the palette is full).
  BITMAPINFOHEADER InfoHeader() const;

  // Packed DIB: info header, optional bit masks, colour table, pixels. CFileException(invalidFile) when the
  // bytes are truncated, inconsistent or of an unsupported kind.
  static Dib FromPackedDib(std::span<const BYTE> bytes);
  std::vector<BYTE> ToPackedDib() const;
  // A header and its pixels held apart, as StretchDIBits and SetDIBitsToDevice receive them: the colour table
  // follows the header in memory and the pixels hold what the header describes (the caller vouches for the
  // sizes, as with the system call). Same validation of the header as FromPackedDib.
  static Dib FromInfoAndBits(const BITMAPINFO& info, const void* bits);

  // A .bmp file's bytes: file header then packed DIB.
  static Dib FromBmpBytes(std::span<const BYTE> bytes);
  std::vector<BYTE> ToBmpBytes() const;
  // Files; CFileException for I/O errors (with the path) and for bad content.
  static Dib ReadBmpFile(const CString& path);
  void WriteBmpFile(const CString& path) const;

  // Any depth to 32-bit pixels; palette indexes past the table give black.
  Surface ToSurface() const;
  // 24 or 32 bits per pixel (CInvalidArgException for other depths).
  static Dib FromSurface(const Surface& surface, int bitCount = 24);
  // 1, 4 or 8 bits per pixel: each pixel takes the nearest palette colour (squared RGB distance, the lower
  // index on ties). The palette must be non-empty and fit the depth.
  static Dib FromSurface(const Surface& surface, int bitCount, const std::vector<RGBQUAD>& palette);

 private:
  int m_width = 0;
  int m_height = 0;
  int m_bitCount = 24;
  std::vector<RGBQUAD> m_palette;
  std::vector<BYTE> m_bits;
  LONG m_xPelsPerMeter = 0;
  LONG m_yPelsPerMeter = 0;

  friend struct DibReader;
};

// The most pixels a reader accepts (a 256 MB surface); beyond it the input is treated as corrupt rather than
// allocated. Run-length data must also not claim more than kMaxRleExpansion pixels per byte it holds.
constexpr std::uint64_t kMaxDibPixels = std::uint64_t(1) << 26;
constexpr std::uint64_t kMaxRleExpansion = 4096;

}  // namespace plat
