// Combo boxes: a drop-down list is a wxChoice, a drop-down or simple combo box a wxComboBox, an owner-drawn one a
// wxOwnerDrawnComboBox whose items the owner draws (WM_DRAWITEM on a raster DC). The widget is as high as its
// field: the window's height includes the list. An extended combo box is a bare container for its ComboBox child,
// which holds the items and has the widget.
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dc.h>
#include <wx/odcombo.h>
#include <wx/panel.h>

#include <vector>

#include "platform/gfx/raster_dc.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control_input.h"
#include "platform/wx/control_peers.h"
#include "platform/wx/id_map.h"
#include "platform/wx/item_mirror.h"
#include "platform/wx/services_wx.h"

namespace plat::wx {
namespace {

DWORD KindOf(HWND hwnd) { return hwnd->style & 0x3; }  // CBS_SIMPLE, CBS_DROPDOWN, CBS_DROPDOWNLIST
bool IsOwnerDrawn(HWND hwnd) { return (hwnd->style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0; }

// An owner-drawn combo box: each item (and the field) is drawn by the owner.
class DrawnCombo : public wxOwnerDrawnComboBox {
 public:
  // The peer outlives the widget (the widget owns it) and forgets the window when it goes.
  DrawnCombo(const WidgetPeer* peer, wxWindow* parent, int id, const wxPoint& at, const wxSize& size, long style)
      : wxOwnerDrawnComboBox(parent, id, wxString(), at, size, 0, nullptr, style), m_peer(peer) {}

  void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override {
    HWND hwnd = m_peer->Handle();
    const ComboBoxData* d = FindControlData<ComboBoxData>(hwnd);
    if (!d || !d->items.Valid(item) || rect.width <= 0 || rect.height <= 0) return;
    Surface pixels(rect.width, rect.height, 0xFFFFFF);
    Guarded([&] {
      RasterDC raster(pixels);
      DRAWITEMSTRUCT draw;
      draw.itemID = UINT(item);
      draw.itemAction = ODA_DRAWENTIRE;
      if (flags & wxODCB_PAINTING_SELECTED) draw.itemState |= ODS_SELECTED;
      if (flags & wxODCB_PAINTING_CONTROL) draw.itemState |= ODS_COMBOBOXEDIT;
      if (hwnd->style & WS_DISABLED) draw.itemState |= ODS_DISABLED;
      draw.rcItem = RECT{0, 0, rect.width, rect.height};
      draw.itemData = d->items[item].data;
      draw.pDC = &raster;
      SendDrawItem(hwnd, draw);
    });
    dc.DrawBitmap(wxBitmap(WxImage(pixels)), rect.x, rect.y);
  }

  wxCoord OnMeasureItem(size_t item) const override {
    const ComboBoxData* d = FindControlData<ComboBoxData>(m_peer->Handle());
    if (!d) return 16;
    const int height = d->items.Valid(int(item)) ? d->items[int(item)].height : 0;
    return height > 0 ? height : d->itemHeight;
  }

 private:
  const WidgetPeer* m_peer;
};

class ComboPeer : public ControlPeer {
 public:
  ComboPeer(HWND hwnd, wxWindow* parent) : ControlPeer(hwnd) {
    const int id = WxIdOf(hwnd->id);
    const CRect& r = hwnd->rect;
    const wxPoint at(r.left, r.top);
    const DWORD kind = KindOf(hwnd);
    const wxSize size(r.Width(), kind == CBS_SIMPLE ? r.Height() : -1);
    if (IsOwnerDrawn(hwnd)) {
      m_drawn = new DrawnCombo(this, parent, id, at, size, kind == CBS_DROPDOWNLIST ? wxCB_READONLY : 0);
      m_items = m_drawn;
      BindEditable(m_drawn);
    } else if (kind == CBS_DROPDOWNLIST) {
      m_choice = new wxChoice(parent, id, at, size);
      m_items = m_choice;
      m_choice->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) { Select(event.GetSelection()); });
    } else {
      m_combo = new wxComboBox(parent, id, wxString(), at, size, 0, nullptr,
                               kind == CBS_SIMPLE ? wxCB_SIMPLE : wxCB_DROPDOWN);
      m_items = m_combo;
      BindEditable(m_combo);
    }
    wxWindow* widget = m_drawn ? static_cast<wxWindow*>(m_drawn) : m_choice ? static_cast<wxWindow*>(m_choice) : m_combo;
    m_fieldHeight = widget->GetBestSize().y;
    Adopt(widget);
  }

