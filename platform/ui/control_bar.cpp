#include "platform/ui/control_bar.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "platform/base/mathx.h"
#include "platform/io/profile.h"
#include "platform/io/resources.h"
#include "platform/ui/dialog.h"

PLAT_IMPLEMENT_DYNAMIC(CControlBar, CWnd)
PLAT_IMPLEMENT_DYNAMIC(CDialogBar, CControlBar)

namespace plat {
namespace {

constexpr UINT BM_SETCHECK_ = 0x00F1;

bool IsHorizontal(DockSide side) { return side == DockSide::Top || side == DockSide::Bottom; }

// Writes what an update handler asks into a control of a dialog bar.
class ControlCmdUI : public CCmdUI {
 public:
  void Enable(BOOL on) override {
    CCmdUI::Enable(on);
    if (m_pOther) ::EnableWindow(m_pOther->m_hWnd, on);
  }
  void SetCheck(int check) override {
    CCmdUI::SetCheck(check);
    if (m_pOther && m_pOther->m_hWnd->className.CompareNoCase(u"Button") == 0)
      ::SendMessage(m_pOther->m_hWnd, BM_SETCHECK_, WPARAM(check), 0);
  }
  void SetRadio(BOOL on) override { SetCheck(on ? 1 : 0); }
  void SetText(const char16_t* text) override {
    CCmdUI::SetText(text);
    if (m_pOther) ::SetWindowText(m_pOther->m_hWnd, text);
  }
};

bool IsPushButton(HWND hwnd) {
  if (hwnd->className.CompareNoCase(u"Button") != 0) return false;
  const DWORD type = hwnd->style & BS_TYPEMASK;
  return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

void CollectBars(HWND hwnd, std::vector<CControlBar*>& out) {
  for (HWND child : hwnd->children) {
    if (!IsLiveWindow(child)) continue;
    if (auto* bar = dynamic_cast<CControlBar*>(CWnd::FromHandlePermanent(child))) out.push_back(bar);
    CollectBars(child, out);
  }
}

CString SummarySection(const CString& name) { return name + u"-Summary"; }

CString BarSection(const CString& name, int index) {
  CString section;
  section.Format(u"%s-Bar%d", name.GetString(), index);
  return section;
}

// The row of the bar on `side` whose window holds `rect`'s leading coordinate, or a new row after the others.
int RowFor(const CControlBar* bar, DockSide side, const RECT* rect) {
  int lastRow = -1;
  const CWnd* frame = bar->GetParent();
  if (!frame) return 0;
  for (CControlBar* other : ControlBarsOf(frame)) {
    if (other == bar || other->IsFloating()) continue;
    const BarPlacement placement = other->GetPlacement();
    if (placement.side != side) continue;
    lastRow = std::max(lastRow, placement.row);
    if (!rect) continue;
    CRect extent;
    other->GetWindowRect(&extent);
    const bool holds = IsHorizontal(side) ? (rect->top >= extent.top && rect->top < extent.bottom)
                                          : (rect->left >= extent.left && rect->left < extent.right);
    if (holds) return placement.row;
  }
  return lastRow + 1;
}

}  // namespace

BarData* BarDataOf(HWND hwnd) { return IsLiveWindow(hwnd) ? dynamic_cast<BarData*>(hwnd->data.get()) : nullptr; }

UINT DockBarIdOf(DockSide side) {
  switch (side) {
    case DockSide::Top: return AFX_IDW_DOCKBAR_TOP;
    case DockSide::Bottom: return AFX_IDW_DOCKBAR_BOTTOM;
    case DockSide::Left: return AFX_IDW_DOCKBAR_LEFT;
    case DockSide::Right: return AFX_IDW_DOCKBAR_RIGHT;
    case DockSide::Floating: return AFX_IDW_DOCKBAR_FLOAT;
  }
  return 0;
}

bool DockSideOf(UINT dockBarId, DockSide* side) {
  DockSide found;
  switch (dockBarId) {
    case AFX_IDW_DOCKBAR_TOP: found = DockSide::Top; break;
    case AFX_IDW_DOCKBAR_BOTTOM: found = DockSide::Bottom; break;
    case AFX_IDW_DOCKBAR_LEFT: found = DockSide::Left; break;
    case AFX_IDW_DOCKBAR_RIGHT: found = DockSide::Right; break;
    case AFX_IDW_DOCKBAR_FLOAT: found = DockSide::Floating; break;
    default: return false;
  }
  if (side) *side = found;
  return true;
}

DWORD AlignStyleOf(DockSide side) {
  switch (side) {
    case DockSide::Top: return CBRS_ALIGN_TOP;
    case DockSide::Bottom: return CBRS_ALIGN_BOTTOM;
    case DockSide::Left: return CBRS_ALIGN_LEFT;
    case DockSide::Right: return CBRS_ALIGN_RIGHT;
    case DockSide::Floating: return 0;
  }
  return 0;
}

void RegisterBarClasses() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterWindowClass(u"AfxControlBar", DefaultWindowProc);
    RegisterWindowClass(u"ToolbarWindow32", DefaultWindowProc);
    RegisterWindowClass(u"msctls_statusbar32", DefaultWindowProc);
  });
}

