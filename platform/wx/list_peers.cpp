// List boxes (wxListBox, or wxCheckListBox for check list boxes) and list controls (a virtual wxListCtrl in report
// view: it reads the rows straight from the core's state, so a list of any length costs nothing to mirror).
#include <wx/app.h>
#include <wx/checklst.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/weakref.h>

#include <vector>

#include "platform/ui/control_input.h"
#include "platform/ui/list_box.h"
#include "platform/ui/list_ctrl.h"
#include "platform/wx/control_peers.h"
#include "platform/wx/id_map.h"
#include "platform/wx/item_mirror.h"
#include "platform/wx/services_wx.h"

namespace plat::wx {
namespace {

wxPoint At(HWND hwnd) { return wxPoint(hwnd->rect.left, hwnd->rect.top); }
wxSize SizeOf(HWND hwnd) { return wxSize(hwnd->rect.Width(), hwnd->rect.Height()); }

long BorderStyle(HWND hwnd) {
  const bool framed = (hwnd->style & WS_BORDER) || (hwnd->exStyle & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE));
  return framed ? wxBORDER_SUNKEN : wxBORDER_NONE;
}

wxColour WxColour(COLORREF c) { return wxColour(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// ---- list boxes ----

// A check list box is owner-drawn with strings (as the class library makes them) or made by a CCheckListBox.
bool IsCheckList(HWND hwnd) {
  if (dynamic_cast<CCheckListBox*>(hwnd->wnd)) return true;
  return (hwnd->style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) && (hwnd->style & LBS_HASSTRINGS);
}

class ListBoxPeer : public ControlPeer {
 public:
  ListBoxPeer(HWND hwnd, wxWindow* parent) : ControlPeer(hwnd) {
    long style = BorderStyle(hwnd);
    if (hwnd->style & LBS_EXTENDEDSEL)
      style |= wxLB_EXTENDED;
    else if (hwnd->style & LBS_MULTIPLESEL)
      style |= wxLB_MULTIPLE;
    else
      style |= wxLB_SINGLE;
    if (hwnd->style & WS_HSCROLL) style |= wxLB_HSCROLL;
    if (IsCheckList(hwnd)) {
      m_checks = new wxCheckListBox(parent, WxIdOf(hwnd->id), At(hwnd), SizeOf(hwnd), 0, nullptr, style);
      m_list = m_checks;
      m_checks->Bind(wxEVT_CHECKLISTBOX, [this](wxCommandEvent& event) {
        const int index = event.GetInt();
        FromUser([&] { UserInput::ToggleCheckItem(Handle(), index); });
      });
    } else {
      m_list = new wxListBox(parent, WxIdOf(hwnd->id), At(hwnd), SizeOf(hwnd), 0, nullptr, style);
    }
    m_list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) { Selected(event.GetSelection()); });
    m_list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent& event) {
      const int index = event.GetSelection();
      FromUser([&] { UserInput::DoubleClickListItem(Handle(), index); });
    });
    Adopt(m_list);
  }

 protected:
  void Mirror(HWND hwnd) override {
    auto& d = ControlDataOf<ListBoxData>(hwnd);
    MirrorItemTexts(*m_list, d.items, m_shown);
    const int n = d.items.Count();
    if (IsMultiple(hwnd)) {
      for (int i = 0; i < n; ++i) {
        const bool selected = d.items[i].selected;
        if (m_list->IsSelected(i) == selected) continue;
        if (selected)
          m_list->SetSelection(i);
        else
          m_list->Deselect(i);
      }
    } else {
      const int selection = d.items.Valid(d.curSel) ? d.curSel : wxNOT_FOUND;
      if (m_list->GetSelection() != selection) m_list->SetSelection(selection);
    }
    if (m_checks) {
      for (int i = 0; i < n; ++i) {
        const bool checked = d.items[i].check != BST_UNCHECKED;
        if (m_checks->IsChecked(unsigned(i)) != checked) m_checks->Check(unsigned(i), checked);
      }
    }
    if (d.topIndex != m_top && d.items.Valid(d.topIndex)) m_list->SetFirstItem(d.topIndex);
    m_top = d.topIndex;
  }

 private:
  static bool IsMultiple(HWND hwnd) { return (hwnd->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }

  void Selected(int index) {
    HWND hwnd = Handle();
    if (Mirroring() || !IsLiveWindow(hwnd)) return;
    if (!(hwnd->style & LBS_EXTENDEDSEL)) {
      // Single selection picks the item, multiple selection toggles it: as the core's click does.
      if (!IsMultiple(hwnd) && ControlDataOf<ListBoxData>(hwnd).curSel == index) return;
      FromUser([&] { UserInput::SelectItem(hwnd, index); });
      return;
    }
    // Extended selection: Shift and Ctrl clicks select runs and add items, beyond what a plain click does. The
    // widget's selection becomes the list's, then the owner hears of it as of a click.
    std::vector<bool> wanted(m_list->GetCount());
    for (unsigned i = 0; i < wanted.size(); ++i) wanted[i] = m_list->IsSelected(int(i));
    FromUser([&] {
      if (!UserInput::Focus(hwnd)) return;
      for (std::size_t i = 0; i < wanted.size() && IsLiveWindow(hwnd); ++i) {
        const auto& d = ControlDataOf<ListBoxData>(hwnd);
        if (!d.items.Valid(int(i)) || d.items[int(i)].selected == wanted[i]) continue;
        ::SendMessage(hwnd, LB_SETSEL, wanted[i], LPARAM(i));
      }
      if (!IsLiveWindow(hwnd)) return;
      if (index >= 0) ::SendMessage(hwnd, LB_SETCARETINDEX, WPARAM(index), FALSE);
      if (IsLiveWindow(hwnd) && (hwnd->style & LBS_NOTIFY)) SendCommandToParent(hwnd, LBN_SELCHANGE);
    });
  }

  wxListBox* m_list = nullptr;
  wxCheckListBox* m_checks = nullptr;
  std::vector<CString> m_shown;
  int m_top = 0;
};

