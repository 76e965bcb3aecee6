#include "plintor/objects/sheets/circle_attr_panel.h"

#include "plintor/base/strings.h"
#include "plintor/base/units.h"

namespace plintor {

namespace {

constexpr tagSHAPE_PANEL_LAYOUT kCircleLayout{2300, 2301, 2302, 2303, 2304, 2305, 2307, 2306, 2308, 2309,
                                              2310, 2311, 2312, 2313, 2314, 2315, 2321, 2322, {4, 4, 2, 4, 4},
                                              1, 1};
constexpr UINT kDirection = 2346;
constexpr UINT kToCurve = 2323;
constexpr UINT kRadiusLabel = 2318;
constexpr UINT kRadiusEdit = 2316;
constexpr UINT kRadiusSpin = 2317;
constexpr UINT kStartPicture = 2319;
constexpr UINT kStartEdit = 2320;
constexpr UINT kStartSpin = 2324;
constexpr UINT kForward = 2328;
constexpr UINT kBackward = 2329;
constexpr UINT kForwardText = 2067;
constexpr UINT kBackwardText = 2068;
constexpr UINT kCircleTitle = 3603;
constexpr int kSlotCount = 28;
constexpr int kTextButtonWithoutDevice = 52;

}  // namespace

CCircleAttrPanel::CCircleAttrPanel(CAttrBar* bar) : CShapeBarPanel(bar, kCircleLayout) {}

CCircleAttrPanel::~CCircleAttrPanel() { DestroyControls(); }

int CCircleAttrPanel::CreateTextButton(CButton& button, UINT id, UINT textId, int slot) {
  const CString text = LoadResStringPart(int(textId), 0);
  m_pBar->SetSlotWidth(slot, m_pBar->m_hWnd ? LabelSlotWidth(text, text) + 10 : kTextButtonWithoutDevice);
  if (!button.Create(text, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, m_pBar->SlotRect(slot), m_pBar, id)) return 0;
  button.SetFont(m_pBar->GetFont());
  return 1;
}

int CCircleAttrPanel::Create(CObject* view, CCircle* circle, int bDesignObject) {
  m_bDesignObject = bDesignObject;
  UINT buttons[kSlotCount] = {};
  buttons[22] = kDirection;
  buttons[27] = kToCurve;
  if (!BeginCreate(view, circle, nullptr, circle ? &circle->m_head : nullptr, CSize(25, 24), CSize(16, 16),
                   IDB_CIRCLE_STRIP_CLOCKWISE, buttons, kSlotCount))
    return 0;
  CAttrBar& bar = *m_pBar;
  bar.SetButtonStyle(22, TBBS_CHECKBOX);
  if (!CreateCommonRows()) return 0;

  // Radius
  const CString label = LabelText(kRadiusLabel);
  bar.SetSlotWidth(15, LabelSlotWidth(label, label));
  if (!CreateLabel(m_labelRadius, label, bar.SlotRect(15))) return 0;
  bar.SetSlotWidth(16, 83);
  if (!CreateEdit(m_editRadius, kRadiusEdit, kRadiusSpin, bar.SlotRect(16), true)) return 0;
  m_editRadius.m_dScale = 20.0;
  m_editRadius.m_dMax = 999999.0;
  m_editRadius.m_dMin = 0.0;
  bar.SetSlotWidth(17, 4);

  // Start angle
  bar.SetSlotWidth(18, 16);
  if (!CreatePicture(m_pictureStartAngle, kStartPicture, bar.SlotRect(18), IDB_CIRCLE_START_ANGLE, m_bmpStartAngle))
    return 0;
  bar.SetSlotWidth(19, 64);
  if (!CreateEdit(m_editStartAngle, kStartEdit, kStartSpin, bar.SlotRect(19), true)) return 0;
  m_editStartAngle.m_dScale = 1.0;
  m_editStartAngle.m_dMax = 360.0;
  m_editStartAngle.m_dMin = -360.0;
  bar.SetSlotWidth(20, 12);
  if (!CreateLabel(m_labelStartDegree, u"o", bar.SlotRect(20))) return 0;
  bar.SetSlotWidth(21, 4);

  // Bring forward, send back
  if (!CreateTextButton(m_buttonForward, kForward, kForwardText, 24) ||
      !CreateTextButton(m_buttonBackward, kBackward, kBackwardText, 25))
    return 0;
  bar.SetSlotWidth(26, 4);
  ShowCircleValues();

  // A circle is neither turned nor mirrored from the bar.
  for (CWnd* control : std::initializer_list<CWnd*>{&m_editRotation, &m_editRotation.m_spin, &m_buttonMirrorX,
                                                    &m_buttonMirrorY})
    control->EnableWindow(FALSE);
  SetDirectionImage(circle->m_bClockwise);
  return FinishCreate(kCircleTitle);
}

void CCircleAttrPanel::ShowCircleValues() {
  const CCircle* circle = Circle();
  if (!circle) return;
  if (m_editRadius.m_hWnd) m_editRadius.SetValue(ToDisplayUnit(circle->m_dRadius, 1));
  if (m_editStartAngle.m_hWnd) m_editStartAngle.SetValue(circle->m_dStartAngle);
}

void CCircleAttrPanel::SetDirectionImage(int clockwise) {
  if (m_pBar) m_pBar->LoadBitmap(clockwise ? IDB_CIRCLE_STRIP_CLOCKWISE : IDB_CIRCLE_STRIP_COUNTERCLOCKWISE);
}

void CCircleAttrPanel::UpdateValues(CObject* view, CCircle* circle, int bDesignObject) {
  if (m_bBusy) return;
  m_bDesignObject = bDesignObject;
  StoreAndShowHead(view, circle, nullptr, circle ? &circle->m_head : nullptr);
  ShowCircleValues();
  if (circle) SetDirectionImage(circle->m_bClockwise);
  m_bCreated = 1;
}

void CCircleAttrPanel::DestroyOwnControls() {
  for (CWnd* control : std::initializer_list<CWnd*>{&m_labelRadius, &m_editRadius, &m_editRadius.m_spin,
                                                    &m_pictureStartAngle, &m_editStartAngle,
                                                    &m_editStartAngle.m_spin, &m_labelStartDegree, &m_buttonForward,
                                                    &m_buttonBackward})
    if (control->m_hWnd) control->DestroyWindow();
  m_bmpStartAngle.DeleteObject();
}

}  // namespace plintor
