#include "platform/io/file_find.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "platform/base/exceptions.h"
#include "platform/base/fsx.h"

namespace {

bool HasWildcards(const CString& s) { return s.FindOneOf(u"*?") >= 0; }

// The folder as an absolute native path ending in '/'.
CString AbsoluteFolder(const CString& folder) {
  std::string native = folder.IsEmpty() ? std::string(".") : plat::ResolvedUtf8(folder);
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(native, ec);
  if (!ec) native = absolute.lexically_normal().string();
  if (native.empty() || native.back() != '/') native += '/';
  return CString::FromUtf8(native);
}

}  // namespace

BOOL CFileFind::FindFile(const char16_t* pattern, DWORD /*flags*/) {
  Close();
  const CString text = pattern && *pattern ? CString(pattern) : CString(u"*.*");
  const plat::PathParts parts = plat::SplitPath(text);
  if (parts.fileName.IsEmpty()) return FALSE;  // "folder\\" names no entry, as on Windows
  m_root = AbsoluteFolder(parts.folder);

  if (HasWildcards(parts.fileName)) {
    for (const CString& dots : {CString(u"."), CString(u"..")}) {
      if (!plat::WildcardMatch(dots, parts.fileName)) continue;
      struct stat st;
      if (::stat((m_root.ToUtf8() + dots.ToUtf8()).c_str(), &st) != 0) continue;
      m_entries.push_back({dots, true, 0, st.st_mtime});
    }
    for (plat::FolderEntry& e : plat::ListFolder(m_root, parts.fileName))
      m_entries.push_back({std::move(e.name), e.isFolder, ULONGLONG(e.isFolder ? 0 : e.length), e.lastWrite});
  } else {
    // One named entry, found without regard to case.
    const CString resolved = plat::ResolvePath(m_root + parts.fileName);
    struct stat st;
    if (::stat(resolved.ToUtf8().c_str(), &st) == 0) {
      const bool folder = S_ISDIR(st.st_mode);
      m_entries.push_back({plat::GetFileName(resolved), folder, ULONGLONG(folder ? 0 : st.st_size), st.st_mtime});
    }
  }
  return m_entries.empty() ? FALSE : TRUE;
}

BOOL CFileFind::FindNextFile() {
  if (m_next >= m_entries.size()) {
    m_hasCurrent = false;
    return FALSE;
  }
  ++m_next;
  m_hasCurrent = true;
  return m_next < m_entries.size() ? TRUE : FALSE;
}

void CFileFind::Close() {
  m_root.Empty();
  m_entries.clear();
  m_next = 0;
  m_hasCurrent = false;
}

const CFileFind::Entry& CFileFind::Current() const {
  if (!m_hasCurrent) throw CInvalidArgException();
  return m_entries[m_next - 1];
}

CString CFileFind::GetFileName() const { return Current().name; }
CString CFileFind::GetFilePath() const { return m_root + Current().name; }
CString CFileFind::GetFileTitle() const { return plat::GetFileTitle(Current().name); }
CString CFileFind::GetRoot() const { return m_root; }
ULONGLONG CFileFind::GetLength() const { return Current().length; }
BOOL CFileFind::IsDirectory() const { return Current().isFolder ? TRUE : FALSE; }

BOOL CFileFind::IsDots() const {
  const CString& name = Current().name;
  return Current().isFolder && (name == u"." || name == u"..") ? TRUE : FALSE;
}

BOOL CFileFind::GetLastWriteTime(std::time_t& time) const {
  if (!m_hasCurrent) return FALSE;
  time = Current().lastWrite;
  return TRUE;
}
