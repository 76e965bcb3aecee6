#include "plintor/base/file_signatures.h"

#include <cstdint>
#include <string_view>

#include "platform/io/file.h"

namespace plintor {

namespace {

constexpr std::string_view kDesignSignature = "TARVELLON_EMBROIDERY_DATA_FILE";
constexpr std::string_view kFontSignature = "TARVELLON_FONT";
constexpr ULONGLONG kMinFontFileLength = 44;

// Whether the next bytes of the file are exactly `signature`.
bool ReadsSignature(CFile& file, std::string_view signature) {
  char bytes[32];
  if (signature.size() > sizeof bytes) return false;
  const UINT count = static_cast<UINT>(signature.size());
  return file.Read(bytes, count) == count && std::string_view(bytes, count) == signature;
}

}  // namespace

int CheckDesignFile(const CString& path, int& version) {
  version = -1;
  CFile file;
  if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) return 0;
  try {
    if (file.GetLength() == 0) return 0;
    return ReadDesignFileVersion(file, version);
  } catch (const CFileException&) {
    version = -1;
    return 0;
  }
}

int ReadDesignFileVersion(CFile& file, int& version) {
  version = -1;
  const ULONGLONG length = file.GetLength();
  if (length < 4) return 0;
  file.SeekToBegin();
  BYTE head[4];
  if (file.Read(head, 4) != 4) return 0;
  const int stored = static_cast<int32_t>(uint32_t(head[0]) | uint32_t(head[1]) << 8 | uint32_t(head[2]) << 16 |
                                          uint32_t(head[3]) << 24);
  if (stored < 0 || stored > kMaxDesignFileVersion) return 0;
  if (stored != 0 && (length < 4 + kDesignSignature.size() || !ReadsSignature(file, kDesignSignature))) return 0;
  version = stored;
  return 1;
}

int CheckFontFileSignature(CFile& file) {
  if (file.GetLength() < kMinFontFileLength) return 0;
  file.SeekToBegin();
  return ReadsSignature(file, kFontSignature) ? 1 : 0;
}

}  // namespace plintor
