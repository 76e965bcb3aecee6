#include "platform/wx/peer_factory.h"

#include <wx/app.h>
#include <wx/clntdata.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <algorithm>
#include <map>
#include <string>

#include "platform/ui/frame_wnd.h"
#include "platform/ui/wnd.h"
#include "platform/wx/drop_target_wx.h"
#include "platform/wx/frame_peer.h"
#include "platform/wx/wx_app.h"
#include "platform/wx/window_peer.h"

namespace plat::wx {
namespace {

std::u16string Lower(const CString& name) {
  std::u16string out(name.GetString(), std::size_t(name.GetLength()));
  for (auto& c : out)
    if (c >= u'A' && c <= u'Z') c = char16_t(c - u'A' + u'a');
  return out;
}

std::map<std::u16string, PeerCreator>& Kinds() {
  static auto* kinds = new std::map<std::u16string, PeerCreator>;
  return *kinds;
}

// Ties the peer's life to its widget's.
class PeerHolder : public wxClientData {
 public:
  explicit PeerHolder(WidgetPeer* peer) : m_peer(peer) {}
  ~PeerHolder() override { delete m_peer; }

 private:
  WidgetPeer* m_peer;
};

bool IsAncestor(const wxWindow* ancestor, const wxWindow* widget) {
  for (const wxWindow* w = widget; w; w = w->GetParent())
    if (w == ancestor) return true;
  return false;
}

// Takes a widget down outside the event that may be running on it.
void DisposeWidget(wxWindow* widget) {
  if (widget->HasCapture()) widget->ReleaseMouse();
  if (widget->IsTopLevel() || !wxTheApp) {
    widget->Destroy();
    return;
  }
  widget->Hide();
  wxWeakRef<wxWindow> ref(widget);
  wxTheApp->CallAfter([ref] {
    if (wxWindow* w = ref.get()) delete w;
  });
}

WidgetPeer* CreateKind(HWND hwnd, wxWindow* parent) {
  const bool child = (hwnd->style & WS_CHILD) != 0;
  if (auto* frame = dynamic_cast<CFrameWnd*>(hwnd->wnd)) {
    if (dynamic_cast<CMDIChildWnd*>(frame)) return MakeMdiChildPeer(hwnd, parent);
    if (!child) return MakeFramePeer(hwnd, parent);
  }
  auto& kinds = Kinds();
  if (auto it = kinds.find(Lower(hwnd->className)); it != kinds.end()) return it->second(hwnd, parent);
  if (WidgetPeer* bar = MakeBarPeer(hwnd, parent)) return bar;
  if (hwnd->className.CompareNoCase(u"MDIClient") == 0) return MakeMdiClientPeer(hwnd, parent);
  return MakeWindowPeer(hwnd, parent);
}

}  // namespace

WidgetPeer::~WidgetPeer() {
  if (m_hwnd && m_hwnd->peer == this) m_hwnd->peer = nullptr;
}

void WidgetPeer::AttachWidget(wxWindow* widget) {
  m_widget = widget;
  widget->SetClientObject(new PeerHolder(this));
}

void WidgetPeer::OnDestroyed(HWND hwnd) {
  wxWindow* widget = m_widget;
  WidgetPeer* container = ContainerOf(hwnd);
  if (container && widget) container->ChildRemoved(hwnd, widget);
  hwnd->peer = nullptr;
  m_hwnd = nullptr;
  if (!widget) {
    delete this;
    return;
  }
  // A parent going down in the same pass takes its widget's children with it.
  HWND parent = hwnd->parent;
  const bool parentTakesIt = parent && parent->destroying && container && container->Widget() &&
                             IsAncestor(container->Widget(), widget);
  if (!parentTakesIt) DisposeWidget(widget);
}

bool WidgetPeer::PlacedByContainer() const {
  WidgetPeer* container = ContainerOf(m_hwnd);
  return container && container->PlacesChild(m_hwnd);
}

void WidgetPeer::MirrorCommonState() {
  if (!m_widget || !IsLiveWindow(m_hwnd)) return;
  m_widget->Enable(!(m_hwnd->style & WS_DISABLED));
  UpdateFileDropTarget(m_widget, m_hwnd);
  if (WidgetPeer* container = ContainerOf(m_hwnd); container && container->PlacesChild(m_hwnd)) {
    container->ChildStateChanged(m_hwnd);
    if (IsLiveWindow(m_hwnd) && m_widget->IsShownOnScreen()) ReportPlacement();
    return;
  }
  const CRect& r = m_hwnd->rect;
  if (!m_reporting) {
    if (m_widget->IsTopLevel()) {
      if (m_widget->GetPosition() != wxPoint(r.left, r.top)) m_widget->Move(r.left, r.top);
      if (m_widget->GetClientSize() != wxSize(r.Width(), r.Height())) m_widget->SetClientSize(r.Width(), r.Height());
    } else if (m_widget->GetRect() != wxRect(r.left, r.top, r.Width(), r.Height())) {
      m_widget->SetSize(r.left, r.top, r.Width(), r.Height(), wxSIZE_ALLOW_MINUS_ONE);
    }
  }
  const bool visible = (m_hwnd->style & WS_VISIBLE) != 0;
  if (m_widget->IsShown() != visible) m_widget->Show(visible);
}

void WidgetPeer::ReportPlacement() {
  if (!m_widget || !IsLiveWindow(m_hwnd) || m_reporting) return;
  const wxPoint at = m_widget->GetPosition();
  const wxSize size = m_widget->IsTopLevel() ? m_widget->GetClientSize() : m_widget->GetSize();
  const CRect wanted(at.x, at.y, at.x + std::max(size.x, 0), at.y + std::max(size.y, 0));
  if (CRect(m_hwnd->rect) == wanted) return;
  m_reporting = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{m_reporting};
  ::MoveWindow(m_hwnd, wanted.left, wanted.top, wanted.Width(), wanted.Height(), TRUE);
}

void RegisterPeerKind(const char16_t* className, PeerCreator creator) {
  Kinds()[Lower(className ? className : u"")] = std::move(creator);
}

WidgetPeer* PeerOf(HWND hwnd) {
  if (!hwnd || !hwnd->peer) return nullptr;
  return dynamic_cast<WidgetPeer*>(hwnd->peer);
}

wxWindow* WidgetOf(HWND hwnd) {
  WidgetPeer* peer = PeerOf(hwnd);
  return peer ? peer->Widget() : nullptr;
}

WidgetPeer* ContainerOf(HWND hwnd) {
  return hwnd && (hwnd->style & WS_CHILD) ? PeerOf(hwnd->parent) : nullptr;
}

wxWindow* ParentWidgetFor(HWND hwnd) {
  if (hwnd->style & WS_CHILD) {
    WidgetPeer* container = PeerOf(hwnd->parent);
    return container ? container->ChildParent(hwnd) : nullptr;
  }
  wxWindow* owner = WidgetOf(hwnd->owner);
  return owner ? wxGetTopLevelParent(owner) : nullptr;
}

IWndPeer* PeerFactory::CreatePeer(HWND hwnd) {
  const bool child = (hwnd->style & WS_CHILD) != 0;
  wxWindow* parent = ParentWidgetFor(hwnd);
  // A child of a window nobody shows stays unseen too (hidden helper frames of the library build).
  if (child && !parent) return nullptr;
  WidgetPeer* peer = nullptr;
  try {
    peer = CreateKind(hwnd, parent);
  } catch (const std::exception& e) {
    ReportHandlerFailure(e);
    return nullptr;
  }
  if (!peer) return nullptr;
  if (WidgetPeer* container = ContainerOf(hwnd); container && peer->Widget())
    container->ChildAdded(hwnd, peer->Widget());
  return peer;
}

}  // namespace plat::wx
