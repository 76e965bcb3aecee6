// Statics by their SS_ type: texts (wxStaticText), pictures (wxStaticBitmap), filled rectangles, frames (an
// unlabelled wxStaticBox, which hides nothing beneath it) and etched lines (wxStaticLine); owner-drawn statics are
// painted by their owner. With SS_NOTIFY a click is the core's STN_CLICKED.
#include <wx/panel.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "platform/gfx/gdi_objects.h"
#include "platform/ui/control_input.h"
#include "platform/ui/static_ctrl.h"
#include "platform/wx/control_peers.h"
#include "platform/wx/id_map.h"
#include "platform/wx/services_wx.h"

namespace plat::wx {
namespace {

// Static styles the core does not name.
enum : DWORD {
  kSsGrayFrame = 0x08, kSsWhiteFrame = 0x09, kSsSimple = 0x0B, kSsLeftNoWordWrap = 0x0C, kSsEtchedHorz = 0x10,
  kSsEtchedVert = 0x11, kSsNoPrefix = 0x80, kSsEndEllipsis = 0x4000, kSsPathEllipsis = 0x8000,
};

enum class Look { Text, Picture, Rect, Frame, Line };

Look LookOf(DWORD type) {
  switch (type) {
    case SS_ICON:
    case SS_BITMAP: return Look::Picture;
    case SS_BLACKRECT:
    case SS_GRAYRECT:
    case SS_WHITERECT: return Look::Rect;
    case SS_BLACKFRAME:
    case kSsGrayFrame:
    case kSsWhiteFrame:
    case SS_ETCHEDFRAME: return Look::Frame;
    case kSsEtchedHorz:
    case kSsEtchedVert: return Look::Line;
    default: return Look::Text;
  }
}

wxColour RectColour(DWORD type) {
  switch (type) {
    case SS_BLACKRECT: return *wxBLACK;
    case SS_GRAYRECT: return wxColour(128, 128, 128);
    default: return *wxWHITE;
  }
}

long TextStyle(DWORD style) {
  long wxStyle = wxST_NO_AUTORESIZE;
  switch (style & SS_TYPEMASK) {
    case SS_CENTER: wxStyle |= wxALIGN_CENTRE_HORIZONTAL; break;
    case SS_RIGHT: wxStyle |= wxALIGN_RIGHT; break;
    default: wxStyle |= wxALIGN_LEFT; break;
  }
  if (style & kSsEndEllipsis) wxStyle |= wxST_ELLIPSIZE_END;
  if (style & kSsPathEllipsis) wxStyle |= wxST_ELLIPSIZE_MIDDLE;
  if (style & SS_SUNKEN) wxStyle |= wxBORDER_SUNKEN;
  return wxStyle;
}

const Surface* StaticImage(const StaticData& d) {
  if (d.imageType != IMAGE_BITMAP || !d.image) return nullptr;
  const auto* bitmap = dynamic_cast<const BitmapHandle*>(static_cast<const GdiHandle*>(d.image));
  return bitmap && !bitmap->surface.IsEmpty() ? &bitmap->surface : nullptr;
}

class StaticPeer : public ControlPeer {
 public:
  StaticPeer(HWND hwnd, wxWindow* parent) : ControlPeer(hwnd) {
    const int id = WxIdOf(hwnd->id);
    const CRect& r = hwnd->rect;
    const wxPoint at(r.left, r.top);
    const wxSize size(r.Width(), r.Height());
    const DWORD type = hwnd->style & SS_TYPEMASK;
    wxWindow* widget = nullptr;
    switch (LookOf(type)) {
      case Look::Text:
        m_text = new wxStaticText(parent, id, wxString(), at, size, TextStyle(hwnd->style));
        widget = m_text;
        break;
      case Look::Picture:
        m_picture = new wxStaticBitmap(parent, id, wxBitmap(), at, size);
        widget = m_picture;
        break;
      case Look::Rect:
        widget = new wxPanel(parent, id, at, size, wxBORDER_NONE);
        widget->SetBackgroundColour(RectColour(type));
        break;
      case Look::Frame:
        widget = new wxStaticBox(parent, id, wxString(), at, size);
        break;
      case Look::Line:
        widget = new wxStaticLine(parent, id, at, size, type == kSsEtchedVert ? wxLI_VERTICAL : wxLI_HORIZONTAL);
        break;
    }
    if (hwnd->style & SS_NOTIFY) {
      widget->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
        event.Skip();
        FromUser([&] { UserInput::Click(Handle()); });
      });
      widget->Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& event) {
        event.Skip();
        FromUser([&] { ClickStatic(Handle(), true); });
      });
    }
    Adopt(widget);
  }

 protected:
  void Mirror(HWND hwnd) override {
    if (m_text && hwnd->text != m_label) {
      m_label = hwnd->text;
      if (hwnd->style & kSsNoPrefix)
        m_text->SetLabelText(WxText(m_label));
      else
        m_text->SetLabel(WxText(m_label));
    }
    if (m_picture) {
      const Surface* image = StaticImage(ControlDataOf<StaticData>(hwnd));
      if (image != m_image) {
        m_image = image;
        m_picture->SetBitmap(image ? wxBitmap(WxImage(*image)) : wxBitmap());
      }
    }
  }

 private:
  wxStaticText* m_text = nullptr;
  wxStaticBitmap* m_picture = nullptr;
  CString m_label;
  const Surface* m_image = nullptr;
};

}  // namespace

WidgetPeer* MakeStaticPeer(HWND hwnd, wxWindow* parent) {
  if ((hwnd->style & SS_TYPEMASK) == SS_OWNERDRAW) return MakeOwnerDrawnPeer(hwnd, parent);
  return new StaticPeer(hwnd, parent);
}

}  // namespace plat::wx
