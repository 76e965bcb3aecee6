#include "platform/wx/dialog_peer.h"

#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <algorithm>

#include "platform/gfx/surface.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_runner.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/paint_dc.h"
#include "platform/wx/id_map.h"
#include "platform/wx/services_wx.h"
#include "platform/wx/window_peer.h"
#include "platform/wx/wx_app.h"

namespace plat::wx {
namespace {

bool IsWithin(HWND ancestor, HWND hwnd) {
  for (HWND h = hwnd; h; h = (h->style & WS_CHILD) ? h->parent : nullptr)
    if (h == ancestor) return true;
  return false;
}

bool IsDescendantWidget(const wxWindow* ancestor, const wxWindow* widget) {
  for (const wxWindow* w = widget; w; w = w->GetParent())
    if (w == ancestor) return true;
  return false;
}

long DialogStyle(HWND hwnd) {
  const DWORD style = hwnd->style;
  long wxStyle = 0;
  if ((style & WS_CAPTION) == WS_CAPTION) wxStyle |= wxCAPTION;
  if (style & WS_SYSMENU) wxStyle |= wxSYSTEM_MENU | wxCLOSE_BOX;
  if (style & WS_THICKFRAME) wxStyle |= wxRESIZE_BORDER;
  if (!(wxStyle & (wxCAPTION | wxRESIZE_BORDER))) wxStyle |= wxBORDER_SIMPLE;
  if (hwnd->exStyle & WS_EX_TOPMOST) wxStyle |= wxSTAY_ON_TOP;
  return wxStyle;
}

std::uint32_t PixelOf(const wxColour& colour) {
  return (std::uint32_t(colour.Red()) << 16) | (std::uint32_t(colour.Green()) << 8) | colour.Blue();
}

class DialogPeer : public WindowPeer {
 public:
  DialogPeer(HWND hwnd, wxWindow* parent) : WindowPeer(hwnd) {
    const CRect& r = hwnd->rect;
    if (hwnd->style & WS_CHILD) {
      auto* panel = new wxPanel(parent, WxIdOf(hwnd->id), wxPoint(r.left, r.top), wxSize(r.Width(), r.Height()),
                                wxTAB_TRAVERSAL | wxBORDER_NONE);
      panel->Hide();  // shown when the window's state says so
      BindWidget(panel, panel);
    } else {
      m_dialog = new wxDialog(parent, wxID_ANY, WxText(hwnd->text), wxPoint(r.left, r.top), wxDefaultSize,
                              DialogStyle(hwnd));
      m_dialog->SetClientSize(r.Width(), r.Height());
      BindWidget(m_dialog, m_dialog);
      BindTopLevel();
    }
    // What the dialog draws in its own paint lies on its background colour, not on a blank page.
    FillSurface(hwnd, Widget()->GetBackgroundColour());
  }

  void OnStateChanged(HWND hwnd) override {
    EndModalIfOver();
    WindowPeer::OnStateChanged(hwnd);
    Guarded([&] { MirrorBackground(hwnd); });
  }

  void OnInvalidated(HWND hwnd, const CRect& rect) override {
    Guarded([&] { MirrorBackground(hwnd); });
    WindowPeer::OnInvalidated(hwnd, rect);
  }

  void OnDestroyed(HWND hwnd) override {
    // A dialog taken down while it runs ends its run first.
    if (m_dialog && m_dialog->IsModal()) m_dialog->EndModal(wxID_CANCEL);
    m_run = nullptr;
    WindowPeer::OnDestroyed(hwnd);
  }

  wxDialog* Dialog() const { return m_dialog; }

  // Shows the dialog modally until the core ends it (or the window goes).
  static void RunModal(DialogPeer* peer, CWnd& dialog) {
    wxWeakRef<wxDialog> ref(peer->m_dialog);
    peer->m_run = &dialog;
    peer->FocusCoreFocus();
    ref->ShowModal();
    if (ref) {
      if (auto* still = dynamic_cast<DialogPeer*>(PeerOf(dialog.m_hWnd))) still->m_run = nullptr;
    }
  }

