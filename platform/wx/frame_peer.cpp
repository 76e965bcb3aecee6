// The top-level frame peer: a wxFrame with its panes, menu bar and status bar.
#include "platform/wx/frame_peer.h"

#include <wx/aui/framemanager.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/ui/frame_wnd.h"
#include "platform/ui/win_app.h"
#include "platform/wx/frame_layout.h"
#include "platform/wx/frame_menu.h"
#include "platform/wx/services_wx.h"
#include "platform/wx/wx_app.h"

namespace plat::wx {
namespace {

bool IsStatusBar(HWND child) { return child->className.CompareNoCase(u"msctls_statusbar32") == 0; }

long FrameStyle(HWND hwnd) {
  long style = wxDEFAULT_FRAME_STYLE;
  if (!(hwnd->style & WS_THICKFRAME)) style &= ~long(wxRESIZE_BORDER);
  if (!(hwnd->style & WS_MAXIMIZEBOX)) style &= ~long(wxMAXIMIZE_BOX);
  if (!(hwnd->style & WS_MINIMIZEBOX)) style &= ~long(wxMINIMIZE_BOX);
  return style;
}

class FramePeer;

std::vector<FramePeer*>& Frames() {
  static std::vector<FramePeer*> frames;
  return frames;
}

class FramePeer : public WidgetPeer {
 public:
  FramePeer(HWND hwnd, wxWindow* parent)
      : WidgetPeer(hwnd),
        m_frame(new wxFrame(parent, wxID_ANY, WxText(hwnd->text), wxPoint(hwnd->rect.left, hwnd->rect.top),
                            wxDefaultSize, FrameStyle(hwnd))),
        m_layout(m_frame),
        m_menu(m_frame, hwnd) {
    m_frame->SetClientSize(hwnd->rect.Width(), hwnd->rect.Height());
    AttachWidget(m_frame);
    Frames().push_back(this);
    Bind();
  }
  ~FramePeer() override { std::erase(Frames(), this); }

  FrameLayout& Layout() { return m_layout; }

  void OnStateChanged(HWND hwnd) override {
    Guarded([&] {
      const bool visible = (hwnd->style & WS_VISIBLE) != 0;
      // The saved layout is laid over the bars the frame made before it first shows.
      if (visible && !std::exchange(m_restored, true)) RestoreLayout();
      m_menu.Show(hwnd->menu);
      const wxString title = WxText(hwnd->text);
      if (m_frame->GetTitle() != title) m_frame->SetTitle(title);
      MirrorCommonState();
      if ((hwnd->style & WS_MAXIMIZE) && !m_frame->IsMaximized()) m_frame->Maximize(true);
      if ((hwnd->style & WS_MINIMIZE) && !m_frame->IsIconized()) m_frame->Iconize(true);
    });
  }
  void OnInvalidated(HWND, const CRect&) override {}

  void OnDestroyed(HWND hwnd) override {
    Guarded([&] { SaveLayoutOnce(); });
    std::erase(Frames(), this);
    m_layout.Detach();
    m_menu.Show(nullptr);
    WidgetPeer::OnDestroyed(hwnd);
  }

  bool PlacesChild(HWND child) const override {
    return FrameLayout::Places(child, true) || IsStatusBar(child);
  }
  void ChildAdded(HWND child, wxWindow* widget) override {
    if (IsStatusBar(child)) {
      if (auto* bar = dynamic_cast<wxStatusBar*>(widget)) {
        m_frame->SetStatusBar(bar);
        m_statusBar = child;
      }
      return;
    }
    if (FrameLayout::Places(child, true)) m_layout.Add(child, widget);
  }
  void ChildRemoved(HWND child, wxWindow* widget) override {
    // The frame going down takes its children first: the layout is saved while every pane is still there.
    if (Handle() && Handle()->destroying) Guarded([&] { SaveLayoutOnce(); });
    if (child == m_statusBar) {
      m_statusBar = nullptr;
      if (m_frame->GetStatusBar() == widget) m_frame->SetStatusBar(nullptr);
      return;
    }
    m_layout.Remove(child, widget);
  }
  void ChildStateChanged(HWND child) override {
    if (child == m_statusBar) {
      wxStatusBar* bar = m_frame->GetStatusBar();
      const bool visible = (child->style & WS_VISIBLE) != 0;
      if (bar && bar->IsShown() != visible) {
        bar->Show(visible);
        m_frame->SendSizeEvent();
      }
      return;
    }
    m_layout.Follow(child);
  }

  void IdleUpdate() { m_menu.IdleUpdate(); }

