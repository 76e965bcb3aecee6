#include "plintor/ui/widgets/general_edit_dlg.h"

#include <cmath>

namespace plintor {

PLAT_IMPLEMENT_DYNCREATE(CGeneralEditDlg, CDlgEditEx)

void CGeneralEditDlg::SetMinValue(double value) {
  m_dMin = value;
  m_bCheckMin = 1;
}

void CGeneralEditDlg::SetMaxValue(double value) {
  m_dMax = value;
  m_bCheckMax = 1;
}

void CGeneralEditDlg::SetStep(double step) {
  if (step > 0.0 && std::isfinite(step)) m_dScale = 1.0 / step;
}

void CGeneralEditDlg::SetDecimals(int decimals) { m_nDecimals = decimals < 0 ? 0 : decimals; }

}  // namespace plintor