 private:
  void BindTopLevel() {
    m_dialog->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
      if (!event.CanVeto() || !IsLiveWindow(Handle())) {
        event.Skip();
        return;
      }
      // The dialog decides: the close box is its Cancel.
      event.Veto();
      Guarded([&] { ::SendMessage(Handle(), WM_CLOSE, 0, 0); });
    });
    m_dialog->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) { OnCharHook(event); });
    m_dialog->Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
      event.Skip();
      EndModalIfOver();
    });
    auto report = [this](wxEvent& event) {
      event.Skip();
      Guarded([&] { ReportPlacement(); });
    };
    m_dialog->Bind(wxEVT_MOVE, report);
    m_dialog->Bind(wxEVT_SIZE, report);
  }

  // Ends the wx run once the core has ended the dialog.
  void EndModalIfOver() {
    if (!m_run || !m_dialog || !m_dialog->IsModal()) return;
    if (IsLiveWindow(Handle()) && m_run->ContinueModal()) return;
    m_run = nullptr;
    m_dialog->EndModal(wxID_CANCEL);  // the result is the core's
  }

  // Enter and Escape belong to the dialog manager (default button, Cancel), unless a widget of no window has the
  // keyboard (a list's label editor) or an edit takes Enter itself.
  void OnCharHook(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    const bool enter = key == WXK_RETURN || key == WXK_NUMPAD_ENTER;
    HWND dialog = Handle();
    if ((!enter && key != WXK_ESCAPE) || event.HasAnyModifiers() || !IsLiveWindow(dialog)) {
      event.Skip();
      return;
    }
    HWND focus = ::GetFocus();
    if (!IsLiveWindow(focus) || !IsWithin(dialog, focus)) focus = dialog;
    wxWindow* focused = wxWindow::FindFocus();
    wxWindow* focusWidget = WidgetOf(focus);
    const bool ours = focused == nullptr || focused == m_dialog || focused == focusWidget ||
                      (focusWidget && IsDescendantWidget(focusWidget, focused) && !wxDynamicCast(focused, wxTextCtrl));
    const bool editTakesEnter = enter && focus->className.CompareNoCase(u"Edit") == 0 &&
                                (focus->style & ES_MULTILINE) && (focus->style & ES_WANTRETURN);
    if (!ours || editTakesEnter) {
      event.Skip();
      return;
    }
    MSG msg;
    msg.hwnd = focus;
    msg.message = WM_KEYDOWN;
    msg.wParam = enter ? VK_RETURN : VK_ESCAPE;
    msg.lParam = 1;
    Guarded([&] { DispatchInputMessage(msg); });
    Guarded([] { SyncFocusAndCapture(); });
  }

  // Puts wx's focus where the core's is (the dialog placed it on its first tab stop, or OnInitDialog chose).
  void FocusCoreFocus() {
    HWND focus = ::GetFocus();
    if (!IsLiveWindow(focus) || !IsWithin(Handle(), focus) || focus == Handle()) return;
    WidgetPeer* peer = PeerOf(focus);
    wxWindow* widget = nullptr;
    if (auto* window = dynamic_cast<WindowPeer*>(peer))
      widget = window->Canvas();
    else if (peer)
      widget = peer->Widget();
    if (widget && widget->IsEnabled()) widget->SetFocus();
  }

  void MirrorBackground(HWND hwnd) {
    if (!IsLiveWindow(hwnd) || !Widget()) return;
    auto* ex = dynamic_cast<CDialogEx*>(hwnd->wnd);
    if (!ex || !ex->HasBackgroundColor()) return;
    const COLORREF c = ex->GetBackgroundColor();
    const wxColour colour(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    if (Widget()->GetBackgroundColour() == colour) return;
    Widget()->SetBackgroundColour(colour);
    FillSurface(hwnd, colour);
    Widget()->Refresh();
  }

  static void FillSurface(HWND hwnd, const wxColour& colour) {
    Surface* surface = WindowSurface(hwnd);
    if (!surface) return;
    const std::uint32_t pixel = PixelOf(colour);
    std::fill(surface->Data(), surface->Data() + std::size_t(surface->Width()) * std::size_t(surface->Height()),
              pixel);
  }

  wxDialog* m_dialog = nullptr;
  CWnd* m_run = nullptr;  // the dialog object while a modal run is on
};

class WxDialogRunner : public DialogRunner {
 public:
  void RunModal(CWnd& dialog, UINT) override {
    if (!dialog.ContinueModal()) return;
    auto* peer = dynamic_cast<DialogPeer*>(PeerOf(dialog.m_hWnd));
    if (peer && peer->Dialog() && wxTheApp) DialogPeer::RunModal(peer, dialog);
    // Nobody can answer a dialog that is not on screen; and one whose run ended without the core's say (the
    // program is closing) ends as cancelled.
    CloseAsCancelled(dialog);
  }
};

WxDialogRunner& Runner() {
  static WxDialogRunner runner;
  return runner;
}

}  // namespace

WidgetPeer* MakeDialogPeer(HWND hwnd, wxWindow* parent) { return new DialogPeer(hwnd, parent); }

void InstallDialogRunner() { SetDialogRunner(&Runner()); }

void RemoveDialogRunner() {
  if (&GetDialogRunner() == &Runner()) SetDialogRunner(nullptr);
}

}  // namespace plat::wx
