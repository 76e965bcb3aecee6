#include "platform/gfx/dib.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <unordered_map>

#include "platform/base/exceptions.h"
#include "platform/io/file.h"

namespace plat {
namespace {

[[noreturn]] void ThrowCorrupt() { throw CFileException(CFileException::invalidFile); }

WORD GetWord(const BYTE* p) { return WORD(p[0] | (p[1] << 8)); }
DWORD GetDword(const BYTE* p) { return DWORD(p[0]) | (DWORD(p[1]) << 8) | (DWORD(p[2]) << 16) | (DWORD(p[3]) << 24); }
void PutWord(BYTE* p, WORD v) {
  p[0] = BYTE(v);
  p[1] = BYTE(v >> 8);
}
void PutDword(BYTE* p, DWORD v) {
  for (int i = 0; i < 4; ++i) p[i] = BYTE(v >> (8 * i));
}

bool IsValidDepth(int bitCount) {
  return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 24 || bitCount == 32;
}

// Row stride in 64 bits so absurd widths cannot overflow before they are rejected.
std::uint64_t Stride64(std::uint64_t width, int bitCount) { return ((width * std::uint64_t(bitCount) + 31) / 32) * 4; }

// One channel of a bit-field pixel widened to 8 bits.
struct Channel {
  DWORD mask = 0;
  int shift = 0;
  DWORD max = 0;
  explicit Channel(DWORD m = 0) : mask(m) {
    if (m) {
      shift = std::countr_zero(m);
      max = m >> shift;
    }
  }
  BYTE Extract(DWORD pixel) const {
    if (!max) return 0;
    const DWORD v = (pixel & mask) >> shift;
    return BYTE((std::uint64_t(v) * 255 + max / 2) / max);
  }
};

}  // namespace

// ---- record codecs -------------------------------------------------------------------------------------------

void WriteFileHeader(const BITMAPFILEHEADER& h, BYTE out[kBitmapFileHeaderSize]) {
  PutWord(out, h.bfType);
  PutDword(out + 2, h.bfSize);
  PutWord(out + 6, h.bfReserved1);
  PutWord(out + 8, h.bfReserved2);
  PutDword(out + 10, h.bfOffBits);
}

BITMAPFILEHEADER ReadFileHeader(std::span<const BYTE> bytes) {
  if (bytes.size() < std::size_t(kBitmapFileHeaderSize)) ThrowCorrupt();
  const BYTE* p = bytes.data();
  BITMAPFILEHEADER h;
  h.bfType = GetWord(p);
  h.bfSize = GetDword(p + 2);
  h.bfReserved1 = GetWord(p + 6);
  h.bfReserved2 = GetWord(p + 8);
  h.bfOffBits = GetDword(p + 10);
  return h;
}

void WriteInfoHeader(const BITMAPINFOHEADER& h, BYTE out[kBitmapInfoHeaderSize]) {
  PutDword(out, h.biSize);
  PutDword(out + 4, DWORD(h.biWidth));
  PutDword(out + 8, DWORD(h.biHeight));
  PutWord(out + 12, h.biPlanes);
  PutWord(out + 14, h.biBitCount);
  PutDword(out + 16, h.biCompression);
  PutDword(out + 20, h.biSizeImage);
  PutDword(out + 24, DWORD(h.biXPelsPerMeter));
  PutDword(out + 28, DWORD(h.biYPelsPerMeter));
  PutDword(out + 32, h.biClrUsed);
  PutDword(out + 36, h.biClrImportant);
}

BITMAPINFOHEADER ReadInfoHeader(std::span<const BYTE> bytes) {
  if (bytes.size() < std::size_t(kBitmapInfoHeaderSize)) ThrowCorrupt();
  const BYTE* p = bytes.data();
  BITMAPINFOHEADER h;
  h.biSize = GetDword(p);
  h.biWidth = LONG(GetDword(p + 4));
  h.biHeight = LONG(GetDword(p + 8));
  h.biPlanes = GetWord(p + 12);
  h.biBitCount = GetWord(p + 14);
  h.biCompression = GetDword(p + 16);
  h.biSizeImage = GetDword(p + 20);
  h.biXPelsPerMeter = LONG(GetDword(p + 24));
  h.biYPelsPerMeter = LONG(GetDword(p + 28));
  h.biClrUsed = GetDword(p + 32);
  h.biClrImportant = GetDword(p + 36);
  return h;
}

// ---- reading ---------------------------------------------------------------------------------------------------

// Decodes one stored bitmap given its header bytes (header, masks, colour table) and its pixel bytes.
struct DibReader {
  // `headerBytes` starts at the info header and runs at least to the end of the colour table (it may run on).
  // `pixelBytes` starts at the pixels; nullptr size means "trust the header" (memory given by a caller).
  static Dib Read(std::span<const BYTE> headerBytes, const BYTE* pixels, std::uint64_t pixelBytes);
  // Offset of the pixels right after header, masks and colour table.
  static std::uint64_t TableEnd(std::span<const BYTE> headerBytes);

