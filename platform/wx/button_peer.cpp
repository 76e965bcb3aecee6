// Buttons by their BS_ type: push buttons (wxButton), check boxes (wxCheckBox, three-state ones too), radio
// buttons (wxRadioButton) and group boxes (wxStaticBox); owner-drawn buttons are painted by their owner. A click
// always goes through the core (check rules, BN_CLICKED): OK and Cancel never close a wx dialog by themselves.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <vector>

#include "platform/gfx/gdi_objects.h"
#include "platform/ui/button_ctrl.h"
#include "platform/ui/control_input.h"
#include "platform/wx/control_peers.h"
#include "platform/wx/id_map.h"
#include "platform/wx/services_wx.h"

namespace plat::wx {
namespace {

// Marks the hidden radio button that is checked when none of its group's visible buttons is.
const char kNoneCheckedName[] = "plat-radio-none";

UINT TypeOf(HWND hwnd) { return hwnd->style & BS_TYPEMASK; }
bool IsRadio(HWND hwnd) {
  return hwnd->className.CompareNoCase(u"Button") == 0 &&
         (TypeOf(hwnd) == BS_RADIOBUTTON || TypeOf(hwnd) == BS_AUTORADIOBUTTON);
}
bool IsThreeState(UINT type) { return type == BS_3STATE || type == BS_AUTO3STATE; }

wxPoint At(HWND hwnd) { return wxPoint(hwnd->rect.left, hwnd->rect.top); }
wxSize SizeOf(HWND hwnd) { return wxSize(hwnd->rect.Width(), hwnd->rect.Height()); }

// The radio buttons of `button`'s group (from the last sibling with WS_GROUP up to the next one), in tab order.
std::vector<HWND> RadioGroupOf(HWND button) {
  std::vector<HWND> group;
  if (!(button->style & WS_CHILD) || !button->parent) return group;
  const std::vector<HWND>& siblings = button->parent->children;
  const std::size_t n = siblings.size();
  std::size_t pos = 0;
  while (pos < n && siblings[pos] != button) ++pos;
  if (pos == n) return group;
  std::size_t first = pos;
  while (first > 0 && !(siblings[first]->style & WS_GROUP)) --first;
  std::size_t last = pos + 1;
  while (last < n && !(siblings[last]->style & WS_GROUP)) ++last;
  for (std::size_t i = first; i < last; ++i)
    if (IsLiveWindow(siblings[i]) && IsRadio(siblings[i])) group.push_back(siblings[i]);
  return group;
}

// The picture of a BS_BITMAP button, when it has one.
const Surface* ButtonImage(const ButtonData& d) {
  if (d.imageType != IMAGE_BITMAP || !d.image) return nullptr;
  const auto* bitmap = dynamic_cast<const BitmapHandle*>(static_cast<const GdiHandle*>(d.image));
  return bitmap && !bitmap->surface.IsEmpty() ? &bitmap->surface : nullptr;
}

class ButtonPeer : public ControlPeer {
 public:
  ButtonPeer(HWND hwnd, wxWindow* parent) : ControlPeer(hwnd) {
    const int id = WxIdOf(hwnd->id);
    const wxString label = WxText(hwnd->text);
    m_type = TypeOf(hwnd);
    switch (m_type) {
      case BS_CHECKBOX:
      case BS_AUTOCHECKBOX:
      case BS_3STATE:
      case BS_AUTO3STATE: {
        long style = IsThreeState(m_type) ? wxCHK_3STATE | wxCHK_ALLOW_3RD_STATE_FOR_USER : wxCHK_2STATE;
        m_check = new wxCheckBox(parent, id, label, At(hwnd), SizeOf(hwnd), style);
        m_check->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { FromUser([&] { UserInput::Click(Handle()); }); });
        Adopt(m_check);
        break;
      }
      case BS_RADIOBUTTON:
      case BS_AUTORADIOBUTTON:
        MakeRadio(hwnd, parent, id, label);
        break;
      case BS_GROUPBOX:
        Adopt(new wxStaticBox(parent, id, label, At(hwnd), SizeOf(hwnd)));
        break;
      default: {
        m_button = new wxButton(parent, id, label, At(hwnd), SizeOf(hwnd));
        // Not skipped: the click must not reach wx's dialog handling of OK and Cancel.
        m_button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { FromUser([&] { UserInput::Click(Handle()); }); });
        Adopt(m_button);
        break;
      }
    }
    m_label = hwnd->text;
  }