std::vector<CControlBar*> ControlBarsOf(const CWnd* frame) {
  std::vector<CControlBar*> bars;
  if (frame && IsLiveWindow(frame->m_hWnd)) CollectBars(frame->m_hWnd, bars);
  return bars;
}

CControlBar* FindControlBar(const CWnd* frame, UINT id) {
  for (CControlBar* bar : ControlBarsOf(frame))
    if (UINT(bar->GetDlgCtrlID()) == id) return bar;
  return nullptr;
}

void DockControlBar(CControlBar* bar, UINT dockBarId, const RECT* rect) {
  if (!bar || !IsLiveWindow(bar->m_hWnd)) return;
  DockSide side = DockSide::Top;
  if (dockBarId == 0) {
    const DWORD allowed = bar->GetDockingSides() ? bar->GetDockingSides() : CBRS_ALIGN_ANY;
    for (DockSide candidate : {DockSide::Top, DockSide::Bottom, DockSide::Left, DockSide::Right}) {
      if (allowed & AlignStyleOf(candidate)) {
        side = candidate;
        break;
      }
    }
  } else if (!DockSideOf(dockBarId, &side)) {
    return;
  }
  if (side == DockSide::Floating) {
    FloatControlBar(bar, rect ? CPoint(rect->left, rect->top) : bar->GetPlacement().position);
    return;
  }
  BarPlacement placement = bar->GetPlacement();
  placement.side = side;
  placement.row = RowFor(bar, side, rect);
  if (rect) {
    placement.position = IsHorizontal(side) ? CPoint(rect->left, 0) : CPoint(0, rect->top);
    placement.size = CSize(rect->right - rect->left, rect->bottom - rect->top);
  } else {
    placement.position = CPoint();
  }
  bar->SetBarStyle((bar->GetBarStyle() & ~DWORD(CBRS_ALIGN_ANY | CBRS_FLOATING)) | AlignStyleOf(side));
  bar->SetPlacement(placement);
}

void FloatControlBar(CControlBar* bar, CPoint point, DWORD alignStyle) {
  if (!bar || !IsLiveWindow(bar->m_hWnd)) return;
  BarPlacement placement = bar->GetPlacement();
  placement.side = DockSide::Floating;
  placement.row = 0;
  placement.position = point;
  bar->SetBarStyle((bar->GetBarStyle() & ~DWORD(CBRS_ALIGN_ANY)) | (alignStyle & CBRS_ALIGN_ANY) | CBRS_FLOATING);
  bar->SetPlacement(placement);
}

void ShowControlBar(CControlBar* bar, BOOL show, BOOL) {
  if (!bar || !IsLiveWindow(bar->m_hWnd)) return;
  bar->ShowWindow(show ? SW_SHOWNA : SW_HIDE);
}

void DockState::Capture(const CWnd* frame) {
  bars.clear();
  for (CControlBar* bar : ControlBarsOf(frame)) {
    const UINT id = UINT(bar->GetDlgCtrlID());
    if (id == 0) continue;
    bars.push_back({id, bar->GetPlacement(), (bar->GetStyle() & WS_VISIBLE) != 0});
  }
}

void DockState::Apply(CWnd* frame) const {
  std::unordered_map<UINT, CControlBar*> byId;
  for (CControlBar* bar : ControlBarsOf(frame)) byId.emplace(UINT(bar->GetDlgCtrlID()), bar);
  for (const BarState& state : bars) {
    auto it = byId.find(state.id);
    if (it == byId.end()) continue;
    CControlBar* bar = it->second;
    if (state.placement.side == DockSide::Floating) {
      FloatControlBar(bar, state.placement.position, bar->GetBarStyle() & CBRS_ALIGN_ANY);
    } else {
      bar->SetBarStyle((bar->GetBarStyle() & ~DWORD(CBRS_ALIGN_ANY | CBRS_FLOATING)) |
                       AlignStyleOf(state.placement.side));
    }
    bar->SetPlacement(state.placement);
    ShowControlBar(bar, state.visible);
  }
}

