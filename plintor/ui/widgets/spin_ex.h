// The spin of the wide-range decimal fields: it steps its buddy's value itself, by the notification's delta over
// the buddy's scale, refuses a step that leaves the buddy's limits and writes the new value with the buddy's
// number of decimals.
#pragma once

#include "platform/ui/spin_ctrl.h"

namespace plintor {

// The significant digits the spin writes.
constexpr int kSpinExDigits = 8;

class CSpinEx : public CSpinButtonCtrl {
 protected:
  void OnDeltaPos(NMHDR* header, LRESULT* result);

  DECLARE_MESSAGE_MAP()
};

}  // namespace plintor
