// The tool bar as a model: buttons by command id with image index, style and state, the image strip's resource,
// the customised order and visibility, and the idle update that lets update handlers enable and check buttons.
// The window layer shows it and reports clicks through ClickButton/ClickDropDown.
#pragma once

#include <span>
#include <vector>

#include "platform/ui/control_bar.h"

// Button styles (TBSTYLE_*) and states (TBSTATE_*) as the tool-bar control kept them.
enum : BYTE {
  TBSTYLE_BUTTON = 0x00, TBSTYLE_SEP = 0x01, TBSTYLE_CHECK = 0x02, TBSTYLE_GROUP = 0x04, TBSTYLE_CHECKGROUP = 0x06,
  TBSTYLE_DROPDOWN = 0x08, TBSTYLE_AUTOSIZE = 0x10,
};
enum : BYTE {
  TBSTATE_CHECKED = 0x01, TBSTATE_PRESSED = 0x02, TBSTATE_ENABLED = 0x04, TBSTATE_HIDDEN = 0x08,
  TBSTATE_INDETERMINATE = 0x10, TBSTATE_WRAP = 0x20,
};
// Styles of the tool-bar control itself (CreateEx).
enum : DWORD {
  TBSTYLE_TOOLTIPS = 0x0100, TBSTYLE_WRAPABLE = 0x0200, TBSTYLE_ALTDRAG = 0x0400, TBSTYLE_FLAT = 0x0800,
  TBSTYLE_LIST = 0x1000, TBSTYLE_TRANSPARENT = 0x8000,
};
// The class library's button style word: the style in the low word, the state in the high word, with "disabled"
// where the control says "enabled".
enum : UINT {
  TBBS_BUTTON = 0x0000, TBBS_SEPARATOR = 0x0001, TBBS_CHECKBOX = 0x0002, TBBS_GROUP = 0x0004,
  TBBS_CHECKGROUP = 0x0006, TBBS_DROPDOWN = 0x0008, TBBS_AUTOSIZE = 0x0010, TBBS_CHECKED = 0x00010000,
  TBBS_PRESSED = 0x00020000, TBBS_DISABLED = 0x00040000, TBBS_HIDDEN = 0x00080000, TBBS_INDETERMINATE = 0x00100000,
  TBBS_WRAPPED = 0x00200000,
};

constexpr UINT TBN_FIRST = UINT(-700);
constexpr UINT TBN_DROPDOWN = UINT(-710);

// TBN_DROPDOWN's record: the button's command and its rectangle in the bar's client coordinates.
struct NMTOOLBAR {
  NMHDR hdr;
  int iItem;
  RECT rcButton;
};
using LPNMTOOLBAR = NMTOOLBAR*;

namespace plat {

struct ToolButton {
  UINT id = 0;       // the command; 0 for separators
  BYTE style = TBSTYLE_BUTTON;
  BYTE state = TBSTATE_ENABLED;
  int image = 0;     // index in the image strip; for a separator its width (0: the default)
  CString text;

  bool IsSeparator() const { return (style & TBSTYLE_SEP) != 0; }
  bool IsEnabled() const { return (state & TBSTATE_ENABLED) != 0; }
  bool IsChecked() const { return (state & TBSTATE_CHECKED) != 0; }
  bool IsHidden() const { return (state & TBSTATE_HIDDEN) != 0; }
  bool operator==(const ToolButton&) const = default;
};

// A tool-bar resource: the commands in order (0 for a separator) and the bitmap resource of the image strip.
struct ToolBarStrip {
  UINT id = 0;
  std::vector<UINT> commands;
  UINT imageBlobId = 0;  // a kResBitmap blob; 0: the blob with the strip's own id
  CSize buttonSize;      // (0, 0): the default 23 x 22
  CSize imageSize;       // (0, 0): the default 16 x 15
};
// Registers (or replaces) a strip; LoadToolBar reads them.
void RegisterToolBarStrip(const ToolBarStrip& strip);
void RegisterToolBarStrips(std::span<const ToolBarStrip> strips);
const ToolBarStrip* FindToolBarStrip(UINT id);

struct ToolBarData : BarData {
  std::vector<ToolButton> buttons;
  UINT imageBlobId = 0;
  CSize buttonSize{23, 22};
  CSize imageSize{16, 15};
  DWORD controlStyle = 0;  // TBSTYLE_FLAT ...
};
ToolBarData* ToolBarDataOf(HWND hwnd);

// One slot of a customised bar: which button, and whether it shows.
struct ToolSlot {
  UINT id = 0;  // 0 for a separator
  bool hidden = false;
  bool operator==(const ToolSlot&) const = default;
};

}  // namespace plat

