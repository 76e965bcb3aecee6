// Owner-drawn buttons and statics: a plain window whose every paint asks the owner to draw the whole item
// (WM_DRAWITEM through plat::SendDrawItem) onto a raster DC, then shows the pixels. A button is pressed while the
// left button is held over it and clicked when it is let go there (or with the space bar).
#include <wx/dcclient.h>
#include <wx/window.h>

#include "platform/gfx/raster_dc.h"
#include "platform/ui/button_ctrl.h"
#include "platform/ui/control_input.h"
#include "platform/ui/owner_draw.h"
#include "platform/ui/static_ctrl.h"
#include "platform/wx/control_peers.h"
#include "platform/wx/id_map.h"
#include "platform/wx/services_wx.h"

namespace plat::wx {
namespace {

std::uint32_t PixelOf(const wxColour& colour) {
  return (std::uint32_t(colour.Red()) << 16) | (std::uint32_t(colour.Green()) << 8) | colour.Blue();
}

class OwnerDrawnPeer : public ControlPeer {
 public:
  OwnerDrawnPeer(HWND hwnd, wxWindow* parent) : ControlPeer(hwnd) {
    m_isButton = hwnd->className.CompareNoCase(u"Button") == 0;
    const CRect& r = hwnd->rect;
    m_canvas = new wxWindow;
    m_canvas->SetBackgroundStyle(wxBG_STYLE_PAINT);  // the owner paints every pixel
    m_canvas->Create(parent, WxIdOf(hwnd->id), wxPoint(r.left, r.top), wxSize(r.Width(), r.Height()),
                     wxBORDER_NONE | (m_isButton ? wxWANTS_CHARS : 0));
    m_canvas->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { Paint(); });
    if (m_isButton)
      BindButtonInput();
    else
      BindStaticInput();
    Adopt(m_canvas);
  }

  void OnInvalidated(HWND, const CRect& rect) override {
    if (m_canvas) m_canvas->RefreshRect(wxRect(rect.left, rect.top, rect.Width(), rect.Height()), false);
  }

 protected:
  void Mirror(HWND) override { m_canvas->Refresh(false); }

 private:
  UINT ItemState(HWND hwnd) const {
    UINT state = 0;
    if (hwnd->style & WS_DISABLED) state |= ODS_DISABLED;
    if (m_isButton) {
      const auto& d = ControlDataOf<ButtonData>(hwnd);
      if (d.pushed) state |= ODS_SELECTED;
      if (d.focused) state |= ODS_FOCUS;
    }
    return state;
  }

  void Paint() {
    wxPaintDC dc(m_canvas);
    HWND hwnd = Handle();
    const wxSize size = m_canvas->GetClientSize();
    if (!IsLiveWindow(hwnd) || size.x <= 0 || size.y <= 0) return;
    Surface pixels(size.x, size.y, PixelOf(m_canvas->GetParent()->GetBackgroundColour()));
    Guarded([&] {
      RasterDC raster(pixels);
      DRAWITEMSTRUCT item;
      item.itemAction = ODA_DRAWENTIRE;
      item.itemState = ItemState(hwnd);
      item.rcItem = RECT{0, 0, size.x, size.y};
      item.pDC = &raster;
      SendDrawItem(hwnd, item);
    });
    dc.DrawBitmap(wxBitmap(WxImage(pixels)), 0, 0);
  }

  void SetPushed(bool pushed) {
    HWND hwnd = Handle();
    if (IsLiveWindow(hwnd) && ControlDataOf<ButtonData>(hwnd).pushed != pushed)
      Guarded([&] { ::SendMessage(hwnd, BM_SETSTATE, pushed, 0); });
  }

  bool Inside(const wxPoint& at) const { return wxRect(m_canvas->GetClientSize()).Contains(at); }

  void BindButtonInput() {
    auto press = [this](wxMouseEvent&) {
      if (!IsLiveWindow(Handle()) || (Handle()->style & WS_DISABLED)) return;
      m_canvas->SetFocus();
      if (!m_canvas->HasCapture()) m_canvas->CaptureMouse();
      m_tracking = true;
      SetPushed(true);
    };
    m_canvas->Bind(wxEVT_LEFT_DOWN, press);
    m_canvas->Bind(wxEVT_LEFT_DCLICK, press);
    m_canvas->Bind(wxEVT_MOTION, [this](wxMouseEvent& event) {
      if (m_tracking) SetPushed(Inside(event.GetPosition()));
    });
    m_canvas->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) {
      if (!m_tracking) return;
      m_tracking = false;
      if (m_canvas->HasCapture()) m_canvas->ReleaseMouse();
      SetPushed(false);
      if (Inside(event.GetPosition())) FromUser([&] { UserInput::Click(Handle()); });
    });
    m_canvas->Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) {
      m_tracking = false;
      SetPushed(false);
    });
    m_canvas->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
      if (event.GetKeyCode() == WXK_SPACE && !event.HasAnyModifiers())
        FromUser([&] { UserInput::Click(Handle()); });
      else
        event.Skip();
    });
  }

  void BindStaticInput() {
    m_canvas->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
      event.Skip();
      FromUser([&] { UserInput::Click(Handle()); });
    });
    m_canvas->Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& event) {
      event.Skip();
      FromUser([&] { ClickStatic(Handle(), true); });
    });
  }

  wxWindow* m_canvas = nullptr;
  bool m_isButton = false;
  bool m_tracking = false;
};

}  // namespace

WidgetPeer* MakeOwnerDrawnPeer(HWND hwnd, wxWindow* parent) { return new OwnerDrawnPeer(hwnd, parent); }

}  // namespace plat::wx
