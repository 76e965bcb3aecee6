// The range check of CDDEdit and CDoubleEdit when they lose the focus.
#include "platform/ui/message_box.h"
#include "platform/ui/property_sheet.h"
#include "plintor/app/frame/mainframe.h"
#include "plintor/base/strings.h"
#include "plintor/ui/widgets/double_edits.h"
#include "plintor/ui/widgets/page_int_edit.h"

namespace plintor {

namespace {

// String-table texts of the messages.
enum : int {
  IDS_VALUE_SHOULD_BE = 2473,
  IDS_AND_AT_MOST = 2474,
  IDS_EXCLAMATION = 2475,
  IDS_VALUE_END = 2476,
  IDS_PLEASE_ENTER = 2478,
  IDS_AT_LEAST = 2479,
  IDS_AT_MOST = 2480,
  IDS_ANY_NUMBER = 2483,
};

CString Text(int id) { return LoadResStringPart(id, 0); }

// A text that has not become a number yet.
bool IsIncomplete(const CString& text) { return text.IsEmpty() || text == u"." || text == u"-" || text == u"-."; }

}  // namespace

bool CTwoDecimalEdit::LeaveCheckFails(CWnd*& focus, CString& message) const {
  if (m_bCheck != 1) return false;
  focus = CWnd::GetFocus();
  if (!focus || dynamic_cast<CMainFrame*>(focus) || focus->GetDlgCtrlID() == IDCANCEL) return false;

  // The start limits stand for no limit (an exact comparison).
  const bool lower = m_dMin != kNoLowerLimit;
  const bool upper = m_dMax != kNoUpperLimit;
  const CString low = FormatValue(m_dMin), high = FormatValue(m_dMax);
  CString text;
  GetWindowText(text);
  if (IsIncomplete(text)) {
    if (lower && upper)
      message = Text(IDS_PLEASE_ENTER) + Text(IDS_AT_LEAST) + low + Text(IDS_AND_AT_MOST) + high + Text(IDS_VALUE_END);
    else if (lower)
      message = Text(IDS_PLEASE_ENTER) + Text(IDS_AT_LEAST) + low + Text(IDS_VALUE_END);
    else if (upper)
      message = Text(IDS_PLEASE_ENTER) + Text(IDS_AT_MOST) + high + Text(IDS_VALUE_END);
    else
      message = Text(IDS_ANY_NUMBER);
    return true;
  }

  const double value = GetValue();
  if (lower && upper) {
    if (value >= m_dMin && value <= m_dMax) return false;
    message = Text(IDS_VALUE_SHOULD_BE) + Text(IDS_AT_LEAST) + low + Text(IDS_AND_AT_MOST) + high + Text(IDS_EXCLAMATION);
  } else if (lower) {
    if (value >= m_dMin) return false;
    message = Text(IDS_VALUE_SHOULD_BE) + Text(IDS_AT_LEAST) + low + Text(IDS_EXCLAMATION);
  } else if (upper) {
    if (value <= m_dMax) return false;
    message = Text(IDS_VALUE_SHOULD_BE) + Text(IDS_AT_MOST) + high + Text(IDS_EXCLAMATION);
  } else {
    return false;
  }
  return true;
}

void CDDEdit::OnKillFocus() {
  CWnd* focus = nullptr;
  CString message;
  if (!LeaveCheckFails(focus, message)) return;
  m_bCheck = 0;
  if (ICloseAllowed* parent = CloseAllowedOf(GetParent())) parent->ClearCloseAllowed();
  AfxMessageBox(message.GetString(), MB_OK);
  SetFocus();
  m_bCheck = 1;
}

void CDoubleEdit::OnKillFocus() {
  CWnd* focus = nullptr;
  CString message;
  if (!LeaveCheckFails(focus, message)) return;
  // Paused before the sheet turns to the field's page, which moves the focus again.
  m_bCheck = 0;
  if (auto* page = dynamic_cast<CPropertyPage*>(GetParent())) {
    CPropertySheet* sheet = page->GetSheet();
    if (sheet && sheet->m_hWnd && sheet->GetActivePage() != page) sheet->SetActivePage(page);
  }
  auto* pageIntEdit = dynamic_cast<CPageIntEdit*>(focus);
  if (pageIntEdit) pageIntEdit->m_bCheck = 0;
  if (ICloseAllowed* parent = CloseAllowedOf(GetParent())) parent->ClearCloseAllowed();
  AfxMessageBox(message.GetString(), MB_OK);
  SetFocus();
  m_bCheck = 1;
  if (pageIntEdit) pageIntEdit->m_bCheck = 1;
}

}  // namespace plintor
