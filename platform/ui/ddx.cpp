#include "platform/ui/ddx.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <type_traits>

#include "platform/base/exceptions.h"
#include "platform/base/parse.h"
#include "platform/io/resources.h"
#include "platform/ui/dialog_runner.h"
#include "platform/ui/message_box.h"

namespace {

// Messages of the standard controls (their classes define them for their users).
constexpr UINT kEmSetSel = 0x00B1;
constexpr UINT kEmLimitText = 0x00C5;
constexpr UINT kBmGetCheck = 0x00F0;
constexpr UINT kBmSetCheck = 0x00F1;
constexpr UINT kCbLimitText = 0x0141;
constexpr UINT kCbSetEditSel = 0x0142;
constexpr UINT kCbGetCurSel = 0x0147;
constexpr UINT kCbGetLbText = 0x0148;
constexpr UINT kCbGetLbTextLen = 0x0149;
constexpr UINT kCbSelectString = 0x014D;
constexpr UINT kCbSetCurSel = 0x014E;
constexpr UINT kCbFindStringExact = 0x0158;
constexpr UINT kLbSetCurSel = 0x0186;
constexpr UINT kLbGetCurSel = 0x0188;
constexpr UINT kLbGetText = 0x0189;
constexpr UINT kLbGetTextLen = 0x018A;
constexpr UINT kLbSelectString = 0x018C;
constexpr UINT kTbmGetPos = 0x0400;
constexpr UINT kTbmSetPos = 0x0405;
constexpr LRESULT kDlgcRadioButton = 0x0040;
constexpr DWORD kCbsDropDownListMask = 0x0003;

thread_local HWND t_lockedOut = nullptr;

bool IsClass(HWND hwnd, const char16_t* name) { return hwnd && hwnd->className.CompareNoCase(name) == 0; }

CString Prompt(UINT id) { return plat::Resources::Global().LoadString(id); }

[[noreturn]] void FailWith(CDataExchange* pDX, const CString& prompt) {
  AfxMessageBox(prompt, MB_ICONEXCLAMATION);
  pDX->Fail();
}

CString TextOf(HWND hwnd) {
  const int length = int(::SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0));
  std::u16string buffer(std::size_t(length) + 1, u'\0');
  const int got = ::GetWindowText(hwnd, buffer.data(), length + 1);
  buffer.resize(std::size_t(got < 0 ? 0 : got));
  return CString(std::move(buffer));
}

// Leaves the text alone when it is already shown: setting it would move the caret of a control being typed in.
void SetTextIfChanged(HWND hwnd, const CString& text) {
  if (TextOf(hwnd) != text) ::SetWindowText(hwnd, text);
}

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// A whole number: blanks, an optional sign, decimal digits, blanks. Large magnitudes saturate.
bool ScanWholeNumber(const CString& text, bool allowMinus, std::int64_t& out) {
  const char16_t* p = text.GetString();
  while (IsBlank(*p)) ++p;
  bool negative = false;
  if (*p == u'+' || *p == u'-') {
    negative = *p == u'-';
    if (negative && !allowMinus) return false;
    ++p;
  }
  if (*p < u'0' || *p > u'9') return false;
  std::int64_t value = 0;
  constexpr std::int64_t kCap = std::int64_t(1) << 40;
  for (; *p >= u'0' && *p <= u'9'; ++p) value = std::min(kCap, value * 10 + (*p - u'0'));
  while (IsBlank(*p)) ++p;
  if (*p) return false;
  out = negative ? -value : value;
  return true;
}

// Integers clamp to the field's limits, as the runtime's conversion did; `strict` refuses them instead.
template <class T>
void ExchangeInteger(CDataExchange* pDX, int id, T& value, bool strict, UINT prompt) {
  HWND control = pDX->PrepareEditCtrl(id);
  if (!pDX->m_bSaveAndValidate) {
    CString text;
    if constexpr (std::is_signed_v<T>)
      text.Format(u"%d", int(value));
    else
      text.Format(u"%u", UINT(value));
    SetTextIfChanged(control, text);
    return;
  }
  std::int64_t n = 0;
  constexpr auto lo = std::int64_t(std::numeric_limits<T>::min());
  constexpr auto hi = std::int64_t(std::numeric_limits<T>::max());
  if (!ScanWholeNumber(TextOf(control), std::is_signed_v<T>, n) || (strict && (n < lo || n > hi)))
    FailWith(pDX, Prompt(prompt));
  value = T(std::clamp(n, lo, hi));
}

