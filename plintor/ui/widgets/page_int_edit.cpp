#include "plintor/ui/widgets/page_int_edit.h"

#include "platform/base/parse.h"

namespace plintor {

PLAT_IMPLEMENT_DYNCREATE(CPageIntEdit, CEdit)

int CPageIntEdit::GetValue() const {
  if (!m_hWnd) return 0;
  CString text;
  GetWindowText(text);
  return _wtoi(text.GetString());
}

}  // namespace plintor
