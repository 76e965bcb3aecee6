// CWinApp: the one application object. It owns the document templates, the settings profile and the recent-file
// list, parses the command line, runs the message loop (headless here; the window layer overrides the loop) and
// gives every framework message box and every escaped exception one place to go.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/cstring.h"
#include "platform/base/list.h"
#include "platform/ui/cmd_target.h"
#include "platform/ui/cursor_service.h"
#include "platform/ui/message_box.h"
#include "platform/ui/wnd.h"

class CDocTemplate;
class CDocument;

namespace plat {
class AppProfile;
class RegistryStore;
}  // namespace plat

// The framework's command ids (menus and accelerators carry them; the Parts quote the numbers).
enum : UINT {
  ID_FILE_NEW = 57600,
  ID_FILE_OPEN = 57601,
  ID_FILE_CLOSE = 57602,
  ID_FILE_SAVE = 57603,
  ID_FILE_SAVE_AS = 57604,
  ID_FILE_PAGE_SETUP = 57605,
  ID_FILE_PRINT_SETUP = 57606,
  ID_FILE_PRINT = 57607,
  ID_FILE_PRINT_DIRECT = 57608,
  ID_FILE_PRINT_PREVIEW = 57609,
  ID_FILE_MRU_FILE1 = 57616,
  ID_FILE_MRU_FILE16 = 57631,
  ID_APP_ABOUT = 57664,
  ID_APP_EXIT = 57665,
};

// The framework's own strings: the application title, and prompts that a resource table may override.
enum : UINT {
  AFX_IDS_APP_TITLE = 57344,
  AFX_IDS_IDLEMESSAGE = 57345,
  AFX_IDS_UNTITLED = 61440,
  AFX_IDS_SAVEFILE = 61441,
  AFX_IDS_SAVEFILECOPY = 61442,
  AFX_IDS_OPENFILE = 61443,
  AFX_IDS_ALLFILTER = 61444,
  AFX_IDP_FAILED_TO_OPEN_DOC = 61697,
  AFX_IDP_FAILED_TO_SAVE_DOC = 61698,
  AFX_IDP_ASK_TO_SAVE = 61699,
  AFX_IDP_FAILED_TO_CREATE_DOC = 61700,
};

// What the command line asks for.
class CCommandLineInfo {
 public:
  enum { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppRegister, AppUnregister, FileNothing = -1 };

  virtual ~CCommandLineInfo() = default;
  // One argument: `flag` when it began with '/' or '-' (given without that character); `last` for the final one.
  virtual void ParseParam(const char16_t* param, BOOL flag, BOOL last);

  BOOL m_bShowSplash = TRUE;
  BOOL m_bRunEmbedded = FALSE;
  BOOL m_bRunAutomated = FALSE;
  int m_nShellCommand = FileNew;
  CString m_strFileName;
  CString m_strPrinterName;
  CString m_strDriverName;
  CString m_strPortName;

 protected:
  void ParseParamFlag(const CString& param);
  void ParseParamNotFlag(const CString& param);
  void ParseLast(BOOL last);
};

// The most recently used files, newest first, kept in a profile section as "File1", "File2" ...
class CRecentFileList {
 public:
  CRecentFileList(UINT start, const char16_t* section, const char16_t* entryFormat, int size);

  int GetSize() const { return m_nSize; }
  // Entries past the ones in use are empty.
  CString operator[](int index) const;
  // Moves `path` to the front: an entry naming the same file (case ignored) is taken out, the oldest falls off.
  virtual void Add(const char16_t* path);
  virtual void Remove(int index);
  virtual void ReadList(plat::AppProfile& profile);
  virtual void WriteList(plat::AppProfile& profile);
  virtual ~CRecentFileList() = default;

  UINT m_nStart;  // the command id of the first entry
  CString m_strSectionName;
  CString m_strEntryFormat;

 private:
  CString EntryName(int index) const;

  int m_nSize;
  std::vector<CString> m_names;  // in use, newest first
};

namespace plat {

// A framework message box: through the application's DoMessageBox when there is an application.
int AppMessageBox(const char16_t* text, UINT type = MB_OK, UINT helpId = 0);
// The text of a framework prompt: the string table's when it has one, else the built-in wording.
CString FrameworkPrompt(UINT id);
// Reports an exception that escaped a handler (nothing for CUserException, already reported by whoever threw it).
void ReportException(const std::exception& error, UINT defaultPromptId);

}  // namespace plat

class CWinApp : public CCmdTarget {
  PLAT_DECLARE_DYNAMIC(CWinApp)
 public:
  // The application name; empty takes the title string AFX_IDS_APP_TITLE, or the program's file name.
  explicit CWinApp(const char16_t* appName = nullptr);
  ~CWinApp() override;
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  CString m_pszAppName;
  // With a registry key: the application's key below it; without: the INI file of the settings (a bare name
  // lives in the configuration folder). Empty until set: <app>.ini in the configuration folder.
  CString m_pszProfileName;
  CString m_pszRegistryKey;
  CString m_pszExeName;
  CWnd* m_pMainWnd = nullptr;
  int m_nCmdShow = SW_SHOWNORMAL;
  // The command line without the program name; arguments with blanks are quoted.
  CString m_lpCmdLine;
  CRecentFileList* m_pRecentFileList = nullptr;

