// Peers: the wx widgets that show the core's windows. The factory makes one per new window, choosing the kind by
// the window's C++ object (frames) and class name (controls register their kinds here), with the generic window
// peer for everything else. A peer is owned by its widget: when the window goes, the peer lets go of the handle
// and the widget is taken down (by its parent's widget when that goes too), deleting the peer with it.
#pragma once

#include <functional>

#include "platform/base/geometry.h"
#include "platform/ui/hwnd.h"

class wxWindow;

namespace plat::wx {

class WidgetPeer : public IWndPeer {
 public:
  explicit WidgetPeer(HWND hwnd) : m_hwnd(hwnd) {}
  // A widget wx took down on its own leaves the window without a peer.
  ~WidgetPeer() override;
  WidgetPeer(const WidgetPeer&) = delete;
  WidgetPeer& operator=(const WidgetPeer&) = delete;

  // The window shown; null once it is gone (events still arriving on the widget are then ignored).
  HWND Handle() const { return m_hwnd; }
  wxWindow* Widget() const { return m_widget; }

  // ---- as the container of child windows ----
  // The wx parent for the widget of `child`.
  virtual wxWindow* ChildParent(HWND child) { return m_widget; }
  // A child's widget was made (after its peer exists) / is about to go.
  virtual void ChildAdded(HWND child, wxWindow* widget) {}
  virtual void ChildRemoved(HWND child, wxWindow* widget) {}
  // True when this container decides where the child's widget sits (frames, notebooks): the child's peer then
  // reports the widget's place to its window instead of moving the widget to the window's rectangle.
  virtual bool PlacesChild(HWND child) const { return false; }
  // The state of a child this container places changed (shown, hidden, bar placement).
  virtual void ChildStateChanged(HWND child) {}

  // Drawing changed `rect` (client coordinates) of the window's back surface.
  virtual void OnSurfaceChanged(const CRect& rect) {}

  // Leaves the handle, tells the container and takes the widget down.
  void OnDestroyed(HWND hwnd) override;

  // The widget's place and size (client size for a top-level window) as the window's rectangle: for widgets a
  // container or the user placed. The window's WM_MOVE/WM_SIZE do not come back to the widget.
  void ReportPlacement();

 protected:
  // Makes `widget` this peer's widget; from now on the widget owns the peer.
  void AttachWidget(wxWindow* widget);
  // Shows, enables and places the widget as the window says. A child its container places is left to the
  // container (told through ChildStateChanged); only its enabled state is mirrored, and where the core moved it
  // the widget's place is reported back once it is on screen.
  void MirrorCommonState();
  // Whether the container places this peer's widget.
  bool PlacedByContainer() const;

 private:
  HWND m_hwnd;
  wxWindow* m_widget = nullptr;
  bool m_reporting = false;
};

// Makes the peer of a window of a registered class; `parent` is the wx parent for its widget (see ChildParent).
using PeerCreator = std::function<WidgetPeer*(HWND hwnd, wxWindow* parent)>;
// Registers (or replaces) the peer kind of a window class; names compare without case.
void RegisterPeerKind(const char16_t* className, PeerCreator creator);

// The peer and the widget of a window (null when it has none).
WidgetPeer* PeerOf(HWND hwnd);
wxWindow* WidgetOf(HWND hwnd);
// The wx parent for the widget of `hwnd`: its parent's container, or for a top-level window its owner's widget.
wxWindow* ParentWidgetFor(HWND hwnd);
// The container peer of a child window (its parent's peer), null for top-level windows.
WidgetPeer* ContainerOf(HWND hwnd);

// The factory the window layer installs (plat::SetPeerFactory).
class PeerFactory : public IPeerFactory {
 public:
  IWndPeer* CreatePeer(HWND hwnd) override;
};

}  // namespace plat::wx
