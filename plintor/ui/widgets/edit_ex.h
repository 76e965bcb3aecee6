// The numeric field of the attribute bar: its spin (a CSpinEx the panel places beside it as buddy) steps the value
// by one over the clicks per unit (m_dScale, 100 by default), within the limits m_dMax and m_dMin that its owner
// sets after making the window.
#pragma once

#include "plintor/ui/widgets/number_edit.h"
#include "plintor/ui/widgets/spin_ex.h"

namespace plintor {

class CEditEx : public CNumberEdit {
  PLAT_DECLARE_DYNCREATE(CEditEx)
 public:
  CEditEx();

  CSpinEx m_spin;  // created by the owner of the field, in its own slot

  // The value formatted as the field shows it.
  void SetValue(double value);

 protected:
  CSpinButtonCtrl& Spin() override { return m_spin; }
  // Takes the parent's font; the spin is the owner's to place.
  int OnCreate(LPCREATESTRUCT cs);

  DECLARE_MESSAGE_MAP()
};

}  // namespace plintor