  // ---- life ----
  virtual BOOL InitInstance() { return TRUE; }
  // Saves the recent-file list; answers the exit code.
  virtual int ExitInstance();
  // Pumps the queue and idles until a quit is asked for; answers ExitInstance's code.
  virtual int Run();
  // Idle work after the queue ran dry; `count` counts the calls since the last message. Answers whether more
  // idle work waits.
  virtual BOOL OnIdle(LONG count);
  // The application's say over every input message before the windows: the main frame's accelerators.
  virtual BOOL PreTranslateMessage(MSG* msg);
  // Every framework message box goes through here.
  virtual int DoMessageBox(const char16_t* prompt, UINT type, UINT helpId);
  // Reports an exception that escaped a handler inside Run.
  virtual void ProcessWndProcException(const std::exception& error, const MSG* msg);

  // ---- documents ----
  void AddDocTemplate(CDocTemplate* docTemplate);  // the application owns it from now on
  POSITION GetFirstDocTemplatePosition() const;
  CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
  int GetOpenDocumentCount() const;
  // Opens `path` with the template that claims it best (an open document of that path is activated instead).
  virtual CDocument* OpenDocumentFile(const char16_t* path);
  // Asks every document to save its changes; FALSE when one was cancelled.
  virtual BOOL SaveAllModified();
  void CloseAllDocuments(BOOL endSession);
  // Asks for a file name through the file-dialog service, with the templates' filters (those of `docTemplate`
  // or, when null, of every template) and "all files"; FALSE when the user cancels.
  virtual BOOL DoPromptFileName(CString& fileName, UINT titleId, DWORD flags, BOOL openFileDialog,
                                CDocTemplate* docTemplate);
  // The framework's handlers of File New and File Open (an application maps the commands to them).
  void OnFileNew();
  void OnFileOpen();

  // ---- recent files ----
  virtual void AddToRecentFileList(const char16_t* path);
  // Entry `index` (0 the newest), empty when there is none.
  CString GetRecentFile(int index) const;

  // ---- settings ----
  // Settings go below HKCU\Software\<company>\<application name> from now on.
  void SetRegistryKey(const char16_t* company);
  void SetRegistryKey(UINT companyStringId);
  // Reads the recent-file list (at most 16 entries) from the profile section "Recent File List".
  void LoadStdProfileSettings(UINT maxMru = 4);
  void SaveStdProfileSettings();
  UINT GetProfileInt(const char16_t* section, const char16_t* entry, int def);
  CString GetProfileString(const char16_t* section, const char16_t* entry, const char16_t* def = nullptr);
  BOOL GetProfileBinary(const char16_t* section, const char16_t* entry, std::vector<BYTE>& data);
  BOOL WriteProfileInt(const char16_t* section, const char16_t* entry, int value);
  BOOL WriteProfileString(const char16_t* section, const char16_t* entry, const char16_t* value);
  BOOL WriteProfileBinary(const char16_t* section, const char16_t* entry, const BYTE* data, UINT bytes);
  // The profile in force for the current names (rebuilt when they change).
  plat::AppProfile& Profile();
  // Where registry settings are kept (tests give a store in a temporary folder); null: the default store.
  void SetProfileStore(plat::RegistryStore* store);

  // ---- command line ----
  // Sets m_lpCmdLine from arguments (without the program name).
  void SetCommandLine(const std::vector<CString>& args);
  // Switches begin with '-', or with '/' when the argument is one word naming no file (absolute paths begin
  // with '/' too).
  void ParseCommandLine(CCommandLineInfo& info);
  // Carries out what the command line asked for; FALSE ends the start-up.
  BOOL ProcessShellCommand(CCommandLineInfo& info);

  // ---- cursors ----
  HCURSOR LoadCursor(UINT resourceId) const { return plat::CursorService::FromResource(resourceId); }
  HCURSOR LoadStandardCursor(int idc) const { return plat::CursorService::Standard(idc); }

  // Splits a command line the way the system does: blanks separate, double quotes group ("" inside quotes is a
  // quote character).
  static std::vector<CString> SplitCommandLine(const CString& commandLine);

 protected:
  BOOL OnOpenRecentFile(UINT id);

 private:
  void ResolveNames();

  CList<CDocTemplate*> m_templates;
  std::unique_ptr<plat::AppProfile> m_profile;
  CString m_profileApp, m_profileKey, m_profileFile;  // what m_profile was made for
  plat::RegistryStore* m_profileStore = nullptr;

  DECLARE_MESSAGE_MAP()
};

// The application object and its main window (null when there is none).
CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
