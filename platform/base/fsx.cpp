#include "platform/base/fsx.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <utility>

#include "platform/base/exceptions.h"

namespace plat {
namespace {

namespace fs = std::filesystem;

bool IsAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

// Upper-cases for case-insensitive comparison; ASCII directly, the rest through CString's case mapping.
std::u16string Fold(std::u16string_view s) {
  std::u16string out(s);
  bool ascii = true;
  for (char16_t& c : out) {
    if (c >= u'a' && c <= u'z')
      c = char16_t(c - u'a' + u'A');
    else if (c >= 0x80)
      ascii = false;
  }
  if (ascii) return out;
  CString folded(out);
  folded.MakeUpper();
  return folded.str();
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (IsAscii(a) && IsAscii(b)) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
    return true;
  }
  return Fold(CString::FromUtf8(a).view()) == Fold(CString::FromUtf8(b).view());
}

bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

bool IsDriveLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool HasDrive(std::u16string_view p) { return p.size() >= 2 && p[1] == u':' && IsDriveLetter(p[0]); }

// The entry of `folder` whose name equals `name` ignoring case, when exactly one does.
bool FindUniqueNoCase(const std::string& folder, const std::string& name, std::string& found) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return false;
  int matches = 0;
  while (const dirent* e = ::readdir(dir)) {
    std::string_view entry(e->d_name);
    if (entry == "." || entry == "..") continue;
    if (SameIgnoringCase(entry, name)) {
      if (++matches > 1) break;
      found.assign(entry);
    }
  }
  ::closedir(dir);
  return matches == 1;
}

// Index of the last separator (or of the ':' of a bare drive prefix); -1 when none.
int LastSeparator(const CString& path) {
  const std::u16string& s = path.str();
  for (std::size_t i = s.size(); i-- > 0;)
    if (IsSeparator(s[i])) return int(i);
  return HasDrive(s) ? 1 : -1;
}

bool IsRooted(const CString& path) {
  return (!path.IsEmpty() && IsSeparator(path.str()[0])) || HasDrive(path.str());
}

CString WithTrailingSeparator(CString folder) {
  if (folder.IsEmpty() || !IsSeparator(folder.str().back())) folder += u'/';
  return folder;
}

std::mutex g_programFolderLock;
CString g_programFolderOverride;

CString ExecutableFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) exe = fs::current_path(ec) / "program";
  return WithTrailingSeparator(CString::FromUtf8(exe.parent_path().string()));
}

bool MatchFolded(std::u16string_view s, std::u16string_view p) {
  std::size_t si = 0, pi = 0, star = std::u16string_view::npos, mark = 0;
  while (si < s.size()) {
    if (pi < p.size() && (p[pi] == u'?' || p[pi] == s[si])) {
      ++si;
      ++pi;
    } else if (pi < p.size() && p[pi] == u'*') {
      star = pi++;
      mark = si;
    } else if (star != std::u16string_view::npos) {
      pi = star + 1;
      si = ++mark;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == u'*') ++pi;
  return pi == p.size();
}

// `p` already folded. DOS rule: "name.*" also matches "name".
bool MatchFoldedPattern(std::u16string_view s, std::u16string_view p) {
  if (MatchFolded(s, p)) return true;
  return p.size() >= 2 && p.substr(p.size() - 2) == u".*" && MatchFolded(s, p.substr(0, p.size() - 2));
}

}  // namespace

// ---- the program folder -------------------------------------------------------------------------------------

CString ProgramFolder() {
  {
    std::lock_guard<std::mutex> lock(g_programFolderLock);
    if (!g_programFolderOverride.IsEmpty()) return WithTrailingSeparator(ToNative(g_programFolderOverride));
  }
  if (const char* env = std::getenv("PLAT_PROGRAM_DIR"); env && *env)
    return WithTrailingSeparator(ToNative(CString::FromUtf8(env)));
  static const CString exeFolder = ExecutableFolder();
  return exeFolder;
}

CString SetProgramFolder(const CString& folder) {
  std::lock_guard<std::mutex> lock(g_programFolderLock);
  CString previous = g_programFolderOverride;
  g_programFolderOverride = folder;
  return previous;
}

CString ProgramPath(const CString& relative) {
  if (IsRooted(relative)) return ResolvePath(relative);
  std::size_t skip = 0;
  while (skip < relative.str().size() && IsSeparator(relative.str()[skip])) ++skip;
  return ResolvePath(ProgramFolder() + CString(relative.view().substr(skip)));
}

// ---- native names and case resolution --------------------------------------------------------------------------

