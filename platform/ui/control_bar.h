// Control bars as models: windows (children of the frame) that keep their bar style, the sides they may dock to
// and where they are (side, row, position, size). Commands and notifications of the controls on a bar go to the
// bar's owner (the frame) when the bar does not handle them. The frame's bar layout is saved to and restored from
// the profile through plat::DockState. The window layer shows the bars and lays them out.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/cstring.h"
#include "platform/gfx/gdi_objects.h"
#include "platform/ui/wnd.h"

namespace plat {
class AppProfile;
}

// Bar styles (the part of a bar's creation style below the window style bits).
enum : DWORD {
  CBRS_FLOATING = 0x0001, CBRS_SIZE_FIXED = 0x0002, CBRS_SIZE_DYNAMIC = 0x0004, CBRS_HIDE_INPLACE = 0x0008,
  CBRS_TOOLTIPS = 0x0010, CBRS_FLYBY = 0x0020, CBRS_FLOAT_MULTI = 0x0040, CBRS_BORDER_3D = 0x0080,
  CBRS_BORDER_LEFT = 0x0100, CBRS_BORDER_TOP = 0x0200, CBRS_BORDER_RIGHT = 0x0400, CBRS_BORDER_BOTTOM = 0x0800,
  CBRS_BORDER_ANY = 0x0F00, CBRS_ALIGN_LEFT = 0x1000, CBRS_ALIGN_TOP = 0x2000, CBRS_ALIGN_RIGHT = 0x4000,
  CBRS_ALIGN_BOTTOM = 0x8000, CBRS_ALIGN_ANY = 0xF000, CBRS_GRIPPER = 0x00400000, CBRS_ALL = 0x0040FFFF,
  CBRS_NOALIGN = 0x0000, CBRS_LEFT = CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT, CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM,
  CBRS_RIGHT = CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT, CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP,
  CBRS_ORIENT_HORZ = CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM, CBRS_ORIENT_VERT = CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT,
  CBRS_ORIENT_ANY = CBRS_ORIENT_HORZ | CBRS_ORIENT_VERT,
};

// Window ids of the standard bars and of the frame's docking places.
enum : UINT {
  AFX_IDW_CONTROLBAR_FIRST = 0xE800, AFX_IDW_CONTROLBAR_LAST = 0xE8FF, AFX_IDW_TOOLBAR = 0xE800,
  AFX_IDW_STATUS_BAR = 0xE801, AFX_IDW_DIALOGBAR = 0xE805, AFX_IDW_DOCKBAR_TOP = 0xE81B,
  AFX_IDW_DOCKBAR_LEFT = 0xE81C, AFX_IDW_DOCKBAR_RIGHT = 0xE81D, AFX_IDW_DOCKBAR_BOTTOM = 0xE81E,
  AFX_IDW_DOCKBAR_FLOAT = 0xE81F,
};

// The id of a bar item without a command (tool-bar separators, the status bar's message pane).
constexpr UINT ID_SEPARATOR = 0;

namespace plat {

enum class DockSide : int { Top = 0, Bottom = 1, Left = 2, Right = 3, Floating = 4 };

// Where a bar is. Rows count from the frame's edge on their side; the position runs along the row (docked) or is
// the screen point of a floating bar.
struct BarPlacement {
  DockSide side = DockSide::Top;
  int row = 0;
  CPoint position;
  CSize size;  // (0, 0): the bar's own size

  bool operator==(const BarPlacement&) const = default;
};

// The state every bar window keeps (tool and status bars add theirs).
struct BarData : ControlData {
  DWORD barStyle = 0;      // CBRS_*
  DWORD dockingSides = 0;  // CBRS_ALIGN_* the bar may dock to
  BarPlacement placement;
  CRect borders;
};
BarData* BarDataOf(HWND hwnd);

// The docking place of a side and back (AFX_IDW_DOCKBAR_*; 0 for an unknown id), and its CBRS_ALIGN_* bit.
UINT DockBarIdOf(DockSide side);
bool DockSideOf(UINT dockBarId, DockSide* side);
DWORD AlignStyleOf(DockSide side);

// The window classes of the bars ("AfxControlBar", "ToolbarWindow32", "msctls_statusbar32"); the window layer
// chooses the widget by them.
void RegisterBarClasses();

}  // namespace plat

class CControlBar : public CWnd {
  PLAT_DECLARE_DYNAMIC(CControlBar)
 public:
  CControlBar() = default;

