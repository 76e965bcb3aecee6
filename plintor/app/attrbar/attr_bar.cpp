#include "plintor/app/attrbar/attr_bar.h"

#include "platform/ui/button_ctrl.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/static_ctrl.h"
#include "plintor/base/strings.h"
#include "plintor/ui/widgets/edit_ex.h"

namespace plintor {

namespace {

constexpr UINT kBarTitleId = 2071;

}  // namespace

CString LabelText(UINT id) {
  CString text = LoadResStringPart(int(id), 0);
  if (text.Find(u':') < 0 && text.Find(u'：') < 0) text += u":";
  return text;
}

CAttrBar::CAttrBar(CWnd* frame) : m_pFrame(frame) {}

void CAttrBar::SetBarTitle(UINT stringId) {
  CString title = LoadResStringPart(int(kBarTitleId), 0);
  title += u": ";
  title += LoadResStringPart(int(stringId), 0);
  SetWindowText(title);
}

void CAttrBar::SetSlotWidth(int slot, int width) {
  UINT id = 0, style = 0;
  int image = 0;
  GetButtonInfo(slot, id, style, image);
  SetButtonInfo(slot, id, TBBS_SEPARATOR, width);
}

CRect CAttrBar::SlotRect(int slot) const {
  CRect rect;
  GetItemRect(slot, &rect);
  return rect;
}

BOOL CAttrBar::AddLabelledControl(int& slot, int labelWidth, int listWidth, int listHeight, CStatic& label,
                                  UINT labelId, CWnd& list, UINT listId) {
  SetSlotWidth(slot, labelWidth);
  if (!label.Create(LabelText(labelId), WS_CHILD | WS_VISIBLE | SS_RIGHT, SlotRect(slot), this)) return FALSE;
  label.SetFont(GetFont());
  ++slot;
  SetSlotWidth(slot, listWidth);
  CRect rect = SlotRect(slot);
  rect.bottom = rect.top + listHeight;
  auto* combo = dynamic_cast<CComboBox*>(&list);
  const BOOL made = combo ? combo->Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, rect, this, listId)
                          : list.Create(u"COMBOBOX", u"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, rect, this,
                                        listId);
  if (!made) return FALSE;
  list.SetFont(GetFont());
  ++slot;
  return TRUE;
}

BOOL CAttrBar::AddLabelledEdit(int& slot, double value, int labelWidth, int editWidth, CStatic& label, UINT labelId,
                               CEditEx& edit, UINT editId, CSpinEx& spin, UINT spinId) {
  SetSlotWidth(slot, labelWidth);
  if (!label.Create(LabelText(labelId), WS_CHILD | WS_VISIBLE | SS_RIGHT, SlotRect(slot), this)) return FALSE;
  label.SetFont(GetFont());
  ++slot;
  SetSlotWidth(slot, editWidth);
  const CRect rect = SlotRect(slot);
  if (!edit.CreateEx(WS_EX_CLIENTEDGE, u"Edit", u"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, rect, this,
                     editId))
    return FALSE;
  if (!spin.Create(WS_CHILD | WS_VISIBLE | UDS_HORZ, CRect(rect.right - 16, rect.top, rect.right, rect.bottom), this,
                   spinId))
    return FALSE;
  spin.SetBuddy(&edit);
  edit.SetValue(value);
  ++slot;
  return TRUE;
}

BOOL CAttrBar::AddCheckBoxRow(int& slot, int value, int width, int height, const char16_t* text, CButton& button,
                              UINT id, int measure) {
  if (measure && m_hWnd) {
    CClientDC dc(this);
    CFont* old = dc.SelectObject(GetFont());
    width = dc.GetTextExtent(CString(text)).cx + 18;
    dc.SelectObject(old);
  }
  SetSlotWidth(slot, width);
  CRect rect = SlotRect(slot);
  if (height > 0) rect.bottom = rect.top + height;
  if (!button.Create(text, WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, rect, this, id)) return FALSE;
  button.SetFont(GetFont());
  button.SetCheck(value ? BST_CHECKED : BST_UNCHECKED);
  ++slot;
  return TRUE;
}

}  // namespace plintor
