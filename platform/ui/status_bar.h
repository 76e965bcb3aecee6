// The status bar as a model: panes with id, style, width and text. The first pane of a bar whose first indicator
// is ID_SEPARATOR stretches and carries the frame's messages (the bar's window text is that pane's text);
// indicator panes take their texts from the string table and follow their update handlers. The window layer
// shows it.
#pragma once

#include <vector>

#include "platform/ui/control_bar.h"

// Pane styles
enum : UINT {
  SBPS_NORMAL = 0x0000, SBPS_NOBORDERS = 0x0100, SBPS_POPOUT = 0x0200, SBPS_OWNERDRAW = 0x1000,
  SBPS_DISABLED = 0x04000000, SBPS_STRETCH = 0x08000000,
};

namespace plat {

struct StatusPane {
  UINT id = ID_SEPARATOR;
  UINT style = SBPS_NORMAL;
  int width = 0;  // pixels of text; a stretching pane takes what the others leave
  CString text;
  bool operator==(const StatusPane&) const = default;
};

struct StatusBarData : BarData {
  std::vector<StatusPane> panes;
};
StatusBarData* StatusBarDataOf(HWND hwnd);

// The width a text needs in the bar's font, estimated without a screen (the window layer measures for real).
int EstimateTextWidth(const CString& text);

}  // namespace plat

class CStatusBar : public CControlBar {
  PLAT_DECLARE_DYNAMIC(CStatusBar)
 public:
  CStatusBar() = default;

  BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT id = AFX_IDW_STATUS_BAR);
  BOOL CreateEx(CWnd* parent, DWORD controlStyle = 0, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                UINT id = AFX_IDW_STATUS_BAR);

  // One pane per id: ID_SEPARATOR makes an empty pane (the first one stretches), any other id an indicator with
  // its string as text. FALSE (with the panes made) when an indicator has no string.
  BOOL SetIndicators(const UINT* ids, int count);
  int GetCount() const;

  // FALSE for an index out of range.
  BOOL SetPaneText(int index, const char16_t* text, BOOL update = TRUE);
  CString GetPaneText(int index) const;
  void GetPaneText(int index, CString& text) const;
  void SetPaneInfo(int index, UINT id, UINT style, int width);
  void GetPaneInfo(int index, UINT& id, UINT& style, int& width) const;
  UINT GetPaneStyle(int index) const;
  void SetPaneStyle(int index, UINT style);
  // The index of the pane of `id`, -1 when there is none.
  int CommandToIndex(UINT id) const;
  UINT GetItemID(int index) const;
  // The pane's place in the bar's client area: panes follow each other, the stretching one takes the rest.
  void GetItemRect(int index, LPRECT rect) const;

  // Owner-drawn panes (SBPS_OWNERDRAW) are drawn here (the window layer calls it).
  virtual void DrawItem(LPDRAWITEMSTRUCT drawItem) {}

  // Each indicator pane asks its update handler: Enable shows or blanks the text (SBPS_DISABLED), SetCheck pops
  // the pane out, SetText sets its text. Items without a handler stay as they are.
  void OnUpdateCmdUI(CCmdTarget* target, BOOL disableIfNoHandler) override;

 protected:
  std::unique_ptr<plat::BarData> NewBarData() const override;
  // WM_SETTEXT, WM_GETTEXT and WM_GETTEXTLENGTH: the text of the first ID_SEPARATOR pane.
  LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
  LRESULT OnGetText(WPARAM wParam, LPARAM lParam);
  LRESULT OnGetTextLength(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  plat::StatusBarData& Panes() const { return static_cast<plat::StatusBarData&>(Bar()); }
  plat::StatusPane* Pane(int index) const;
};