// ---- list controls ----

// Rows come from the core's state at paint time.
class CoreListCtrl : public wxListCtrl {
 public:
  // The peer outlives the widget (the widget owns it) and forgets the window when it goes.
  CoreListCtrl(const WidgetPeer* peer, wxWindow* parent, int id, const wxPoint& at, const wxSize& size, long style)
      : wxListCtrl(parent, id, at, size, style), m_peer(peer) {}

  wxString OnGetItemText(long item, long column) const override {
    const ListViewData* d = FindControlData<ListViewData>(m_peer->Handle());
    if (!d || item < 0 || std::size_t(item) >= d->items.size()) return wxString();
    const std::vector<CString>& texts = d->items[std::size_t(item)].texts;
    return column >= 0 && std::size_t(column) < texts.size() ? WxText(texts[std::size_t(column)]) : wxString();
  }

  bool OnGetItemIsChecked(long item) const override {
    const ListViewData* d = FindControlData<ListViewData>(m_peer->Handle());
    if (!d || item < 0 || std::size_t(item) >= d->items.size()) return false;
    return ((d->items[std::size_t(item)].state & LVIS_STATEIMAGEMASK) >> 12) == 2;
  }

  int OnGetItemImage(long) const override { return -1; }
  int OnGetItemColumnImage(long, long) const override { return -1; }

 private:
  const WidgetPeer* m_peer;
};

int WxFormat(int format) {
  switch (format & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT: return wxLIST_FORMAT_RIGHT;
    case LVCFMT_CENTER: return wxLIST_FORMAT_CENTRE;
    default: return wxLIST_FORMAT_LEFT;
  }
}

class ListViewPeer : public ControlPeer {
 public:
  ListViewPeer(HWND hwnd, wxWindow* parent) : ControlPeer(hwnd) {
    long style = wxLC_REPORT | wxLC_VIRTUAL | BorderStyle(hwnd);
    if (hwnd->style & LVS_SINGLESEL) style |= wxLC_SINGLE_SEL;
    if ((hwnd->style & LVS_NOCOLUMNHEADER) || (hwnd->style & LVS_TYPEMASK) != LVS_REPORT) style |= wxLC_NO_HEADER;
    if (hwnd->style & LVS_EDITLABELS) style |= wxLC_EDIT_LABELS;
    m_list = new CoreListCtrl(this, parent, WxIdOf(hwnd->id), At(hwnd), SizeOf(hwnd), style);
    BindEvents();
    Adopt(m_list);
  }

