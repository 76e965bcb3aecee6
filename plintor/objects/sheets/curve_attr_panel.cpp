#include "plintor/objects/sheets/curve_attr_panel.h"

namespace plintor {

namespace {

constexpr tagSHAPE_PANEL_LAYOUT kCurveLayout{2280, 2281, 2282, 2283, 2284, 2285, 2287, 2286, 2288, 2289,
                                             2290, 2291, 2292, 2293, 2294, 2295, 2296, 2297, {4, 4, 2, 4, 8},
                                             1, 1};
constexpr UINT kCurveAutoClose = 2298;
constexpr UINT kCurveTitle = 3592;

}  // namespace

CCurveAttrPanel::CCurveAttrPanel(CAttrBar* bar) : CShapeBarPanel(bar, kCurveLayout) {}

CCurveAttrPanel::~CCurveAttrPanel() { DestroyControls(); }

int CCurveAttrPanel::Create(CObject* owner, CCurve* curve, void* extra) {
  return CreateFramePanel(owner, curve, extra, curve ? &curve->m_head : nullptr, IDB_CURVE_STRIP, kCurveAutoClose,
                          kCurveTitle);
}

void CCurveAttrPanel::UpdateValues(CObject* owner, CCurve* curve, void* extra) {
  if (m_bBusy) return;
  StoreAndShowHead(owner, curve, extra, curve ? &curve->m_head : nullptr);
  m_bCreated = 1;
}

}  // namespace plintor
