#include "platform/wx/frame_layout.h"

#include <wx/app.h>
#include <wx/aui/framemanager.h>
#include <wx/tokenzr.h>

#include <algorithm>

#include "platform/ui/control_bar.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/wnd.h"
#include "platform/wx/services_wx.h"
#include "platform/wx/wx_app.h"

namespace plat::wx {
namespace {

bool IsCentre(HWND child) { return child->id == AFX_IDW_PANE_FIRST; }
bool IsToolBar(HWND child) { return child->className.CompareNoCase(u"ToolbarWindow32") == 0; }
bool IsStatusBar(HWND child) { return child->className.CompareNoCase(u"msctls_statusbar32") == 0; }
CControlBar* BarOf(HWND child) { return dynamic_cast<CControlBar*>(child->wnd); }

wxString PaneName(HWND child) {
  if (IsCentre(child)) return "centre";
  return wxString::Format("bar%u", child->id);
}

int DirectionOf(DockSide side) {
  switch (side) {
    case DockSide::Top: return wxAUI_DOCK_TOP;
    case DockSide::Bottom: return wxAUI_DOCK_BOTTOM;
    case DockSide::Left: return wxAUI_DOCK_LEFT;
    case DockSide::Right: return wxAUI_DOCK_RIGHT;
    case DockSide::Floating: return wxAUI_DOCK_NONE;
  }
  return wxAUI_DOCK_TOP;
}

DockSide SideOf(int direction) {
  switch (direction) {
    case wxAUI_DOCK_BOTTOM: return DockSide::Bottom;
    case wxAUI_DOCK_LEFT: return DockSide::Left;
    case wxAUI_DOCK_RIGHT: return DockSide::Right;
    default: return DockSide::Top;
  }
}

bool IsHorizontal(DockSide side) { return side == DockSide::Top || side == DockSide::Bottom; }

// What the model says of a pane, in the terms both sides share.
struct PaneState {
  bool shown = true;
  bool floating = false;
  int direction = wxAUI_DOCK_TOP;
  int row = 0;
  int position = 0;
  wxPoint floatingAt;