// The number the text begins with; false when it begins with none.
bool ScanLeadingNumber(const CString& text, double& out) {
  const char16_t* start = text.GetString();
  while (IsBlank(*start)) ++start;
  char16_t* end = nullptr;
  out = wcstod(start, &end);
  return end && end != start;
}

void ExchangeReal(CDataExchange* pDX, int id, double& value, int digits) {
  HWND control = pDX->PrepareEditCtrl(id);
  if (pDX->m_bSaveAndValidate) {
    double d = 0;
    if (!ScanLeadingNumber(TextOf(control), d)) FailWith(pDX, Prompt(plat::kPromptParseReal));
    value = d;
  } else {
    CString text;
    text.Format(u"%.*g", digits, value);
    SetTextIfChanged(control, text);
  }
}

template <class T>
CString NumberText(T v) {
  CString text;
  if constexpr (std::is_signed_v<T>)
    text.Format(u"%d", int(v));
  else
    text.Format(u"%u", UINT(v));
  return text;
}

template <class T>
void CheckRange(CDataExchange* pDX, T value, T minVal, T maxVal) {
  if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
  FailWith(pDX, plat::FormatMessageArgs(Prompt(plat::kPromptIntRange), {NumberText(minVal), NumberText(maxVal)}));
}

void CheckRealRange(CDataExchange* pDX, double value, double minVal, double maxVal, int digits) {
  if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
  CString lo, hi;
  lo.Format(u"%.*g", digits, minVal);
  hi.Format(u"%.*g", digits, maxVal);
  FailWith(pDX, plat::FormatMessageArgs(Prompt(plat::kPromptRealRange), {lo, hi}));
}

bool IsRadio(HWND hwnd) {
  if (::SendMessage(hwnd, WM_GETDLGCODE, 0, 0) & kDlgcRadioButton) return true;
  const DWORD type = hwnd->style & BS_TYPEMASK;
  return IsClass(hwnd, u"Button") && (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON);
}

CString ListItemText(HWND control, UINT lengthMessage, UINT textMessage, WPARAM index) {
  const LRESULT length = ::SendMessage(control, lengthMessage, index, 0);
  if (length <= 0) return {};
  std::u16string buffer(std::size_t(length) + 1, u'\0');
  const LRESULT got = ::SendMessage(control, textMessage, index, reinterpret_cast<LPARAM>(buffer.data()));
  buffer.resize(got > 0 ? std::size_t(got) : 0);
  return CString(std::move(buffer));
}

// The text a combo box shows: its edit text, or the selected item of a drop-down list.
CString ComboText(HWND control) {
  CString text = TextOf(control);
  if (text.IsEmpty() && (control->style & kCbsDropDownListMask) == CBS_DROPDOWNLIST) {
    const LRESULT selected = ::SendMessage(control, kCbGetCurSel, 0, 0);
    if (selected >= 0) text = ListItemText(control, kCbGetLbTextLen, kCbGetLbText, WPARAM(selected));
  }
  return text;
}

HWND PrepareCombo(CDataExchange* pDX, int id) {
  HWND control = pDX->PrepareCtrl(id);
  if ((control->style & kCbsDropDownListMask) != CBS_DROPDOWNLIST) pDX->m_bEditLastControl = TRUE;
  return control;
}

}  // namespace

namespace plat {

bool IsNotifyLockedOut(HWND hwnd) { return hwnd && hwnd == t_lockedOut; }

}  // namespace plat

