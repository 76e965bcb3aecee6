#include "plintor/ui/widgets/number_edit.h"

#include <algorithm>
#include <cmath>

#include "platform/base/parse.h"
#include "platform/ui/message_box.h"
#include "platform/ui/shell.h"
#include "plintor/ui/widgets/number_format.h"

namespace plintor {

BEGIN_MESSAGE_MAP(CNumberEdit, CEdit)
  ON_WM_CREATE()
  ON_WM_CHAR()
END_MESSAGE_MAP()

double CNumberEdit::GetValue() const {
  CString text;
  GetWindowText(text);
  return _wtof(text.GetString());
}

bool CNumberEdit::SpinStep(int delta, int significant, int decimals) {
  const double value = GetValue() - delta / m_dScale;
  // Decimal steps are not exact in binary (0.05 + 0.01 lies above 0.06): a limit is reached when the value is on it
  // but for the last bits.
  const auto slack = [](double limit) { return 1e-12 * std::max(1.0, std::fabs(limit)); };
  if (!(value <= m_dMax + slack(m_dMax) && value >= m_dMin - slack(m_dMin))) return false;
  SetWindowText(FormatSignificantDecimals(value, significant, decimals));
  return true;
}

int CNumberEdit::OnCreate(LPCREATESTRUCT cs) {
  if (CEdit::OnCreate(cs) == -1) return -1;
  CWnd* parent = GetParent();
  if (parent) SetFont(parent->GetFont(), TRUE);
  CSpinButtonCtrl& spin = Spin();
  spin.Create(WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT | UDS_ARROWKEYS, CRect(0, 0, 3, 6), parent, kNumberSpinId);
  spin.SetBuddy(this);
  spin.SetAccel(4, m_accel);
  return 0;
}

void CNumberEdit::OnChar(UINT ch, UINT repeat, UINT flags) {
  int start = 0, end = 0;
  GetSel(start, end);
  CString text;
  GetWindowText(text);
  const bool digit = ch >= u'0' && ch <= u'9';
  const bool control = ch < 32;
  bool pass = digit || control;
  if (ch == u'.') pass = text.Find(u'.') < 0;
  // A minus only goes in front: over a selection from the start, or at the start of the text.
  if (ch == u'-' && m_dMin < 0) pass = start != end ? start == 0 : text.IsEmpty() || start == 0;
  if (!pass) {
    ::MessageBeep(MB_ICONINFORMATION);
    return;
  }
  CEdit::OnChar(ch, repeat, flags);
}

}  // namespace plintor