  void SaveLayout() {
    CWinApp* app = AfxGetApp();
    HWND hwnd = Handle();
    if (!app || !hwnd || !m_layout.Manager()) return;
    const CString layout = m_layout.Save();
    if (!layout.IsEmpty()) app->WriteProfileString(kLayoutSection, LayoutEntryOf(hwnd), layout);
  }

 private:
  void Bind() {
    m_frame->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
      HWND hwnd = Handle();
      if (!IsLiveWindow(hwnd)) {
        event.Skip();
        return;
      }
      if (event.CanVeto()) {
        // The frame decides (documents may refuse): its WM_CLOSE destroys it when it agrees.
        event.Veto();
        Guarded([&] { ::SendMessage(hwnd, WM_CLOSE, 0, 0); });
      } else {
        Guarded([&] { ::DestroyWindow(hwnd); });
      }
    });
    m_frame->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
      event.Skip();
      Guarded([this] { Resized(); });
    });
    m_frame->Bind(wxEVT_MOVE, [this](wxMoveEvent& event) {
      event.Skip();
      Guarded([this] { ReportPlacement(); });
    });
    m_frame->Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
      bool taken = false;
      Guarded([&] { taken = m_menu.Command(event.GetId()); });
      if (!taken) event.Skip();
    });
    m_frame->Bind(wxEVT_MENU_OPEN, [this](wxMenuEvent& event) {
      event.Skip();
      if (wxMenu* menu = event.GetMenu()) Guarded([&] { m_menu.Opened(menu); });
    });
    m_frame->Bind(wxEVT_ACTIVATE, [this](wxActivateEvent& event) {
      event.Skip();
      HWND hwnd = Handle();
      if (!event.GetActive() || !IsLiveWindow(hwnd) || ActiveWindow() == hwnd) return;
      Guarded([&] { CWnd::FromHandle(hwnd)->SetActiveWindow(); });
    });
    m_frame->Bind(wxEVT_AUI_PANE_CLOSE, [this](wxAuiManagerEvent& event) {
      event.Skip();
      // The pane is hidden once the event is done; the bar's model follows then.
      m_frame->CallAfter([this] { Guarded([this] { m_layout.SyncModels(); }); });
    });
  }

  void Resized() {
    ReportPlacement();
    // The frame's new size made the core lay the view over the whole client area; the panes say otherwise.
    for (HWND child : std::vector<HWND>(Handle() ? Handle()->children : std::vector<HWND>())) {
      if (!IsLiveWindow(child) || !PlacesChild(child)) continue;
      WidgetPeer* peer = PeerOf(child);
      if (peer && peer->Widget() && peer->Widget()->IsShownOnScreen()) peer->ReportPlacement();
    }
  }

  void RestoreLayout() {
    CWinApp* app = AfxGetApp();
    HWND hwnd = Handle();
    if (!app || !hwnd) return;
    const CString layout = app->GetProfileString(kLayoutSection, LayoutEntryOf(hwnd), u"");
    if (layout.IsEmpty())
      m_layout.UpdateNow();
    else
      m_layout.Restore(layout);
  }

  void SaveLayoutOnce() {
    if (std::exchange(m_saved, true)) return;
    SaveLayout();
  }

  wxFrame* m_frame;
  FrameLayout m_layout;
  FrameMenu m_menu;
  HWND m_statusBar = nullptr;
  bool m_restored = false;
  bool m_saved = false;
};

FramePeer* FramePeerOf(HWND hwnd) { return dynamic_cast<FramePeer*>(PeerOf(hwnd)); }

}  // namespace

WidgetPeer* MakeFramePeer(HWND hwnd, wxWindow* parent) { return new FramePeer(hwnd, parent); }

CString LayoutEntryOf(HWND frame) {
  const CObject* object = frame ? frame->wnd : nullptr;
  const char* name = object ? object->GetRuntimeClass()->m_lpszClassName : nullptr;
  return CString(name && *name ? name : "Frame");
}

wxAuiManager* AuiManagerOf(HWND frame) {
  wxWindow* widget = WidgetOf(frame);
  wxAuiManager* manager = widget ? wxAuiManager::GetManager(widget) : nullptr;
  return manager && manager->GetManagedWindow() == widget ? manager : nullptr;
}

void SaveFrameLayout(HWND frame) {
  if (FramePeer* peer = FramePeerOf(frame)) Guarded([peer] { peer->SaveLayout(); });
}

void IdleUpdateFrames() {
  for (FramePeer* frame : std::vector<FramePeer*>(Frames()))
    if (std::find(Frames().begin(), Frames().end(), frame) != Frames().end())
      Guarded([frame] { frame->IdleUpdate(); });
  FrameLayout::SyncAllModels();
}

}  // namespace plat::wx