void DockState::SaveState(AppProfile& profile, const CString& name) const {
  const CString summary = SummarySection(name);
  const int previous = profile.GetProfileInt(summary, u"Bars", 0);
  // Sections of bars beyond the new count would be read back as stale entries by a reader of the old count.
  for (int i = int(bars.size()); i < previous; ++i) profile.WriteProfileString(BarSection(name, i), nullptr, nullptr);
  profile.WriteProfileInt(summary, u"Bars", INT(bars.size()));
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const BarState& state = bars[i];
    const CString section = BarSection(name, int(i));
    profile.WriteProfileInt(section, u"BarID", INT(state.id));
    profile.WriteProfileInt(section, u"Visible", state.visible ? 1 : 0);
    profile.WriteProfileInt(section, u"Side", INT(state.placement.side));
    profile.WriteProfileInt(section, u"Row", state.placement.row);
    profile.WriteProfileInt(section, u"XPos", state.placement.position.x);
    profile.WriteProfileInt(section, u"YPos", state.placement.position.y);
    profile.WriteProfileInt(section, u"Width", state.placement.size.cx);
    profile.WriteProfileInt(section, u"Height", state.placement.size.cy);
  }
}

bool DockState::LoadState(AppProfile& profile, const CString& name) {
  const int count = profile.GetProfileInt(SummarySection(name), u"Bars", -1);
  if (count < 0) return false;
  bars.clear();
  for (int i = 0; i < count; ++i) {
    const CString section = BarSection(name, i);
    const int id = profile.GetProfileInt(section, u"BarID", 0);
    const int side = profile.GetProfileInt(section, u"Side", -1);
    if (id < 1 || side < int(DockSide::Top) || side > int(DockSide::Floating)) continue;
    BarState state;
    state.id = UINT(id);
    state.visible = profile.GetProfileInt(section, u"Visible", 1) != 0;
    state.placement.side = DockSide(side);
    state.placement.row = std::max(0, profile.GetProfileInt(section, u"Row", 0));
    state.placement.position = CPoint(profile.GetProfileInt(section, u"XPos", 0), profile.GetProfileInt(section, u"YPos", 0));
    state.placement.size = CSize(std::max(0, profile.GetProfileInt(section, u"Width", 0)),
                                 std::max(0, profile.GetProfileInt(section, u"Height", 0)));
    bars.push_back(state);
  }
  return true;
}

void SaveBarState(const CWnd* frame, AppProfile& profile, const CString& name) {
  DockState state;
  state.Capture(frame);
  state.SaveState(profile, name);
}

bool LoadBarState(CWnd* frame, AppProfile& profile, const CString& name) {
  DockState state;
  if (!state.LoadState(profile, name)) return false;
  state.Apply(frame);
  return true;
}

}  // namespace plat

// ---- CControlBar ----

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
  ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

BOOL CControlBar::CreateBar(const char16_t* className, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  plat::RegisterBarClasses();
  if (!parent || !plat::IsLiveWindow(parent->m_hWnd) || m_hWnd) return FALSE;
  // Set before the window exists, so that the window's creation handlers see the bar style.
  plat::BarData& bar = Bar();
  bar.barStyle = style & CBRS_ALL;
  if (bar.barStyle & CBRS_FLOATING) bar.placement.side = plat::DockSide::Floating;
  else if (bar.barStyle & CBRS_ALIGN_BOTTOM) bar.placement.side = plat::DockSide::Bottom;
  else if (bar.barStyle & CBRS_ALIGN_LEFT) bar.placement.side = plat::DockSide::Left;
  else if (bar.barStyle & CBRS_ALIGN_RIGHT) bar.placement.side = plat::DockSide::Right;
  const DWORD windowStyle = (style & ~DWORD(CBRS_ALL)) | WS_CHILD;
  if (!CreateEx(0, className, u"", windowStyle, rect, parent, id)) return FALSE;
  Bar();
  BarChanged();
  return TRUE;
}

std::unique_ptr<plat::BarData> CControlBar::NewBarData() const { return std::make_unique<plat::BarData>(); }

plat::BarData& CControlBar::Bar() const {
  if (plat::BarData* data = plat::BarDataOf(m_hWnd)) return *data;
  if (!plat::IsLiveWindow(m_hWnd)) {
    if (!m_detached) m_detached = NewBarData();
    return *m_detached;
  }
  m_hWnd->data = m_detached ? std::move(m_detached) : NewBarData();
  return static_cast<plat::BarData&>(*m_hWnd->data);
}

void CControlBar::BarChanged() const {
  if (plat::IsLiveWindow(m_hWnd)) plat::NotifyPeer(m_hWnd);
}

