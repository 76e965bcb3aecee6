#include "plintor/objects/sheets/polygon_attr_panel.h"

#include "plintor/base/strings.h"
#include "plintor/objects/sheets/polygon_sheet.h"

namespace plintor {

namespace {

constexpr tagSHAPE_PANEL_LAYOUT kPolygonLayout{2097, 2098, 2099, 2100, 2101, 2102, 2104, 2103, 2123, 2107,
                                               2108, 2109, 2110, 2111, 2112, 2113, 2114, 2115, {6, 6, 3, 6, 6},
                                               0, 0};
constexpr UINT kStarButton = 2105;
constexpr UINT kSidesPicture = 2106;
constexpr UINT kSharpnessPicture = 2116;
constexpr UINT kSharpnessSlider = 2117;
constexpr UINT kSharpnessText = 2118;
constexpr UINT kForward = 2119;
constexpr UINT kBackward = 2120;
constexpr UINT kSidesEdit = 2125;
constexpr UINT kSidesSpin = 2126;
constexpr UINT kForwardText = 2067;
constexpr UINT kBackwardText = 2068;
constexpr UINT kPolygonTitle = 3596;
constexpr int kSlotCount = 26;
constexpr int kStarSlot = 22;
constexpr int kTextButtonWithoutDevice = 50;
// The star range where no star of that many vertices exists.
constexpr int kNoStarRange = 10;

}  // namespace

CPolygonAttrPanel::CPolygonAttrPanel(CAttrBar* bar) : CShapeBarPanel(bar, kPolygonLayout) {}

CPolygonAttrPanel::~CPolygonAttrPanel() { DestroyControls(); }

int CPolygonAttrPanel::CreateTextButton(CButton& button, UINT id, UINT textId, int slot) {
  const CString text = LoadResStringPart(int(textId), 0);
  m_pBar->SetSlotWidth(slot, m_pBar->m_hWnd ? LabelSlotWidth(text, text) + 10 : kTextButtonWithoutDevice);
  if (!button.Create(text, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, m_pBar->SlotRect(slot), m_pBar, id)) return 0;
  button.SetFont(m_pBar->GetFont());
  return 1;
}

int CPolygonAttrPanel::Create(CObject* owner, CPolygon* polygon, int flag) {
  m_nFlag = flag;
  m_bStar = polygon && polygon->m_nStarMode != POLYGON_MODE_PLAIN;
  UINT buttons[kSlotCount] = {};
  buttons[kStarSlot] = kStarButton;
  if (!BeginCreate(owner, polygon, nullptr, polygon ? &polygon->m_head : nullptr, CSize(25, 24), CSize(16, 16),
                   IDB_POLYGON_STRIP, buttons, kSlotCount))
    return 0;
  CAttrBar& bar = *m_pBar;
  bar.SetButtonStyle(kStarSlot, TBBS_CHECKBOX);
  if (!CreateCommonRows()) return 0;

  // Sides
  bar.SetSlotWidth(15, 16);
  if (!CreatePicture(m_pictureSides, kSidesPicture, bar.SlotRect(15), IDB_POLYGON_SIDES, m_bmpSides)) return 0;
  bar.SetSlotWidth(16, 64);
  if (!CreateEdit(m_editSides, kSidesEdit, kSidesSpin, bar.SlotRect(16), true)) return 0;
  m_editSides.m_dScale = 1.0;
  m_editSides.m_dMin = POLYGON_MIN_SIDES;
  m_editSides.m_dMax = POLYGON_MAX_SIDES;
  bar.SetSlotWidth(17, 6);

  // Sharpness
  bar.SetSlotWidth(18, 16);
  if (!CreatePicture(m_pictureSharpness, kSharpnessPicture, bar.SlotRect(18), IDB_POLYGON_SHARPNESS, m_bmpSharpness))
    return 0;
  bar.SetSlotWidth(19, 96);
  if (!m_sliderSharpness.Create(WS_CHILD | WS_VISIBLE | TBS_AUTOTICKS, bar.SlotRect(19), &bar, kSharpnessSlider))
    return 0;
  m_sliderSharpness.SetTicFreq(1);
  m_sliderSharpness.SetLineSize(1);
  m_sliderSharpness.SetPageSize(2);
  bar.SetSlotWidth(20, 28);
  if (!m_editSharpness.CreateEx(WS_EX_CLIENTEDGE, u"EDIT", u"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL,
                                bar.SlotRect(20), &bar, kSharpnessText))
    return 0;
  m_editSharpness.SetFont(bar.GetFont());
  bar.SetSlotWidth(21, 6);

  // Bring to front, send to back
  if (!CreateTextButton(m_buttonForward, kForward, kForwardText, 24) ||
      !CreateTextButton(m_buttonBackward, kBackward, kBackwardText, 25))
    return 0;

  UpdateStarState();
  ShowPolygonValues();
  bar.LoadBitmap(m_bStar ? IDB_STAR_STRIP : IDB_POLYGON_STRIP);
  return FinishCreate(kPolygonTitle);
}

void CPolygonAttrPanel::UpdateStarState() {
  const CPolygon* polygon = Polygon();
  const int sides = polygon ? polygon->m_nSides : POLYGON_MIN_SIDES;
  int mode = m_bStar ? POLYGON_MODE_STAR : POLYGON_MODE_PLAIN;
  const tagSTAR_STATE state = StarStateFor(sides, mode, m_nFlag);
  m_bStarImpossible = state.starImpossible;
  m_bSharpnessLocked = state.sharpnessLocked;
  int rangeMax = 100;
  if (m_bStar) {
    const int step = polygon ? CPolygon::MaxStarStep(sides) : 0;
    rangeMax = step < 1 ? kNoStarRange : step;
  }
  if (m_sliderSharpness.m_hWnd) m_sliderSharpness.SetRange(0, rangeMax, TRUE);
}

void CPolygonAttrPanel::ShowPolygonValues() {
  const CPolygon* polygon = Polygon();
  if (!polygon) return;
  CString text;
  if (m_editSides.m_hWnd) {
    text.Format(u"%d", polygon->m_nSides);
    m_editSides.SetWindowText(text);
  }
  if (m_sliderSharpness.m_hWnd) m_sliderSharpness.SetPos(polygon->m_nSharpness);
  if (m_editSharpness.m_hWnd) {
    text.Format(u"%d", polygon->m_nSharpness);
    m_editSharpness.SetWindowText(text);
  }
}

void CPolygonAttrPanel::UpdateValues(CObject* owner, CPolygon* polygon, int flag) {
  if (m_bBusy) return;
  m_nFlag = flag;
  StoreAndShowHead(owner, polygon, nullptr, polygon ? &polygon->m_head : nullptr);
  m_bStar = polygon && polygon->m_nStarMode != POLYGON_MODE_PLAIN;
  UpdateStarState();
  ShowPolygonValues();
  if (m_pBar) m_pBar->LoadBitmap(m_bStar ? IDB_STAR_STRIP : IDB_POLYGON_STRIP);
  m_bCreated = 1;
}

void CPolygonAttrPanel::DestroyOwnControls() {
  for (CWnd* control : std::initializer_list<CWnd*>{&m_pictureSides, &m_editSides, &m_editSides.m_spin,
                                                    &m_pictureSharpness, &m_sliderSharpness, &m_editSharpness,
                                                    &m_buttonForward, &m_buttonBackward})
    if (control->m_hWnd) control->DestroyWindow();
  m_bmpSides.DeleteObject();
  m_bmpSharpness.DeleteObject();
}

}  // namespace plintor
