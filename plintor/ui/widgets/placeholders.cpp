// Stand-ins for the attribute bar's numeric field and the panels' common control group, which the shape panels
// already use; the widgets of the assorted dialogs replace them.
#include "plintor/ui/widgets/edit_ex.h"
#include "plintor/ui/widgets/number_format.h"
#include "plintor/ui/widgets/pattern_dlg.h"
#include "plintor/ui/widgets/shape_attr_panel.h"

namespace plintor {

PLAT_IMPLEMENT_DYNCREATE(CEditEx, CEdit)

BEGIN_MESSAGE_MAP(CEditEx, CNumberEdit)
  ON_WM_CREATE()
END_MESSAGE_MAP()

// Stand-in: the limits and clicks per unit of the wide-range fields.
CEditEx::CEditEx() : CNumberEdit(999999999.99, -999999999.99) {}

// Stand-in: eight significant digits with at most two decimals.
void CEditEx::SetValue(double value) { SetWindowText(FormatSignificantDecimals(value, kSpinExDigits, 2)); }

int CEditEx::OnCreate(LPCREATESTRUCT cs) {
  if (CEdit::OnCreate(cs) == -1) return -1;
  if (CWnd* parent = GetParent()) SetFont(parent->GetFont(), TRUE);
  return 0;
}

// Stand-ins: the members are made empty and their windows go with them.
CShapeAttrPanel::CShapeAttrPanel() = default;
CShapeAttrPanel::~CShapeAttrPanel() = default;

CPatternDlg::Script CPatternDlg::s_script;

CPatternDlg::CPatternDlg(CWnd* parent, CObList* list, POSITION* position)
    : CDialog(IDD_PATTERN_DLG, parent), m_pList(list), m_pPosition(position) {}

// Stand-in: the scripted answer; without a script the chooser is cancelled and the position left alone.
INT_PTR CPatternDlg::DoModal() {
  if (!s_script || !m_pList || !m_pPosition) return IDCANCEL;
  POSITION chosen = *m_pPosition;
  const INT_PTR result = s_script(*m_pList, chosen);
  if (result == IDOK) *m_pPosition = chosen;
  return result;
}

}  // namespace plintor
