// The open and save file dialogs through a replaceable service: the window layer shows a real dialog; tests script
// the user's answer; without either, every dialog is cancelled. CFileDialog keeps the class library's shape
// (the m_ofn record, filter strings "description|pattern;pattern|...||", GetPathName and friends).
#pragma once

#include <deque>
#include <vector>

#include "platform/base/cstring.h"
#include "platform/ui/wnd.h"

enum : DWORD {
  OFN_READONLY = 0x00000001, OFN_OVERWRITEPROMPT = 0x00000002, OFN_HIDEREADONLY = 0x00000004,
  OFN_NOCHANGEDIR = 0x00000008, OFN_SHOWHELP = 0x00000010, OFN_ENABLEHOOK = 0x00000020,
  OFN_ENABLETEMPLATE = 0x00000040, OFN_ENABLETEMPLATEHANDLE = 0x00000080, OFN_NOVALIDATE = 0x00000100,
  OFN_ALLOWMULTISELECT = 0x00000200, OFN_EXTENSIONDIFFERENT = 0x00000400, OFN_PATHMUSTEXIST = 0x00000800,
  OFN_FILEMUSTEXIST = 0x00001000, OFN_CREATEPROMPT = 0x00002000, OFN_SHAREAWARE = 0x00004000,
  OFN_NOREADONLYRETURN = 0x00008000, OFN_NOTESTFILECREATE = 0x00010000, OFN_NONETWORKBUTTON = 0x00020000,
  OFN_NOLONGNAMES = 0x00040000, OFN_EXPLORER = 0x00080000, OFN_NODEREFERENCELINKS = 0x00100000,
  OFN_LONGNAMES = 0x00200000, OFN_ENABLEINCLUDENOTIFY = 0x00400000, OFN_ENABLESIZING = 0x00800000,
  OFN_DONTADDTORECENT = 0x02000000, OFN_FORCESHOWHIDDEN = 0x10000000,
};

// The fields of the system's file-dialog record that callers set and read.
struct OPENFILENAME {
  DWORD lStructSize = sizeof(OPENFILENAME);
  HWND hwndOwner = nullptr;
  // Pairs of description and patterns, each ended by a NUL, the list by a second NUL.
  const char16_t* lpstrFilter = nullptr;
  DWORD nFilterIndex = 1;  // 1-based
  char16_t* lpstrFile = nullptr;  // in: the initial name; out: the chosen path (multiple: folder, NUL, names)
  DWORD nMaxFile = 0;
  const char16_t* lpstrInitialDir = nullptr;
  const char16_t* lpstrTitle = nullptr;
  DWORD Flags = 0;
  WORD nFileOffset = 0;     // where the file name starts in lpstrFile
  WORD nFileExtension = 0;  // where its extension starts (after the dot), 0 when none
  const char16_t* lpstrDefExt = nullptr;
  LPARAM lCustData = 0;
  const char16_t* lpTemplateName = nullptr;
};
using LPOPENFILENAME = OPENFILENAME*;

namespace plat {

struct FileFilter {
  CString description;
  std::vector<CString> patterns;  // "*.dst", "*.*" ...
  bool operator==(const FileFilter&) const = default;
};

// "desc|pattern;pattern|desc|pattern||": pairs in order, patterns trimmed; empty patterns are dropped and a
// description without patterns at the end is ignored.
std::vector<FileFilter> ParseFileFilter(const CString& filter);
// The same from the record's NUL-separated form.
std::vector<FileFilter> ParseFileFilterList(const char16_t* list);

struct FileDialogRequest {
  bool open = true;
  CString title;
  CString initialFolder;
  CString fileName;          // the initial name
  CString defaultExtension;  // without the dot; added to a chosen name that has no extension
  std::vector<FileFilter> filters;
  int filterIndex = 1;  // 1-based
  DWORD flags = 0;
  HWND owner = nullptr;
};

struct FileDialogResult {
  std::vector<CString> paths;  // full paths; more than one only with OFN_ALLOWMULTISELECT
  int filterIndex = 1;
  bool readOnly = false;
};

class FileDialogService {
 public:
  virtual ~FileDialogService() = default;
  // Shows the dialog; false when the user cancels.
  virtual bool Show(const FileDialogRequest& request, FileDialogResult& result) = 0;
};
// Installs the service (not owned); null restores the headless one, which cancels.
void SetFileDialogService(FileDialogService* service);
FileDialogService& GetFileDialogService();

// Records every request and answers from a script (then cancels): for tests.
class ScriptedFileDialogs : public FileDialogService {
 public:
  ScriptedFileDialogs() { SetFileDialogService(this); }
  ~ScriptedFileDialogs() override { SetFileDialogService(nullptr); }
  ScriptedFileDialogs(const ScriptedFileDialogs&) = delete;
  ScriptedFileDialogs& operator=(const ScriptedFileDialogs&) = delete;

  // filterIndex 0 keeps the one the dialog asked for.
  void Choose(const CString& path, int filterIndex = 0) { ChooseMany({path}, filterIndex); }
  void ChooseMany(std::vector<CString> paths, int filterIndex = 0);
  void Cancel();
  bool Show(const FileDialogRequest& request, FileDialogResult& result) override;
  const std::vector<FileDialogRequest>& Requests() const { return m_requests; }

 private:
  struct Answer {
    bool ok = false;
    std::vector<CString> paths;
    int filterIndex = 0;
  };
  std::deque<Answer> m_answers;
  std::vector<FileDialogRequest> m_requests;
};

}  // namespace plat

class CFileDialog : public CWnd {
  PLAT_DECLARE_DYNAMIC(CFileDialog)
 public:
  // `size` and `vistaStyle` are accepted for the class library's signature; the look is the window layer's.
  explicit CFileDialog(BOOL openFileDialog, const char16_t* defExt = nullptr, const char16_t* fileName = nullptr,
                       DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char16_t* filter = nullptr,
                       CWnd* parent = nullptr, DWORD size = 0, BOOL vistaStyle = TRUE);
  ~CFileDialog() override = default;

  // Asks the file-dialog service; IDOK with the choice in m_ofn and the getters, or IDCANCEL.
  virtual INT_PTR DoModal();

  // The chosen path (before DoModal: the initial name); for several, the first.
  CString GetPathName() const;
  CString GetFileName() const;
  CString GetFileExt() const;    // without the dot
  CString GetFileTitle() const;  // the name without its extension
  CString GetFolderPath() const; // without a trailing separator
  BOOL GetReadOnlyPref() const { return (m_ofn.Flags & OFN_READONLY) != 0; }
  // The chosen paths one by one.
  POSITION GetStartPosition() const;
  CString GetNextPathName(POSITION& pos) const;

  OPENFILENAME m_ofn;
  BOOL m_bOpenFileDialog;

 protected:
  CWnd* m_pParentWnd;

 private:
  std::u16string m_filter;      // NUL-separated, what m_ofn.lpstrFilter points to
  CString m_defExt;
  std::vector<char16_t> m_file; // the buffer m_ofn.lpstrFile points to by default
  std::vector<CString> m_chosen;
};