HWND CDataExchange::PrepareCtrl(int id) {
  HWND control = (id != 0 && id != -1 && m_pDlgWnd) ? ::GetDlgItem(m_pDlgWnd->m_hWnd, id) : nullptr;
  if (!control) throw CNotSupportedException();
  m_idLastControl = id;
  m_bEditLastControl = FALSE;
  return control;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
  HWND control = PrepareCtrl(id);
  m_bEditLastControl = TRUE;
  return control;
}

void CDataExchange::Fail() {
  if (m_bSaveAndValidate && m_idLastControl != 0 && m_pDlgWnd) {
    HWND control = ::GetDlgItem(m_pDlgWnd->m_hWnd, m_idLastControl);
    if (plat::IsLiveWindow(control)) {
      ::SetFocus(control);
      if (m_bEditLastControl && IsClass(control, u"Edit"))
        ::SendMessage(control, kEmSetSel, 0, -1);
      else if (m_bEditLastControl && IsClass(control, u"ComboBox"))
        ::SendMessage(control, kCbSetEditSel, 0, MAKELPARAM(0, 0xFFFF));
    }
  }
  throw CUserException();
}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  struct Lockout {
    HWND saved = t_lockedOut;
    ~Lockout() { t_lockedOut = saved; }
  } lockout;
  t_lockedOut = m_hWnd;
  try {
    DoDataExchange(&dx);
    return TRUE;
  } catch (const CUserException&) {
    return FALSE;  // the user has been told
  } catch (const CException& e) {
    plat::ReportHandlerException(e);
    return FALSE;
  }
}

void DDX_Text(CDataExchange* pDX, int id, int& value) {
  ExchangeInteger(pDX, id, value, false, plat::kPromptParseInt);
}

void DDX_Text(CDataExchange* pDX, int id, UINT& value) {
  ExchangeInteger(pDX, id, value, false, plat::kPromptParseInt);
}

void DDX_Text(CDataExchange* pDX, int id, BYTE& value) {
  ExchangeInteger(pDX, id, value, true, plat::kPromptParseByte);
}

void DDX_Text(CDataExchange* pDX, int id, short& value) {
  ExchangeInteger(pDX, id, value, true, plat::kPromptParseInt);
}

void DDX_Text(CDataExchange* pDX, int id, double& value) { ExchangeReal(pDX, id, value, 15); }

void DDX_Text(CDataExchange* pDX, int id, float& value) {
  double d = value;
  ExchangeReal(pDX, id, d, 6);
  if (pDX->m_bSaveAndValidate) value = float(d);
}

void DDX_Text(CDataExchange* pDX, int id, CString& value) {
  HWND control = pDX->PrepareEditCtrl(id);
  if (pDX->m_bSaveAndValidate)
    value = TextOf(control);
  else
    SetTextIfChanged(control, value);
}

void DDX_Check(CDataExchange* pDX, int id, int& value) {
  HWND control = pDX->PrepareCtrl(id);
  if (pDX->m_bSaveAndValidate) {
    value = int(::SendMessage(control, kBmGetCheck, 0, 0));
  } else {
    if (value < 0 || value > 2) value = 0;  // an impossible state shows as unchecked, and the field follows
    ::SendMessage(control, kBmSetCheck, WPARAM(value), 0);
  }
}