  bool operator==(const PaneState&) const = default;
};

PaneState ModelState(HWND child) {
  PaneState s;
  s.shown = (child->style & WS_VISIBLE) != 0;
  const BarData* data = BarDataOf(child);
  if (!data) return s;
  const BarPlacement& p = data->placement;
  s.floating = p.side == DockSide::Floating;
  if (s.floating) {
    s.floatingAt = wxPoint(p.position.x, p.position.y);
    return s;
  }
  s.direction = DirectionOf(p.side);
  s.row = p.row;
  s.position = IsHorizontal(p.side) ? p.position.x : p.position.y;
  return s;
}

PaneState PaneStateOf(const wxAuiPaneInfo& pane) {
  PaneState s;
  s.shown = pane.IsShown();
  s.floating = pane.IsFloating();
  if (s.floating) {
    s.floatingAt = pane.floating_pos;
    return s;
  }
  s.direction = pane.dock_direction;
  s.row = pane.dock_row;
  s.position = pane.dock_pos;
  return s;
}

FrameLayout::ModelSnapshot Snapshot(const PaneState& s) {
  return {s.shown, s.floating, s.direction, s.row, s.position, s.floatingAt.x, s.floatingAt.y};
}

void ApplyState(wxAuiPaneInfo& pane, const PaneState& s) {
  pane.Show(s.shown);
  if (s.floating) {
    pane.Float().FloatingPosition(s.floatingAt);
    return;
  }
  pane.Dock().Direction(s.direction).Row(s.row).Position(s.position);
}

wxAuiPaneInfo NewPane(HWND child, wxWindow* widget) {
  wxAuiPaneInfo pane;
  pane.Name(PaneName(child));
  if (IsCentre(child)) {
    pane.CenterPane().PaneBorder(false);
    pane.Show((child->style & WS_VISIBLE) != 0);
    return pane;
  }
  const BarData* data = BarDataOf(child);
  const DWORD sides = data ? data->dockingSides : 0;
  if (IsToolBar(child)) {
    pane.ToolbarPane().Layer(1).Gripper(data && (data->barStyle & CBRS_GRIPPER));
  } else if (IsStatusBar(child)) {
    pane.Layer(2).CaptionVisible(false).PaneBorder(false);
  } else {
    pane.Caption(WxText(child->text)).CloseButton(true).DestroyOnClose(false).MaximizeButton(false);
  }
  // Bars that may not dock anywhere stay where they are.
  pane.TopDockable((sides & CBRS_ALIGN_TOP) != 0)
      .BottomDockable((sides & CBRS_ALIGN_BOTTOM) != 0)
      .LeftDockable((sides & CBRS_ALIGN_LEFT) != 0)
      .RightDockable((sides & CBRS_ALIGN_RIGHT) != 0)
      .Floatable(sides != 0)
      .Movable(sides != 0);
  wxSize best = widget->GetBestSize();
  if (data && data->placement.size.cx > 0 && data->placement.size.cy > 0)
    best = wxSize(data->placement.size.cx, data->placement.size.cy);
  else if (child->rect.Width() > 0 && child->rect.Height() > 0)
    best.IncTo(wxSize(child->rect.Width(), child->rect.Height()));
  pane.BestSize(best).FloatingSize(best);
  ApplyState(pane, ModelState(child));
  return pane;
}

// The part of a perspective describing the pane `name`, empty when it has none.
wxString PanePart(const wxString& perspective, const wxString& name) {
  wxString escaped = perspective;
  escaped.Replace("\\|", "\a");
  const wxString prefix = "name=" + name + ";";
  wxStringTokenizer parts(escaped, "|");
  while (parts.HasMoreTokens()) {
    wxString part = parts.GetNextToken();
    if (!part.StartsWith(prefix)) continue;
    part.Replace("\a", "|");
    return part;
  }
  return wxString();
}

std::vector<FrameLayout*>& Layouts() {
  static std::vector<FrameLayout*> layouts;
  return layouts;
}

}  // namespace

FrameLayout::FrameLayout(wxWindow* host) : m_host(host), m_manager(new wxAuiManager(host)) {
  Layouts().push_back(this);
}

FrameLayout::~FrameLayout() { Detach(); }

void FrameLayout::SyncAllModels() {
  for (FrameLayout* layout : std::vector<FrameLayout*>(Layouts()))
    if (std::find(Layouts().begin(), Layouts().end(), layout) != Layouts().end())
      Guarded([layout] { layout->SyncModels(); });
}

bool FrameLayout::Places(HWND child, bool ownStatusBar) {
  if (!(child->style & WS_CHILD)) return false;
  if (IsCentre(child)) return true;
  if (ownStatusBar && IsStatusBar(child)) return false;
  return BarOf(child) != nullptr || IsToolBar(child) || IsStatusBar(child) ||
         child->className.CompareNoCase(u"AfxControlBar") == 0;
}

void FrameLayout::Add(HWND child, wxWindow* widget) {
  if (!m_manager) return;
  m_panes.push_back({child, widget, Snapshot(ModelState(child))});
  m_manager->AddPane(widget, NewPane(child, widget));
  ApplySaved(child, widget);
  ScheduleUpdate();
}

void FrameLayout::Remove(HWND child, wxWindow* widget) {
  std::erase_if(m_panes, [child](const Pane& p) { return p.hwnd == child; });
  if (!m_manager) return;
  m_manager->DetachPane(widget);
  ScheduleUpdate();
}

void FrameLayout::Follow(HWND child) {
  if (!m_manager || m_syncing) return;
  auto it = std::find_if(m_panes.begin(), m_panes.end(), [child](const Pane& p) { return p.hwnd == child; });
  if (it == m_panes.end()) return;
  wxAuiPaneInfo& pane = m_manager->GetPane(it->widget);
  if (!pane.IsOk()) return;
  const PaneState wanted = ModelState(child);
  const ModelSnapshot snapshot = Snapshot(wanted);
  if (snapshot == it->model) return;
  it->model = snapshot;
  if (IsCentre(child)) {
    if (pane.IsShown() == wanted.shown) return;
    pane.Show(wanted.shown);
  } else {
    if (PaneStateOf(pane) == wanted) return;
    ApplyState(pane, wanted);
  }
  ScheduleUpdate();
}

void FrameLayout::SyncModels() {
  if (!m_manager || m_syncing) return;
  m_syncing = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{m_syncing};
  for (std::size_t i = 0; i < m_panes.size(); ++i) {
    const Pane p = m_panes[i];  // a copy: the bar's handlers may add or remove panes
    if (!IsLiveWindow(p.hwnd) || IsCentre(p.hwnd)) continue;
    CControlBar* bar = BarOf(p.hwnd);
    const BarData* data = BarDataOf(p.hwnd);
    if (!bar || !data) continue;
    const wxAuiPaneInfo& pane = m_manager->GetPane(p.widget);
    if (!pane.IsOk()) continue;
    const PaneState shown = PaneStateOf(pane);
    const PaneState model = ModelState(p.hwnd);
    if (shown == model) continue;
    BarPlacement placement = data->placement;
    if (shown.floating) {
      placement.side = DockSide::Floating;
      placement.row = 0;
      placement.position = CPoint(shown.floatingAt.x, shown.floatingAt.y);
    } else {
      placement.side = SideOf(shown.direction);
      placement.row = shown.row;
      placement.position = IsHorizontal(placement.side) ? CPoint(shown.position, 0) : CPoint(0, shown.position);
    }
    DWORD style = bar->GetBarStyle() & ~DWORD(CBRS_ALIGN_ANY | CBRS_FLOATING);
    if (shown.floating)
      style |= CBRS_FLOATING | (bar->GetBarStyle() & CBRS_ALIGN_ANY);
    else
      style |= AlignStyleOf(placement.side);
    bar->SetBarStyle(style);
    bar->SetPlacement(placement);
    if (shown.shown != model.shown) ShowControlBar(bar, shown.shown ? TRUE : FALSE);
    auto it = std::find_if(m_panes.begin(), m_panes.end(), [&p](const Pane& q) { return q.hwnd == p.hwnd; });
    if (it != m_panes.end() && IsLiveWindow(p.hwnd)) it->model = Snapshot(ModelState(p.hwnd));
  }
}

CString FrameLayout::Save() {
  if (!m_manager) return CString();
  SyncModels();
  return CoreText(m_manager->SavePerspective());
}

void FrameLayout::Restore(const CString& perspective) {
  if (!m_manager || perspective.IsEmpty()) return;
  const wxString text = WxText(perspective);
  // Panes the saved layout does not know (bars added since) keep their place instead of being hidden.
  std::vector<std::pair<wxWindow*, wxAuiPaneInfo>> unknown;
  for (const Pane& p : m_panes) {
    const wxAuiPaneInfo& pane = m_manager->GetPane(p.widget);
    if (pane.IsOk() && PanePart(text, pane.name).empty()) unknown.emplace_back(p.widget, pane);
  }
  if (!m_manager->LoadPerspective(text, false)) return;
  for (auto& [widget, info] : unknown) m_manager->GetPane(widget).SafeSet(info);
  m_restored = perspective;
  UpdateNow();
  SyncModels();
}

void FrameLayout::ApplySaved(HWND child, wxWindow* widget) {
  if (m_restored.IsEmpty()) return;
  const wxString part = PanePart(WxText(m_restored), PaneName(child));
  if (part.empty()) return;
  wxAuiPaneInfo& pane = m_manager->GetPane(widget);
  wxAuiPaneInfo saved = pane;
  m_manager->LoadPaneInfo(part, saved);
  pane.SafeSet(saved);
}

void FrameLayout::UpdateNow() {
  m_updatePending = false;
  if (m_manager) m_manager->Update();
}

void FrameLayout::ScheduleUpdate() {
  if (m_updatePending || !m_manager) return;
  m_updatePending = true;
  m_host->CallAfter([this] {
    if (m_updatePending) Guarded([this] { UpdateNow(); });
  });
}

void FrameLayout::Detach() {
  if (!m_manager) return;
  std::erase(Layouts(), this);
  wxAuiManager* manager = m_manager;
  m_manager = nullptr;
  m_panes.clear();
  manager->UnInit();
  // The manager may be on the stack of the event that takes the frame down: it goes afterwards.
  if (wxTheApp)
    wxTheApp->CallAfter([manager] { delete manager; });
  else
    delete manager;
}

}  // namespace plat::wx
