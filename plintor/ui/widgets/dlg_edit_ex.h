// The wide-range decimal field of the dialogs, with a CSpinEx beside it.
#pragma once

#include "plintor/ui/widgets/number_edit.h"
#include "plintor/ui/widgets/spin_ex.h"

namespace plintor {

class CDlgEditEx : public CNumberEdit {
  PLAT_DECLARE_DYNCREATE(CDlgEditEx)
 public:
  CDlgEditEx() : CNumberEdit(999999999.99, -999999999.99) {}

  CSpinEx m_spin;
  int m_nDecimals = 2;  // decimals shown

  // The first 8 significant digits with at most m_nDecimals decimals, cut.
  CString FormatValue(double value) const;
  // Neither is clamped to the limits.
  void SetValue(double value);
  void SetIntValue(int value);

 protected:
  CSpinButtonCtrl& Spin() override { return m_spin; }
};

}  // namespace plintor
