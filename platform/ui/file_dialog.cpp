#include "platform/ui/file_dialog.h"

#include <algorithm>

#include "platform/base/fsx.h"

PLAT_IMPLEMENT_DYNAMIC(CFileDialog, CWnd)

namespace plat {
namespace {

constexpr std::size_t kFileBufferChars = 4096;

FileDialogService*& Installed() {
  static FileDialogService* service = nullptr;
  return service;
}

class HeadlessFileDialogs : public FileDialogService {
 public:
  bool Show(const FileDialogRequest&, FileDialogResult&) override { return false; }
};

std::vector<CString> SplitPatterns(const CString& text) {
  std::vector<CString> patterns;
  int start = 0;
  while (start >= 0 && start <= text.GetLength()) {
    const int end = text.Find(u';', start);
    CString pattern = text.Mid(start, (end < 0 ? text.GetLength() : end) - start);
    pattern.Trim();
    if (!pattern.IsEmpty()) patterns.push_back(pattern);
    if (end < 0) break;
    start = end + 1;
  }
  return patterns;
}

std::vector<FileFilter> PairUp(const std::vector<CString>& parts) {
  std::vector<FileFilter> filters;
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    FileFilter filter{parts[i], SplitPatterns(parts[i + 1])};
    if (!filter.patterns.empty()) filters.push_back(std::move(filter));
  }
  return filters;
}

// The extension a default-extension text names: ".xls |.xlsx" gives "xls".
CString CleanExtension(const char16_t* text) {
  CString ext(text);
  ext.Trim();
  ext.TrimLeft(u'.');
  const int cut = ext.FindOneOf(u" |;,");
  if (cut >= 0) ext = ext.Left(cut);
  return ext;
}

}  // namespace

std::vector<FileFilter> ParseFileFilter(const CString& filter) {
  std::vector<CString> parts;
  int start = 0;
  for (;;) {
    const int bar = filter.Find(u'|', start);
    if (bar < 0) {
      // Text after the last bar counts only when it is not the list's end.
      CString tail = filter.Mid(start);
      if (!tail.IsEmpty()) parts.push_back(tail);
      break;
    }
    parts.push_back(filter.Mid(start, bar - start));
    start = bar + 1;
  }
  // "||" ends the list: an empty description stops it.
  for (std::size_t i = 0; i < parts.size(); i += 2) {
    if (parts[i].IsEmpty()) {
      parts.resize(i);
      break;
    }
  }
  return PairUp(parts);
}

std::vector<FileFilter> ParseFileFilterList(const char16_t* list) {
  std::vector<CString> parts;
  if (list) {
    for (const char16_t* p = list; *p; p += u16len(p) + 1) parts.emplace_back(p);
  }
  return PairUp(parts);
}

void SetFileDialogService(FileDialogService* service) { Installed() = service; }

FileDialogService& GetFileDialogService() {
  static HeadlessFileDialogs headless;
  return Installed() ? *Installed() : headless;
}

void ScriptedFileDialogs::ChooseMany(std::vector<CString> paths, int filterIndex) {
  m_answers.push_back({true, std::move(paths), filterIndex});
}

void ScriptedFileDialogs::Cancel() { m_answers.push_back({}); }

bool ScriptedFileDialogs::Show(const FileDialogRequest& request, FileDialogResult& result) {
  m_requests.push_back(request);
  if (m_answers.empty()) return false;
  Answer answer = std::move(m_answers.front());
  m_answers.pop_front();
  if (!answer.ok) return false;
  result.paths = std::move(answer.paths);
  result.filterIndex = answer.filterIndex > 0 ? answer.filterIndex : request.filterIndex;
  return true;
}

}  // namespace plat

CFileDialog::CFileDialog(BOOL openFileDialog, const char16_t* defExt, const char16_t* fileName, DWORD flags,
                         const char16_t* filter, CWnd* parent, DWORD, BOOL)
    : m_bOpenFileDialog(openFileDialog), m_pParentWnd(parent), m_file(plat::kFileBufferChars, u'\0') {
  if (filter) {
    // The record holds the filter with NULs where the text has bars, ended by two NULs.
    m_filter = filter;
    std::replace(m_filter.begin(), m_filter.end(), u'|', u'\0');
    m_filter.append(2, u'\0');
    m_ofn.lpstrFilter = m_filter.c_str();
  }
  if (defExt) {
    m_defExt = defExt;
    m_ofn.lpstrDefExt = m_defExt.GetString();
  }
  if (fileName) {
    const std::size_t n = std::min<std::size_t>(u16len(fileName), m_file.size() - 1);
    std::copy_n(fileName, n, m_file.begin());
  }
  m_ofn.lpstrFile = m_file.data();
  m_ofn.nMaxFile = DWORD(m_file.size());
  m_ofn.Flags = flags | OFN_EXPLORER | OFN_ENABLESIZING;
  m_ofn.hwndOwner = parent ? parent->GetSafeHwnd() : nullptr;
}

