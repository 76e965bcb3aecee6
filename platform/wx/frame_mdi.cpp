// MDI on wx: the client window is a wxAuiNotebook, each visible child frame one of its pages.
#include <wx/aui/auibook.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/ui/frame_wnd.h"
#include "platform/wx/frame_layout.h"
#include "platform/wx/frame_peer.h"
#include "platform/wx/id_map.h"
#include "platform/wx/services_wx.h"
#include "platform/wx/window_peer.h"
#include "platform/wx/wx_app.h"

namespace plat::wx {
namespace {

class MdiClientPeer : public WidgetPeer {
 public:
  MdiClientPeer(HWND hwnd, wxWindow* parent) : WidgetPeer(hwnd) {
    // Tabs cannot be split off or dragged out: each stays a page of this client.
    const long style = wxAUI_NB_TOP | wxAUI_NB_TAB_MOVE | wxAUI_NB_SCROLL_BUTTONS | wxAUI_NB_CLOSE_ON_ACTIVE_TAB |
                       wxAUI_NB_MIDDLE_CLICK_CLOSE;
    m_book = new wxAuiNotebook(parent, WxIdOf(hwnd->id), wxDefaultPosition, wxDefaultSize, style);
    m_book->Hide();
    AttachWidget(m_book);
    auto report = [this](wxEvent& event) {
      event.Skip();
      if (PlacedByContainer() && IsLiveWindow(Handle())) Guarded([this] { ReportPlacement(); });
    };
    m_book->Bind(wxEVT_SIZE, report);
    m_book->Bind(wxEVT_MOVE, report);
    m_book->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, [this](wxAuiNotebookEvent& event) {
      event.Skip();
      if (m_syncing) return;
      HWND child = ChildOfPage(event.GetSelection());
      if (auto* frame = dynamic_cast<CMDIChildWnd*>(child ? child->wnd : nullptr))
        Guarded([frame] { frame->MDIActivate(); });
    });
    m_book->Bind(wxEVT_AUINOTEBOOK_PAGE_CLOSE, [this](wxAuiNotebookEvent& event) {
      // The child frame decides (its document may refuse); closing it takes the page away.
      event.Veto();
      HWND child = ChildOfPage(event.GetSelection());
      if (!child) return;
      m_book->CallAfter([child] {
        if (IsLiveWindow(child)) Guarded([child] { ::SendMessage(child, WM_CLOSE, 0, 0); });
      });
    });
  }

  void OnStateChanged(HWND) override {
    Guarded([this] {
      MirrorCommonState();
      SelectActive();
    });
  }
  void OnInvalidated(HWND, const CRect&) override {}

  wxWindow* ChildParent(HWND) override { return m_book; }
  bool PlacesChild(HWND) const override { return true; }
  void ChildAdded(HWND child, wxWindow* widget) override {
    m_children.emplace_back(child, widget);
    ChildStateChanged(child);
  }
  void ChildRemoved(HWND child, wxWindow* widget) override {
    std::erase_if(m_children, [child](const auto& c) { return c.first == child; });
    const int page = m_book->GetPageIndex(widget);
    if (page == wxNOT_FOUND) return;
    Syncing guard(m_syncing);
    m_book->RemovePage(size_t(page));
  }
  void ChildStateChanged(HWND child) override {
    auto it = std::find_if(m_children.begin(), m_children.end(), [child](const auto& c) { return c.first == child; });
    if (it == m_children.end()) return;
    wxWindow* widget = it->second;
    const int page = m_book->GetPageIndex(widget);
    const bool visible = (child->style & WS_VISIBLE) != 0;
    Syncing guard(m_syncing);
    if (visible && page == wxNOT_FOUND) {
      m_book->AddPage(widget, WxText(child->text), false);
    } else if (!visible && page != wxNOT_FOUND) {
      m_book->RemovePage(size_t(page));
      widget->Hide();
    } else if (page != wxNOT_FOUND && m_book->GetPageText(size_t(page)) != WxText(child->text)) {
      m_book->SetPageText(size_t(page), WxText(child->text));
    }
    SelectActive();
  }

 private:
  struct Syncing {
    explicit Syncing(bool& flag) : m_flag(flag), m_old(std::exchange(flag, true)) {}
    ~Syncing() { m_flag = m_old; }
    bool& m_flag;
    bool m_old;
  };

  HWND ChildOfPage(int page) const {
    if (page < 0 || size_t(page) >= m_book->GetPageCount()) return nullptr;
    wxWindow* widget = m_book->GetPage(size_t(page));
    for (const auto& [hwnd, w] : m_children)
      if (w == widget && IsLiveWindow(hwnd)) return hwnd;
    return nullptr;
  }

  // The page of the frame's active child is the selected one.
  void SelectActive() {
    HWND hwnd = Handle();
    auto* frame = hwnd && hwnd->parent ? dynamic_cast<CMDIFrameWnd*>(hwnd->parent->wnd) : nullptr;
    CMDIChildWnd* active = frame ? frame->MDIGetActive() : nullptr;
    if (!active || !active->m_hWnd) return;
    wxWindow* widget = WidgetOf(active->m_hWnd);
    const int page = widget ? m_book->GetPageIndex(widget) : wxNOT_FOUND;
    if (page == wxNOT_FOUND || m_book->GetSelection() == page) return;
    Syncing guard(m_syncing);
    m_book->SetSelection(size_t(page));
  }

  wxAuiNotebook* m_book;
  std::vector<std::pair<HWND, wxWindow*>> m_children;
  bool m_syncing = false;
};

// A child frame: a page holding its view and bars, laid out like a frame.
class MdiChildPeer : public WindowPeer {
 public:
  MdiChildPeer(HWND hwnd, wxWindow* parent) : WindowPeer(hwnd, parent), m_layout(Canvas()) {}

  void OnDestroyed(HWND hwnd) override {
    m_layout.Detach();
    WindowPeer::OnDestroyed(hwnd);
  }
  bool PlacesChild(HWND child) const override { return FrameLayout::Places(child, false); }
  void ChildAdded(HWND child, wxWindow* widget) override {
    if (PlacesChild(child)) m_layout.Add(child, widget);
  }
  void ChildRemoved(HWND child, wxWindow* widget) override {
    if (PlacesChild(child)) m_layout.Remove(child, widget);
  }
  void ChildStateChanged(HWND child) override { m_layout.Follow(child); }

 private:
  FrameLayout m_layout;
};

}  // namespace

WidgetPeer* MakeMdiClientPeer(HWND hwnd, wxWindow* parent) { return new MdiClientPeer(hwnd, parent); }
WidgetPeer* MakeMdiChildPeer(HWND hwnd, wxWindow* parent) { return new MdiChildPeer(hwnd, parent); }

}  // namespace plat::wx
