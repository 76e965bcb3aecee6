#include "platform/ui/status_bar.h"

#include <algorithm>

#include "platform/io/resources.h"

PLAT_IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

namespace plat {
namespace {

// A pane without an indicator starts a quarter of a full-HD screen wide, as the class library sized it.
constexpr int kSeparatorPaneWidth = 1920 / 4;
// Average advance of the interface font at 9 points: narrow (Latin) and full-width (CJK) characters.
constexpr int kNarrowCharWidth = 7;
constexpr int kWideCharWidth = 13;
constexpr int kDefaultBarHeight = 20;

// Writes what an update handler asks into a status pane; remembers whether anything changed.
class StatusCmdUI : public CCmdUI {
 public:
  explicit StatusCmdUI(StatusBarData& data) : m_data(data) {}

  void Enable(BOOL on) override {
    CCmdUI::Enable(on);
    StatusPane& pane = Current();
    SetStyle(on ? (pane.style & ~UINT(SBPS_DISABLED)) : (pane.style | SBPS_DISABLED));
  }
  void SetCheck(int check) override {
    CCmdUI::SetCheck(check);
    StatusPane& pane = Current();
    SetStyle(check ? (pane.style | SBPS_POPOUT) : (pane.style & ~UINT(SBPS_POPOUT)));
  }
  void SetRadio(BOOL on) override { SetCheck(on ? 1 : 0); }
  void SetText(const char16_t* text) override {
    CCmdUI::SetText(text);
    StatusPane& pane = Current();
    if (pane.text == CString(text)) return;
    pane.text = text;
    changed = true;
  }

  bool changed = false;

 private:
  StatusPane& Current() { return m_data.panes[m_nIndex]; }
  void SetStyle(UINT style) {
    StatusPane& pane = Current();
    if (pane.style == style) return;
    pane.style = style;
    changed = true;
  }
  StatusBarData& m_data;
};

}  // namespace

StatusBarData* StatusBarDataOf(HWND hwnd) {
  return IsLiveWindow(hwnd) ? dynamic_cast<StatusBarData*>(hwnd->data.get()) : nullptr;
}

int EstimateTextWidth(const CString& text) {
  int width = 0;
  for (char16_t c : text.view()) width += c < 0x80 ? kNarrowCharWidth : kWideCharWidth;
  return width;
}

}  // namespace plat

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
  ON_MESSAGE(WM_SETTEXT, OnSetText)
  ON_MESSAGE(WM_GETTEXT, OnGetText)
  ON_MESSAGE(WM_GETTEXTLENGTH, OnGetTextLength)
END_MESSAGE_MAP()

BOOL CStatusBar::Create(CWnd* parent, DWORD style, UINT id) { return CreateEx(parent, 0, style, id); }

BOOL CStatusBar::CreateEx(CWnd* parent, DWORD, DWORD style, UINT id) {
  return CreateBar(u"msctls_statusbar32", style, CRect(0, 0, 0, plat::kDefaultBarHeight), parent, id);
}

std::unique_ptr<plat::BarData> CStatusBar::NewBarData() const { return std::make_unique<plat::StatusBarData>(); }

plat::StatusPane* CStatusBar::Pane(int index) const {
  auto& panes = Panes().panes;
  return index >= 0 && std::size_t(index) < panes.size() ? &panes[std::size_t(index)] : nullptr;
}

BOOL CStatusBar::SetIndicators(const UINT* ids, int count) {
  if (count < 0 || (count > 0 && !ids)) return FALSE;
  std::vector<plat::StatusPane> panes(static_cast<std::size_t>(count));
  BOOL allFound = TRUE;
  for (std::size_t i = 0; i < panes.size(); ++i) {
    plat::StatusPane& pane = panes[i];
    pane.id = ids[i];
    if (pane.id == ID_SEPARATOR) {
      pane.width = plat::kSeparatorPaneWidth;
      if (i == 0) pane.style = SBPS_STRETCH | SBPS_NOBORDERS;
      continue;
    }
    const char16_t* text = plat::Resources::Global().FindString(pane.id);
    if (!text) allFound = FALSE;
    pane.text = text;
    pane.width = plat::EstimateTextWidth(pane.text);
  }
  Panes().panes = std::move(panes);
  BarChanged();
  return allFound;
}

int CStatusBar::GetCount() const { return int(Panes().panes.size()); }