 private:
  struct Layout {
    BITMAPINFOHEADER h;
    int width = 0;
    int height = 0;
    bool topDown = false;
    std::array<DWORD, 3> masks{};  // red, green, blue
    std::uint64_t tableOffset = 0;
    std::uint64_t colours = 0;
    std::uint64_t tableEnd = 0;
  };
  static Layout Parse(std::span<const BYTE> headerBytes);
  static void DecodeRle(const Layout& l, const BYTE* src, std::uint64_t size, Dib& dib);
  static void DecodeMasked(const Layout& l, const BYTE* src, Dib& dib);
};

DibReader::Layout DibReader::Parse(std::span<const BYTE> bytes) {
  if (bytes.size() < 4) ThrowCorrupt();
  Layout l;
  const DWORD headerSize = GetDword(bytes.data());
  // 40 is the common header; 52, 56, 108 and 124 extend it (masks, colour space) without moving its fields.
  if (headerSize != 40 && headerSize != 52 && headerSize != 56 && headerSize != 108 && headerSize != 124)
    ThrowCorrupt();
  if (bytes.size() < headerSize) ThrowCorrupt();
  l.h = ReadInfoHeader(bytes);
  const BITMAPINFOHEADER& h = l.h;
  if (h.biWidth <= 0 || h.biHeight == 0 || h.biHeight == std::numeric_limits<LONG>::min()) ThrowCorrupt();
  l.width = h.biWidth;
  l.topDown = h.biHeight < 0;
  l.height = l.topDown ? -h.biHeight : h.biHeight;
  const int bpp = h.biBitCount;
  switch (h.biCompression) {
    case BI_RGB:
      if (!IsValidDepth(bpp) && bpp != 16) ThrowCorrupt();
      break;
    case BI_RLE8:
      if (bpp != 8 || l.topDown) ThrowCorrupt();
      break;
    case BI_RLE4:
      if (bpp != 4 || l.topDown) ThrowCorrupt();
      break;
    case BI_BITFIELDS:
      if (bpp != 16 && bpp != 32) ThrowCorrupt();
      break;
    default:
      ThrowCorrupt();  // JPEG/PNG inside a DIB and other encodings
  }
  // The pixel count bounds everything allocated later.
  if (std::uint64_t(l.width) * std::uint64_t(l.height) > kMaxDibPixels) ThrowCorrupt();

  std::uint64_t offset = headerSize;
  if (h.biCompression == BI_BITFIELDS) {
    if (headerSize == 40) {
      if (bytes.size() < 52) ThrowCorrupt();
      offset = 52;
    }
    for (int i = 0; i < 3; ++i) l.masks[std::size_t(i)] = GetDword(bytes.data() + 40 + 4 * i);
  } else if (bpp == 16) {
    l.masks = {0x7C00, 0x03E0, 0x001F};
  }
  l.tableOffset = offset;
  if (bpp <= 8) {
    const std::uint64_t full = std::uint64_t(1) << bpp;
    l.colours = h.biClrUsed == 0 ? full : h.biClrUsed;
    if (l.colours > full) ThrowCorrupt();
  } else {
    l.colours = h.biClrUsed;  // an optional optimisation table
    if (l.colours > 256) ThrowCorrupt();
  }
  l.tableEnd = l.tableOffset + l.colours * 4;
  return l;
}

std::uint64_t DibReader::TableEnd(std::span<const BYTE> headerBytes) { return Parse(headerBytes).tableEnd; }

Dib DibReader::Read(std::span<const BYTE> bytes, const BYTE* pixels, std::uint64_t pixelBytes) {
  const Layout l = Parse(bytes);
  if (l.tableEnd > bytes.size()) ThrowCorrupt();
  const BITMAPINFOHEADER& h = l.h;

  Dib dib;
  dib.m_width = l.width;
  dib.m_height = l.height;
  dib.m_xPelsPerMeter = h.biXPelsPerMeter;
  dib.m_yPelsPerMeter = h.biYPelsPerMeter;
  dib.m_palette.resize(std::size_t(l.colours));
  for (std::size_t i = 0; i < dib.m_palette.size(); ++i) {
    const BYTE* p = bytes.data() + l.tableOffset + 4 * i;
    dib.m_palette[i] = RGBQUAD{p[0], p[1], p[2], p[3]};
  }

  const int bpp = h.biBitCount;
  if (h.biCompression == BI_RLE8 || h.biCompression == BI_RLE4) {
    // The compressed size is biSizeImage when it fits what is there. Checked before the pixels are allocated:
    // a few bytes must not make the reader clear a quarter gigabyte first.
    std::uint64_t size = pixelBytes;
    if (h.biSizeImage != 0 && h.biSizeImage < size) size = h.biSizeImage;
    if (std::uint64_t(l.width) * std::uint64_t(l.height) > kMaxRleExpansion * std::max<std::uint64_t>(size, 1))
      ThrowCorrupt();
    dib.m_bitCount = bpp;
    dib.m_bits.assign(std::size_t(Stride64(std::uint64_t(l.width), bpp)) * std::size_t(l.height), 0);
    DecodeRle(l, pixels, size, dib);
    return dib;
  }

  const std::uint64_t stride = Stride64(std::uint64_t(l.width), bpp);
  if (stride * std::uint64_t(l.height) > pixelBytes) ThrowCorrupt();
  const bool masked = bpp == 16 || h.biCompression == BI_BITFIELDS;
  const bool standard32 = bpp == 32 && l.masks == std::array<DWORD, 3>{0xFF0000, 0xFF00, 0xFF};
  if (masked && !standard32) {
    dib.m_bitCount = 32;
    dib.m_bits.assign(std::size_t(Stride64(std::uint64_t(l.width), 32)) * std::size_t(l.height), 0);
    DecodeMasked(l, pixels, dib);
    return dib;
  }
  dib.m_bitCount = bpp;
  dib.m_bits.resize(std::size_t(stride) * std::size_t(l.height));
  for (int row = 0; row < l.height; ++row) {
    const int srcRow = l.topDown ? l.height - 1 - row : row;
    std::memcpy(dib.BottomUpRow(row), pixels + std::size_t(srcRow) * std::size_t(stride), std::size_t(stride));
  }
  return dib;
}

void DibReader::DecodeMasked(const Layout& l, const BYTE* src, Dib& dib) {
  const int bpp = l.h.biBitCount;
  const std::size_t srcStride = std::size_t(Stride64(std::uint64_t(l.width), bpp));
  const Channel red(l.masks[0]), green(l.masks[1]), blue(l.masks[2]);
  for (int row = 0; row < l.height; ++row) {
    const int srcRow = l.topDown ? l.height - 1 - row : row;
    const BYTE* s = src + std::size_t(srcRow) * srcStride;
    BYTE* d = dib.BottomUpRow(row);
    for (int x = 0; x < l.width; ++x) {
      const DWORD v = bpp == 16 ? DWORD(GetWord(s + 2 * x)) : GetDword(s + 4 * x);
      d[4 * x] = blue.Extract(v);
      d[4 * x + 1] = green.Extract(v);
      d[4 * x + 2] = red.Extract(v);
      d[4 * x + 3] = 0;
    }
  }
}

// RLE8/RLE4: runs, absolute runs padded to a word, end of line, delta and end of bitmap. Pixels that fall
// outside the bitmap are dropped; the input ending early leaves the rest zero (index 0).
void DibReader::DecodeRle(const Layout& l, const BYTE* src, std::uint64_t size, Dib& dib) {
  const bool four = l.h.biCompression == BI_RLE4;
  int x = 0;
  int y = 0;
  auto put = [&](int value) {
    if (x < l.width && y < l.height) {
      BYTE* row = dib.BottomUpRow(y);
      if (four) {
        BYTE& b = row[x / 2];
        b = (x & 1) ? BYTE((b & 0xF0) | (value & 0x0F)) : BYTE((b & 0x0F) | (value << 4));
      } else {
        row[x] = BYTE(value);
      }
    }
    ++x;
  };
  std::uint64_t i = 0;
  while (i + 1 < size && y < l.height) {
    const int count = src[i];
    const int code = src[i + 1];
    i += 2;
    if (count > 0) {
      for (int k = 0; k < count && x < l.width; ++k) put(four ? ((k & 1) ? code & 0x0F : code >> 4) : code);
      continue;
    }
    if (code == 0) {  // end of line
      x = 0;
      ++y;
    } else if (code == 1) {  // end of bitmap
      return;
    } else if (code == 2) {  // delta
      if (i + 1 >= size) return;
      x += src[i];
      y += src[i + 1];
      i += 2;
    } else {  // absolute run of `code` pixels
      const std::uint64_t dataBytes = four ? (std::uint64_t(code) + 1) / 2 : std::uint64_t(code);
      if (i + dataBytes > size) ThrowCorrupt();
      for (int k = 0; k < code; ++k) {
        const BYTE b = src[i + (four ? std::uint64_t(k / 2) : std::uint64_t(k))];
        put(four ? ((k & 1) ? b & 0x0F : b >> 4) : b);
      }
      i += (dataBytes + 1) & ~std::uint64_t(1);
    }
  }
}

// ---- Dib ----------------------------------------------------------------------------------------------------

Dib::Dib(int width, int height, int bitCount, std::vector<RGBQUAD> palette) : m_palette(std::move(palette)) {
  if (width < 0 || height < 0 || !IsValidDepth(bitCount)) throw CInvalidArgException();
  if (std::uint64_t(width) * std::uint64_t(height) > kMaxDibPixels) throw CInvalidArgException();
  m_width = width;
  m_height = height;
  m_bitCount = bitCount;
  m_bits.assign(std::size_t(Stride()) * std::size_t(height), 0);
}

BITMAPINFOHEADER Dib::InfoHeader() const {
  BITMAPINFOHEADER h;
  h.biSize = kBitmapInfoHeaderSize;
  h.biWidth = m_width;
  h.biHeight = m_height;
  h.biPlanes = 1;
  h.biBitCount = WORD(m_bitCount);
  h.biCompression = BI_RGB;
  h.biSizeImage = DWORD(std::size_t(Stride()) * std::size_t(m_height));
  h.biXPelsPerMeter = m_xPelsPerMeter;
  h.biYPelsPerMeter = m_yPelsPerMeter;
  const bool fullTable = m_bitCount <= 8 && m_palette.size() == (std::size_t(1) << m_bitCount);
  h.biClrUsed = fullTable ? 0 : DWORD(m_palette.size());
  h.biClrImportant = 0;
  return h;
}

Dib Dib::FromPackedDib(std::span<const BYTE> bytes) {
  const std::uint64_t bitsOffset = DibReader::TableEnd(bytes);
  if (bitsOffset > bytes.size()) ThrowCorrupt();
  return DibReader::Read(bytes, bytes.data() + bitsOffset, bytes.size() - bitsOffset);
}

Dib Dib::FromInfoAndBits(const BITMAPINFO& info, const void* bits) {
  // The caller's memory is taken at its word: header plus table as the header describes them.
  const auto* base = reinterpret_cast<const BYTE*>(&info);
  const DWORD headerSize = info.bmiHeader.biSize;
  if (headerSize < 40 || headerSize > 124) ThrowCorrupt();
  // Only what the header describes is read, so the open-ended span never reaches past the caller's table.
  const std::span<const BYTE> open(base, std::numeric_limits<std::size_t>::max() / 2);
  const std::uint64_t tableEnd = DibReader::TableEnd(open);
  return DibReader::Read(std::span<const BYTE>(base, std::size_t(tableEnd)), static_cast<const BYTE*>(bits),
                         std::numeric_limits<std::uint64_t>::max());
}

std::vector<BYTE> Dib::ToPackedDib() const {
  const BITMAPINFOHEADER h = InfoHeader();
  std::vector<BYTE> out(kBitmapInfoHeaderSize + 4 * m_palette.size() + m_bits.size());
  WriteInfoHeader(h, out.data());
  BYTE* p = out.data() + kBitmapInfoHeaderSize;
  for (const RGBQUAD& q : m_palette) {
    p[0] = q.rgbBlue;
    p[1] = q.rgbGreen;
    p[2] = q.rgbRed;
    p[3] = q.rgbReserved;
    p += 4;
  }
  if (!m_bits.empty()) std::memcpy(p, m_bits.data(), m_bits.size());
  return out;
}

Dib Dib::FromBmpBytes(std::span<const BYTE> bytes) {
  const BITMAPFILEHEADER fh = ReadFileHeader(bytes);
  if (fh.bfType != kBitmapFileType) ThrowCorrupt();
  const std::span<const BYTE> dibBytes = bytes.subspan(kBitmapFileHeaderSize);
  const std::uint64_t tableEnd = DibReader::TableEnd(dibBytes);
  // Some writers leave bfOffBits 0; otherwise it must lie past the colour table and inside the file.
  std::uint64_t bitsOffset = fh.bfOffBits == 0 ? kBitmapFileHeaderSize + tableEnd : fh.bfOffBits;
  if (bitsOffset < kBitmapFileHeaderSize + tableEnd || bitsOffset > bytes.size()) ThrowCorrupt();
  return DibReader::Read(dibBytes, bytes.data() + bitsOffset, bytes.size() - bitsOffset);
}

std::vector<BYTE> Dib::ToBmpBytes() const {
  const std::vector<BYTE> packed = ToPackedDib();
  BITMAPFILEHEADER fh;
  fh.bfType = kBitmapFileType;
  fh.bfSize = DWORD(kBitmapFileHeaderSize + packed.size());
  fh.bfOffBits = DWORD(kBitmapFileHeaderSize + kBitmapInfoHeaderSize + 4 * m_palette.size());
  std::vector<BYTE> out(kBitmapFileHeaderSize + packed.size());
  WriteFileHeader(fh, out.data());
  std::memcpy(out.data() + kBitmapFileHeaderSize, packed.data(), packed.size());
  return out;
}

Dib Dib::ReadBmpFile(const CString& path) {
  CFile file(path, CFile::modeRead | CFile::typeBinary);
  const ULONGLONG length = file.GetLength();
  // A bitmap can only be this large if its pixels are; anything bigger is not one we would accept.
  if (length > kMaxDibPixels * 4 + (std::uint64_t(1) << 20)) throw CFileException(CFileException::invalidFile, -1, path);
  std::vector<BYTE> bytes(static_cast<std::size_t>(length));
  if (file.Read(bytes.data(), UINT(bytes.size())) != bytes.size())
    throw CFileException(CFileException::endOfFile, -1, path);
  try {
    return FromBmpBytes(bytes);
  } catch (CFileException& e) {
    e.m_strFileName = path;
    throw;
  }
}

void Dib::WriteBmpFile(const CString& path) const {
  const std::vector<BYTE> bytes = ToBmpBytes();
  CFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
  file.Write(bytes.data(), UINT(bytes.size()));
  file.Close();
}

// ---- Surface conversions -----------------------------------------------------------------------------------

Surface Dib::ToSurface() const {
  Surface surface(m_width, m_height);
  std::array<std::uint32_t, 256> table{};
  for (std::size_t i = 0; i < m_palette.size() && i < table.size(); ++i) {
    const RGBQUAD& q = m_palette[i];
    table[i] = (std::uint32_t(q.rgbRed) << 16) | (std::uint32_t(q.rgbGreen) << 8) | q.rgbBlue;
  }
  for (int y = 0; y < m_height; ++y) {
    const BYTE* s = BottomUpRow(m_height - 1 - y);
    std::uint32_t* d = surface.Row(y);
    switch (m_bitCount) {
      case 1:
        for (int x = 0; x < m_width; ++x) d[x] = table[(s[x >> 3] >> (7 - (x & 7))) & 1];
        break;
      case 4:
        for (int x = 0; x < m_width; ++x) d[x] = table[(x & 1) ? s[x >> 1] & 0x0F : s[x >> 1] >> 4];
        break;
      case 8:
        for (int x = 0; x < m_width; ++x) d[x] = table[s[x]];
        break;
      case 24:
        for (int x = 0; x < m_width; ++x, s += 3) d[x] = (std::uint32_t(s[2]) << 16) | (std::uint32_t(s[1]) << 8) | s[0];
        break;
      case 32:
        for (int x = 0; x < m_width; ++x, s += 4) d[x] = (std::uint32_t(s[2]) << 16) | (std::uint32_t(s[1]) << 8) | s[0];
        break;
    }
  }
  return surface;
}

Dib Dib::FromSurface(const Surface& surface, int bitCount) {
  if (bitCount != 24 && bitCount != 32) throw CInvalidArgException();
  Dib dib(surface.Width(), surface.Height(), bitCount);
  const int bytesPerPixel = bitCount / 8;
  for (int y = 0; y < dib.m_height; ++y) {
    const std::uint32_t* s = surface.Row(y);
    BYTE* d = dib.BottomUpRow(dib.m_height - 1 - y);
    for (int x = 0; x < dib.m_width; ++x, d += bytesPerPixel) {
      d[0] = BYTE(s[x]);
      d[1] = BYTE(s[x] >> 8);
      d[2] = BYTE(s[x] >> 16);
      if (bytesPerPixel == 4) d[3] = 0;
    }
  }
  return dib;
}

Dib Dib::FromSurface(const Surface& surface, int bitCount, const std::vector<RGBQUAD>& palette) {
  if ((bitCount != 1 && bitCount != 4 && bitCount != 8) || palette.empty() ||
      palette.size() > (std::size_t(1) << bitCount))
    throw CInvalidArgException();
  Dib dib(surface.Width(), surface.Height(), bitCount, palette);
  // Images repeat few colours: remember each pixel's answer instead of searching the table again.
  std::unordered_map<std::uint32_t, BYTE> nearest;
  auto indexOf = [&](std::uint32_t pixel) {
    const auto found = nearest.find(pixel);
    if (found != nearest.end()) return found->second;
    const int r = int((pixel >> 16) & 0xFF), g = int((pixel >> 8) & 0xFF), b = int(pixel & 0xFF);
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < palette.size(); ++i) {
      const int dr = r - palette[i].rgbRed, dg = g - palette[i].rgbGreen, db = b - palette[i].rgbBlue;
      const int distance = dr * dr + dg * dg + db * db;
      if (distance < bestDistance) {
        bestDistance = distance;
        best = int(i);
      }
    }
    nearest.emplace(pixel, BYTE(best));
    return BYTE(best);
  };
  for (int y = 0; y < dib.m_height; ++y) {
    const std::uint32_t* s = surface.Row(y);
    BYTE* d = dib.BottomUpRow(dib.m_height - 1 - y);
    for (int x = 0; x < dib.m_width; ++x) {
      const BYTE index = indexOf(s[x] & 0xFFFFFF);
      if (bitCount == 8) {
        d[x] = index;
      } else if (bitCount == 4) {
        d[x >> 1] |= (x & 1) ? index : BYTE(index << 4);
      } else {
        d[x >> 3] |= BYTE(index << (7 - (x & 7)));
      }
    }
  }
  return dib;
}

}  // namespace plat