INT_PTR CFileDialog::DoModal() {
  plat::FileDialogRequest request;
  request.open = m_bOpenFileDialog != 0;
  request.title = m_ofn.lpstrTitle;
  request.initialFolder = m_ofn.lpstrInitialDir;
  if (m_ofn.lpstrFile) request.fileName = CString(m_ofn.lpstrFile);
  request.defaultExtension = plat::CleanExtension(m_ofn.lpstrDefExt);
  request.filters = plat::ParseFileFilterList(m_ofn.lpstrFilter);
  request.filterIndex = m_ofn.nFilterIndex > 0 ? int(m_ofn.nFilterIndex) : 1;
  request.flags = m_ofn.Flags;
  request.owner = m_ofn.hwndOwner ? m_ofn.hwndOwner : (m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : nullptr);

  plat::FileDialogResult result;
  result.filterIndex = request.filterIndex;
  if (!plat::GetFileDialogService().Show(request, result) || result.paths.empty()) return IDCANCEL;
  if (!(m_ofn.Flags & OFN_ALLOWMULTISELECT)) result.paths.resize(1);

  // The system adds the default extension to a name typed without one.
  if (!request.defaultExtension.IsEmpty()) {
    for (CString& path : result.paths)
      if (plat::GetExtension(path).IsEmpty()) path += u"." + request.defaultExtension;
  }
  m_chosen = std::move(result.paths);
  m_ofn.nFilterIndex = DWORD(std::max(result.filterIndex, 1));
  if (result.readOnly)
    m_ofn.Flags |= OFN_READONLY;
  else
    m_ofn.Flags &= ~DWORD(OFN_READONLY);

  // Mirror the choice into the caller's buffer: one path, or the folder followed by the names.
  std::u16string text;
  if (m_chosen.size() == 1) {
    text = m_chosen.front().str();
    const plat::PathParts parts = plat::SplitPath(m_chosen.front());
    m_ofn.nFileOffset = WORD(parts.folder.GetLength());
    m_ofn.nFileExtension = parts.extension.IsEmpty() ? 0 : WORD(text.size() - std::size_t(parts.extension.GetLength()) + 1);
  } else {
    text = GetFolderPath().str();
    m_ofn.nFileOffset = WORD(text.size() + 1);
    m_ofn.nFileExtension = 0;
    for (const CString& path : m_chosen) {
      text += u'\0';
      text += plat::GetFileName(path).str();
    }
    text += u'\0';
  }
  if (m_ofn.lpstrFile && m_ofn.nMaxFile > 0) {
    const std::size_t n = std::min<std::size_t>(text.size(), m_ofn.nMaxFile - 1);
    std::copy_n(text.data(), n, m_ofn.lpstrFile);
    m_ofn.lpstrFile[n] = 0;
  }
  return IDOK;
}

CString CFileDialog::GetPathName() const {
  if (!m_chosen.empty()) return m_chosen.front();
  return m_ofn.lpstrFile ? CString(m_ofn.lpstrFile) : CString();
}

CString CFileDialog::GetFileName() const { return plat::GetFileName(GetPathName()); }

CString CFileDialog::GetFileExt() const {
  const CString ext = plat::GetExtension(GetPathName());
  return ext.IsEmpty() ? ext : ext.Mid(1);
}

CString CFileDialog::GetFileTitle() const { return plat::GetFileTitle(GetPathName()); }

CString CFileDialog::GetFolderPath() const {
  CString folder = plat::GetFolder(GetPathName());
  while (folder.GetLength() > 1 && plat::IsSeparator(folder[folder.GetLength() - 1]))
    folder = folder.Left(folder.GetLength() - 1);
  return folder;
}

POSITION CFileDialog::GetStartPosition() const {
  return m_chosen.empty() ? nullptr : reinterpret_cast<POSITION>(std::uintptr_t(1));
}

CString CFileDialog::GetNextPathName(POSITION& pos) const {
  const std::size_t index = reinterpret_cast<std::uintptr_t>(pos) - 1;
  if (!pos || index >= m_chosen.size()) {
    pos = nullptr;
    return {};
  }
  pos = index + 1 < m_chosen.size() ? reinterpret_cast<POSITION>(std::uintptr_t(index + 2)) : nullptr;
  return m_chosen[index];
}