BOOL CStatusBar::SetPaneText(int index, const char16_t* text, BOOL update) {
  plat::StatusPane* pane = Pane(index);
  if (!pane) return FALSE;
  const CString value(text);
  if (pane->text == value) return TRUE;
  pane->text = value;
  if (update) BarChanged();
  return TRUE;
}

CString CStatusBar::GetPaneText(int index) const {
  const plat::StatusPane* pane = Pane(index);
  return pane ? pane->text : CString();
}

void CStatusBar::GetPaneText(int index, CString& text) const { text = GetPaneText(index); }

void CStatusBar::SetPaneInfo(int index, UINT id, UINT style, int width) {
  plat::StatusPane* pane = Pane(index);
  if (!pane) return;
  pane->id = id;
  pane->style = style;
  pane->width = std::max(width, 0);
  BarChanged();
}

void CStatusBar::GetPaneInfo(int index, UINT& id, UINT& style, int& width) const {
  const plat::StatusPane* pane = Pane(index);
  id = pane ? pane->id : 0;
  style = pane ? pane->style : 0;
  width = pane ? pane->width : 0;
}

UINT CStatusBar::GetPaneStyle(int index) const {
  const plat::StatusPane* pane = Pane(index);
  return pane ? pane->style : 0;
}

void CStatusBar::SetPaneStyle(int index, UINT style) {
  plat::StatusPane* pane = Pane(index);
  if (!pane || pane->style == style) return;
  pane->style = style;
  BarChanged();
}

int CStatusBar::CommandToIndex(UINT id) const {
  const auto& panes = Panes().panes;
  for (std::size_t i = 0; i < panes.size(); ++i)
    if (panes[i].id == id) return int(i);
  return -1;
}

UINT CStatusBar::GetItemID(int index) const {
  const plat::StatusPane* pane = Pane(index);
  return pane ? pane->id : 0;
}

void CStatusBar::GetItemRect(int index, LPRECT rect) const {
  if (!rect) return;
  *rect = CRect();
  const auto& panes = Panes().panes;
  if (index < 0 || std::size_t(index) >= panes.size()) return;
  CRect client;
  GetClientRect(&client);
  const int height = client.Height() > 0 ? client.Height() : plat::kDefaultBarHeight;
  int total = 0;
  for (const plat::StatusPane& pane : panes) total += pane.width;
  const int extra = std::max(0, client.Width() - total);
  int x = 0;
  for (std::size_t i = 0; i < panes.size(); ++i) {
    const int width = panes[i].width + ((panes[i].style & SBPS_STRETCH) ? extra : 0);
    if (i == std::size_t(index)) {
      *rect = CRect(x, 0, x + width, height);
      return;
    }
    x += width;
  }
}

LRESULT CStatusBar::OnSetText(WPARAM, LPARAM lParam) {
  const int index = CommandToIndex(ID_SEPARATOR);
  if (index < 0) return Default();
  return SetPaneText(index, reinterpret_cast<const char16_t*>(lParam)) ? TRUE : FALSE;
}

LRESULT CStatusBar::OnGetText(WPARAM wParam, LPARAM lParam) {
  const int index = CommandToIndex(ID_SEPARATOR);
  if (index < 0) return Default();
  auto* buffer = reinterpret_cast<char16_t*>(lParam);
  const int max = int(wParam);
  if (!buffer || max <= 0) return 0;
  const CString text = GetPaneText(index);
  const int n = std::min(max - 1, text.GetLength());
  std::copy_n(text.GetString(), n, buffer);
  buffer[n] = 0;
  return n;
}

LRESULT CStatusBar::OnGetTextLength(WPARAM, LPARAM) {
  const int index = CommandToIndex(ID_SEPARATOR);
  return index < 0 ? Default() : GetPaneText(index).GetLength();
}

void CStatusBar::OnUpdateCmdUI(CCmdTarget* target, BOOL) {
  plat::StatusBarData& data = Panes();
  plat::StatusCmdUI state(data);
  state.m_nIndexMax = UINT(data.panes.size());
  for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax && state.m_nIndex < data.panes.size();
       ++state.m_nIndex) {
    const UINT id = data.panes[state.m_nIndex].id;
    if (id == ID_SEPARATOR) continue;
    state.m_nID = id;
    state.m_bContinueRouting = FALSE;
    // Indicators are never disabled for want of a handler.
    state.DoUpdate(target, FALSE);
  }
  if (state.changed) BarChanged();
  UpdateChildControls(target, FALSE);
}
