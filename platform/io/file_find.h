// CFileFind: lists the entries of one folder that match a pattern with wildcards in its last component
// ("C:\\Kuv\\Language\\*.lng", "Option/*.*"). Names match without case, as on Windows; the folder part is
// resolved the same way. The entries are taken when FindFile is called and come in name order (ignoring case),
// so every machine lists the same way.
#pragma once

#include <cstddef>
#include <ctime>
#include <vector>

#include "platform/base/cstring.h"
#include "platform/base/types.h"

class CFileFind {
 public:
  CFileFind() = default;
  ~CFileFind() = default;
  CFileFind(const CFileFind&) = delete;
  CFileFind& operator=(const CFileFind&) = delete;

  // TRUE when something matches. As on Windows, "." and ".." are listed too when the pattern matches them
  // (IsDots tells them apart). Call FindNextFile before reading the first entry.
  BOOL FindFile(const char16_t* pattern = u"*.*", DWORD flags = 0);
  // Moves to the next entry; TRUE while more remain after it, FALSE when it is the last (still readable).
  BOOL FindNextFile();
  void Close();

  CString GetFileName() const;
  CString GetFilePath() const;   // GetRoot() + GetFileName()
  CString GetFileTitle() const;  // the name without its extension
  CString GetRoot() const;       // the folder searched, absolute, ending in '/'
  ULONGLONG GetLength() const;
  BOOL IsDirectory() const;
  BOOL IsDots() const;
  // Seconds since 1970 UTC; FALSE when there is no current entry.
  BOOL GetLastWriteTime(std::time_t& time) const;

 private:
  struct Entry {
    CString name;
    bool isFolder = false;
    ULONGLONG length = 0;
    std::time_t lastWrite = 0;
  };
  // The current entry; CInvalidArgException before FindNextFile or after Close.
  const Entry& Current() const;

  CString m_root;
  std::vector<Entry> m_entries;
  std::size_t m_next = 0;        // index of the entry FindNextFile moves to
  bool m_hasCurrent = false;
};