 protected:
  void Mirror(HWND hwnd) override {
    auto& d = ControlDataOf<ButtonData>(hwnd);
    if (hwnd->text != m_label) {
      m_label = hwnd->text;
      Widget()->SetLabel(WxText(m_label));
    }
    if (m_check) {
      if (m_check->Is3State()) {
        const wxCheckBoxState state = d.check == BST_CHECKED         ? wxCHK_CHECKED
                                      : d.check == BST_INDETERMINATE ? wxCHK_UNDETERMINED
                                                                     : wxCHK_UNCHECKED;
        if (m_check->Get3StateValue() != state) m_check->Set3StateValue(state);
      } else if (m_check->GetValue() != (d.check != BST_UNCHECKED)) {
        m_check->SetValue(d.check != BST_UNCHECKED);
      }
    } else if (m_radio) {
      const bool checked = d.check == BST_CHECKED;
      if (checked && !m_radio->GetValue()) {
        m_radio->SetValue(true);
      } else if (!checked && m_radio->GetValue()) {
        // A radio button cannot be unchecked by itself: its group's hidden one takes the check.
        if (wxRadioButton* none = m_noneChecked.get()) none->SetValue(true);
      }
    } else if (m_button) {
      MirrorPushButton(hwnd, d);
    }
  }

 private:
  void MakeRadio(HWND hwnd, wxWindow* parent, int id, const wxString& label) {
    const std::vector<HWND> group = RadioGroupOf(hwnd);
    const bool first = group.empty() || group.front() == hwnd;
    if (first) {
      // Joins the group of the hidden button made just before it; the others join it in turn.
      auto* none = new wxRadioButton(parent, wxID_ANY, wxString(), wxPoint(0, 0), wxSize(0, 0), wxRB_GROUP,
                                     wxDefaultValidator, kNoneCheckedName);
      none->Hide();
      none->SetValue(true);
      m_noneChecked = none;
    } else {
      const wxWindowList& children = parent->GetChildren();
      for (auto node = children.GetLast(); node; node = node->GetPrevious()) {
        auto* radio = wxDynamicCast(node->GetData(), wxRadioButton);
        if (radio && radio->GetName() == kNoneCheckedName) {
          m_noneChecked = radio;
          break;
        }
      }
    }
    m_radio = new wxRadioButton(parent, id, label, At(hwnd), SizeOf(hwnd));
    m_radio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
      FromUser([&] { UserInput::Click(Handle()); });
      ShowGroup();
    });
    Adopt(m_radio);
  }

  // The whole group as the core has it after a click (the core may refuse a check, or a handler move it): the
  // unchecked buttons first, so that a checked one ends up holding the group's check.
  void ShowGroup() {
    HWND hwnd = Handle();
    if (!IsLiveWindow(hwnd)) return;
    const std::vector<HWND> group = RadioGroupOf(hwnd);
    for (int pass = 0; pass < 2; ++pass) {
      for (HWND member : group) {
        if (!IsLiveWindow(member)) continue;
        const bool checked = ControlDataOf<ButtonData>(member).check == BST_CHECKED;
        if (checked != (pass == 1)) continue;
        if (auto* peer = dynamic_cast<ControlPeer*>(PeerOf(member))) peer->ShowCoreState();
      }
    }
  }

  void MirrorPushButton(HWND hwnd, const ButtonData& d) {
    // The default button follows BS_DEFPUSHBUTTON (the dialog moves it with DM_SETDEFID).
    const bool isDefault = TypeOf(hwnd) == BS_DEFPUSHBUTTON;
    auto* top = wxDynamicCast(wxGetTopLevelParent(m_button), wxTopLevelWindow);
    if (top) {
      if (isDefault && top->GetDefaultItem() != m_button)
        m_button->SetDefault();
      else if (!isDefault && top->GetDefaultItem() == m_button)
        top->SetDefaultItem(nullptr);
    }
    const Surface* image = (hwnd->style & BS_BITMAP) ? ButtonImage(d) : nullptr;
    if (image != m_image) {
      m_image = image;
      m_button->SetBitmap(image ? wxBitmap(WxImage(*image)) : wxBitmap());
    }
  }

  UINT m_type = 0;
  CString m_label;
  wxButton* m_button = nullptr;
  wxCheckBox* m_check = nullptr;
  wxRadioButton* m_radio = nullptr;
  wxWeakRef<wxRadioButton> m_noneChecked;
  const Surface* m_image = nullptr;
};

}  // namespace

WidgetPeer* MakeButtonPeer(HWND hwnd, wxWindow* parent) {
  if (TypeOf(hwnd) == BS_OWNERDRAW) return MakeOwnerDrawnPeer(hwnd, parent);
  return new ButtonPeer(hwnd, parent);
}

}  // namespace plat::wx
