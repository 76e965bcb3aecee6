// Profile (INI) files with the Windows private-profile rules: names compared without case and trimmed, values
// trimmed and unquoted once, the first duplicate wins, comments and layout kept on rewrite, CRLF line ends.
// A file keeps its encoding: UTF-16LE after FF FE, UTF-8 after EF BB BF, otherwise the ANSI code page; new files
// are ANSI. Instances are shared per path and re-read when the file changes on disk.
#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/cstring.h"
#include "platform/base/types.h"

namespace plat {

struct IniDocument;  // the parsed file (ini.cpp)

class ProfileFile {
 public:
  // No limit on the length of a value read.
  static constexpr int kNoLimit = INT_MAX;

  // The shared instance for `path`, which may be a Windows path (`\` separators, a drive, case that differs from
  // the disk); CInvalidArgException for an empty path.
  static std::shared_ptr<ProfileFile> Get(const CString& path);

  // The value, or `def` (trailing blanks trimmed) when the file, section or key is missing; at most
  // bufferChars - 1 units, as a buffer of bufferChars units held them.
  CString GetString(const CString& section, const CString& key, const CString& def = {},
                    int bufferChars = kNoLimit);
  // Decimal or 0x hex with optional sign; a value that is not a number reads 0, a missing or empty one `def`.
  INT GetInt(const CString& section, const CString& key, INT def);

  // Creates what is missing; a null key deletes the section, a null value deletes the key. FALSE when the file
  // cannot be written (nothing changes then). A null section, or a line break in any name or value, throws
  // CInvalidArgException.
  BOOL WriteString(const char16_t* section, const char16_t* key, const char16_t* value);

  std::vector<CString> GetSectionNames();
  // The section's entries as "key=value" lines (value as written, quotes kept), comments and blank lines left out.
  std::vector<CString> GetSection(const CString& section);
  // Replaces the section's contents with `lines` (written as given), creating the section if needed.
  BOOL WriteSection(const CString& section, const std::vector<CString>& lines);
  std::vector<CString> GetKeys(const CString& section);

  ~ProfileFile();
  ProfileFile(const ProfileFile&) = delete;
  ProfileFile& operator=(const ProfileFile&) = delete;

 private:
  explicit ProfileFile(std::string nativePath);
  void Refresh();  // re-reads the file when it changed since it was last read or written
  BOOL Save();     // writes the document atomically; on failure forces a re-read

  std::mutex m_mutex;
  std::string m_path;  // UTF-8, absolute
  std::unique_ptr<IniDocument> m_doc;
};

namespace detail {

// What tells a file apart from its earlier self: a changed stamp means someone else wrote it.
struct FileStamp {
  bool exists = false;
  std::uint64_t device = 0, inode = 0, size = 0;
  std::int64_t mtimeSec = 0, mtimeNsec = 0;
  bool operator==(const FileStamp&) const = default;
};
FileStamp StatFile(const std::string& nativePath);
// Whole-file read; false when the file exists but cannot be read (a missing file reads as empty).
bool ReadFileBytes(const std::string& nativePath, std::string& bytes);
// Writes through a temporary file in the same folder renamed over `nativePath`, so no reader or crash ever sees
// half a file. Keeps the old file's permissions. False (and the old file untouched) on failure.
bool ReplaceFile(const std::string& nativePath, std::string_view bytes);
// A name folded for comparisons without case, as profile and registry names compare.
std::u16string FoldName(std::u16string_view name);

}  // namespace detail

}  // namespace plat

// The Windows API's names, for code that calls them directly. Pointers may be null as the API allowed: a null
// section lists the section names, a null key lists the section's keys (each NUL-terminated, then one more NUL).
DWORD GetPrivateProfileStringW(const char16_t* section, const char16_t* key, const char16_t* def, char16_t* buffer,
                               DWORD bufferChars, const char16_t* path);
UINT GetPrivateProfileIntW(const char16_t* section, const char16_t* key, INT def, const char16_t* path);
BOOL WritePrivateProfileStringW(const char16_t* section, const char16_t* key, const char16_t* value,
                                const char16_t* path);
// "key=value" entries, each NUL-terminated, then one more NUL.
DWORD GetPrivateProfileSectionW(const char16_t* section, char16_t* buffer, DWORD bufferChars, const char16_t* path);
// `lines` as GetPrivateProfileSectionW returns them; null deletes the section.
BOOL WritePrivateProfileSectionW(const char16_t* section, const char16_t* lines, const char16_t* path);
DWORD GetPrivateProfileSectionNamesW(char16_t* buffer, DWORD bufferChars, const char16_t* path);
