#include "plintor/ui/widgets/double_edits.h"

#include "plintor/ui/widgets/number_format.h"

namespace plintor {

namespace {

constexpr int kSignificantDigits = 10;
constexpr int kDecimals = 2;

}  // namespace

BEGIN_MESSAGE_MAP(CDoubleSpin, CSpinButtonCtrl)
  ON_NOTIFY_REFLECT(UDN_DELTAPOS, OnDeltaPos)
END_MESSAGE_MAP()

void CDoubleSpin::OnDeltaPos(NMHDR* header, LRESULT* result) {
  auto* field = dynamic_cast<CTwoDecimalEdit*>(GetBuddy());
  const int delta = reinterpret_cast<const NMUPDOWN*>(header)->iDelta;
  *result = field && field->SpinStep(delta, kSignificantDigits, kDecimals) ? 0 : 1;
}

CString CTwoDecimalEdit::FormatValue(double value) const {
  return FormatSignificantDecimals(value, kSignificantDigits, kDecimals);
}

void CTwoDecimalEdit::SetValue(double value) { SetWindowText(FormatValue(value)); }

PLAT_IMPLEMENT_DYNCREATE(CDDEdit, CEdit)
PLAT_IMPLEMENT_DYNCREATE(CDFocEdit, CEdit)
PLAT_IMPLEMENT_DYNCREATE(CDoubleEdit, CEdit)

BEGIN_MESSAGE_MAP(CDDEdit, CTwoDecimalEdit)
  ON_CONTROL_REFLECT(EN_KILLFOCUS, OnKillFocus)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CDoubleEdit, CTwoDecimalEdit)
  ON_CONTROL_REFLECT(EN_KILLFOCUS, OnKillFocus)
END_MESSAGE_MAP()

}  // namespace plintor
