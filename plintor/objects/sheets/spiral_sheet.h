// The property sheet of the spiral (kind 9), used for the spiral tool's template: the frame's geometry without
// auto close and swap ends, plus turns, spiral type and growth. These are stored in the spiral without rebuilding
// its points; they take effect when the spiral is next built.
#pragma once

#include "platform/ui/slider_ctrl.h"
#include "platform/ui/spin_ctrl.h"
#include "plintor/objects/curves/spiral.h"
#include "plintor/objects/sheets/shape_page.h"
#include "plintor/ui/dialogs/graph_pages.h"

namespace plintor {

class CSpiralPage : public CShapePage {
  PLAT_DECLARE_DYNAMIC(CSpiralPage)
 public:
  CSpiralPage(CSpiral* object, int geometryEditable, int readOnly);
  ~CSpiralPage() override;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  BOOL OnApply() override;

  // Each does nothing without an edited object and ends with the working copy refilled; no points are rebuilt.
  void ApplyTurns(int turns);
  void ApplyGrowth(int growth);
  void ApplyType();

  CSpiral m_work;
  CSpinButtonCtrl m_spinTurns;
  CSpinButtonCtrl m_spinGrowth;
  CSliderCtrl m_sliderGrowth;
  int m_nTurns = 4;
  int m_nGrowth = 1;
  int m_nType = SPIRAL_EQUAL_SPACING;
  int m_bTurnsChanged = 0;
  int m_bTypeChanged = 0;
  int m_bGrowthChanged = 0;

 protected:
  tagOBJ_HEAD& WorkHead() override { return m_work.m_head; }
  void RefillWorkCopy() override;
  BYTE* WorkLinkLine() override { return &m_work.m_byLinkLine; }

  void OnChangeTurns();
  void OnChangeGrowth();
  void OnEqualSpacing();
  void OnExpanding();
  void OnHScroll(UINT code, UINT pos, CScrollBar* scrollBar);

  DECLARE_MESSAGE_MAP()

 private:
  // 1174 and 1175 only for the expanding type.
  void EnableGrowthControls();
  // Link line, geometry, type, turns and mirrors; the growth with `withGrowth`.
  void ApplyPending(bool withGrowth);
  void ApplyPendingGrowth();
  CSpiral* Edited() const { return static_cast<CSpiral*>(m_pObject); }
};

class CSpiralSheet : public CPropertySheet {
  PLAT_DECLARE_DYNAMIC(CSpiralSheet)
 public:
  CSpiralSheet(CWnd* parent, CSpiral* object, int geometryEditable, int readOnly);
  ~CSpiralSheet() override;

  CSpiral m_spiral;  // the working copy
  CSpiral* m_pObject;  // not owned; may be null
  CSpiralPage m_page;
  CGraphOutlinePage m_outlinePage;
  CGraphFillPage m_fillPage;
};

}  // namespace plintor
