#include "plintor/objects/sheets/spline_bezier_panels.h"

namespace plintor {

namespace {

constexpr tagSHAPE_PANEL_LAYOUT kSplineLayout{2260, 2261, 2262, 2263, 2264, 2265, 2267, 2266, 2268, 2269,
                                              2270, 2271, 2272, 2273, 2274, 2275, 2276, 2277, {4, 4, 2, 4, 8},
                                              1, 0};
constexpr tagSHAPE_PANEL_LAYOUT kBezierLayout{2072, 2073, 2074, 2075, 2076, 2077, 2079, 2078, 2090, 2081,
                                              2082, 2083, 2084, 2085, 2086, 2087, 2088, 2089, {6, 6, 3, 6, 12},
                                              0, 0};
constexpr UINT kSplineAutoClose = 2278;
constexpr UINT kBezierAutoClose = 2091;
constexpr UINT kSplineTitle = 3600;
constexpr UINT kBezierTitle = 3601;

}  // namespace

CSplineAttrPanel::CSplineAttrPanel(CAttrBar* bar) : CShapeBarPanel(bar, kSplineLayout) {}

CSplineAttrPanel::~CSplineAttrPanel() { DestroyControls(); }

int CSplineAttrPanel::Create(CObject* owner, CCurve* spline, void* extra) {
  return CreateFramePanel(owner, spline, extra, spline ? &spline->m_head : nullptr, IDB_PANEL_STRIP,
                          kSplineAutoClose, kSplineTitle);
}

void CSplineAttrPanel::UpdateValues(CObject* owner, CCurve* spline, void* extra) {
  if (m_bBusy) return;
  StoreAndShowHead(owner, spline, extra, spline ? &spline->m_head : nullptr);
  m_bCreated = 1;
}

CTBezierAttrPanel::CTBezierAttrPanel(CAttrBar* bar) : CShapeBarPanel(bar, kBezierLayout) {}

CTBezierAttrPanel::~CTBezierAttrPanel() { DestroyControls(); }

int CTBezierAttrPanel::Create(CObject* owner, CCurve* bezier, void* extra) {
  return CreateFramePanel(owner, bezier, extra, bezier ? &bezier->m_head : nullptr, IDB_PANEL_STRIP,
                          kBezierAutoClose, kBezierTitle);
}

void CTBezierAttrPanel::UpdateValues(CObject* owner, CCurve* bezier, void* extra) {
  if (m_bBusy) return;
  StoreAndShowHead(owner, bezier, extra, bezier ? &bezier->m_head : nullptr);
  m_bCreated = 1;
}

}  // namespace plintor