  // The core opened or closed the label editor.
  void LabelEditChanged() {
    HWND hwnd = Handle();
    if (!IsLiveWindow(hwnd)) return;
    const auto& d = ControlDataOf<ListViewData>(hwnd);
    const bool open = d.labelEdit && IsLiveWindow(d.labelEdit) && (d.labelEdit->style & WS_VISIBLE);
    if (open && !m_editing && d.editItem >= 0 && std::size_t(d.editItem) < d.items.size()) {
      m_editing = true;
      m_list->EditLabel(d.editItem);
    } else if (!open && m_editing) {
      m_editing = false;
      m_list->EndEditLabel(true);
    }
  }

 protected:
  void Mirror(HWND hwnd) override {
    auto& d = ControlDataOf<ListViewData>(hwnd);
    MirrorColumns(d);
    MirrorLook(d);
    const long count = long(d.items.size());
    if (m_list->GetItemCount() != count) m_list->SetItemCount(count);
    for (long i = 0; i < count; ++i) {
      const UINT state = d.items[std::size_t(i)].state;
      const bool selected = (state & LVIS_SELECTED) != 0;
      if ((m_list->GetItemState(i, wxLIST_STATE_SELECTED) != 0) != selected)
        m_list->SetItemState(i, selected ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
      if ((state & LVIS_FOCUSED) && !m_list->GetItemState(i, wxLIST_STATE_FOCUSED))
        m_list->SetItemState(i, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
    }
    if (d.topIndex != m_top && d.topIndex >= 0 && d.topIndex < count) m_list->EnsureVisible(d.topIndex);
    m_top = d.topIndex;
    m_list->Refresh(false);
  }

 private:
  void MirrorColumns(const ListViewData& d) {
    const std::size_t n = d.columns.size();
    if (m_columns.size() != n) {
      m_list->DeleteAllColumns();
      m_columns.clear();
    }
    for (std::size_t i = 0; i < n; ++i) {
      const ListViewColumn& c = d.columns[i];
      if (i < m_columns.size()) {
        ListViewColumn& shown = m_columns[i];
        if (shown.text == c.text && shown.width == c.width && shown.format == c.format) continue;
        wxListItem item;
        item.SetText(WxText(c.text));
        item.SetWidth(c.width);
        item.SetAlign(wxListColumnFormat(WxFormat(c.format)));
        m_list->SetColumn(long(i), item);
        shown = c;
      } else {
        m_list->InsertColumn(long(i), WxText(c.text), WxFormat(c.format), c.width);
        m_columns.push_back(c);
      }
    }
  }

  void MirrorLook(const ListViewData& d) {
    const bool checkBoxes = (d.exStyle & LVS_EX_CHECKBOXES) != 0;
    if (checkBoxes != m_checkBoxes) {
      m_checkBoxes = checkBoxes;
      m_list->EnableCheckBoxes(checkBoxes);
    }
    const bool grid = (d.exStyle & LVS_EX_GRIDLINES) != 0;
    if (grid != m_grid) {
      m_grid = grid;
      m_list->SetSingleStyle(wxLC_HRULES, grid);
      m_list->SetSingleStyle(wxLC_VRULES, grid);
    }
    if (d.backColor != m_back) {
      m_back = d.backColor;
      if (m_back != CLR_NONE && m_back != CLR_DEFAULT) m_list->SetBackgroundColour(WxColour(m_back));
    }
    if (d.textColor != m_text) {
      m_text = d.textColor;
      if (m_text != CLR_NONE && m_text != CLR_DEFAULT) m_list->SetTextColour(WxColour(m_text));
    }
  }

  void BindEvents() {
    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& event) {
      const int index = int(event.GetIndex());
      HWND hwnd = Handle();
      if (Mirroring() || !IsLiveWindow(hwnd)) return;
      const auto& d = ControlDataOf<ListViewData>(hwnd);
      if (index >= 0 && std::size_t(index) < d.items.size() && (d.items[std::size_t(index)].state & LVIS_SELECTED) &&
          m_list->GetSelectedItemCount() == 1)
        return;  // already the core's selection
      FromUser([&] { UserInput::ClickListItem(hwnd, index); });
    });
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent& event) {
      const int index = int(event.GetIndex());
      FromUser([&] { UserInput::DoubleClickListItem(Handle(), index); });
    });
    m_list->Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& event) {
      const int column = event.GetColumn();
      FromUser([&] { UserInput::ClickListColumn(Handle(), column); });
    });
    auto checked = [this](wxListEvent& event) {
      const int index = int(event.GetIndex());
      const bool wanted = event.GetEventType() == wxEVT_LIST_ITEM_CHECKED;
      if (m_list->OnGetItemIsChecked(index) == wanted) return;
      FromUser([&] { UserInput::ToggleCheckItem(Handle(), index); });
    };
    m_list->Bind(wxEVT_LIST_ITEM_CHECKED, checked);
    m_list->Bind(wxEVT_LIST_ITEM_UNCHECKED, checked);
    m_list->Bind(wxEVT_LIST_COL_END_DRAG, [this](wxListEvent& event) {
      event.Skip();
      // The new width is the widget's once the drag has ended.
      wxWeakRef<wxListCtrl> ref(m_list);
      wxTheApp->CallAfter([this, ref] {
        if (ref) FromUser([&] { NoteColumnWidths(); });
      });
    });
    m_list->Bind(wxEVT_LIST_BEGIN_LABEL_EDIT, [this](wxListEvent& event) {
      if (m_editing) return;  // opened for the core
      // The user starts an edit: the core opens it (the owner may refuse), then the widget follows.
      event.Veto();
      const long index = event.GetIndex();
      wxWeakRef<wxListCtrl> ref(m_list);
      wxTheApp->CallAfter([this, ref, index] {
        if (ref && IsLiveWindow(Handle()))
          FromUser([&] { ::SendMessage(Handle(), LVM_EDITLABEL, WPARAM(index), 0); });
      });
    });
    m_list->Bind(wxEVT_LIST_END_LABEL_EDIT, [this](wxListEvent& event) {
      // The label shown is always the core's.
      event.Veto();
      if (!m_editing) return;
      m_editing = false;
      const bool accept = !event.IsEditCancelled();
      const CString text = CoreText(event.GetLabel());
      FromUser([&] {
        HWND hwnd = Handle();
        HWND edit = ControlDataOf<ListViewData>(hwnd).labelEdit;
        if (accept && IsLiveWindow(edit)) ::SetWindowText(edit, text);
        UserInput::EndLabelEdit(hwnd, accept);
      });
    });
  }

  void NoteColumnWidths() {
    HWND hwnd = Handle();
    const std::size_t n = std::min(m_columns.size(), std::size_t(m_list->GetColumnCount()));
    for (std::size_t i = 0; i < n && IsLiveWindow(hwnd); ++i) {
      const int width = m_list->GetColumnWidth(int(i));
      if (m_columns[i].width == width) continue;
      m_columns[i].width = width;
      ::SendMessage(hwnd, LVM_SETCOLUMNWIDTH, WPARAM(i), MAKELPARAM(WORD(width), 0));
    }
  }

  CoreListCtrl* m_list = nullptr;
  std::vector<ListViewColumn> m_columns;
  bool m_checkBoxes = false;
  bool m_grid = false;
  COLORREF m_back = CLR_DEFAULT;
  COLORREF m_text = CLR_DEFAULT;
  int m_top = 0;
  bool m_editing = false;
};

