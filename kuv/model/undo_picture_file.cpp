// The bitmap file of a picture object as an undo payload: read in three parts, written back the same way.
#include <algorithm>
#include <cstdint>
#include <span>

#include "kuv/model/undo_content_records.h"
#include "platform/base/exceptions.h"
#include "platform/gfx/dib.h"
#include "platform/io/file.h"

namespace kuv {
namespace {

constexpr std::uint64_t kLeastBitmapFile = kBitmapFileHeaderSize + kBitmapInfoHeaderSize;
constexpr std::uint64_t kLargestFile = 0x7FFFFFFF;

std::uint64_t PaletteEntries(const BITMAPINFOHEADER& info) {
  if (info.biClrUsed != 0) return info.biClrUsed;
  return info.biBitCount <= 8 ? (std::uint64_t{1} << info.biBitCount) : 0;
}

std::uint64_t PixelBytes(const BITMAPINFOHEADER& info) {
  if (info.biSizeImage != 0) return info.biSizeImage;
  const std::uint64_t width = std::uint64_t(std::max<LONG>(info.biWidth, 0));
  const std::uint64_t height = std::uint64_t(info.biHeight < 0 ? -std::int64_t(info.biHeight) : info.biHeight);
  return (width * info.biBitCount + 31) / 32 * 4 * height;
}

}  // namespace

void ReadPictureFile(const CString& path, tagPictureFileRecord& record, std::vector<BYTE>& whole) {
  CFile file(path, CFile::modeRead);
  const ULONGLONG length = file.GetLength();
  if (length < kLeastBitmapFile || length > kLargestFile) throw CFileException(CFileException::invalidFile, -1, path);
  whole.resize(size_t(length));
  if (file.Read(whole.data(), UINT(length)) != length) throw CFileException(CFileException::endOfFile, -1, path);
  const BITMAPINFOHEADER info =
      plat::ReadInfoHeader(std::span<const BYTE>(whole.data() + kBitmapFileHeaderSize, kBitmapInfoHeaderSize));
  const std::uint64_t infoSize = kBitmapInfoHeaderSize + 4 * PaletteEntries(info);
  if (kBitmapFileHeaderSize + infoSize > length) throw CFileException(CFileException::invalidFile, -1, path);
  const auto infoEnd = whole.begin() + std::ptrdiff_t(kBitmapFileHeaderSize + infoSize);
  record.Header.assign(whole.begin(), whole.begin() + kBitmapFileHeaderSize);
  record.Info.assign(whole.begin() + kBitmapFileHeaderSize, infoEnd);
  record.Pixels.assign(infoEnd, whole.end());
}

void WritePictureFile(const tagPictureFileRecord& record) {
  if (record.Info.size() < size_t(kBitmapInfoHeaderSize)) {
    throw CFileException(CFileException::invalidFile, -1, record.strPath);
  }
  const BITMAPINFOHEADER info = plat::ReadInfoHeader(std::span<const BYTE>(record.Info.data(), record.Info.size()));
  // Never more pixel bytes than the record holds.
  const size_t pixels = size_t(std::min<std::uint64_t>(PixelBytes(info), record.Pixels.size()));
  CFile file(record.strPath, CFile::modeCreate | CFile::modeWrite);
  if (record.Header.size() == size_t(kBitmapFileHeaderSize)) {
    file.Write(record.Header.data(), kBitmapFileHeaderSize);
  } else {
    BITMAPFILEHEADER header;
    header.bfType = kBitmapFileType;
    header.bfOffBits = DWORD(kBitmapFileHeaderSize + record.Info.size());
    header.bfSize = DWORD(header.bfOffBits + pixels);
    BYTE bytes[kBitmapFileHeaderSize];
    plat::WriteFileHeader(header, bytes);
    file.Write(bytes, kBitmapFileHeaderSize);
  }
  file.Write(record.Info.data(), UINT(record.Info.size()));
  if (pixels != 0) file.Write(record.Pixels.data(), UINT(pixels));
  file.Close();
}

}  // namespace kuv