 protected:
  void Mirror(HWND hwnd) override {
    auto& d = ControlDataOf<ComboBoxData>(hwnd);
    MirrorItemTexts(*m_items, d.items, m_shown);
    const int selection = d.items.Valid(d.curSel) ? d.curSel : wxNOT_FOUND;
    if (m_items->GetSelection() != selection) m_items->SetSelection(selection);
    wxTextEntry* entry = m_combo ? static_cast<wxTextEntry*>(m_combo) : m_drawn;
    if (entry && KindOf(hwnd) != CBS_DROPDOWNLIST) {
      const wxString text = WxText(hwnd->text);
      if (entry->GetValue() != text) entry->ChangeValue(text);
    }
    if (m_drawn) m_drawn->Refresh(false);
  }

  void MirrorPlacement() override {
    PlaceWithHeight(KindOf(Handle()) == CBS_SIMPLE ? Handle()->rect.Height() : m_fieldHeight);
  }

 private:
  template <class Widget>
  void BindEditable(Widget* widget) {
    widget->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& event) { Select(event.GetSelection()); });
    widget->Bind(wxEVT_TEXT, [this, widget](wxCommandEvent&) { Typed(widget->GetValue(), widget->GetSelection()); });
    widget->Bind(wxEVT_COMBOBOX_DROPDOWN, [this](wxCommandEvent& event) {
      event.Skip();
      FromUser([&] { UserInput::DropDown(Handle(), true); });
    });
    widget->Bind(wxEVT_COMBOBOX_CLOSEUP, [this](wxCommandEvent& event) {
      event.Skip();
      FromUser([&] { UserInput::DropDown(Handle(), false); });
    });
  }

  void Select(int index) {
    if (index < 0 || !IsLiveWindow(Handle())) return;
    // The same pick may come as a text change and as a selection: the core hears it once.
    if (ControlDataOf<ComboBoxData>(Handle()).curSel == index) return;
    FromUser([&] { UserInput::SelectItem(Handle(), index); });
  }

  void Typed(const wxString& value, int widgetSelection) {
    HWND hwnd = Handle();
    if (Mirroring() || !IsLiveWindow(hwnd)) return;
    const auto& d = ControlDataOf<ComboBoxData>(hwnd);
    // Picking an item from the list changes the text too: that is a selection.
    if (widgetSelection != wxNOT_FOUND && d.items.Valid(widgetSelection) &&
        WxText(d.items[widgetSelection].text) == value && d.curSel != widgetSelection) {
      Select(widgetSelection);
      return;
    }
    const CString text = CoreText(value);
    if (text != hwnd->text) FromUser([&] { UserInput::TypeText(hwnd, text); });
  }

  wxChoice* m_choice = nullptr;
  wxComboBox* m_combo = nullptr;
  DrawnCombo* m_drawn = nullptr;
  wxItemContainer* m_items = nullptr;
  std::vector<CString> m_shown;
  int m_fieldHeight = -1;
};

// The extended combo box: a container; its ComboBox child shows the items.
class ComboExPeer : public ControlPeer {
 public:
  ComboExPeer(HWND hwnd, wxWindow* parent) : ControlPeer(hwnd) {
    const CRect& r = hwnd->rect;
    m_panel = new wxPanel(parent, WxIdOf(hwnd->id), wxPoint(r.left, r.top), wxSize(r.Width(), r.Height()),
                          wxBORDER_NONE);
    Adopt(m_panel);
  }

 protected:
  void Mirror(HWND) override {}
  void ChildAdded(HWND, wxWindow*) override { ShowCoreState(); }
  void MirrorPlacement() override {
    // As high as the child's field, so that the container hides nothing below it.
    int height = Handle()->rect.Height();
    const wxWindowList& children = m_panel->GetChildren();
    if (!children.IsEmpty()) height = children.GetFirst()->GetData()->GetSize().y;
    PlaceWithHeight(height);
  }

 private:
  wxPanel* m_panel = nullptr;
};

}  // namespace

WidgetPeer* MakeComboBoxPeer(HWND hwnd, wxWindow* parent) { return new ComboPeer(hwnd, parent); }

WidgetPeer* MakeComboBoxExPeer(HWND hwnd, wxWindow* parent) { return new ComboExPeer(hwnd, parent); }

}  // namespace plat::wx
