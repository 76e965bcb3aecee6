#include "plintor/objects/sheets/rectangle_attr_panel.h"

#include "plintor/base/strings.h"

namespace plintor {

namespace {

constexpr tagSHAPE_PANEL_LAYOUT kRectangleLayout{2043, 2044, 2045, 2046, 2047, 2048, 2050, 2049, 2069, 2053,
                                                 2054, 2055, 2056, 2057, 2058, 2059, 2060, 2061, {6, 6, 3, 6, 6},
                                                 0, 0};
constexpr UINT kRoundingPicture = 2062;
constexpr UINT kRoundingSlider = 2063;
constexpr UINT kRoundingText = 2064;
constexpr UINT kForward = 2065;
constexpr UINT kBackward = 2066;
constexpr UINT kToCurve = 2051;
constexpr UINT kForwardText = 2067;
constexpr UINT kBackwardText = 2068;
constexpr UINT kRectangleTitle = 3594;
constexpr UINT kFanTitle = 33087;
constexpr int kSlotCount = 23;
constexpr int kTextButtonWithoutDevice = 52;
constexpr int kRoundingMax = 100;

}  // namespace

CRectangleAttrPanel::CRectangleAttrPanel(CAttrBar* bar) : CRectangleAttrPanel(bar, kRectangleTitle) {}

CRectangleAttrPanel::CRectangleAttrPanel(CAttrBar* bar, UINT titleId)
    : CShapeBarPanel(bar, kRectangleLayout), m_nTitleId(titleId) {}

CRectangleAttrPanel::~CRectangleAttrPanel() { DestroyControls(); }

CTrapeziaAttrPanel::CTrapeziaAttrPanel(CAttrBar* bar) : CRectangleAttrPanel(bar, kFanTitle) {}

int CRectangleAttrPanel::CreateTextButton(CButton& button, UINT id, UINT textId, int slot) {
  const CString text = LoadResStringPart(int(textId), 0);
  m_pBar->SetSlotWidth(slot, m_pBar->m_hWnd ? LabelSlotWidth(text, text) + 10 : kTextButtonWithoutDevice);
  if (!button.Create(text, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, m_pBar->SlotRect(slot), m_pBar, id)) return 0;
  button.SetFont(m_pBar->GetFont());
  return 1;
}

int CRectangleAttrPanel::Create(CObject* owner, CRectShape* shape, void* extra) {
  UINT buttons[kSlotCount] = {};
  buttons[kSlotCount - 1] = kToCurve;
  if (!BeginCreate(owner, shape, extra, shape ? &shape->m_head : nullptr, CSize(25, 24), CSize(16, 16),
                   IDB_RECTANGLE_STRIP, buttons, kSlotCount))
    return 0;
  CAttrBar& bar = *m_pBar;
  if (!CreateCommonRows()) return 0;

  // Rounding
  bar.SetSlotWidth(15, 16);
  if (!CreatePicture(m_pictureRounding, kRoundingPicture, bar.SlotRect(15), IDB_RECTANGLE_ROUNDING, m_bmpRounding))
    return 0;
  bar.SetSlotWidth(16, 130);
  CRect slider = bar.SlotRect(16);
  slider.top += 4;
  if (!m_sliderRounding.Create(WS_CHILD | WS_VISIBLE | TBS_AUTOTICKS | TBS_ENABLESELRANGE, slider, &bar,
                               kRoundingSlider))
    return 0;
  m_sliderRounding.SetTicFreq(1);
  m_sliderRounding.SetLineSize(1);
  m_sliderRounding.SetPageSize(2);
  m_sliderRounding.SetRange(0, kRoundingMax);
  bar.SetSlotWidth(17, 30);
  const CRect slot = bar.SlotRect(17);
  const CRect field(slot.left, slot.top + slot.Height() / 4 - 1, slot.right, slot.top + slot.Height() * 3 / 4 + 4);
  if (!m_editRounding.CreateEx(WS_EX_CLIENTEDGE, u"EDIT", u"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, field, &bar,
                               kRoundingText))
    return 0;
  m_editRounding.SetFont(bar.GetFont());

  // Bring to front, send to back
  if (!CreateTextButton(m_buttonForward, kForward, kForwardText, 19) ||
      !CreateTextButton(m_buttonBackward, kBackward, kBackwardText, 20))
    return 0;
  ShowRounding();
  return FinishCreate(m_nTitleId);
}

void CRectangleAttrPanel::ShowRounding() {
  const CRectShape* shape = Shape();
  if (!shape) return;
  if (m_sliderRounding.m_hWnd) m_sliderRounding.SetPos(shape->m_nRounding);
  if (m_editRounding.m_hWnd) {
    CString text;
    text.Format(u"%d", shape->m_nRounding);
    m_editRounding.SetWindowText(text);
  }
}

void CRectangleAttrPanel::UpdateValues(CObject* owner, CRectShape* shape, void* extra) {
  if (m_bBusy) return;
  StoreAndShowHead(owner, shape, extra, shape ? &shape->m_head : nullptr);
  ShowRounding();
  m_bCreated = 1;
}

void CRectangleAttrPanel::DestroyOwnControls() {
  for (CWnd* control : std::initializer_list<CWnd*>{&m_pictureRounding, &m_sliderRounding, &m_editRounding,
                                                    &m_buttonForward, &m_buttonBackward})
    if (control->m_hWnd) control->DestroyWindow();
  m_bmpRounding.DeleteObject();
}

}  // namespace plintor