// The label editor of a list control has no widget of its own (the list edits in place); it tells the list's
// peer when it opens and closes.
class LabelEditPeer : public WidgetPeer {
 public:
  explicit LabelEditPeer(HWND hwnd) : WidgetPeer(hwnd) {}
  void OnStateChanged(HWND hwnd) override { Tell(hwnd); }
  void OnInvalidated(HWND, const CRect&) override {}
  void OnDestroyed(HWND hwnd) override {
    HWND list = hwnd->parent;
    WidgetPeer::OnDestroyed(hwnd);  // deletes this peer
    if (auto* peer = dynamic_cast<ListViewPeer*>(PeerOf(list))) Guarded([&] { peer->LabelEditChanged(); });
  }

 private:
  static void Tell(HWND hwnd) {
    if (auto* peer = dynamic_cast<ListViewPeer*>(PeerOf(hwnd->parent))) Guarded([&] { peer->LabelEditChanged(); });
  }
};

}  // namespace

WidgetPeer* MakeListBoxPeer(HWND hwnd, wxWindow* parent) { return new ListBoxPeer(hwnd, parent); }

WidgetPeer* MakeListViewPeer(HWND hwnd, wxWindow* parent) { return new ListViewPeer(hwnd, parent); }

WidgetPeer* MakeListLabelEditPeer(HWND hwnd) { return new LabelEditPeer(hwnd); }

}  // namespace plat::wx
