#include "plintor/objects/sheets/arc3_attr_panel.h"

#include <algorithm>

#include "plintor/base/strings.h"
#include "plintor/objects/sheets/arc3_sheet.h"

namespace plintor {

namespace {

constexpr tagSHAPE_PANEL_LAYOUT kArcLayout{2240, 2241, 2242, 2243, 2244, 2245, 2247, 2246, 2248, 2249,
                                           2250, 2251, 2252, 2253, 2254, 2255, 2256, 2257, {4, 4, 2, 4, 3},
                                           1, 1};
constexpr UINT kAutoClose = 2258;
constexpr UINT kTypeList = 2404;
constexpr UINT kLengthEdit = 2525;
constexpr UINT kLengthSpin = 2987;
constexpr UINT kRatioEdit = 3003;
constexpr UINT kRatioSpin = 3066;
constexpr UINT kForward = 3095;
constexpr UINT kTypeLabel = 3264;
constexpr UINT kLengthLabel = 3861;
constexpr UINT kRatioLabel = 2988;
constexpr UINT kForwardText = 3069;
constexpr UINT kArcTitle = 3602;
constexpr int kSlotCount = 27;
constexpr int kLabelWidth = 29;
constexpr int kEditWidth = 68;
constexpr int kListWidth = 80;
constexpr int kListHeight = 120;
constexpr double kTypeClicksPerUnit = 20.0;

}  // namespace

CArc3AttrPanel::CArc3AttrPanel(CAttrBar* bar) : CShapeBarPanel(bar, kArcLayout) {}

CArc3AttrPanel::~CArc3AttrPanel() { DestroyControls(); }

int CArc3AttrPanel::Create(CObject* owner, CArc3* arc, void* placed) {
  UINT buttons[kSlotCount] = {};
  buttons[15] = kAutoClose;
  buttons[18] = kTypeList;
  buttons[21] = kLengthEdit;
  buttons[24] = kRatioEdit;
  buttons[26] = kForward;
  if (!BeginCreate(owner, arc, placed, arc ? &arc->m_head : nullptr, CSize(57, 24), CSize(48, 16), IDB_PANEL_STRIP,
                   buttons, kSlotCount))
    return 0;
  if (!CreateCommonRows()) return 0;
  CAttrBar& bar = *m_pBar;
  bar.SetSlotWidth(16, 3);

  int slot = 17;
  if (!bar.AddLabelledControl(slot, kLabelWidth, kListWidth, kListHeight, m_labelType, kTypeLabel, m_comboType,
                              kTypeList))
    return 0;
  FillTypeList(arc->m_nArcType);
  bar.SetSlotWidth(slot++, 3);
  if (!bar.AddLabelledEdit(slot, arc->GetTypeLength(), kLabelWidth, kEditWidth, m_labelLength, kLengthLabel,
                           m_editLength, kLengthEdit, m_editLength.m_spin, kLengthSpin))
    return 0;
  m_editLength.m_dScale = kTypeClicksPerUnit;
  m_editLength.m_dMax = 250.0;
  m_editLength.m_dMin = 0.01;
  bar.SetSlotWidth(slot++, 3);
  if (!bar.AddLabelledEdit(slot, arc->GetTypeRatio(), kLabelWidth, kEditWidth, m_labelRatio, kRatioLabel,
                           m_editRatio, kRatioEdit, m_editRatio.m_spin, kRatioSpin))
    return 0;
  m_editRatio.m_dScale = kTypeClicksPerUnit;
  m_editRatio.m_dMax = ArcRatioMaximum(arc->m_nArcType);
  m_editRatio.m_dMin = 0.0;
  bar.SetSlotWidth(slot++, 3);

  const CString forward = LoadResStringPart(int(kForwardText), 0);
  if (!bar.AddCheckBoxRow(slot, arc->GetTypeForward(), kListWidth, 0, forward, m_checkForward, kForward, 1)) return 0;
  return FinishCreate(kArcTitle);
}

void CArc3AttrPanel::FillTypeList(int type) {
  if (m_comboType.m_hWnd) FillArcTypeList(m_comboType, type);
}

void CArc3AttrPanel::ShowTypeValues() {
  const CArc3* arc = Arc();
  if (!arc) return;
  m_editRatio.m_dMax = ArcRatioMaximum(arc->m_nArcType);
  m_editRatio.m_dMin = 0.0;
  m_editRatio.m_dScale = kTypeClicksPerUnit;
  if (m_editLength.m_hWnd) m_editLength.SetValue(arc->GetTypeLength());
  if (m_editRatio.m_hWnd) m_editRatio.SetValue(arc->GetTypeRatio());
}

void CArc3AttrPanel::UpdateValues(CObject* owner, CArc3* arc, void* placed) {
  if (m_bBusy) return;
  StoreAndShowHead(owner, arc, placed, arc ? &arc->m_head : nullptr);
  if (arc) {
    FillTypeList(arc->m_nArcType);
    ShowTypeValues();
  }
  m_bCreated = 1;
}

void CArc3AttrPanel::OnTypeSelected(int index) {
  CArc3* arc = Arc();
  if (m_pExtra || !arc) return;
  arc->m_nArcType = std::clamp(index, int(ARC_PLAIN), int(ARC_ARCH));
  ShowTypeValues();
}

void CArc3AttrPanel::DestroyOwnControls() {
  for (CWnd* control : std::initializer_list<CWnd*>{&m_labelType, &m_comboType, &m_labelLength, &m_editLength,
                                                    &m_editLength.m_spin, &m_labelRatio, &m_editRatio,
                                                    &m_editRatio.m_spin, &m_checkForward})
    if (control->m_hWnd) control->DestroyWindow();
}

}  // namespace plintor
