// Dialog data exchange: DoDataExchange moves fields into controls (loading) or controls into fields with
// validation (storing, m_bSaveAndValidate). The exchange runs in order; a failed check shows the class library's
// prompt, puts the focus on the offending control and stops the exchange, so UpdateData answers FALSE and only
// the fields before the failing one have been stored.
#pragma once

#include "platform/base/cstring.h"
#include "platform/ui/wnd.h"

class CDataExchange {
 public:
  CDataExchange(CWnd* dlgWnd, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dlgWnd) {}

  // The control with this id; a missing control is a programming error (CNotSupportedException).
  HWND PrepareCtrl(int id);
  // The same for an edit-like control, whose text is selected when the exchange fails on it.
  HWND PrepareEditCtrl(int id);
  // Focuses the last prepared control and stops the exchange (UpdateData catches the CUserException).
  [[noreturn]] void Fail();

  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
  int m_idLastControl = 0;
  BOOL m_bEditLastControl = FALSE;
};

namespace plat {

// The window whose control notifications are ignored while its data exchange runs (the class library locked them
// out so that setting a control's text does not call the dialog's change handlers).
bool IsNotifyLockedOut(HWND hwnd);

// The prompt the exchange shows for a number that is not one (61712, 61713 ...), as the class library's string
// ids; kept here so that dialogs and tests name them alike.
enum DataExchangePrompt : UINT {
  kPromptParseInt = 61712,
  kPromptParseReal = 61713,
  kPromptIntRange = 61714,
  kPromptRealRange = 61715,
  kPromptMaxChars = 61716,
  kPromptParseByte = 61718,
};

}  // namespace plat

// Edit text. Loading writes the text only when it differs from what the control shows (the caret of a control
// being typed in stays put). Storing integers needs a whole number (61712; BYTE: 0 to 255, 61718); storing
// floating point reads the number the text begins with (61713 when there is none). Doubles load with 15
// significant digits, floats with 6.
void DDX_Text(CDataExchange* pDX, int id, int& value);
void DDX_Text(CDataExchange* pDX, int id, UINT& value);
void DDX_Text(CDataExchange* pDX, int id, BYTE& value);
void DDX_Text(CDataExchange* pDX, int id, short& value);
void DDX_Text(CDataExchange* pDX, int id, double& value);
void DDX_Text(CDataExchange* pDX, int id, float& value);
void DDX_Text(CDataExchange* pDX, int id, CString& value);

// Buttons: the check state (0, 1, 2); the index of the checked radio button in the group that starts at `id`
// (-1 when none).
void DDX_Check(CDataExchange* pDX, int id, int& value);
void DDX_Radio(CDataExchange* pDX, int id, int& value);

// Combo and list boxes
void DDX_CBIndex(CDataExchange* pDX, int id, int& index);
// Storing: the combo's text. Loading: selects the first item beginning with the text, else sets the text.
void DDX_CBString(CDataExchange* pDX, int id, CString& value);
// As DDX_CBString with whole-item matching.
void DDX_CBStringExact(CDataExchange* pDX, int id, CString& value);
void DDX_LBIndex(CDataExchange* pDX, int id, int& index);
void DDX_LBString(CDataExchange* pDX, int id, CString& value);

// Track bar position
void DDX_Slider(CDataExchange* pDX, int id, int& value);

// Attaches `control` to the dialog's control `id` the first time (SubclassWindow), so its table handles it.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);

// Range checks on storing, called right after the DDX_ of the same control: a value outside [min, max] shows the
// range prompt (61714 for integers, 61715 for floating point) with the bounds and fails. Loading never fails.
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
void DDV_MinMaxLong(CDataExchange* pDX, LONG value, LONG minVal, LONG maxVal);
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal);
void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal);
void DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal);
void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal);
void DDV_MinMaxFloat(CDataExchange* pDX, const float& value, float minVal, float maxVal);
// Storing: more than `maxChars` characters shows 61716 and fails. Loading: limits the edit (or combo) to it.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int maxChars);
