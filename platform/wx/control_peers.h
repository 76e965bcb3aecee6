// Peers of the standard controls: a native wx widget per control window. The core keeps every state; a peer
// mirrors it into its widget whenever the core says the window changed (with the widget's own events held back
// while it does), and turns what the user does on the widget into the core's user-input calls, which update the
// state and send the notifications. Widgets carry the mapped wx id of the control (id_map.h), never the core id.
#pragma once

#include "platform/gfx/logfont.h"
#include "platform/ui/hwnd.h"
#include "platform/wx/peer_factory.h"
#include "platform/wx/wx_app.h"

class wxWindow;

namespace plat::wx {

// Registers the peer kinds of the standard control classes and of dialogs ("#32770"). Safe to call again.
void RegisterControlPeers();

// The base of the control peers.
class ControlPeer : public WidgetPeer {
 public:
  explicit ControlPeer(HWND hwnd) : WidgetPeer(hwnd) {}

  // Mirrors the font, the kind's own state, then shown/enabled/placement; a change made while it runs makes it run
  // once more at the end.
  void OnStateChanged(HWND hwnd) final;
  // Native widgets paint themselves.
  void OnInvalidated(HWND hwnd, const CRect& rect) override {}
  // Mirrors the whole state again (after a user action, or when the widget must catch up with a neighbour's).
  void ShowCoreState();

 protected:
  // Takes `widget` (made hidden, with the window's mapped id) as the peer's widget and keeps the core's focus in
  // step with it.
  void Adopt(wxWindow* widget);
  // The kind's own state into the widget. Runs with the widget's events held back.
  virtual void Mirror(HWND hwnd) = 0;
  // Shown/enabled/placement; kinds whose widget cannot take the window's height override it.
  virtual void MirrorPlacement() { MirrorCommonState(); }
  // MirrorPlacement for a widget as high as `height` at the window's place (combo boxes, whose window includes the
  // list). A widget its container places is left to the container.
  void PlaceWithHeight(int height);
  // Runs what the user did on the widget (a user-input call): nothing while mirroring or once the window is
  // gone; exceptions are reported; afterwards the widget shows the core's state again (the core may have refused
  // or changed what the user did).
  template <class Action>
  void FromUser(Action&& action) {
    if (m_mirroring || !IsLiveWindow(Handle())) return;
    const bool outer = m_inUserAction;
    m_inUserAction = true;
    Guarded(action);
    m_inUserAction = outer;
    ShowCoreState();
  }
  bool Mirroring() const { return m_mirroring; }
  // True while a user action of this peer runs (the widget already shows what the user did).
  bool InUserAction() const { return m_inUserAction; }

 private:
  // The window's font (WM_SETFONT) on the widget.
  void MirrorFont(HWND hwnd);

  LOGFONTW m_font{};
  bool m_hasFont = false;
  bool m_mirroring = false;
  bool m_again = false;
  bool m_inUserAction = false;
};

// Peer makers of the control families (registered by RegisterControlPeers).
WidgetPeer* MakeEditPeer(HWND hwnd, wxWindow* parent);
WidgetPeer* MakeButtonPeer(HWND hwnd, wxWindow* parent);
WidgetPeer* MakeStaticPeer(HWND hwnd, wxWindow* parent);
WidgetPeer* MakeComboBoxPeer(HWND hwnd, wxWindow* parent);
WidgetPeer* MakeComboBoxExPeer(HWND hwnd, wxWindow* parent);
WidgetPeer* MakeListBoxPeer(HWND hwnd, wxWindow* parent);
WidgetPeer* MakeListViewPeer(HWND hwnd, wxWindow* parent);
WidgetPeer* MakeSpinPeer(HWND hwnd, wxWindow* parent);
WidgetPeer* MakeSliderPeer(HWND hwnd, wxWindow* parent);
WidgetPeer* MakeProgressPeer(HWND hwnd, wxWindow* parent);
WidgetPeer* MakeScrollBarPeer(HWND hwnd, wxWindow* parent);
WidgetPeer* MakeTabPeer(HWND hwnd, wxWindow* parent);
WidgetPeer* MakeToolTipPeer(HWND hwnd, wxWindow* parent);
// Owner-drawn buttons and statics: a window painted by the owner's WM_DRAWITEM through a raster DC.
WidgetPeer* MakeOwnerDrawnPeer(HWND hwnd, wxWindow* parent);
// A list control's label editor: no widget (the list's widget edits in place), it tells the list's peer.
WidgetPeer* MakeListLabelEditPeer(HWND hwnd);

}  // namespace plat::wx
