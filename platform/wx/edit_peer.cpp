// The edit control as a wxTextCtrl. The core's text keeps the system's line breaks (CR LF), the widget wx's (LF);
// positions are converted between the two. The caret and selection the user makes are written back into the
// edit's state so that GetSel and ReplaceSel act where the user sees them.
#include <wx/textctrl.h>

#include <algorithm>

#include "platform/ui/control_input.h"
#include "platform/ui/edit_ctrl.h"
#include "platform/wx/control_peers.h"
#include "platform/wx/id_map.h"
#include "platform/wx/services_wx.h"

namespace plat::wx {
namespace {

// GTK's entry refuses more; the core's "no limit" is larger.
constexpr int kLargestWidgetLimit = 65535;

bool IsMultiLine(HWND hwnd) { return (hwnd->style & ES_MULTILINE) != 0; }

// The widget's text of the core's: LF for CR LF.
wxString WidgetTextOf(const CString& text, bool multiLine) {
  if (!multiLine || text.Find(u'\r') < 0) return WxText(text);
  CString lf(text);
  lf.Replace(u"\r\n", u"\n");
  return WxText(lf);
}

// The core's text of the widget's: CR LF for LF.
CString CoreTextOf(const wxString& text, bool multiLine) {
  CString core = CoreText(text);
  if (multiLine && core.Find(u'\n') >= 0) {
    core.Replace(u"\r\n", u"\n");
    core.Replace(u"\n", u"\r\n");
  }
  return core;
}

// A widget position (characters, LF line breaks) as a core position (UTF-16 units, CR LF line breaks).
int CorePosition(const wxString& widgetText, long position, bool multiLine) {
  int units = 0;
  long i = 0;
  for (auto it = widgetText.begin(); it != widgetText.end() && i < position; ++it, ++i) {
    const wxUniChar ch = *it;
    units += (multiLine && ch == '\n') || ch.GetValue() > 0xFFFF ? 2 : 1;
  }
  return units;
}

// A core position as a widget position.
long WidgetPosition(const CString& coreText, int position, bool multiLine) {
  const char16_t* s = coreText.GetString();
  const int n = std::min(position, coreText.GetLength());
  long chars = 0;
  for (int i = 0; i < n; ++i) {
    const char16_t ch = s[i];
    const bool pairEnd = ch >= 0xDC00 && ch <= 0xDFFF && i > 0 && s[i - 1] >= 0xD800 && s[i - 1] <= 0xDBFF;
    const bool crOfBreak = multiLine && ch == u'\r' && i + 1 < coreText.GetLength() && s[i + 1] == u'\n';
    if (!pairEnd && !crOfBreak) ++chars;
  }
  return chars;
}

long TextStyle(HWND hwnd) {
  const DWORD s = hwnd->style;
  long style = 0;
  if (s & ES_MULTILINE) {
    style |= wxTE_MULTILINE;
    if (s & WS_HSCROLL) style |= wxHSCROLL | wxTE_DONTWRAP;
  } else if (s & ES_PASSWORD) {
    style |= wxTE_PASSWORD;
  }
  if (s & ES_READONLY) style |= wxTE_READONLY;
  if (s & ES_CENTER)
    style |= wxTE_CENTRE;
  else if (s & ES_RIGHT)
    style |= wxTE_RIGHT;
  const bool framed = (s & WS_BORDER) || (hwnd->exStyle & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE));
  if (!framed) style |= wxBORDER_NONE;
  return style;
}

class EditPeer : public ControlPeer {
 public:
  EditPeer(HWND hwnd, wxWindow* parent) : ControlPeer(hwnd) {
    const CRect& r = hwnd->rect;
    m_text = new wxTextCtrl(parent, WxIdOf(hwnd->id), WidgetTextOf(hwnd->text, IsMultiLine(hwnd)),
                            wxPoint(r.left, r.top), wxSize(r.Width(), r.Height()), TextStyle(hwnd));
    Adopt(m_text);
    m_text->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
      FromUser([&] {
        HWND hwnd = Handle();
        UserInput::TypeText(hwnd, CoreTextOf(m_text->GetValue(), IsMultiLine(hwnd)));
        if (IsLiveWindow(hwnd)) NoteSelection();
      });
    });
    // Caret moves made with keys and the mouse.
    auto noteSelection = [this](wxEvent& event) {
      event.Skip();
      if (!Mirroring() && IsLiveWindow(Handle())) NoteSelection();
    };
    m_text->Bind(wxEVT_KEY_UP, noteSelection);
    m_text->Bind(wxEVT_LEFT_UP, noteSelection);
  }

 protected:
  void Mirror(HWND hwnd) override {
    auto& d = ControlDataOf<EditData>(hwnd);
    const bool multiLine = IsMultiLine(hwnd);
    const wxString shown = WidgetTextOf(hwnd->text, multiLine);
    if (m_text->GetValue() != shown) {
      const long caret = m_text->GetInsertionPoint();
      m_text->ChangeValue(shown);
      // The user's typing was filtered or changed by the core: the caret stays about where it was.
      if (InUserAction()) m_text->SetInsertionPoint(std::min(caret, m_text->GetLastPosition()));
    }
    const bool editable = !(hwnd->style & ES_READONLY);
    if (m_text->IsEditable() != editable) m_text->SetEditable(editable);
    if (!multiLine && d.limit != m_limit) {
      m_limit = d.limit;
      m_text->SetMaxLength(m_limit > 0 && m_limit <= kLargestWidgetLimit ? unsigned(m_limit) : 0);
    }
    // Selections made by code (the user's are the widget's already).
    if (!InUserAction()) {
      const long from = WidgetPosition(hwnd->text, d.selStart, multiLine);
      const long to = WidgetPosition(hwnd->text, d.selEnd, multiLine);
      long shownFrom = 0, shownTo = 0;
      m_text->GetSelection(&shownFrom, &shownTo);
      if (shownFrom != from || shownTo != to) m_text->SetSelection(from, to);
    }
  }

 private:
  // The widget's caret and selection into the edit's state.
  void NoteSelection() {
    HWND hwnd = Handle();
    auto& d = ControlDataOf<EditData>(hwnd);
    const bool multiLine = IsMultiLine(hwnd);
    long from = 0, to = 0;
    m_text->GetSelection(&from, &to);
    const wxString value = m_text->GetValue();
    const int length = hwnd->text.GetLength();
    d.selStart = std::clamp(CorePosition(value, from, multiLine), 0, length);
    d.selEnd = std::clamp(CorePosition(value, to, multiLine), d.selStart, length);
  }

  wxTextCtrl* m_text = nullptr;
  int m_limit = -1;
};

}  // namespace

WidgetPeer* MakeEditPeer(HWND hwnd, wxWindow* parent) {
  // A list control's label editor is the list's own business (its widget edits the label in place).
  if (hwnd->parent && hwnd->parent->className.CompareNoCase(u"SysListView32") == 0)
    return MakeListLabelEditPeer(hwnd);
  return new EditPeer(hwnd, parent);
}

}  // namespace plat::wx