void DDX_Radio(CDataExchange* pDX, int id, int& value) {
  HWND control = pDX->PrepareCtrl(id);
  if (pDX->m_bSaveAndValidate) value = -1;
  const auto& siblings = control->parent->children;
  auto it = std::find(siblings.begin(), siblings.end(), control);
  int index = 0;
  for (; it != siblings.end(); ++it) {
    HWND button = *it;
    if (button != control && (button->style & WS_GROUP)) break;
    if (!IsRadio(button)) continue;
    if (pDX->m_bSaveAndValidate) {
      if (::SendMessage(button, kBmGetCheck, 0, 0) != BST_UNCHECKED) value = index;
    } else {
      ::SendMessage(button, kBmSetCheck, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    ++index;
  }
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& index) {
  HWND control = pDX->PrepareCtrl(id);
  if (pDX->m_bSaveAndValidate)
    index = int(::SendMessage(control, kCbGetCurSel, 0, 0));
  else
    ::SendMessage(control, kCbSetCurSel, WPARAM(index), 0);
}

void DDX_CBString(CDataExchange* pDX, int id, CString& value) {
  HWND control = PrepareCombo(pDX, id);
  if (pDX->m_bSaveAndValidate) {
    value = ComboText(control);
  } else if (::SendMessage(control, kCbSelectString, WPARAM(-1), reinterpret_cast<LPARAM>(value.GetString())) < 0) {
    SetTextIfChanged(control, value);  // a drop-down list ignores it
  }
}

void DDX_CBStringExact(CDataExchange* pDX, int id, CString& value) {
  HWND control = PrepareCombo(pDX, id);
  if (pDX->m_bSaveAndValidate) {
    value = ComboText(control);
    return;
  }
  const LRESULT index =
      ::SendMessage(control, kCbFindStringExact, WPARAM(-1), reinterpret_cast<LPARAM>(value.GetString()));
  if (index < 0)
    SetTextIfChanged(control, value);
  else
    ::SendMessage(control, kCbSetCurSel, WPARAM(index), 0);
}

void DDX_LBIndex(CDataExchange* pDX, int id, int& index) {
  HWND control = pDX->PrepareCtrl(id);
  if (pDX->m_bSaveAndValidate)
    index = int(::SendMessage(control, kLbGetCurSel, 0, 0));
  else
    ::SendMessage(control, kLbSetCurSel, WPARAM(index), 0);
}

void DDX_LBString(CDataExchange* pDX, int id, CString& value) {
  HWND control = pDX->PrepareCtrl(id);
  if (pDX->m_bSaveAndValidate) {
    const LRESULT selected = ::SendMessage(control, kLbGetCurSel, 0, 0);
    value = selected >= 0 ? ListItemText(control, kLbGetTextLen, kLbGetText, WPARAM(selected)) : CString();
  } else {
    ::SendMessage(control, kLbSelectString, WPARAM(-1), reinterpret_cast<LPARAM>(value.GetString()));
  }
}

void DDX_Slider(CDataExchange* pDX, int id, int& value) {
  HWND control = pDX->PrepareCtrl(id);
  if (pDX->m_bSaveAndValidate)
    value = int(::SendMessage(control, kTbmGetPos, 0, 0));
  else
    ::SendMessage(control, kTbmSetPos, TRUE, LPARAM(value));
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
  if (control.m_hWnd) return;  // attached by an earlier exchange
  HWND hwnd = pDX->PrepareCtrl(id);
  if (!control.SubclassWindow(hwnd)) throw CNotSupportedException();
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) { CheckRange(pDX, value, minVal, maxVal); }

void DDV_MinMaxLong(CDataExchange* pDX, LONG value, LONG minVal, LONG maxVal) {
  CheckRange(pDX, value, minVal, maxVal);
}

void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) {
  CheckRange(pDX, value, minVal, maxVal);
}

void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal) {
  CheckRange(pDX, value, minVal, maxVal);
}

void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal) {
  CheckRange(pDX, value, minVal, maxVal);
}

void DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal) {
  CheckRange(pDX, value, minVal, maxVal);
}

void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal) {
  CheckRealRange(pDX, value, minVal, maxVal, 15);
}

void DDV_MinMaxFloat(CDataExchange* pDX, const float& value, float minVal, float maxVal) {
  CheckRealRange(pDX, value, minVal, maxVal, 6);
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int maxChars) {
  if (pDX->m_bSaveAndValidate) {
    if (value.GetLength() > maxChars)
      FailWith(pDX, plat::FormatMessageArgs(Prompt(plat::kPromptMaxChars), {NumberText(maxChars)}));
    return;
  }
  if (pDX->m_idLastControl == 0 || !pDX->m_bEditLastControl) return;
  HWND control = ::GetDlgItem(pDX->m_pDlgWnd->m_hWnd, pDX->m_idLastControl);
  if (IsClass(control, u"ComboBox"))
    ::SendMessage(control, kCbLimitText, WPARAM(maxChars), 0);
  else
    ::SendMessage(control, kEmLimitText, WPARAM(maxChars), 0);
}
