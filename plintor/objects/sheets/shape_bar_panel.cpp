#include "plintor/objects/sheets/shape_bar_panel.h"

#include <algorithm>

#include "platform/ui/paint_dc.h"
#include "plintor/base/units.h"

namespace plintor {

namespace {

constexpr double kCentreClicksPerUnit = 20.0;
constexpr double kScaleClicksPerUnit = 0.2;
constexpr double kScaleMaximum = 99999.0;
constexpr double kRotationLimit = 3600000.0;
constexpr int kSpinWidth = 14;
constexpr int kNoDeviceLabelWidth = 12;

// The upper or lower half of a slot, for the stacked pairs.
CRect Half(const CRect& slot, bool upper) {
  const int middle = slot.top + slot.Height() / 2;
  return upper ? CRect(slot.left, slot.top, slot.right, middle) : CRect(slot.left, middle, slot.right, slot.bottom);
}

}  // namespace

CShapeBarPanel::CShapeBarPanel(CAttrBar* bar, const tagSHAPE_PANEL_LAYOUT& layout) : m_pBar(bar), m_layout(layout) {}

// Each panel's destructor runs DestroyControls, so that its own controls go first.
CShapeBarPanel::~CShapeBarPanel() = default;

int CShapeBarPanel::BeginCreate(CObject* owner, CObject* object, void* extra, const tagOBJ_HEAD* head, SIZE button,
                                SIZE image, UINT strip, const UINT* buttons, int count) {
  m_bCreated = 0;
  m_pOwner = owner;
  m_pObject = object;
  m_pExtra = extra;
  m_pHead = head;
  if (!m_pBar || !head || !m_pBar->CreateInFrame()) return 0;
  RegisterShapePanelBitmaps();
  m_pBar->SetSizes(button, image);
  if (!m_pBar->LoadBitmap(strip)) return 0;
  return m_pBar->SetButtons(buttons, count) ? 1 : 0;
}

int CShapeBarPanel::CreateFramePanel(CObject* owner, CObject* object, void* extra, const tagOBJ_HEAD* head,
                                     UINT strip, UINT autoCloseId, UINT titleId) {
  UINT buttons[16] = {};
  buttons[15] = autoCloseId;
  if (!BeginCreate(owner, object, extra, head, CSize(57, 24), CSize(48, 16), strip, buttons, 16)) return 0;
  if (!CreateCommonRows()) return 0;
  return FinishCreate(titleId);
}

int CShapeBarPanel::LabelSlotWidth(const char16_t* a, const char16_t* b) {
  if (!m_pBar->m_hWnd) return kNoDeviceLabelWidth;
  CClientDC dc(m_pBar);
  CFont* old = dc.SelectObject(m_pBar->GetFont());
  const int width = std::max(dc.GetTextExtent(CString(a)).cx, dc.GetTextExtent(CString(b)).cx);
  dc.SelectObject(old);
  return width;
}

int CShapeBarPanel::CreateEdit(CEditEx& edit, UINT id, UINT spinId, const CRect& rect, bool tabStop) {
  const CRect field(rect.left, rect.top, rect.right - kSpinWidth, rect.bottom);
  DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL;
  if (tabStop) style |= WS_TABSTOP;
  if (!edit.Create(style, field, m_pBar, id)) return 0;
  if (!edit.m_spin.Create(WS_CHILD | WS_VISIBLE | UDS_HORZ, CRect(field.right, rect.top, rect.right, rect.bottom),
                          m_pBar, spinId))
    return 0;
  edit.m_spin.SetBuddy(&edit);
  return 1;
}

int CShapeBarPanel::CreateLabel(CStatic& label, const char16_t* text, const CRect& rect) {
  if (!label.Create(u"unit:", WS_CHILD | WS_VISIBLE | SS_LEFT, rect, m_pBar)) return 0;
  label.SetFont(m_pBar->GetFont());
  label.SetWindowText(text);
  return 1;
}

int CShapeBarPanel::CreatePicture(CStatic& picture, UINT id, const CRect& rect, UINT bitmapId, CBitmap& bitmap) {
  if (!picture.Create(u"", WS_CHILD | WS_VISIBLE | SS_BITMAP, rect, m_pBar, id)) return 0;
  return m_pBar->LoadItemBitmap(bitmapId, id, ITEM_BITMAP_PICTURE, bitmap) ? 1 : 0;
}

int CShapeBarPanel::CreateBitmapButton(CButton& button, UINT id, const CRect& rect, UINT bitmapId, CBitmap& bitmap) {
  if (!button.Create(u"", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | BS_BITMAP, rect, m_pBar, id)) return 0;
  return m_pBar->LoadItemBitmap(bitmapId, id, ITEM_BITMAP_BUTTON, bitmap) ? 1 : 0;
}

int CShapeBarPanel::CreateCommonRows() {
  const tagSHAPE_PANEL_LAYOUT& l = m_layout;
  CAttrBar& bar = *m_pBar;
  const RECT& bounds = m_pHead->m_rcBound;

  // Centre
  bar.SetSlotWidth(0, LabelSlotWidth(u"x:", u"y:"));
  if (!CreateLabel(m_labelX, u"x:", Half(bar.SlotRect(0), true)) ||
      !CreateLabel(m_labelY, u"y:", Half(bar.SlotRect(0), false)))
    return 0;
  bar.SetSlotWidth(1, 83);
  if (!CreateEdit(m_editX, l.x, l.spinX, Half(bar.SlotRect(1), true), true) ||
      !CreateEdit(m_editY, l.y, l.spinY, Half(bar.SlotRect(1), false), false))
    return 0;
  for (CEditEx* edit : {&m_editX, &m_editY}) {
    edit->m_dScale = kCentreClicksPerUnit;
    if (l.centreMinimumZero) edit->m_dMin = 0.0;
  }
  bar.SetSlotWidth(2, l.separators[0]);

  // Size
  bar.SetSlotWidth(3, 16);
  if (!CreatePicture(m_pictureSize, l.sizePicture, bar.SlotRect(3), IDB_PANEL_SIZE, m_bmpSize)) return 0;
  bar.SetSlotWidth(4, 83);
  if (!CreateEdit(m_editWidth, l.width, l.spinWidth, Half(bar.SlotRect(4), true), true) ||
      !CreateEdit(m_editHeight, l.height, l.spinHeight, Half(bar.SlotRect(4), false), false))
    return 0;
  for (CEditEx* edit : {&m_editWidth, &m_editHeight}) {
    edit->m_dScale = kCentreClicksPerUnit;
    if (l.sizeMinimumZero) edit->m_dMin = 0.0;
  }
  bar.SetSlotWidth(5, l.separators[1]);
  m_editX.SetValue(ToDisplayUnit(m_pHead->m_dCenterX, 1));
  m_editY.SetValue(ToDisplayUnit(m_pHead->m_dCenterY, 1));
  m_editWidth.SetValue(IntToDisplayUnit(bounds.right - bounds.left, 1));
  m_editHeight.SetValue(IntToDisplayUnit(bounds.bottom - bounds.top, 1));

  // Scale
  bar.SetSlotWidth(6, 70);
  if (!CreateEdit(m_editScaleX, l.scaleX, l.spinScaleX, Half(bar.SlotRect(6), true), true) ||
      !CreateEdit(m_editScaleY, l.scaleY, l.spinScaleY, Half(bar.SlotRect(6), false), false))
    return 0;
  for (CEditEx* edit : {&m_editScaleX, &m_editScaleY}) {
    edit->m_dScale = kScaleClicksPerUnit;
    edit->m_dMax = kScaleMaximum;
    edit->m_dMin = 0.0;
    edit->SetValue(100.0);
  }
  bar.SetSlotWidth(7, LabelSlotWidth(u"%", u"%"));
  if (!CreateLabel(m_labelPercentX, u"%", Half(bar.SlotRect(7), true)) ||
      !CreateLabel(m_labelPercentY, u"%", Half(bar.SlotRect(7), false)))
    return 0;
  bar.SetSlotWidth(8, l.separators[2]);

  // Rotation
  bar.SetSlotWidth(9, 16);
  if (!CreatePicture(m_pictureRotation, l.rotationPicture, bar.SlotRect(9), IDB_PANEL_ROTATION, m_bmpRotation))
    return 0;
  bar.SetSlotWidth(10, 64);
  if (!CreateEdit(m_editRotation, l.rotation, l.spinRotation, bar.SlotRect(10), true)) return 0;
  m_editRotation.m_dScale = 1.0;
  m_editRotation.m_dMax = kRotationLimit;
  m_editRotation.m_dMin = -kRotationLimit;
  m_editRotation.SetValue(0.0);
  bar.SetSlotWidth(11, 12);
  if (!CreateLabel(m_labelDegree, u"o", bar.SlotRect(11))) return 0;
  bar.SetSlotWidth(12, l.separators[3]);

  // Mirrors
  bar.SetSlotWidth(13, 26);
  if (!CreateBitmapButton(m_buttonMirrorX, l.mirrorX, Half(bar.SlotRect(13), true), IDB_PANEL_MIRROR_X,
                          m_bmpMirrorX) ||
      !CreateBitmapButton(m_buttonMirrorY, l.mirrorY, Half(bar.SlotRect(13), false), IDB_PANEL_MIRROR_Y,
                          m_bmpMirrorY))
    return 0;
  bar.SetSlotWidth(14, l.separators[4]);
  return 1;
}

int CShapeBarPanel::FinishCreate(UINT titleId) {
  if (!m_pBar->m_hWnd) return 0;
  m_pBar->RestoreInFrame();
  m_pBar->SetBarTitle(titleId);
  m_bCreated = 1;
  return 1;
}

void CShapeBarPanel::StoreAndShowHead(CObject* owner, CObject* object, void* extra, const tagOBJ_HEAD* head) {
  m_bCreated = 0;
  m_pOwner = owner;
  m_pObject = object;
  m_pExtra = extra;
  m_pHead = head;
  if (!head) return;
  const RECT& bounds = head->m_rcBound;
  if (m_editX.m_hWnd) m_editX.SetValue(ToDisplayUnit(head->m_dCenterX, 1));
  if (m_editY.m_hWnd) m_editY.SetValue(ToDisplayUnit(head->m_dCenterY, 1));
  if (m_editWidth.m_hWnd) m_editWidth.SetValue(IntToDisplayUnit(bounds.right - bounds.left, 1));
  if (m_editHeight.m_hWnd) m_editHeight.SetValue(IntToDisplayUnit(bounds.bottom - bounds.top, 1));
}

void CShapeBarPanel::DestroyControls() {
  m_bBusy = 1;
  if (m_pBar) m_pBar->RemoveFromFrame();
  DestroyOwnControls();
  for (CWnd* control : std::initializer_list<CWnd*>{
           &m_labelX, &m_labelY, &m_editX, &m_editX.m_spin, &m_editY, &m_editY.m_spin, &m_pictureSize, &m_editWidth,
           &m_editWidth.m_spin, &m_editHeight, &m_editHeight.m_spin, &m_editScaleX, &m_editScaleX.m_spin,
           &m_editScaleY, &m_editScaleY.m_spin, &m_labelPercentX, &m_labelPercentY, &m_pictureRotation,
           &m_editRotation, &m_editRotation.m_spin, &m_labelDegree, &m_buttonMirrorX, &m_buttonMirrorY})
    if (control->m_hWnd) control->DestroyWindow();
  for (CBitmap* bitmap : {&m_bmpSize, &m_bmpRotation, &m_bmpMirrorX, &m_bmpMirrorY}) bitmap->DeleteObject();
  m_bBusy = 0;
}

}  // namespace plintor