DWORD CControlBar::GetBarStyle() const { return Bar().barStyle; }

void CControlBar::SetBarStyle(DWORD style) {
  if (Bar().barStyle == (style & CBRS_ALL)) return;
  Bar().barStyle = style & CBRS_ALL;
  BarChanged();
}

void CControlBar::EnableDocking(DWORD sides) {
  Bar().dockingSides = sides & CBRS_ALIGN_ANY;
  BarChanged();
}

DWORD CControlBar::GetDockingSides() const { return Bar().dockingSides; }

void CControlBar::SetBorders(int left, int top, int right, int bottom) {
  Bar().borders = CRect(left, top, right, bottom);
  BarChanged();
}

void CControlBar::SetBorders(LPCRECT rect) {
  if (rect) SetBorders(rect->left, rect->top, rect->right, rect->bottom);
}

CRect CControlBar::GetBorders() const { return Bar().borders; }

BOOL CControlBar::IsFloating() const { return Bar().placement.side == plat::DockSide::Floating; }

BOOL CControlBar::IsVisible() const { return (GetStyle() & WS_VISIBLE) != 0; }

plat::BarPlacement CControlBar::GetPlacement() const { return Bar().placement; }

void CControlBar::SetPlacement(const plat::BarPlacement& placement) {
  if (Bar().placement == placement) return;
  Bar().placement = placement;
  BarChanged();
}

LRESULT CControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM: {
      // The controls on a bar talk to the frame: what the bar leaves goes on to its owner.
      LRESULT result = 0;
      if (OnWndMsg(message, wParam, lParam, &result)) return result;
      CWnd* owner = GetOwner();
      if (owner && owner != this && plat::IsLiveWindow(owner->m_hWnd)) return owner->SendMessage(message, wParam, lParam);
      return DefWindowProc(message, wParam, lParam);
    }
    default:
      return CWnd::WindowProc(message, wParam, lParam);
  }
}

void CControlBar::UpdateChildControls(CCmdTarget* target, BOOL disableIfNoHandler) {
  if (!plat::IsLiveWindow(m_hWnd)) return;
  plat::ControlCmdUI state;
  for (HWND child : std::vector<HWND>(m_hWnd->children)) {
    if (!plat::IsLiveWindow(child)) continue;
    const UINT id = child->id;
    if (id == 0 || id == 0xFFFF || id == UINT(IDC_STATIC)) continue;
    state.m_nID = id;
    state.m_pOther = CWnd::FromHandle(child);
    if (OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &state, nullptr)) continue;
    state.DoUpdate(target, disableIfNoHandler && plat::IsPushButton(child));
  }
}

LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM) {
  if (!(GetStyle() & WS_VISIBLE)) return 0;
  if (CWnd* target = GetOwner()) OnUpdateCmdUI(target, BOOL(wParam));
  return 0;
}

// ---- CDialogBar ----

BOOL CDialogBar::Create(CWnd* parent, UINT templateId, UINT style, UINT id) {
  const plat::DialogTemplate* tpl = plat::Resources::Global().FindDialog(templateId);
  if (!tpl || m_hWnd) return FALSE;
  plat::RegisterDialogClass();  // the standard control classes
  const char16_t* face = tpl->fontFace && *tpl->fontFace ? tpl->fontFace : u"MS Shell Dlg";
  const int pointSize = tpl->fontSize > 0 ? tpl->fontSize : 8;
  const CSize base = plat::DialogBaseUnits(face, pointSize);
  const CRect size = plat::DluToPixels({0, 0, tpl->rect.cx, tpl->rect.cy}, base);
  m_sizeDefault = size.Size();
  if (!CreateBar(u"AfxControlBar", (style & ~DWORD(WS_VISIBLE)) | (tpl->style & (WS_CLIPCHILDREN | WS_CLIPSIBLINGS)),
                 size, parent, id))
    return FALSE;
  m_nTemplateId = templateId;
  m_font.CreatePointFont(pointSize * 10, face);
  SetFont(&m_font, FALSE);
  if (!plat::CreateTemplateControls(m_hWnd, *tpl, base, &m_font)) {
    DestroyWindow();
    return FALSE;
  }
  SendMessage(WM_INITDIALOG, 0, 0);
  if (!m_hWnd) return FALSE;
  if (style & WS_VISIBLE) ShowWindow(SW_SHOWNA);
  return TRUE;
}

void CDialogBar::OnUpdateCmdUI(CCmdTarget* target, BOOL disableIfNoHandler) {
  UpdateChildControls(target, disableIfNoHandler);
}
