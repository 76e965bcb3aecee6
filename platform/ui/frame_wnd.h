// Frames: the windows that hold views. A frame knows its active view (and so the active document), routes
// commands view first, then the view's document, then itself, then the application; keeps its title in step with
// the document and its status text as state; lays the view out over its client area (control bars are children
// the window layer places). CMDIFrameWnd holds child frames, one per document window (tabs on screen);
// CMDIChildWnd is one of them. Everything works with hidden windows and no peer (the library build).
#pragma once

#include <vector>

#include "platform/base/cstring.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/wnd.h"

class CView;
class CDocument;
class CMDIFrameWnd;
class CMDIChildWnd;
struct HACCEL__;
using HACCEL = HACCEL__*;

// Frame styles in the window's style word.
constexpr DWORD FWS_ADDTOTITLE = 0x00008000;
constexpr DWORD FWS_PREFIXTITLE = 0x00004000;
constexpr DWORD FWS_SNAPTOBARS = 0x00002000;

// The window id of a frame's view (its first pane).
enum : UINT { AFX_IDW_PANE_FIRST = 0xE900, AFX_IDW_PANE_LAST = 0xE9FF };

// The frame's status text: wParam a string id (its prompt), or lParam the text itself.
enum : UINT { WM_SETMESSAGESTRING = 0x0362 };

// WM_MDIACTIVATE to a child frame (wParam the child losing activation, lParam the one gaining it) as
// void OnMDIActivate(BOOL activate, CWnd* activateWnd, CWnd* deactivateWnd).
#define ON_WM_MDIACTIVATE()                                                                                    \
  PLAT_MAP_ENTRY(Message, WM_MDIACTIVATE, 0, 0,                                                                \
                 self->OnMDIActivate(reinterpret_cast<HWND>(lParam) == self->m_hWnd,                           \
                                     CWnd::FromHandle(reinterpret_cast<HWND>(lParam)),                         \
                                     CWnd::FromHandle(reinterpret_cast<HWND>(wParam))))

namespace plat {

// What frames need of the menu module: the menu and the accelerators of a resource id, and key translation. The
// menu module serves it; tests may install another.
class FrameMenuSupport {
 public:
  virtual ~FrameMenuSupport() = default;
  virtual HMENU LoadMenu(UINT resourceId) = 0;  // null when there is none
  virtual void DestroyMenu(HMENU menu) = 0;
  virtual HACCEL LoadAccelerators(UINT resourceId) = 0;  // null when there is none
  virtual void DestroyAccelerators(HACCEL table) = 0;
  // Sends the command of a matching key message to `target`; answers whether the message was taken.
  virtual BOOL TranslateAccelerator(HWND target, HACCEL table, MSG* msg) = 0;

  // The installed support, else the menu module's.
  static FrameMenuSupport* Get();
  // Installs `support` (not owned); null restores the menu module's.
  static void Install(FrameMenuSupport* support);
};

}  // namespace plat

class CFrameWnd : public CWnd {
  PLAT_DECLARE_DYNCREATE(CFrameWnd)
 public:
  CFrameWnd() = default;
  ~CFrameWnd() override;

  // Where a frame opens when nobody says: there is no screen to choose from.
  static const CRect rectDefault;

