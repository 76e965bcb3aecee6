#include "kuv/resources/library_files.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/base/codepage.h"

namespace kuv {

namespace {

constexpr int kChineseCodePage = 936;

// The file system's name of a library path.
std::string FileNameOf(const char* path) {
  return plat::Utf16ToUtf8(plat::FromAnsi(path != nullptr ? path : "", kChineseCodePage));
}

void OpenNamed(const std::string& name, const char* mode, std::FILE*& handle) {
  if (handle != nullptr) return;
  handle = std::fopen(name.c_str(), mode);
}

bool Remove(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::remove(file, error);
}

}  // namespace

void OpenLibFileForRead(const char* path, std::FILE*& handle) { OpenNamed(FileNameOf(path), "rb", handle); }

void OpenLibFileForWrite(const char* path, std::FILE*& handle) { OpenNamed(FileNameOf(path), "wb", handle); }

void OpenLibFileForUpdate(const char* path, std::FILE*& handle) { OpenNamed(FileNameOf(path), "rb+", handle); }

void OpenWideNamedFileForUpdate(std::FILE*& handle, const char16_t* path) {
  if (handle != nullptr) return;
  OpenNamed(plat::Utf16ToUtf8(path != nullptr ? path : u""), "rb+", handle);
}

void CloseLibFile(std::FILE*& handle) {
  if (handle == nullptr) return;
  std::fclose(handle);
  handle = nullptr;
}

INT DeleteLibFile(const char* path) {
  const std::filesystem::path file(FileNameOf(path));
  return Remove(file) || Remove(file) ? 1 : 0;
}

}  // namespace kuv