class CToolBar : public CControlBar {
  PLAT_DECLARE_DYNAMIC(CToolBar)
 public:
  CToolBar() = default;

  BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT id = AFX_IDW_TOOLBAR);
  BOOL CreateEx(CWnd* parent, DWORD controlStyle = TBSTYLE_FLAT, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP,
                CRect borders = CRect(0, 0, 0, 0), UINT id = AFX_IDW_TOOLBAR);

  // The buttons and the image strip of a registered strip; FALSE when there is none.
  BOOL LoadToolBar(UINT id);
  // The image strip (a kResBitmap blob); FALSE when there is no such blob.
  BOOL LoadBitmap(UINT id);
  void SetSizes(SIZE button, SIZE image);
  // Replaces the buttons: an id of 0 is a separator; images are numbered in order over the other buttons. A null
  // array makes `count` separators to be filled in with SetButtonInfo.
  BOOL SetButtons(const UINT* ids, int count);

  int GetCount() const;
  // The index of the button of `id`, -1 when there is none.
  int CommandToIndex(UINT id) const;
  UINT GetItemID(int index) const;
  // The button's place in the bar's client area: buttons and separators follow each other along the bar.
  void GetItemRect(int index, LPRECT rect) const;
  UINT GetButtonStyle(int index) const;
  void SetButtonStyle(int index, UINT style);
  void GetButtonInfo(int index, UINT& id, UINT& style, int& image) const;
  void SetButtonInfo(int index, UINT id, UINT style, int image);
  BOOL SetButtonText(int index, const char16_t* text);
  CString GetButtonText(int index) const;
  void GetButtonText(int index, CString& text) const;
  // The button's tool tip: its command string's part after the first line feed ("prompt\ntip").
  CString GetButtonTip(int index) const;
  // The button at `index`, null when out of range.
  const plat::ToolButton* GetButton(int index) const;

  // Customisation: the order and visibility of the buttons.
  BOOL InsertButton(int index, const plat::ToolButton& button);
  BOOL DeleteButton(int index);
  BOOL MoveButton(int from, int to);
  BOOL HideButton(int index, BOOL hide);
  std::vector<plat::ToolSlot> GetLayout() const;
  // Orders the bar's buttons as `layout` says; ids the bar does not hold are skipped, buttons the layout does not
  // name are hidden and put at the end.
  void SetLayout(const std::vector<plat::ToolSlot>& layout);

  // The user clicks the button at `index`: a check button toggles (a check-group button checks and unchecks the
  // others of its group), then WM_COMMAND (id, BN_CLICKED) with the bar as control goes to the owner. Disabled,
  // hidden buttons and separators do nothing. Answers whether the command went out.
  BOOL ClickButton(int index);
  // The user opens the drop-down arrow of the button: TBN_DROPDOWN goes to the owner; answers its result.
  LRESULT ClickDropDown(int index);

  // Every button asks its update handler (through `target`, the frame) to enable and check it; the controls
  // placed on the bar are updated too. The window layer is told when something changed.
  void OnUpdateCmdUI(CCmdTarget* target, BOOL disableIfNoHandler) override;

 protected:
  std::unique_ptr<plat::BarData> NewBarData() const override;

 private:
  plat::ToolBarData& Tools() const { return static_cast<plat::ToolBarData&>(Bar()); }
  plat::ToolButton* Button(int index) const;
};
