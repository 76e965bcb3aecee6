// The two-decimal fields of the parameter pages, each with a CDoubleSpin beside it: CDDEdit and CDoubleEdit check
// their value against their limits when they lose the focus, CDFocEdit does not. The start limits -99.99 and
// 999.99 mean no limit on that side for the check.
#pragma once

#include "platform/ui/spin_ctrl.h"
#include "plintor/ui/widgets/close_allowed.h"
#include "plintor/ui/widgets/number_edit.h"

namespace plintor {

constexpr double kNoLowerLimit = -99.99;
constexpr double kNoUpperLimit = 999.99;

// Steps its buddy field by the spin's delta over the field's scale, refusing a step that leaves its limits.
class CDoubleSpin : public CSpinButtonCtrl {
 protected:
  void OnDeltaPos(NMHDR* header, LRESULT* result);

  DECLARE_MESSAGE_MAP()
};

class CTwoDecimalEdit : public CNumberEdit {
 public:
  CDoubleSpin m_spin;
  int m_bCheck = 1;  // the check on leaving the field is armed

  // The first 10 significant digits with at most two decimals, cut: 12.345 reads "12.34", 0.5 "0.50".
  CString FormatValue(double value) const;
  // Not clamped to the limits.
  void SetValue(double value);

 protected:
  CTwoDecimalEdit() : CNumberEdit(kNoUpperLimit, kNoLowerLimit) {}
  CSpinButtonCtrl& Spin() override { return m_spin; }
  // The check on leaving: true when the text holds no number or one out of the limits, with the message for it
  // and the window that took the focus. Leaving for the main frame or the Cancel button checks nothing.
  bool LeaveCheckFails(CWnd*& focus, CString& message) const;
};

class CDDEdit : public CTwoDecimalEdit, public ILeaveCheckedField {
  PLAT_DECLARE_DYNCREATE(CDDEdit)
 protected:
  // A failed check clears the close-allowed flag of the parent, shows the message and takes the focus back.
  void OnKillFocus();

  DECLARE_MESSAGE_MAP()
};

class CDFocEdit : public CTwoDecimalEdit {
  PLAT_DECLARE_DYNCREATE(CDFocEdit)
};

class CDoubleEdit : public CTwoDecimalEdit, public ILeaveCheckedField {
  PLAT_DECLARE_DYNCREATE(CDoubleEdit)
 protected:
  // As CDDEdit's, and first brings the field's page to the front of its sheet; a CPageIntEdit that took the focus
  // does not check itself while the message is up.
  void OnKillFocus();

  DECLARE_MESSAGE_MAP()
};

}  // namespace plintor
