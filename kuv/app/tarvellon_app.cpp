#include "kuv/app/tarvellon_app.h"

#include <filesystem>

#include "kuv/app/crash_dumps.h"
#include "kuv/app/language_list.h"
#include "kuv/app/localisation.h"
#include "kuv/app/main_frame.h"
#include "kuv/app/tarvellon_doc.h"
#include "kuv/app/tarvellon_view.h"
#include "kuv/dialogs/editing/child_frame.h"
#include "kuv/dialogs/files/backup_folder_check.h"
#include "kuv/dialogs/fonts/character_sets.h"
#include "kuv/model/globals.h"
#include "kuv/model/program_fonts.h"
#include "kuv/model/program_objects.h"
#include "kuv/model/temporary_folder.h"
#include "kuv/resources/lang.h"
#include "kuv/resources/option_files.h"
#include "kuv/resources/parameter_files.h"
#include "kuv/resources/paths.h"
#include "kuv/resources/program_version.h"
#include "kuv/resources/shared_lock.h"
#include "kuv/resources/strings/kuv_resources.h"
#include "platform/base/fsx.h"
#include "platform/sys/system_info.h"
#include "platform/sys/thread.h"
#include "platform/ui/doc_template.h"

namespace kuv {
namespace {

// The main frame: an overlapped window whose title shows the document's name.
constexpr DWORD kMainFrameStyle = 0xCF8000;
// Until the file-open options are built, stitches are imported as outlines.
constexpr int kStitchesToOutlinesDefault = 1;

struct ModeNames {
  const char16_t* className;
  const char16_t* regKey;
  const char16_t* regKeyBig;
};

// The Quilting keys keep their blank before "Quilting": settings stored under them must be found again.
constexpr ModeNames kModeNames[2] = {
    {u"EmbroideryClassName", u"Morvalends\\Embroidery Software", u"Morvalends\\Embroidery Software Big"},
    {u"QuiltingClassName", u"Morvalends\\ Quilting Software", u"Morvalends\\ Quilting Software Big"},
};

void SetModeNames(BYTE runMode) {
  const ModeNames& names = kModeNames[runMode ? 1 : 0];
  g_strMainClassName = names.className;
  g_strRegKey = names.regKey;
  g_strRegKeyBig = names.regKeyBig;
  g_strRegKeyPath = CString(u"Software\\") + names.regKey;
  g_strRegKeyPathBig = CString(u"Software\\") + names.regKeyBig;
}

CString SystemOptionFile() { return OptionFilePath(kDisplayOptionFile); }

// A path named on the command line, made absolute: the running instance has a folder of its own.
CString AbsolutePath(const CString& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(plat::ToNative(path).ToUtf8(), error);
  return error ? path : CString::FromUtf8(absolute.string());
}

}  // namespace

CString MainClassNameOf(BYTE runMode) { return kModeNames[runMode ? 1 : 0].className; }

BOOL LargeIconsFor(INT iconSizeMode, int screenWidth) {
  if (iconSizeMode == 1) return FALSE;
  if (iconSizeMode == 2) return TRUE;
  return screenWidth >= 2000;
}

CTarvellonApp::CTarvellonApp() {
  RegisterKuvResources();
  NoteStartupStep("application");
  // Restart-manager support and the application user-model id have no counterpart here.
  AllocateBitmapInfoBuffer();
  BuildCharacterSets();
  g_dDisplayUnitFactor = 1.0;
  SerializeStitchParm(true);
  SerializePublicParm(true);
  SerializeObjectParm(true);
}

CTarvellonApp::~CTarvellonApp() {
  SerializeStitchParm(false);
  SerializePublicParm(false);
  SerializeObjectParm(false);
  delete m_pNoticeWnd;
  m_pNoticeWnd = nullptr;
  m_pChannel.reset();
  NoteStartupStep("~application");
}

void CTarvellonApp::SetRegistryStore(plat::RegistryStore* store) {
  m_pRegistry = store;
  SetProfileStore(store);
}

plat::RegistryStore& CTarvellonApp::Registry() { return m_pRegistry ? *m_pRegistry : plat::RegistryStore::Default(); }

void CTarvellonApp::ReadRunMode() {
  const CString path = SystemOptionFile();
  m_nRunMode = 0;
  if (CanOpenForReading(path)) m_nRunMode = ReadProfileInt(u"Main", u"SoftType", path) != 0 ? 1 : 0;
  m_nSoftTypeWritten = m_nRunMode;
  g_RunningMode = m_nRunMode;
}

BOOL CTarvellonApp::InitInstance() {
  ReadRunMode();
  SetModeNames(m_nRunMode);
  InstallCrashFilter();
  CreateInterfaceFont(g_fontInterface12, -12);
  CreateInterfaceFont(g_fontInterface12b, -12);
  BuildLanguageList();
  // Common controls and the message filter need no set-up here.
  CWinApp::InitInstance();

  // One instance per mode: a later one hands its file to the first and ends quietly.
  if (!m_instanceLock.Acquire(g_strMainClassName.ToUtf8())) {
    HandOverToRunningInstance();
    return FALSE;
  }

  const CString options = SystemOptionFile();
  if (CanOpenForReading(options)) {
    g_nIconSizeMode = ReadProfileInt(u"Main", u"XiaoIcom", options);
    m_nSoftwareInit = ReadProfileInt(u"Main", u"SoftwareInit", options);
    g_nYaqFirst = ReadProfileInt(u"Setting", u"YaqFirst", options);
    m_nLangeIdInit = ReadProfileInt(u"Main", u"LangeIdInit", options);
  }
  g_bLargeIcons = LargeIconsFor(g_nIconSizeMode, plat::SystemInfo::Metrics().screenWidth);

  // OLE, the control container and the task bar need no set-up here.
  StoredLanguageId = kLanguageIdNotRead;
  if (!SetUpApplication()) return FALSE;

  SetRegistryKey(g_bLargeIcons ? g_strRegKeyBig : g_strRegKey);
  if (m_nSoftwareInit != 0 || m_nLangeIdInit != 0) {
    // An interface reset asked for by the options or by last run's change of language: once only.
    m_bLayoutReset = TRUE;
    if (CanOpenForReading(options)) {
      kuv::WriteProfileInt(u"Main", u"SoftwareInit", options, 0);
      kuv::WriteProfileInt(u"Main", u"LangeIdInit", options, 0);
    }
    const RegKey key{&Registry(), plat::RegRoot::CurrentUser,
                     u"Software\\" + m_pszRegistryKey + u"\\" + m_pszProfileName};
    if (key.store->OpenKey(key.root, key.path)) ResetWorkspaceLayout(key);
  }
  LoadStdProfileSettings(10);
  // The frame never starts maximised from a stored placement.
  if (int(GetProfileInt(kWindowPlacementSection, kShowCmdEntry, 0)) == SW_SHOWMAXIMIZED)
    WriteProfileInt(kWindowPlacementSection, kShowCmdEntry, SW_SHOWNORMAL);

  auto* docTemplate = new CMultiDocTemplate(m_nDocResourceId, RUNTIME_CLASS(CTarvellonDoc),
                                            RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(CTarvellonView));
  AddDocTemplate(docTemplate);

  auto* frame = new CMainFrame;
  if (!frame->LoadFrame(IDR_MAINFRAME, kMainFrameStyle)) {
    delete frame;
    return FALSE;
  }
  m_pMainWnd = frame;
  frame->DragAcceptFiles();
  ListenToLaterInstances();
  AllocateBitmapInfoBuffer();

  CCommandLineInfo commandLine;
  ParseCommandLine(commandLine);
  RegisterShellFileTypes();
  if (!ProcessShellCommand(commandLine)) return FALSE;

  StoreMainWindowRect();
  BuildFontLibraryPaths(g_strProgramFolder);
  m_pMainWnd->ShowWindow(m_nCmdShow);
  m_pMainWnd->UpdateWindow();
  LoadPrintOptions();
  g_hViewCursor = LoadCursor(IDC_VIEW_CURSOR);
  CheckBackupFolderSize();
  return TRUE;
}

int CTarvellonApp::SetUpApplication() {
  InitLibraryFolders();
  GetFileVersions(m_strFileVersion, m_strProductVersion);
  const plat::SystemMetrics screen = plat::SystemInfo::Metrics();
  g_nScreenWidth = screen.screenWidth;
  g_nScreenHeight = screen.screenHeight;
  CreateInterfaceFont(g_fontInterface10, -10);
  CreateInterfaceFont(g_fontInterface12, -12);
  CreateInterfaceFont(g_fontInterface18, -18);
  g_lfTextFont = InterfaceLogFont(u"宋体");
  g_lfPlainFont = InterfaceLogFont(nullptr);
  ChooseDocumentResource();
  InitLanguage(OwnResourceModule());
  SelectLanguageModule();
  return 1;
}

int CTarvellonApp::ChooseDocumentResource() {
  m_nDocResourceId = m_nRunMode == 0 ? IDR_EMBROIDERY_DOCUMENT : IDR_QUILTING_DOCUMENT;
  return int(m_nDocResourceId);
}

void CTarvellonApp::SelectLanguageModule() {
  const LanguageModuleChoice choice = ChooseLanguageModule(g_CurrentLanguageId);
  m_dwFrameExStyle = choice.frameExStyle;
  TextsFromResourceModule = choice.textsFromResourceModule;
  if (!m_hOwnResources) m_hOwnResources = OwnResourceModule();
  LanguageModuleLoader& loader = GetLanguageModuleLoader();
  HRESMODULE next = m_hOwnResources;
  if (choice.file) {
    next = loader.Load(plat::JoinPath(g_strProgramFolder, plat::ToNative(choice.file)));
    // The resources in use stay, and so does the module that holds them.
    if (!next) {
      if (!m_hResModule) m_hResModule = m_hOwnResources;
      return;
    }
  }
  const HRESMODULE previous = m_hLanModule;
  m_hLanModule = choice.file ? next : nullptr;
  m_hResModule = next;
  UseResourceModule(m_hResModule);
  InitLanguage(m_hResModule);
  if (previous && previous != m_hOwnResources && previous != next) loader.Free(previous);
}

void CTarvellonApp::WriteSoftType(int mode) {
  if (mode == m_nSoftTypeWritten) return;
  kuv::WriteProfileInt(u"Main", u"SoftType", SystemOptionFile(), mode);
  m_nSoftTypeWritten = BYTE(mode);
}

BOOL CTarvellonApp::BringWindowToFront(CWnd* wnd) {
  if (!wnd) wnd = m_pMainWnd;
  if (!wnd || !::IsWindow(wnd->m_hWnd)) return FALSE;
  if (!wnd->IsWindowVisible()) wnd->ShowWindow(SW_SHOW);
  if (wnd->IsIconic()) wnd->ShowWindow(SW_RESTORE);
  wnd->SetForegroundWindow();
  return TRUE;
}

void CTarvellonApp::ResetWorkspaceLayout(const RegKey& key) { DeleteRegistryTree(key, u"Workspace"); }

BOOL CTarvellonApp::DeleteRegistryTree(const RegKey& key, const CString& path) {
  const CString full = key.path.IsEmpty() ? path : key.path + u"\\" + path;
  if (!key.store->OpenKey(key.root, full)) return TRUE;
  if (key.store->DeleteKey(key.root, full)) return TRUE;
  const RegKey opened{key.store, key.root, full};
  for (std::vector<CString> subkeys = key.store->EnumKeys(key.root, full); !subkeys.empty();
       subkeys = key.store->EnumKeys(key.root, full)) {
    if (!DeleteRegistryTree(opened, subkeys.front())) return FALSE;
  }
  return key.store->DeleteKey(key.root, full);
}

int CTarvellonApp::ExitInstance() {
  m_pChannel.reset();
  EmptyTemporaryFolder();
  FreeBitmapInfoBuffer();
  return CWinApp::ExitInstance();
}

void CTarvellonApp::HandOverToRunningInstance() {
  CCommandLineInfo commandLine;
  ParseCommandLine(commandLine);
  CString text;
  if (commandLine.m_nShellCommand == CCommandLineInfo::FileOpen && !commandLine.m_strFileName.IsEmpty())
    text = AbsolutePath(commandLine.m_strFileName);
  plat::InstanceChannel::Send(g_strMainClassName.ToUtf8(), kOtherInstanceRequest, text.str());
}

void CTarvellonApp::ListenToLaterInstances() {
  m_pChannel = std::make_unique<plat::InstanceChannel>();
  m_pChannel->Listen(g_strMainClassName.ToUtf8(), [this](std::uint32_t message, const std::u16string& text) {
    if (message != kOtherInstanceRequest) return 0;
    const CString path(text);
    plat::UiDispatcher::Post([this, path] { OnLaterInstanceRequest(path); });
    return 1;
  });
}

void CTarvellonApp::OnLaterInstanceRequest(const CString& path) {
  BringWindowToFront(nullptr);
  // Only a file that exists is opened: the request comes from outside this process.
  if (!path.IsEmpty() && plat::FileExists(path)) OpenDocumentFile(path);
}

void CTarvellonApp::RegisterShellFileTypes() {
  plat::RegistryStore& store = Registry();
  const CString command = u"\"" + plat::JoinPath(plat::ProgramFolder(), m_pszExeName) + u"\" \"%1\"";
  for (POSITION pos = GetFirstDocTemplatePosition(); pos;) {
    CDocTemplate* docTemplate = GetNextDocTemplate(pos);
    CString extension, typeId, typeName;
    if (!docTemplate->GetDocString(extension, CDocTemplate::filterExt) ||
        !docTemplate->GetDocString(typeId, CDocTemplate::regFileTypeId))
      continue;
    docTemplate->GetDocString(typeName, CDocTemplate::regFileTypeName);
    store.SetString(plat::RegRoot::ClassesRoot, typeId, u"", typeName);
    store.SetString(plat::RegRoot::ClassesRoot, typeId + u"\\shell\\open\\command", u"", command);
    store.SetString(plat::RegRoot::ClassesRoot, extension, u"", typeId);
  }
}

void CTarvellonApp::StoreMainWindowRect() {
  CRect rect;
  m_pMainWnd->GetWindowRect(&rect);
  WriteProfileInt(kParmSection, u"Parm01", rect.left);
  WriteProfileInt(kParmSection, u"Parm02", rect.top);
  WriteProfileInt(kParmSection, u"Parm03", rect.right);
  WriteProfileInt(kParmSection, u"Parm04", rect.bottom);
  WriteProfileInt(kParmSection, u"Parm05", kStitchesToOutlinesDefault);
  WriteProfileInt(kParmSection, u"Parm07", g_nIconSizeMode);
}

}  // namespace kuv