CString ToNative(const CString& path, DrivePath drive) {
  std::u16string s = path.str();
  std::replace(s.begin(), s.end(), u'\\', u'/');
  if (drive == DrivePath::Strip && HasDrive(s)) s.erase(0, 2);
  return CString(std::move(s));
}

CString ResolvePath(const CString& path) {
  CString native = ToNative(path);
  const std::string whole = native.ToUtf8();
  if (whole.empty() || Exists(whole)) return native;

  std::string out;
  std::size_t i = 0;
  if (whole[0] == '/') {
    out = "/";
    i = 1;
  }
  bool resolving = true;
  while (i < whole.size()) {
    std::size_t end = whole.find('/', i);
    if (end == std::string::npos) end = whole.size();
    const std::string part = whole.substr(i, end - i);
    i = end + 1;
    if (part.empty()) continue;
    if (!out.empty() && out.back() != '/') out += '/';
    if (resolving && part != "." && part != "..") {
      std::string found;
      if (Exists(out + part)) {
        found = part;
      } else if (!FindUniqueNoCase(out, part, found)) {
        resolving = false;
        found = part;
      }
      out += found;
    } else {
      out += part;
    }
  }
  if (whole.back() == '/' && !out.empty() && out.back() != '/') out += '/';
  return CString::FromUtf8(out);
}

std::string ResolvedUtf8(const CString& path) { return ResolvePath(path).ToUtf8(); }

CString FallbackToFolder(const CString& storedPath, const CString& folder) {
  CString resolved = ResolvePath(storedPath);
  if (Exists(resolved.ToUtf8())) return resolved;
  return ResolvePath(JoinPath(folder, GetFileName(storedPath)));
}

// ---- splitting and joining --------------------------------------------------------------------------------------

bool IsSeparator(char16_t ch) { return ch == u'/' || ch == u'\\'; }

PathParts SplitPath(const CString& path) {
  PathParts parts;
  const int sep = LastSeparator(path);
  parts.folder = path.Left(sep + 1);
  parts.fileName = path.Mid(sep + 1);
  const int dot = parts.fileName.ReverseFind(u'.');
  parts.title = dot < 0 ? parts.fileName : parts.fileName.Left(dot);
  if (dot >= 0) parts.extension = parts.fileName.Mid(dot);
  return parts;
}

CString GetFileName(const CString& path) { return path.Mid(LastSeparator(path) + 1); }
CString GetFileTitle(const CString& path) { return SplitPath(path).title; }
CString GetExtension(const CString& path) { return SplitPath(path).extension; }
CString GetFolder(const CString& path) { return path.Left(LastSeparator(path) + 1); }

CString JoinPath(const CString& folder, const CString& name) {
  std::size_t skip = 0;
  while (skip < name.str().size() && IsSeparator(name.str()[skip])) ++skip;
  CString tail(name.view().substr(skip));
  if (folder.IsEmpty()) return name;
  if (tail.IsEmpty()) return folder;
  if (IsSeparator(folder.str().back()) || (folder.GetLength() == 2 && HasDrive(folder.str()))) return folder + tail;
  const bool backslashStyle = folder.Find(u'\\') >= 0 && folder.Find(u'/') < 0;
  return folder + (backslashStyle ? u'\\' : u'/') + tail;
}

CString ChangeExtension(const CString& path, const CString& extension) {
  const int sep = LastSeparator(path);
  const int dot = path.ReverseFind(u'.');
  CString result = dot > sep ? path.Left(dot) : path;
  if (extension.IsEmpty()) return result;
  if (extension.str()[0] != u'.') result += u'.';
  return result + extension;
}

// ---- the disk ---------------------------------------------------------------------------------------------------

