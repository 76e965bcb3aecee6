// The property sheet of the regular polygon and star (kind 8): the frame's geometry without auto close and swap
// ends, plus the number of vertices, polygon or star mode and the sharpness. In the page the sharpness can only be
// changed in star mode; the star radio is off where no star of that many vertices exists.
#pragma once

#include "platform/ui/slider_ctrl.h"
#include "platform/ui/spin_ctrl.h"
#include "plintor/objects/curves/polygon.h"
#include "plintor/objects/sheets/shape_page.h"
#include "plintor/ui/dialogs/graph_pages.h"

namespace plintor {

class CPolygonPage : public CShapePage {
  PLAT_DECLARE_DYNAMIC(CPolygonPage)
 public:
  CPolygonPage(CPolygon* object, int geometryEditable, int readOnly);
  ~CPolygonPage() override;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  BOOL OnApply() override;

  // The slider's range and the enabling of the mode and sharpness controls for `sides` in `mode`; where no star
  // exists the mode member becomes polygon. `flag` 1 locks the sharpness in polygon mode.
  void ConfigureSharpness(int sides, int mode, int flag);
  void UpdateModeControls(int mode, int starImpossible, int sharpnessLocked);

  // Each does nothing without an edited object and ends with the working copy refilled.
  void ApplySides(int n);
  // Toggles only when the edited polygon's mode differs from the page's.
  void ApplyStarMode();
  void ApplySharpness(int k);

  CPolygon m_work;
  CEdit m_editSides;
  CEdit m_editSharpness;
  CSpinButtonCtrl m_spinSides;
  CSpinButtonCtrl m_spinSharpness;
  CSliderCtrl m_sliderSharpness;
  int m_nSides = 3;
  int m_nSharpness = 1;
  int m_nMode = POLYGON_MODE_PLAIN;
  int m_bSidesChanged = 0;
  int m_bModeChanged = 0;
  int m_bSharpnessChanged = 0;

 protected:
  tagOBJ_HEAD& WorkHead() override { return m_work.m_head; }
  void RefillWorkCopy() override;
  BYTE* WorkLinkLine() override { return &m_work.m_byLinkLine; }

  void OnChangeSides();
  void OnChangeSharpness();
  void OnPolygonMode();
  void OnStarMode();
  void OnHScroll(UINT code, UINT pos, CScrollBar* scrollBar);

  DECLARE_MESSAGE_MAP()

 private:
  void ApplyPending();
  CPolygon* Edited() const { return static_cast<CPolygon*>(m_pObject); }
};

class CPolygonSheet : public CPropertySheet {
  PLAT_DECLARE_DYNAMIC(CPolygonSheet)
 public:
  CPolygonSheet(CWnd* parent, CPolygon* object, int geometryEditable, int readOnly);
  ~CPolygonSheet() override;

  CPolygon m_polygon;  // the working copy
  CPolygon* m_pObject;  // not owned; may be null
  CPolygonPage m_page;
  CGraphOutlinePage m_outlinePage;
  CGraphFillPage m_fillPage;
};

// Whether a star of `sides` vertices exists and whether its sharpness is fixed; with `lockPlain` 1 a polygon's
// sharpness is fixed as well. The slider's range for the mode into `rangeMax`. Where no star exists `mode`
// becomes polygon. Shared by the page and the bar's panel.
struct tagSTAR_STATE {
  int starImpossible = 0;
  int sharpnessLocked = 0;
  int rangeMax = 10;
};
tagSTAR_STATE StarStateFor(int sides, int& mode, int lockPlain);

}  // namespace plintor
