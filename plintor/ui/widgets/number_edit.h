// What the decimal fields with a spin beside them share: limits, the spin step and its acceleration, the key filter
// and the value read from the text. The field keeps its value only as its window text.
#pragma once

#include "platform/ui/edit_ctrl.h"
#include "platform/ui/spin_ctrl.h"

namespace plintor {

// Every spin beside a numeric field has this control id.
constexpr UINT kNumberSpinId = 5051;

class CNumberEdit : public CEdit {
 public:
  double m_dScale = 100.0;  // spin positions per unit: one step changes the value by 1 / m_dScale
  double m_dMax;
  double m_dMin;  // a negative lower limit admits the minus sign
  // After the arrow is held 0, 2, 5 and 10 seconds one spin step moves 1, 5, 20 and 100 positions.
  UDACCEL m_accel[4] = {{0, 1}, {2, 5}, {5, 20}, {10, 100}};

  // The text read as a decimal number; 0 when it holds none.
  double GetValue() const;
  // A spin step of `delta` positions (the up arrow reports a negative delta, as the control's default range runs
  // downwards): the new value written with its first `significant` digits and at most `decimals` decimals. False,
  // with the text as it was, when the value would leave the limits.
  bool SpinStep(int delta, int significant, int decimals);

 protected:
  CNumberEdit(double max, double min) : m_dMax(max), m_dMin(min) {}
  // The spin created beside the field.
  virtual CSpinButtonCtrl& Spin() = 0;

  // Takes the parent's font and creates the spin at the field's right edge, with the field as its buddy.
  int OnCreate(LPCREATESTRUCT cs);
  // Only digits, one ".", control characters and (with a negative lower limit) a leading "-" get through; others
  // are dropped with the information beep.
  void OnChar(UINT ch, UINT repeat, UINT flags);

  DECLARE_MESSAGE_MAP()
};

}  // namespace plintor
