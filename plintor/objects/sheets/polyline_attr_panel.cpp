#include "plintor/objects/sheets/polyline_attr_panel.h"

namespace plintor {

namespace {

constexpr tagSHAPE_PANEL_LAYOUT kPolyLineLayout{2220, 2221, 2222, 2223, 2224, 2225, 2227, 2226, 2228, 2229,
                                                2230, 2231, 2232, 2233, 2234, 2235, 2236, 2237, {4, 4, 2, 4, 8},
                                                1, 1};
constexpr UINT kPolyLineAutoClose = 2238;
constexpr UINT kPolyLineTitle = 3599;

}  // namespace

CPolyLineAttrPanel::CPolyLineAttrPanel(CAttrBar* bar) : CShapeBarPanel(bar, kPolyLineLayout) {}

CPolyLineAttrPanel::~CPolyLineAttrPanel() { DestroyControls(); }

int CPolyLineAttrPanel::Create(CObject* owner, CPolyLine* polyline, void* extra) {
  return CreateFramePanel(owner, polyline, extra, polyline ? &polyline->m_head : nullptr, IDB_PANEL_STRIP,
                          kPolyLineAutoClose, kPolyLineTitle);
}

void CPolyLineAttrPanel::UpdateValues(CObject* owner, CPolyLine* polyline, void* extra) {
  if (m_bBusy) return;
  StoreAndShowHead(owner, polyline, extra, polyline ? &polyline->m_head : nullptr);
  m_bCreated = 1;
}

}  // namespace plintor
