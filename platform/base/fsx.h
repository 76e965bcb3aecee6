// Paths and the file system. The Parts write Windows paths: backslashes, program-folder-relative names
// (`Option\systemPara.opt`) and names whose case differs from the files on disk (`fontlib`/`FontLib`). Every
// helper here accepts both separators; the ones that touch the disk resolve case when the exact name is missing.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "platform/base/cstring.h"
#include "platform/base/types.h"

namespace plat {

// ---- the program folder -------------------------------------------------------------------------------------

// The folder the program writes `Option`, `Parm`, `Temporary` below, ending in '/'. Chosen, first match wins:
// the folder given to SetProgramFolder, the environment variable PLAT_PROGRAM_DIR (read at each call), the
// executable's folder.
CString ProgramFolder();
// Sets the override (empty clears it) and returns the previous override.
CString SetProgramFolder(const CString& folder);
// `relative` (e.g. u"Option\\systemPara.opt") below the program folder, native and case-resolved. A rooted name
// is resolved as it is.
CString ProgramPath(const CString& relative);

// ---- native names and case resolution --------------------------------------------------------------------------

enum class DrivePath {
  Strip,      // "C:\\Designs\\a.emf" -> "/Designs/a.emf"
  KeepAsName  // "C:\\Designs\\a.emf" -> "C:/Designs/a.emf", a relative name
};
// Backslashes become '/'. A Windows drive prefix is dropped unless the caller asks to keep it.
CString ToNative(const CString& path, DrivePath drive = DrivePath::Strip);
// The native path; when it does not exist as written, each component is matched case-insensitively against
// its folder (a unique match is taken). Components from the first one that matches nothing on are kept as
// written, so a new file can be created in an existing folder whose case differs.
CString ResolvePath(const CString& path);
// ResolvePath as UTF-8, for system calls.
std::string ResolvedUtf8(const CString& path);
// `storedPath` when it exists, else `folder` joined with its file name: paths stored in old files name folders
// of another machine (`C:\\Designs\\a.emf`). Resolved either way.
CString FallbackToFolder(const CString& storedPath, const CString& folder);

// ---- splitting and joining (text only, both separators) --------------------------------------------------------

struct PathParts {
  CString folder;     // up to and including the last separator
  CString fileName;   // after it
  CString title;      // file name without its extension
  CString extension;  // from the last dot of the file name, dot included; empty when none
};
PathParts SplitPath(const CString& path);
CString GetFileName(const CString& path);
CString GetFileTitle(const CString& path);
CString GetExtension(const CString& path);
CString GetFolder(const CString& path);
// One separator between the two (the folder's own style, '/' by default).
CString JoinPath(const CString& folder, const CString& name);
// Replaces the extension; `extension` may be given with or without its dot; empty removes it.
CString ChangeExtension(const CString& path, const CString& extension);
bool IsSeparator(char16_t ch);

// ---- the disk ---------------------------------------------------------------------------------------------------

bool FileExists(const CString& path);    // exists and is not a folder
bool FolderExists(const CString& path);
BOOL CreateFolder(const CString& path);  // with missing parents; TRUE when the folder exists afterwards
BOOL DeleteFile(const CString& path);    // files only
BOOL CopyFile(const CString& source, const CString& target, BOOL failIfExists);
BOOL MoveFile(const CString& source, const CString& target);  // fails when the target exists
// An empty folder, or with `recursive` everything below it too.
BOOL RemoveFolder(const CString& path, bool recursive = false);
// Size in bytes; -1 when the file is missing or is a folder.
std::int64_t GetFileLength(const CString& path);

// Windows wildcard matching of one name: '*' any run, '?' one character, case-insensitive; a pattern ending
// in ".*" also matches the name without an extension, so "*.*" matches every name.
bool WildcardMatch(const CString& name, const CString& pattern);

struct FolderEntry {
  CString name;
  bool isFolder = false;
  std::int64_t length = 0;
  std::time_t lastWrite = 0;
};
// The entries of `folder` matching `pattern`, "." and ".." left out, ordered by name ignoring case (then
// ordinally) so listings are the same on every machine. A missing folder lists nothing.
std::vector<FolderEntry> ListFolder(const CString& folder, const CString& pattern = u"*.*");
// The names of the files (not folders) of ListFolder.
std::vector<CString> ListFiles(const CString& folder, const CString& pattern = u"*.*");

// The system's folder for temporary files, ending in '/'.
CString GetTempFolder();
// Creates a new empty file `<prefix><unique>.tmp` in `folder` and returns its path; CFileException on failure.
CString GetTempFileName(const CString& folder, const CString& prefix = u"tmp");

}  // namespace plat
