#include "platform/wx/control_peers.h"

#include <wx/app.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <cstring>

#include "platform/gfx/gdi_objects.h"
#include "platform/ui/wnd.h"
#include "platform/wx/common_dialogs_wx.h"
#include "platform/wx/dialog_peer.h"
#include "platform/wx/id_map.h"

namespace plat::wx {

void ControlPeer::Adopt(wxWindow* widget) {
  widget->Hide();  // shown when the window's state says so
  AttachWidget(widget);
  // The core's focus follows wx's: a click or Tab into the widget focuses the window (WM_KILLFOCUS to the old one,
  // WM_SETFOCUS to it).
  widget->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
    event.Skip();
    HWND hwnd = Handle();
    if (IsLiveWindow(hwnd) && ::GetFocus() != hwnd) Guarded([&] { ::SetFocus(hwnd); });
  });
  widget->Bind(wxEVT_KILL_FOCUS, [this, widget](wxFocusEvent& event) {
    event.Skip();
    HWND hwnd = Handle();
    if (!IsLiveWindow(hwnd) || !wxTheApp) return;
    // Where the focus went is known once the new widget had its event: to one of ours, it told the core already.
    wxWeakRef<wxWindow> ref(widget);
    wxTheApp->CallAfter([ref, hwnd] {
      if (!ref || !IsLiveWindow(hwnd) || ::GetFocus() != hwnd) return;
      for (wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent())
        if (w == ref.get()) return;
      Guarded([] { ::SetFocus(nullptr); });
    });
  });
}

void ControlPeer::OnStateChanged(HWND hwnd) {
  if (m_mirroring) {
    // A change made while mirroring (the mirror itself asked the core something): one more pass at the end.
    m_again = true;
    return;
  }
  m_mirroring = true;
  do {
    m_again = false;
    if (!IsLiveWindow(hwnd) || !Widget()) break;
    Guarded([&] {
      const int wxId = WxIdOf(hwnd->id);
      if (wxId != wxID_ANY && Widget()->GetId() != wxId) Widget()->SetId(wxId);
      MirrorFont(hwnd);
      Mirror(hwnd);
      MirrorPlacement();
    });
  } while (m_again);
  m_mirroring = false;
}

void ControlPeer::MirrorFont(HWND hwnd) {
  // The font is compared by what it is: a CFont may be made again in place.
  LOGFONTW lf{};
  const bool hasFont = hwnd->font && hwnd->font->GetSafeHandle() && hwnd->font->GetLogFont(&lf);
  if (!hasFont) return;  // the widget keeps the one it has
  if (m_hasFont && std::memcmp(&lf, &m_font, sizeof lf) == 0) return;
  m_font = lf;
  m_hasFont = true;
  Widget()->SetFont(WxFontFromLogFont(lf));
}

void ControlPeer::PlaceWithHeight(int height) {
  HWND hwnd = Handle();
  wxWindow* widget = Widget();
  if (PlacedByContainer()) {
    MirrorCommonState();
    return;
  }
  widget->Enable(!(hwnd->style & WS_DISABLED));
  const CRect& r = hwnd->rect;
  const wxRect wanted(r.left, r.top, r.Width(), height);
  if (widget->GetRect() != wanted) widget->SetSize(wanted, wxSIZE_ALLOW_MINUS_ONE);
  const bool visible = (hwnd->style & WS_VISIBLE) != 0;
  if (widget->IsShown() != visible) widget->Show(visible);
}

void ControlPeer::ShowCoreState() {
  if (IsLiveWindow(Handle())) OnStateChanged(Handle());
}

void RegisterControlPeers() {
  static const bool registered = [] {
    struct Kind {
      const char16_t* className;
      WidgetPeer* (*make)(HWND, wxWindow*);
    };
    static constexpr Kind kinds[] = {
        {u"#32770", MakeDialogPeer},
        {u"Edit", MakeEditPeer},
        {u"Button", MakeButtonPeer},
        {u"Static", MakeStaticPeer},
        {u"ComboBox", MakeComboBoxPeer},
        {u"ComboBoxEx32", MakeComboBoxExPeer},
        {u"ListBox", MakeListBoxPeer},
        {u"SysListView32", MakeListViewPeer},
        {u"msctls_updown32", MakeSpinPeer},
        {u"msctls_trackbar32", MakeSliderPeer},
        {u"msctls_progress32", MakeProgressPeer},
        {u"ScrollBar", MakeScrollBarPeer},
        {u"SysTabControl32", MakeTabPeer},
        {u"tooltips_class32", MakeToolTipPeer},
    };
    for (const Kind& kind : kinds) RegisterPeerKind(kind.className, kind.make);
    return true;
  }();
  (void)registered;
}

}  // namespace plat::wx