  DWORD GetBarStyle() const;
  void SetBarStyle(DWORD style);
  // The sides the bar may dock to (CBRS_ALIGN_*); 0 keeps it where it is.
  void EnableDocking(DWORD sides);
  DWORD GetDockingSides() const;
  void SetBorders(int left = 0, int top = 0, int right = 0, int bottom = 0);
  void SetBorders(LPCRECT rect);
  CRect GetBorders() const;

  BOOL IsFloating() const;
  BOOL IsVisible() const;
  plat::BarPlacement GetPlacement() const;
  void SetPlacement(const plat::BarPlacement& placement);

  // The idle update: asks `target` (the frame) for the state of every item through update handlers.
  virtual void OnUpdateCmdUI(CCmdTarget* target, BOOL disableIfNoHandler) {}

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  // Creates the bar window; `style` mixes window styles and CBRS_* bar styles.
  BOOL CreateBar(const char16_t* className, DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // The bar's state, made on first use.
  plat::BarData& Bar() const;
  virtual std::unique_ptr<plat::BarData> NewBarData() const;
  // Tells the window layer that the bar's state changed.
  void BarChanged() const;
  // The update pass of the controls placed on the bar (dialog bars, controls in tool-bar slots): the bar's own
  // update handlers first, then `target`'s; only push buttons are disabled for want of a handler.
  void UpdateChildControls(CCmdTarget* target, BOOL disableIfNoHandler);

  // WM_IDLEUPDATECMDUI from the frame: wParam says whether items without a handler are disabled.
  LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  // The state of a bar without a window (moved into the window when it is made).
  mutable std::unique_ptr<plat::BarData> m_detached;
};

// A bar holding the controls of a dialog template.
class CDialogBar : public CControlBar {
  PLAT_DECLARE_DYNAMIC(CDialogBar)
 public:
  CDialogBar() = default;

  // Creates the bar and the template's controls (as the dialog code places them), then sends WM_INITDIALOG to
  // the bar. FALSE when there is no such template or a control cannot be made.
  BOOL Create(CWnd* parent, UINT templateId, UINT style, UINT id);
  UINT GetTemplateId() const { return m_nTemplateId; }
  // Items of the dialog bar follow their update handlers: enabled or not, checked or not.
  void OnUpdateCmdUI(CCmdTarget* target, BOOL disableIfNoHandler) override;

  CSize m_sizeDefault;  // the template's size in pixels

 private:
  UINT m_nTemplateId = 0;
  CFont m_font;
};

namespace plat {

// The bars among the frame's descendants, in creation order.
std::vector<CControlBar*> ControlBarsOf(const CWnd* frame);
CControlBar* FindControlBar(const CWnd* frame, UINT id);

// Docks `bar` at a docking place (AFX_IDW_DOCKBAR_*; 0 takes the first side the bar allows, top, bottom, left,
// right). With `rect` (screen coordinates) the bar joins the row of the bar on that side whose extent holds the
// rectangle's top (left for the vertical sides), at the rectangle's position; otherwise it starts a new row.
void DockControlBar(CControlBar* bar, UINT dockBarId = 0, const RECT* rect = nullptr);
void FloatControlBar(CControlBar* bar, CPoint point, DWORD alignStyle = CBRS_ALIGN_TOP);
void ShowControlBar(CControlBar* bar, BOOL show, BOOL delay = FALSE);

// One bar's entry of a saved layout.
struct BarState {
  UINT id = 0;
  BarPlacement placement;
  bool visible = true;

  bool operator==(const BarState&) const = default;
};

// The frame's bar layout. In the profile it is a summary section "<name>-Summary" with the bar count `Bars` and
// one section per bar "<name>-Bar<n>" with `BarID`, `Visible`, `Side`, `Row`, `XPos`, `YPos`, `Width`, `Height`.
class DockState {
 public:
  std::vector<BarState> bars;

  void Clear() { bars.clear(); }
  // Takes the layout of the frame's bars; bars with window id 0 are left out.
  void Capture(const CWnd* frame);
  // Puts the frame's bars where the layout says; entries of bars the frame does not have are skipped.
  void Apply(CWnd* frame) const;
  void SaveState(AppProfile& profile, const CString& name) const;
  // False when nothing is stored under `name`. Entries with a bar id below 1 or an unknown side are skipped.
  bool LoadState(AppProfile& profile, const CString& name);
};

void SaveBarState(const CWnd* frame, AppProfile& profile, const CString& name);
bool LoadBarState(CWnd* frame, AppProfile& profile, const CString& name);

}  // namespace plat
