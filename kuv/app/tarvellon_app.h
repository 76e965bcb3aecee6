// The application object: starts the program in Embroidery or Quilting mode, keeps one running instance per mode,
// chooses the language module, creates the document template and the main frame, and writes the program-wide
// parameter files back when it goes. The program builds it in main() after the program-wide objects.
#pragma once

#include <memory>

#include "kuv/app/language_modules.h"
#include "platform/io/registry.h"
#include "platform/sys/instance.h"
#include "platform/ui/win_app.h"

namespace kuv {

// An open registry key: the store, the root and the key's path below it.
struct RegKey {
  plat::RegistryStore* store;
  plat::RegRoot root;
  CString path;
};

// A later instance's request to the running one: open the file named by the text, or only come to the front when
// the text is empty.
inline constexpr UINT kOtherInstanceRequest = 1024;

// The main window class of a mode, which also names its single-instance lock and channel.
CString MainClassNameOf(BYTE runMode);
// The large-icon layout for "XiaoIcom": 1 never, 2 always, else from a screen 2000 pixels wide.
BOOL LargeIconsFor(INT iconSizeMode, int screenWidth);

class CTarvellonApp : public CWinApp {
 public:
  CTarvellonApp();
  ~CTarvellonApp() override;

  BOOL InitInstance() override;
  int ExitInstance() override;

  // The set-up steps of the start: folders, version texts, screen, fonts, document resource, language.
  int SetUpApplication();
  // Chooses and loads the language module of the current interface language.
  void SelectLanguageModule();
  // 117 in Embroidery mode, 121 in Quilting mode.
  int ChooseDocumentResource();
  // Stores the mode for the next start in systemPara.opt, unless it is the value stored last.
  void WriteSoftType(int mode);
  // Brings `wnd` (null: the main window) to the front; FALSE when there is no such window.
  BOOL BringWindowToFront(CWnd* wnd);
  // Deletes the subtree "Workspace" of `key`, so the frame starts with its default bars and panes.
  void ResetWorkspaceLayout(const RegKey& key);
  // Deletes `path` below `key` with everything below it; a key that does not exist counts as deleted.
  static BOOL DeleteRegistryTree(const RegKey& key, const CString& path);

  // Where the registry settings and the shell file types are kept (tests give a store in a temporary folder);
  // the default store when none is given.
  void SetRegistryStore(plat::RegistryStore* store);
  plat::RegistryStore& Registry();

  void* m_pNoticeRequest = nullptr;  // a notice fetch in progress
  CString m_strFileVersion;
  CString m_strProductVersion;
  BYTE m_nRunMode = 0;  // 0 Embroidery, 1 Quilting
  BYTE m_nSoftTypeWritten = 0;
  HRESMODULE m_hResModule = nullptr;
  HRESMODULE m_hOwnResources = nullptr;
  HRESMODULE m_hLanModule = nullptr;
  // Dialog control texts come from the string table of m_hResModule instead of the language file.
  BYTE TextsFromResourceModule = 0;
  DWORD m_dwFrameExStyle = 0x110;
  UINT m_nDocResourceId = 117;
  CWnd* m_pNoticeWnd = nullptr;  // the notice window, made on first use

 private:
  void ReadRunMode();
  // A later instance: hands the command line's file (or only the request to come forward) to the running one.
  void HandOverToRunningInstance();
  void ListenToLaterInstances();
  void OnLaterInstanceRequest(const CString& path);
  void RegisterShellFileTypes();
  void StoreMainWindowRect();

  plat::RegistryStore* m_pRegistry = nullptr;
  plat::InstanceLock m_instanceLock;
  std::unique_ptr<plat::InstanceChannel> m_pChannel;
  INT m_nSoftwareInit = 0;
  INT m_nLangeIdInit = 0;
  BOOL m_bLayoutReset = FALSE;
};

}  // namespace kuv
