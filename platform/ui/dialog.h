// Dialogs built from the registered templates (plat::Resources), modal through the dialog runner service or
// modeless, with the system dialog manager's keyboard behaviour: Enter presses the default button, Escape
// cancels, Tab and Shift+Tab walk the tab stops, arrow keys move within a radio group.
#pragma once

#include <functional>

#include "platform/base/geometry.h"
#include "platform/io/resources.h"
#include "platform/ui/wnd.h"

// Dialog messages and the tag of a default-button answer.
enum : UINT { WM_NEXTDLGCTL = 0x0028, DM_GETDEFID = WM_USER + 0, DM_SETDEFID = WM_USER + 1 };
constexpr WORD DC_HASDEFID = 0x534B;

namespace plat {

// Pixels per 4 horizontal and 8 vertical dialog units for a template font.
CSize DialogBaseUnits(const char16_t* fontFace, int pointSize);
// Where the base units come from. The default is FixedDialogBaseUnits, so that layouts do not depend on the
// fonts a machine has; the window layer may install MeasuredDialogBaseUnits. Null restores the default.
using DialogBaseUnitsProvider = std::function<CSize(const char16_t* fontFace, int pointSize)>;
void SetDialogBaseUnitsProvider(DialogBaseUnitsProvider provider);
// An approximation of the system font's average character: 7 x 16 pixels for 8 points at 96 dpi, scaled with the
// point size and the screen's dpi.
CSize FixedDialogBaseUnits(int pointSize);
// Measured as the system did (average width of A-Z a-z, the cell height) with the font service; the fixed
// approximation when no font can be found.
CSize MeasuredDialogBaseUnits(const char16_t* fontFace, int pointSize);

// The dialog window class "#32770" with the dialog manager's default procedure (default button, WM_CLOSE as
// Cancel, WM_NEXTDLGCTL); also makes sure the standard control classes exist.
void RegisterDialogClass();

// The dialog manager's handling of one input message for `dialog` (a top-level dialog or property sheet):
// answers whether it took the message. Shift (for Shift+Tab) is known from the key messages the dialogs see.
BOOL TranslateDialogKey(CWnd& dialog, MSG* msg);
// The control after (or before) `from` in the tab order of `dialog`, entering nested dialogs (property pages);
// wraps around. Null when the dialog has no tab stop.
HWND NextTabStop(HWND dialog, HWND from, bool previous);
// Gives `control` the focus as the dialog manager does (an edit gets its whole text selected).
void FocusDialogControl(HWND control);

// A rectangle in dialog units in pixels, for the given base units.
CRect DluToPixels(const DluRect& r, CSize baseUnits);
// Creates the template's controls as children of `parent`, each with `font`. False when a control cannot be made
// (the controls made so far stay: the caller destroys the parent).
bool CreateTemplateControls(HWND parent, const DialogTemplate& tpl, CSize baseUnits, CFont* font);

}  // namespace plat

class CDialog : public CWnd {
  PLAT_DECLARE_DYNAMIC(CDialog)
 public:
  CDialog() = default;
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);
  ~CDialog() override;

  // Creates the window from the template, lets the dialog runner run it and destroys it. Answers the value given
  // to EndDialog, or -1 when the window could not be created (no such template, a control class unknown) or
  // when the initial data exchange failed.
  virtual INT_PTR DoModal();
  // A modeless dialog: the window stays until DestroyWindow. Shown at once when the template says WS_VISIBLE.
  virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
  using CWnd::Create;

  // Ends a modal run with `result`; a modeless dialog is hidden.
  void EndDialog(int result);

  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();

  // Focus among the tab stops
  void NextDlgCtrl() const;
  void PrevDlgCtrl() const;
  void GotoDlgCtrl(CWnd* control);

  // The button Enter presses (IDOK when none is set).
  void SetDefID(UINT id);
  // MAKELONG(id, DC_HASDEFID), or 0 when there is no default button.
  DWORD GetDefID() const;
  // Converts a rectangle in dialog units to pixels with the template font's base units.
  void MapDialogRect(LPRECT rect) const;

  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL ContinueModal() override;
  void EndModalLoop(int result) override;

  UINT GetTemplateId() const { return m_nIDHelp; }

  UINT m_nIDHelp = 0;  // the template id (the class library kept it under this name)
  CWnd* m_pParentWnd = nullptr;

 protected:
  // Creates the window and its controls from template `templateId` and initialises it (WM_INITDIALOG).
  // `asChildControl` makes it a child control of `parent` whatever the template says (property pages).
  BOOL CreateFromTemplate(UINT templateId, CWnd* parent, bool asChildControl = false);
  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);

  int m_nModalResult = -1;
  bool m_bModalRunning = false;

  DECLARE_MESSAGE_MAP()
};

// A dialog with a background colour kept as state (the window layer paints it).
class CDialogEx : public CDialog {
  PLAT_DECLARE_DYNAMIC(CDialogEx)
 public:
  CDialogEx() = default;
  explicit CDialogEx(UINT templateId, CWnd* parent = nullptr) : CDialog(templateId, parent) {}

  void SetBackgroundColor(COLORREF color, BOOL repaint = TRUE);
  COLORREF GetBackgroundColor() const { return m_backgroundColor; }
  bool HasBackgroundColor() const { return m_hasBackgroundColor; }

 private:
  COLORREF m_backgroundColor = 0;
  bool m_hasBackgroundColor = false;
};
