#include "plintor/ui/widgets/spin_ex.h"

#include "plintor/ui/widgets/dlg_edit_ex.h"

namespace plintor {

namespace {

// The decimals of a buddy that keeps none of its own.
constexpr int kDefaultDecimals = 2;

}  // namespace

BEGIN_MESSAGE_MAP(CSpinEx, CSpinButtonCtrl)
  ON_NOTIFY_REFLECT(UDN_DELTAPOS, OnDeltaPos)
END_MESSAGE_MAP()

void CSpinEx::OnDeltaPos(NMHDR* header, LRESULT* result) {
  auto* field = dynamic_cast<CNumberEdit*>(GetBuddy());
  const auto* wide = dynamic_cast<CDlgEditEx*>(field);
  const int decimals = wide ? wide->m_nDecimals : kDefaultDecimals;
  const int delta = reinterpret_cast<const NMUPDOWN*>(header)->iDelta;
  *result = field && field->SpinStep(delta, kSpinExDigits, decimals) ? 0 : 1;
}

}  // namespace plintor
