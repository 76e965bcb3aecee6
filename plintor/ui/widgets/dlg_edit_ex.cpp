#include "plintor/ui/widgets/dlg_edit_ex.h"

#include "plintor/ui/widgets/number_format.h"

namespace plintor {

PLAT_IMPLEMENT_DYNCREATE(CDlgEditEx, CEdit)

CString CDlgEditEx::FormatValue(double value) const {
  return FormatSignificantDecimals(value, kSpinExDigits, m_nDecimals);
}

void CDlgEditEx::SetValue(double value) { SetWindowText(FormatValue(value)); }

void CDlgEditEx::SetIntValue(int value) {
  CString text;
  text.Format(u"%d", value);
  SetWindowText(text);
}

}  // namespace plintor
