// The decimal field of the dialogs with its spin: limits, the amount of one spin step and the decimals shown are
// set by its owner after the window is made. Only what the dialogs built so far ask of it is here: the limits are
// kept but not yet checked when the field loses the focus.
#pragma once

#include "plintor/ui/widgets/dlg_edit_ex.h"

namespace plintor {

class CGeneralEditDlg : public CDlgEditEx {
  PLAT_DECLARE_DYNCREATE(CGeneralEditDlg)
 public:
  // A limit, with its check switched on.
  void SetMinValue(double value);
  void SetMaxValue(double value);
  // One spin step changes the value by `step`; a step of zero, below or not finite is refused.
  void SetStep(double step);
  void SetDecimals(int decimals);

  int m_bCheckMin = 0;
  int m_bCheckMax = 0;
};

}  // namespace plintor
