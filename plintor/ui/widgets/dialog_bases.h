// The bases of the library's parameter dialogs and property pages: the close handshake with their numeric fields
// (see close_allowed.h), a record of whether the user cancelled, and numeric fields created in place of a
// template's plain edit control.
#pragma once

#include "platform/ui/dialog.h"
#include "platform/ui/property_sheet.h"
#include "plintor/ui/widgets/close_allowed.h"

class CEdit;

namespace plintor {

class CBaseDialog : public CDialog, public CCloseAllowedFlag {
  PLAT_DECLARE_DYNAMIC(CBaseDialog)
 public:
  explicit CBaseDialog(UINT templateId, CWnd* parent = nullptr);

  // Closes through the data exchange only when no field's check failed; otherwise stays open this once.
  void OnOK() override;
  void OnCancel() override;
  // Destroys the template's control `id` and creates `edit` in its place with the same rectangle and id (class
  // "Edit", client edge, child, visible, group and tab stop). FALSE when the template has no such control.
  BOOL ReplaceEditCtrl(UINT id, CEdit* edit);

  int m_bCancelled = 0;
};

class CBasePage : public CPropertyPage, public CCloseAllowedFlag {
  PLAT_DECLARE_DYNCREATE(CBasePage)
 public:
  explicit CBasePage(UINT templateId = 0);

  // Applies only when no field's check failed; otherwise answers FALSE this once, so the sheet stays open.
  BOOL OnApply() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL ReplaceEditCtrl(UINT id, CEdit* edit);

  int m_bCancelled = 0;
};

}  // namespace plintor