  // Creates the frame from resource `resourceId`: the title (first part of its string), the menu and the
  // accelerators when the tables have them, and the view that `context` asks for.
  virtual BOOL LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, CWnd* parent = nullptr,
                         CCreateContext* context = nullptr);
  BOOL Create(const char16_t* className, const char16_t* title, DWORD style = WS_OVERLAPPEDWINDOW,
              const RECT& rect = rectDefault, CWnd* parent = nullptr, UINT menuId = 0, DWORD exStyle = 0,
              CCreateContext* context = nullptr);
  // Makes the view `context` asks for as the child `id`.
  CWnd* CreateView(CCreateContext* context, UINT id = AFX_IDW_PANE_FIRST);

  // ---- active view and document ----
  CView* GetActiveView() const { return m_pViewActive; }
  // The old view hears that it lost activation; with `notify` the new one that it gained it.
  virtual void SetActiveView(CView* view, BOOL notify = TRUE);
  virtual CDocument* GetActiveDocument();
  // The frame whose view is active: this one, or the active child of a frame of frames.
  virtual CFrameWnd* GetActiveFrame() { return this; }
  // Shows the frame (SW_SHOWNORMAL when hidden) and makes it the active one.
  virtual void ActivateFrame(int cmdShow = -1);
  // Makes the first view active and, when `makeVisible`, sends WM_INITIALUPDATE to the views and shows the frame;
  // then refreshes the title.
  void InitialUpdateFrame(CDocument* doc, BOOL makeVisible);

  // ---- title ----
  // With FWS_ADDTOTITLE the window text carries the active document's title.
  virtual void OnUpdateFrameTitle(BOOL addToTitle);
  // "Title - Document[:n]", or "Document[:n] - Title" with FWS_PREFIXTITLE.
  void UpdateFrameTitleForDocument(const char16_t* docName);
  const CString& GetTitle() const { return m_strTitle; }
  void SetTitle(const char16_t* title) { m_strTitle = title; }

  // ---- status text ----
  // Kept as the frame's state and given to the status bar (window AFX_IDW_STATUS_BAR) when there is one.
  void SetMessageText(const char16_t* text);
  void SetMessageText(UINT stringId);
  const CString& GetMessageText() const { return m_strMessageText; }
  // The prompt of a command: its string's part before the first '\n'.
  virtual void GetMessageString(UINT id, CString& message) const;
  CWnd* GetMessageBar() const;

  // ---- layout and idle ----
  // The view fills the client area (control bars are placed by the window layer).
  virtual void RecalcLayout(BOOL notify = TRUE);
  // The idle update of command states: WM_IDLEUPDATECMDUI to every descendant (the bars update their items).
  virtual void OnIdleUpdateCmdUI();
  // The frame's accelerators; answers whether the key message was taken.
  virtual BOOL TranslateFrameAccelerator(MSG* msg);

  // Route: the active view (which passes on to its document), then the frame, then the application.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void PostNcDestroy() override;

  // Menu items without an update handler are disabled when no command handler exists.
  BOOL m_bAutoMenuEnable = TRUE;
  // The frame deletes itself after its window is gone (frames made by templates); clear it for a frame that is
  // a member or a local object.
  BOOL m_bAutoDelete = TRUE;
  // The frame's number among the frames of its document (0: the only one, -1: not counted).
  int m_nWindow = -1;
  UINT m_nIDHelp = 0;
  HMENU m_hMenuDefault = nullptr;
  HACCEL m_hAccelTable = nullptr;

  // ---- handlers ----
  int OnCreate(LPCREATESTRUCT cs);
  void OnDestroy();
  void OnNcDestroy();
  // Asks the documents about their changes first; the main frame closes every document and ends the loop.
  void OnClose();
  void OnSize(UINT type, int cx, int cy);
  void OnSetFocus(CWnd* oldWnd);
  void OnActivate(UINT state, CWnd* other, BOOL minimized);
  LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);

 protected:
  // Creates the view of `context` (frames of frames make their client area instead).
  virtual BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context);
  // Title, menu and accelerators of a resource id.
  void LoadFrameResources(UINT resourceId, HMENU* menu);
  // A descendant window with id `id` (depth first), or null.
  CWnd* FindDescendant(UINT id) const;

  CString m_strTitle;
  CString m_strMessageText;
  CView* m_pViewActive = nullptr;

  DECLARE_MESSAGE_MAP()
};

// The main frame of a program with several documents: child frames in its client window, one of them active.
class CMDIFrameWnd : public CFrameWnd {
  PLAT_DECLARE_DYNCREATE(CMDIFrameWnd)
 public:
  CMDIFrameWnd() = default;

  // The client window that holds the child frames (class "MDIClient", id AFX_IDW_PANE_FIRST).
  HWND m_hWndMDIClient = nullptr;

  CMDIChildWnd* MDIGetActive(BOOL* maximized = nullptr) const;
  void MDIActivate(CWnd* child);
  // Activates the child frame after the active one (the first after the last).
  void MDINext();
  // The child frames in creation order.
  const std::vector<CMDIChildWnd*>& MDIGetChildren() const { return m_children; }
  virtual BOOL CreateClient(LPCREATESTRUCT cs, CWnd* windowMenu);

  CFrameWnd* GetActiveFrame() override;
  // The active child frame's route first.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
  // "Title - Document" of the active child.
  void OnUpdateFrameTitle(BOOL addToTitle) override;
  // The client window fills the client area; the child frames fill the client window.
  void RecalcLayout(BOOL notify = TRUE) override;

  void OnDestroy();

 protected:
  BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context) override;

 private:
  friend class CMDIChildWnd;
  void AddChild(CMDIChildWnd* child);
  void RemoveChild(CMDIChildWnd* child);
  // Puts the menu of the active child (or the frame's own) on the frame.
  void ShowMenuOf(CMDIChildWnd* child);

  std::vector<CMDIChildWnd*> m_children;
  CMDIChildWnd* m_pActiveChild = nullptr;
  bool m_bDestroying = false;

  DECLARE_MESSAGE_MAP()
};

// A document window inside a CMDIFrameWnd.
class CMDIChildWnd : public CFrameWnd {
  PLAT_DECLARE_DYNCREATE(CMDIChildWnd)
 public:
  CMDIChildWnd() = default;
  ~CMDIChildWnd() override;

  // Created in the client window of `parent` (or of the main window) with the resource's title, menu and
  // accelerators; the menu shows on the main frame while the child is active.
  BOOL LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, CWnd* parent = nullptr,
                 CCreateContext* context = nullptr) override;
  CMDIFrameWnd* GetMDIFrame() const { return m_pMDIFrame; }
  void MDIActivate();
  void MDIDestroy() { DestroyWindow(); }

  void ActivateFrame(int cmdShow = -1) override;
  // "Document[:n]" as the child's text; the main frame's title follows.
  void OnUpdateFrameTitle(BOOL addToTitle) override;
  // The child's accelerators act on the main frame, falling back to the main frame's own table.
  BOOL TranslateFrameAccelerator(MSG* msg) override;

  HMENU m_hMenuShared = nullptr;

  // ---- handlers ----
  void OnMDIActivate(BOOL activate, CWnd* activateWnd, CWnd* deactivateWnd);
  void OnDestroy();

 private:
  void Unregister();

  CMDIFrameWnd* m_pMDIFrame = nullptr;

  DECLARE_MESSAGE_MAP()
};
