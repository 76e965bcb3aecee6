#include "platform/ui/win_app.h"

#include <errno.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/base/exceptions.h"
#include "platform/base/fsx.h"
#include "platform/io/profile.h"
#include "platform/io/registry.h"
#include "platform/io/resources.h"
#include "platform/sys/thread.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/document.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/message_box.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/view.h"

namespace {

CWinApp*& TheApp() {
  static CWinApp* app = nullptr;
  return app;
}

constexpr int kMaxRecentFiles = 16;
constexpr const char16_t* kRecentSection = u"Recent File List";

// Built-in wording of the framework's prompts, used when the string table has none.
const char16_t* BuiltInPrompt(UINT id) {
  switch (id) {
    case AFX_IDS_IDLEMESSAGE: return u"Ready";
    case AFX_IDS_UNTITLED: return u"Untitled";
    case AFX_IDS_SAVEFILE: return u"Save As";
    case AFX_IDS_SAVEFILECOPY: return u"Save Copy As";
    case AFX_IDS_OPENFILE: return u"Open";
    case AFX_IDS_ALLFILTER: return u"All Files (*.*)";
    case AFX_IDP_FAILED_TO_OPEN_DOC: return u"Failed to open document.";
    case AFX_IDP_FAILED_TO_SAVE_DOC: return u"Failed to save document.";
    case AFX_IDP_ASK_TO_SAVE: return u"Save changes to %1?";
    case AFX_IDP_FAILED_TO_CREATE_DOC: return u"Failed to create empty document.";
    default: return u"An unsupported operation was attempted.";
  }
}

bool IsKeyMessage(UINT message) { return message >= WM_KEYDOWN && message <= WM_SYSCHAR; }

}  // namespace

// ---- free helpers ----

