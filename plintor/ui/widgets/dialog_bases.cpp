#include "plintor/ui/widgets/dialog_bases.h"

#include "platform/ui/edit_ctrl.h"

namespace plintor {

PLAT_IMPLEMENT_DYNAMIC(CBaseDialog, CDialog)
PLAT_IMPLEMENT_DYNCREATE(CBasePage, CPropertyPage)

namespace {

BOOL ReplaceTemplateEdit(CWnd& dialog, UINT id, CEdit* edit) {
  CWnd* placeholder = dialog.GetDlgItem(int(id));
  if (!placeholder || !edit) return FALSE;
  CRect rect;
  placeholder->GetWindowRect(&rect);
  placeholder->DestroyWindow();
  dialog.ScreenToClient(&rect);
  return edit->CreateEx(WS_EX_CLIENTEDGE, u"Edit", u"", WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP, rect, &dialog,
                        id);
}

}  // namespace

CBaseDialog::CBaseDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

void CBaseDialog::OnOK() {
  if (PassCloseHandshake(*this, *this)) CDialog::OnOK();
}

void CBaseDialog::OnCancel() {
  m_bCancelled = 1;
  CDialog::OnCancel();
}

BOOL CBaseDialog::ReplaceEditCtrl(UINT id, CEdit* edit) { return ReplaceTemplateEdit(*this, id, edit); }

CBasePage::CBasePage(UINT templateId) : CPropertyPage(templateId) {}

BOOL CBasePage::OnApply() { return PassCloseHandshake(*this, *this) ? CPropertyPage::OnApply() : FALSE; }

void CBasePage::OnOK() { CPropertyPage::OnOK(); }

void CBasePage::OnCancel() {
  m_bCancelled = 1;
  CPropertyPage::OnCancel();
}

BOOL CBasePage::ReplaceEditCtrl(UINT id, CEdit* edit) { return ReplaceTemplateEdit(*this, id, edit); }

}  // namespace plintor