bool FileExists(const CString& path) {
  struct stat st;
  return ::stat(ResolvedUtf8(path).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool FolderExists(const CString& path) {
  struct stat st;
  return ::stat(ResolvedUtf8(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

BOOL CreateFolder(const CString& path) {
  if (path.IsEmpty()) return FALSE;
  const std::string native = ResolvedUtf8(path);
  std::error_code ec;
  fs::create_directories(native, ec);
  return fs::is_directory(native, ec) ? TRUE : FALSE;
}

BOOL DeleteFile(const CString& path) {
  const std::string native = ResolvedUtf8(path);
  struct stat st;
  if (native.empty() || ::lstat(native.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return FALSE;
  return ::unlink(native.c_str()) == 0 ? TRUE : FALSE;
}

BOOL CopyFile(const CString& source, const CString& target, BOOL failIfExists) {
  const std::string from = ResolvedUtf8(source);
  const std::string to = ResolvedUtf8(target);
  std::error_code ec;
  if (from.empty() || to.empty() || !fs::is_regular_file(from, ec)) return FALSE;
  const auto options = failIfExists ? fs::copy_options::none : fs::copy_options::overwrite_existing;
  return fs::copy_file(from, to, options, ec) && !ec ? TRUE : FALSE;
}

BOOL MoveFile(const CString& source, const CString& target) {
  const std::string from = ResolvedUtf8(source);
  const std::string to = ResolvedUtf8(target);
  if (from.empty() || to.empty() || !Exists(from) || Exists(to)) return FALSE;
  if (::rename(from.c_str(), to.c_str()) == 0) return TRUE;
  if (errno != EXDEV) return FALSE;
  // Another file system: copy, then remove the original only once the copy is complete.
  std::error_code ec;
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
  if (ec) {
    fs::remove_all(to, ec);
    return FALSE;
  }
  fs::remove_all(from, ec);
  return TRUE;
}

BOOL RemoveFolder(const CString& path, bool recursive) {
  const std::string native = ResolvedUtf8(path);
  if (native.empty() || native == "/") return FALSE;
  std::error_code ec;
  if (!fs::is_directory(fs::symlink_status(native, ec))) return FALSE;
  if (recursive) return fs::remove_all(native, ec) > 0 && !ec ? TRUE : FALSE;
  return ::rmdir(native.c_str()) == 0 ? TRUE : FALSE;
}

std::int64_t GetFileLength(const CString& path) {
  struct stat st;
  if (::stat(ResolvedUtf8(path).c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return -1;
  return std::int64_t(st.st_size);
}

bool WildcardMatch(const CString& name, const CString& pattern) {
  return MatchFoldedPattern(Fold(name.view()), Fold(pattern.view()));
}

std::vector<FolderEntry> ListFolder(const CString& folder, const CString& pattern) {
  std::vector<FolderEntry> entries;
  std::vector<std::pair<std::u16string, std::size_t>> order;  // folded name, index: folded once per entry
  const std::string native = folder.IsEmpty() ? std::string(".") : ResolvedUtf8(folder);
  DIR* dir = ::opendir(native.c_str());
  if (!dir) return entries;
  const std::u16string foldedPattern = Fold(pattern.view());
  const int fd = ::dirfd(dir);
  while (const dirent* e = ::readdir(dir)) {
    std::string_view raw(e->d_name);
    if (raw == "." || raw == "..") continue;
    CString name = CString::FromUtf8(raw);
    std::u16string folded = Fold(name.view());
    if (!MatchFoldedPattern(folded, foldedPattern)) continue;
    struct stat st;
    if (::fstatat(fd, e->d_name, &st, 0) != 0 && ::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    FolderEntry entry;
    entry.name = std::move(name);
    entry.isFolder = S_ISDIR(st.st_mode);
    entry.length = entry.isFolder ? 0 : std::int64_t(st.st_size);
    entry.lastWrite = st.st_mtime;
    order.emplace_back(std::move(folded), entries.size());
    entries.push_back(std::move(entry));
  }
  ::closedir(dir);
  std::sort(order.begin(), order.end(), [&entries](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first < b.first;
    return entries[a.second].name.str() < entries[b.second].name.str();
  });
  std::vector<FolderEntry> sorted;
  sorted.reserve(entries.size());
  for (const auto& o : order) sorted.push_back(std::move(entries[o.second]));
  return sorted;
}

std::vector<CString> ListFiles(const CString& folder, const CString& pattern) {
  std::vector<CString> names;
  for (FolderEntry& e : ListFolder(folder, pattern))
    if (!e.isFolder) names.push_back(std::move(e.name));
  return names;
}

CString GetTempFolder() {
  if (const char* env = std::getenv("TMPDIR"); env && *env) {
    std::error_code ec;
    if (fs::is_directory(env, ec)) return WithTrailingSeparator(CString::FromUtf8(env));
  }
  return u"/tmp/";
}

CString GetTempFileName(const CString& folder, const CString& prefix) {
  const CString resolvedFolder = ResolvePath(folder.IsEmpty() ? GetTempFolder() : folder);
  std::string templ = JoinPath(resolvedFolder, prefix + u"XXXXXX.tmp").ToUtf8();
  const int fd = ::mkstemps(templ.data(), 4);
  if (fd < 0) CFileException::ThrowOsError(errno, JoinPath(resolvedFolder, prefix));
  ::close(fd);
  return CString::FromUtf8(templ);
}

}  // namespace plat