namespace plat {

int AppMessageBox(const char16_t* text, UINT type, UINT helpId) {
  if (CWinApp* app = AfxGetApp()) return app->DoMessageBox(text, type, helpId);
  return ShowMessageBox(nullptr, text, nullptr, type);
}

CString FrameworkPrompt(UINT id) {
  if (const char16_t* text = Resources::Global().FindString(id)) return text;
  return BuiltInPrompt(id);
}

void ReportException(const std::exception& error, UINT defaultPromptId) {
  if (dynamic_cast<const CUserException*>(&error)) return;
  CString text;
  if (const auto* e = dynamic_cast<const CException*>(&error))
    text = e->GetMessage();
  else if (error.what() && *error.what())
    text = CString(error.what());
  if (text.IsEmpty()) text = FrameworkPrompt(defaultPromptId);
  AppMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace plat

CWinApp* AfxGetApp() { return TheApp(); }

CWnd* AfxGetMainWnd() {
  CWinApp* app = TheApp();
  return app ? app->m_pMainWnd : nullptr;
}

// ---- command line ----

void CCommandLineInfo::ParseParam(const char16_t* param, BOOL flag, BOOL last) {
  if (flag)
    ParseParamFlag(param);
  else
    ParseParamNotFlag(param);
  ParseLast(last);
}

void CCommandLineInfo::ParseParamFlag(const CString& param) {
  // The printing and DDE switches are case-sensitive, the others are not, as the class library had them.
  if (param == u"pt") {
    m_nShellCommand = FilePrintTo;
  } else if (param == u"p") {
    m_nShellCommand = FilePrint;
  } else if (param == u"dde") {
    m_nShellCommand = FileDDE;
  } else if (param.CompareNoCase(u"Register") == 0 || param.CompareNoCase(u"Regserver") == 0) {
    m_nShellCommand = AppRegister;
  } else if (param.CompareNoCase(u"Unregister") == 0 || param.CompareNoCase(u"Unregserver") == 0) {
    m_nShellCommand = AppUnregister;
  } else if (param.CompareNoCase(u"Embedding") == 0) {
    m_bRunEmbedded = TRUE;
    m_bShowSplash = FALSE;
  } else if (param.CompareNoCase(u"Automation") == 0) {
    m_bRunAutomated = TRUE;
    m_bShowSplash = FALSE;
  }
}

void CCommandLineInfo::ParseParamNotFlag(const CString& param) {
  if (m_strFileName.IsEmpty())
    m_strFileName = param;
  else if (m_nShellCommand == FilePrintTo && m_strPrinterName.IsEmpty())
    m_strPrinterName = param;
  else if (m_nShellCommand == FilePrintTo && m_strDriverName.IsEmpty())
    m_strDriverName = param;
  else if (m_nShellCommand == FilePrintTo && m_strPortName.IsEmpty())
    m_strPortName = param;
}

void CCommandLineInfo::ParseLast(BOOL last) {
  if (!last) return;
  if (m_nShellCommand == FileNew && !m_strFileName.IsEmpty()) m_nShellCommand = FileOpen;
  m_bShowSplash = !m_bRunEmbedded && !m_bRunAutomated;
}

// ---- recent files ----

CRecentFileList::CRecentFileList(UINT start, const char16_t* section, const char16_t* entryFormat, int size)
    : m_nStart(start), m_strSectionName(section), m_strEntryFormat(entryFormat),
      m_nSize(std::clamp(size, 0, kMaxRecentFiles)) {}

CString CRecentFileList::operator[](int index) const {
  return index >= 0 && index < int(m_names.size()) ? m_names[std::size_t(index)] : CString();
}

void CRecentFileList::Add(const char16_t* path) {
  if (!path || !*path || m_nSize == 0) return;
  const CString name(path);
  auto same = [&](const CString& entry) { return entry.CompareNoCase(name) == 0; };
  m_names.erase(std::remove_if(m_names.begin(), m_names.end(), same), m_names.end());
  m_names.insert(m_names.begin(), name);
  if (int(m_names.size()) > m_nSize) m_names.resize(std::size_t(m_nSize));
}

void CRecentFileList::Remove(int index) {
  if (index >= 0 && index < int(m_names.size())) m_names.erase(m_names.begin() + index);
}

CString CRecentFileList::EntryName(int index) const {
  CString entry;
  entry.Format(m_strEntryFormat, index + 1);
  return entry;
}

void CRecentFileList::ReadList(plat::AppProfile& profile) {
  m_names.clear();
  for (int i = 0; i < m_nSize; ++i) {
    CString name = profile.GetProfileString(m_strSectionName, EntryName(i));
    if (!name.IsEmpty()) m_names.push_back(std::move(name));
  }
}

void CRecentFileList::WriteList(plat::AppProfile& profile) {
  // The section is rewritten whole, so entries beyond the list's end do not survive a shorter list.
  profile.WriteProfileString(m_strSectionName, nullptr, nullptr);
  for (std::size_t i = 0; i < m_names.size(); ++i)
    profile.WriteProfileString(m_strSectionName, EntryName(int(i)), m_names[i]);
}

// ---- the application ----

PLAT_IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
  ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, OnOpenRecentFile)
END_MESSAGE_MAP()

CWinApp::CWinApp(const char16_t* appName) {
  if (appName) m_pszAppName = appName;
  TheApp() = this;
  plat::SetPreTranslateHook([](MSG* msg) -> BOOL {
    CWinApp* app = AfxGetApp();
    return app ? app->PreTranslateMessage(msg) : FALSE;
  });
}

CWinApp::~CWinApp() {
  for (POSITION pos = m_templates.GetHeadPosition(); pos;) delete m_templates.GetNext(pos);
  m_templates.RemoveAll();
  delete m_pRecentFileList;
  if (TheApp() == this) {
    TheApp() = nullptr;
    plat::SetPreTranslateHook(nullptr);
  }
}

void CWinApp::ResolveNames() {
  if (m_pszExeName.IsEmpty()) m_pszExeName = CString(program_invocation_short_name);
  if (m_pszAppName.IsEmpty()) {
    m_pszAppName = plat::Resources::Global().LoadString(AFX_IDS_APP_TITLE);
    if (m_pszAppName.IsEmpty()) m_pszAppName = m_pszExeName;
  }
  if (plat::GetMessageBoxCaption().IsEmpty()) plat::SetMessageBoxCaption(m_pszAppName);
}

int CWinApp::ExitInstance() {
  if (m_pRecentFileList) SaveStdProfileSettings();
  return plat::MessageQueue::ExitCode();
}

int CWinApp::Run() {
  LONG idleCount = 0;
  while (!plat::MessageQueue::QuitRequested()) {
    int ran = 0;
    try {
      ran = plat::MessageQueue::Pump() + plat::UiDispatcher::Drain();
    } catch (const std::exception& e) {
      ProcessWndProcException(e, nullptr);
      ran = 1;
    }
    if (plat::MessageQueue::QuitRequested()) break;
    if (ran > 0) {
      idleCount = 0;
      continue;
    }
    BOOL more = FALSE;
    try {
      more = OnIdle(idleCount++);
    } catch (const std::exception& e) {
      ProcessWndProcException(e, nullptr);
    }
    // Nothing to do: wait a little instead of spinning (timers and posts are picked up on the next round).
    if (!more && plat::MessageQueue::Empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return ExitInstance();
}

BOOL CWinApp::OnIdle(LONG count) {
  if (count > 0) return FALSE;
  auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd);
  if (frame && frame->m_hWnd && frame->IsWindowVisible()) frame->OnIdleUpdateCmdUI();
  return TRUE;
}

BOOL CWinApp::PreTranslateMessage(MSG* msg) {
  if (!msg || !IsKeyMessage(msg->message)) return FALSE;
  auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd);
  return frame && frame->m_hWnd ? frame->TranslateFrameAccelerator(msg) : FALSE;
}

int CWinApp::DoMessageBox(const char16_t* prompt, UINT type, UINT) {
  ResolveNames();
  return plat::ShowMessageBox(m_pMainWnd, prompt, m_pszAppName, type);
}

void CWinApp::ProcessWndProcException(const std::exception& error, const MSG*) {
  plat::ReportException(error, 0);
}

// ---- documents ----

void CWinApp::AddDocTemplate(CDocTemplate* docTemplate) {
  if (!docTemplate) throw CInvalidArgException();
  docTemplate->LoadTemplate();
  m_templates.AddTail(docTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const { return m_templates.GetHeadPosition(); }

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& pos) const { return m_templates.GetNext(pos); }

int CWinApp::GetOpenDocumentCount() const {
  int count = 0;
  for (POSITION pos = m_templates.GetHeadPosition(); pos;) {
    CDocTemplate* t = m_templates.GetNext(pos);
    for (POSITION d = t->GetFirstDocPosition(); d;) {
      t->GetNextDoc(d);
      ++count;
    }
  }
  return count;
}

CDocument* CWinApp::OpenDocumentFile(const char16_t* path) {
  if (!path || !*path) throw CInvalidArgException();
  CDocTemplate* best = nullptr;
  CDocument* open = nullptr;
  auto bestMatch = CDocTemplate::noAttempt;
  for (POSITION pos = m_templates.GetHeadPosition(); pos;) {
    CDocTemplate* t = m_templates.GetNext(pos);
    CDocument* match = nullptr;
    auto confidence = t->MatchDocType(path, match);
    if (confidence > bestMatch) {
      bestMatch = confidence;
      best = t;
    }
    if (confidence == CDocTemplate::yesAlreadyOpen) {
      open = match;
      break;
    }
  }
  if (open) {
    // Already open: bring its frame forward instead of reading it again.
    POSITION viewPos = open->GetFirstViewPosition();
    if (CView* view = viewPos ? open->GetNextView(viewPos) : nullptr) {
      if (CFrameWnd* frame = view->GetParentFrame()) {
        frame->ActivateFrame();
        auto* main = dynamic_cast<CFrameWnd*>(m_pMainWnd);
        if (main && main != frame) main->ActivateFrame();
      }
    }
    return open;
  }
  if (!best) {
    plat::AppMessageBox(plat::FrameworkPrompt(AFX_IDP_FAILED_TO_OPEN_DOC), MB_OK | MB_ICONEXCLAMATION,
                        AFX_IDP_FAILED_TO_OPEN_DOC);
    return nullptr;
  }
  return best->OpenDocumentFile(path);
}

BOOL CWinApp::SaveAllModified() {
  for (POSITION pos = m_templates.GetHeadPosition(); pos;)
    if (!m_templates.GetNext(pos)->SaveAllModified()) return FALSE;
  return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL endSession) {
  for (POSITION pos = m_templates.GetHeadPosition(); pos;) m_templates.GetNext(pos)->CloseAllDocuments(endSession);
}

BOOL CWinApp::DoPromptFileName(CString& fileName, UINT titleId, DWORD flags, BOOL openFileDialog,
                               CDocTemplate* docTemplate) {
  plat::FileDialogRequest request;
  request.open = openFileDialog != FALSE;
  request.title = plat::FrameworkPrompt(titleId);
  request.fileName = fileName;
  request.flags = flags;
  request.owner = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
  // One filter per template (or the given one), then "all files".
  CString filter;
  auto addFilter = [&](CDocTemplate* t) {
    CString name, ext;
    if (!t->GetDocString(name, CDocTemplate::filterName) || !t->GetDocString(ext, CDocTemplate::filterExt)) return;
    CString patterns;
    int start = 0;
    for (CString one = ext.Tokenize(u";", start); start >= 0; one = ext.Tokenize(u";", start)) {
      one.Trim();
      one.TrimLeft(u'*');
      if (one.IsEmpty()) continue;
      if (!patterns.IsEmpty()) patterns += u';';
      patterns += u"*" + one;
      if (request.defaultExtension.IsEmpty()) request.defaultExtension = one.Mid(one.ReverseFind(u'.') + 1);
    }
    if (!patterns.IsEmpty()) filter += name + u"|" + patterns + u"|";
  };
  if (docTemplate) {
    addFilter(docTemplate);
  } else {
    for (POSITION pos = m_templates.GetHeadPosition(); pos;) addFilter(m_templates.GetNext(pos));
  }
  filter += plat::FrameworkPrompt(AFX_IDS_ALLFILTER) + u"|*.*||";
  request.filters = plat::ParseFileFilter(filter);
  plat::FileDialogResult result;
  if (!plat::GetFileDialogService().Show(request, result) || result.paths.empty() || result.paths[0].IsEmpty())
    return FALSE;
  fileName = result.paths[0];
  return TRUE;
}

void CWinApp::OnFileNew() {
  POSITION pos = m_templates.GetHeadPosition();
  if (!pos) {
    plat::AppMessageBox(plat::FrameworkPrompt(AFX_IDP_FAILED_TO_CREATE_DOC), MB_OK | MB_ICONEXCLAMATION,
                        AFX_IDP_FAILED_TO_CREATE_DOC);
    return;
  }
  // With several templates the class library asked which kind to make; the first one is the default kind here.
  m_templates.GetNext(pos)->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen() {
  CString fileName;
  if (!DoPromptFileName(fileName, AFX_IDS_OPENFILE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE, nullptr)) return;
  OpenDocumentFile(fileName);
}

BOOL CWinApp::OnOpenRecentFile(UINT id) {
  const int index = int(id - ID_FILE_MRU_FILE1);
  if (!m_pRecentFileList || index < 0 || index >= m_pRecentFileList->GetSize()) return FALSE;
  const CString path = (*m_pRecentFileList)[index];
  if (path.IsEmpty()) return FALSE;
  // A file that no longer opens leaves the list.
  if (!OpenDocumentFile(path)) {
    m_pRecentFileList->Remove(index);
    m_pRecentFileList->WriteList(Profile());
  }
  return TRUE;
}

// ---- recent files ----

void CWinApp::AddToRecentFileList(const char16_t* path) {
  if (!m_pRecentFileList) return;
  m_pRecentFileList->Add(path);
  m_pRecentFileList->WriteList(Profile());
}

CString CWinApp::GetRecentFile(int index) const {
  return m_pRecentFileList ? (*m_pRecentFileList)[index] : CString();
}

// ---- settings ----

void CWinApp::SetRegistryKey(const char16_t* company) {
  if (!company || !*company) throw CInvalidArgException();
  ResolveNames();
  m_pszRegistryKey = company;
  // Below the company's key, the settings live under the application's name.
  m_pszProfileName = m_pszAppName;
}

void CWinApp::SetRegistryKey(UINT companyStringId) {
  SetRegistryKey(plat::Resources::Global().LoadString(companyStringId));
}

void CWinApp::SetProfileStore(plat::RegistryStore* store) {
  m_profileStore = store;
  m_profile.reset();
}

plat::AppProfile& CWinApp::Profile() {
  ResolveNames();
  const CString app = m_pszRegistryKey.IsEmpty() ? m_pszAppName
                      : m_pszProfileName.IsEmpty() ? m_pszAppName
                                                   : m_pszProfileName;
  const CString file = m_pszRegistryKey.IsEmpty() ? m_pszProfileName : CString();
  if (!m_profile || app != m_profileApp || m_pszRegistryKey != m_profileKey || file != m_profileFile) {
    auto profile = std::make_unique<plat::AppProfile>(app, m_profileStore);
    if (!m_pszRegistryKey.IsEmpty()) {
      profile->SetRegistryKey(m_pszRegistryKey);
    } else if (!file.IsEmpty()) {
      // A bare file name lives in the configuration folder, as the class library kept it in the system's.
      const bool bare = file.FindOneOf(u"/\\") < 0;
      profile->SetIniFile(bare ? plat::JoinPath(plat::RegistryStore::DefaultFolder(), file) : file);
    }
    m_profile = std::move(profile);
    m_profileApp = app;
    m_profileKey = m_pszRegistryKey;
    m_profileFile = file;
  }
  return *m_profile;
}

void CWinApp::LoadStdProfileSettings(UINT maxMru) {
  delete m_pRecentFileList;
  m_pRecentFileList = nullptr;
  if (maxMru == 0) return;
  m_pRecentFileList = new CRecentFileList(ID_FILE_MRU_FILE1, kRecentSection, u"File%d",
                                          int(std::min<UINT>(maxMru, kMaxRecentFiles)));
  m_pRecentFileList->ReadList(Profile());
}

void CWinApp::SaveStdProfileSettings() {
  if (m_pRecentFileList) m_pRecentFileList->WriteList(Profile());
}

UINT CWinApp::GetProfileInt(const char16_t* section, const char16_t* entry, int def) {
  return UINT(Profile().GetProfileInt(section, entry, def));
}

CString CWinApp::GetProfileString(const char16_t* section, const char16_t* entry, const char16_t* def) {
  return Profile().GetProfileString(section, entry, def ? CString(def) : CString());
}

BOOL CWinApp::GetProfileBinary(const char16_t* section, const char16_t* entry, std::vector<BYTE>& data) {
  return Profile().GetProfileBinary(section, entry, data);
}

BOOL CWinApp::WriteProfileInt(const char16_t* section, const char16_t* entry, int value) {
  return Profile().WriteProfileInt(section, entry, value);
}

BOOL CWinApp::WriteProfileString(const char16_t* section, const char16_t* entry, const char16_t* value) {
  return Profile().WriteProfileString(section, entry, value);
}

BOOL CWinApp::WriteProfileBinary(const char16_t* section, const char16_t* entry, const BYTE* data, UINT bytes) {
  if (!data && bytes) throw CInvalidArgException();
  return Profile().WriteProfileBinary(section, entry, std::span<const BYTE>(data, bytes));
}

// ---- command line ----

std::vector<CString> CWinApp::SplitCommandLine(const CString& commandLine) {
  std::vector<CString> args;
  std::u16string current;
  bool inQuotes = false, haveArg = false;
  const std::u16string_view text = commandLine.view();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u'"') {
      if (inQuotes && i + 1 < text.size() && text[i + 1] == u'"') {
        current += u'"';
        ++i;
      } else {
        inQuotes = !inQuotes;
      }
      haveArg = true;
    } else if ((c == u' ' || c == u'\t') && !inQuotes) {
      if (haveArg) args.emplace_back(std::u16string_view(current));
      current.clear();
      haveArg = false;
    } else {
      current += c;
      haveArg = true;
    }
  }
  if (haveArg) args.emplace_back(std::u16string_view(current));
  return args;
}

void CWinApp::SetCommandLine(const std::vector<CString>& args) {
  CString line;
  for (const CString& arg : args) {
    if (!line.IsEmpty()) line += u' ';
    if (arg.IsEmpty() || arg.FindOneOf(u" \t\"") >= 0) {
      CString quoted = arg;
      quoted.Replace(u"\"", u"\"\"");
      line += u"\"" + quoted + u"\"";
    } else {
      line += arg;
    }
  }
  m_lpCmdLine = line;
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) {
  const std::vector<CString> args = SplitCommandLine(m_lpCmdLine);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const CString& arg = args[i];
    // '/' also starts every absolute path here: a '/' argument is a switch only when it is one word that names
    // no file ("/p", "/Embedding"), so "/home/u/a.emf" stays a file name.
    const bool slashSwitch = arg.GetLength() > 1 && arg[0] == u'/' && arg.Find(u'/', 1) < 0 && !plat::FileExists(arg);
    const bool flag = slashSwitch || (arg.GetLength() > 1 && arg[0] == u'-');
    info.ParseParam(flag ? arg.Mid(1).GetString() : arg.GetString(), flag, i + 1 == args.size());
  }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info) {
  switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
      if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr)) OnFileNew();
      return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
      return OpenDocumentFile(info.m_strFileName) != nullptr;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo: {
      // Print and leave: the document opens hidden, prints without asking and the program closes.
      m_nCmdShow = SW_HIDE;
      CDocument* doc = OpenDocumentFile(info.m_strFileName);
      if (!doc || !m_pMainWnd) return FALSE;
      m_pMainWnd->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT, 0);
      if (m_pMainWnd) m_pMainWnd->SendMessage(WM_CLOSE, 0, 0);
      return FALSE;
    }
    case CCommandLineInfo::FileDDE:
      m_nCmdShow = SW_HIDE;
      return TRUE;
    case CCommandLineInfo::AppRegister:
    case CCommandLineInfo::AppUnregister:
      // There is no shell registration on this system: the request ends the start-up.
      return FALSE;
    default:
      return TRUE;
  }
}
