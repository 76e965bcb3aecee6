// The integer field of the property pages. The page that owns it sets the limits and the check flag directly; the
// special limits 9999 and -999 mean no limit on that side.
#pragma once

#include "platform/ui/edit_ctrl.h"

namespace plintor {

class CPageIntEdit : public CEdit {
  PLAT_DECLARE_DYNCREATE(CPageIntEdit)
 public:
  int m_nMax = 9999;
  int m_nMin = -999;  // a negative minimum admits the minus sign
  int m_bCheck = 1;   // the check on leaving the field runs only while this is 1

  // The text read as a decimal integer; 0 when it holds none or the field has no window.
  int GetValue() const;
};

}  // namespace plintor
