// The tab control as a wxNotebook whose pages stay empty: what a tab shows (a property page, a panel the owner
// swaps on TCN_SELCHANGE) are core windows of their own, placed over the notebook's page area.
#include <wx/app.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/weakref.h>

#include "platform/ui/control_input.h"
#include "platform/ui/tab_ctrl.h"
#include "platform/wx/control_peers.h"
#include "platform/wx/id_map.h"
#include "platform/wx/services_wx.h"

namespace plat::wx {
namespace {

long NotebookStyle(DWORD style) {
  long wxStyle = wxNB_TOP;
  if (style & TCS_VERTICAL)
    wxStyle = (style & TCS_BOTTOM) ? wxNB_RIGHT : wxNB_LEFT;
  else if (style & TCS_BOTTOM)
    wxStyle = wxNB_BOTTOM;
  if (style & TCS_MULTILINE) wxStyle |= wxNB_MULTILINE;
  return wxStyle;
}

class TabPeer : public ControlPeer {
 public:
  TabPeer(HWND hwnd, wxWindow* parent) : ControlPeer(hwnd) {
    const CRect& r = hwnd->rect;
    m_book = new wxNotebook(parent, WxIdOf(hwnd->id), wxPoint(r.left, r.top), wxSize(r.Width(), r.Height()),
                            NotebookStyle(hwnd->style));
    m_book->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
      const int index = event.GetSelection();
      HWND hwnd = Handle();
      if (Mirroring() || !IsLiveWindow(hwnd) || ControlDataOf<TabData>(hwnd).curSel == index) return;
      // The owner may keep the current tab (TCN_SELCHANGING): the widget then goes back to it.
      FromUser([&] { UserInput::SelectTab(hwnd, index); });
    });
    Adopt(m_book);
  }

 protected:
  void Mirror(HWND hwnd) override {
    const auto& d = ControlDataOf<TabData>(hwnd);
    const std::size_t n = d.items.size();
    while (m_book->GetPageCount() > n) m_book->DeletePage(m_book->GetPageCount() - 1);
    for (std::size_t i = 0; i < n; ++i) {
      const CString& text = d.items[i].text;
      if (i < m_book->GetPageCount()) {
        if (i < m_texts.size() && m_texts[i] == text) continue;
        m_book->SetPageText(i, WxText(text));
      } else {
        m_book->AddPage(new wxPanel(m_book), WxText(text), false);
      }
    }
    m_texts.clear();
    for (const TabItem& item : d.items) m_texts.push_back(item.text);

    const int selection = d.curSel >= 0 && std::size_t(d.curSel) < n ? d.curSel : wxNOT_FOUND;
    if (selection == wxNOT_FOUND || m_book->GetSelection() == selection) return;
    if (InUserAction()) {
      // Not from inside the widget's own page change.
      wxWeakRef<wxNotebook> ref(m_book);
      wxTheApp->CallAfter([this, ref] {
        if (ref) ShowCoreState();
      });
      return;
    }
    m_book->ChangeSelection(std::size_t(selection));
  }

 private:
  wxNotebook* m_book = nullptr;
  std::vector<CString> m_texts;
};

}  // namespace

WidgetPeer* MakeTabPeer(HWND hwnd, wxWindow* parent) { return new TabPeer(hwnd, parent); }

}  // namespace plat::wx
