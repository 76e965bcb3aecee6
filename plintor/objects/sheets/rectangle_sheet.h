// The property sheet of the rectangle (kind 6): the frame's geometry without auto close and swap ends, plus the
// corner rounding as slider and integer edit. Only a slider move marks the rounding for OK; typed text just moves
// the slider. The rounding controls stay usable on a read-only page.
#pragma once

#include "platform/ui/slider_ctrl.h"
#include "platform/ui/spin_ctrl.h"
#include "plintor/objects/shapes/rectangle.h"
#include "plintor/objects/sheets/shape_page.h"
#include "plintor/ui/dialogs/graph_pages.h"
#include "plintor/ui/widgets/page_int_edit.h"

namespace plintor {

class CRectanglePage : public CShapePage {
  PLAT_DECLARE_DYNAMIC(CRectanglePage)
 public:
  CRectanglePage(CRectangle* object, int geometryEditable, int readOnly);
  ~CRectanglePage() override;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  BOOL OnApply() override;

  // Nothing without an edited object; else its rounding set (clamped to 0..100) and the working copy refilled.
  void ApplyRounding(int percent);

  CRectangle m_work;
  CPageIntEdit m_editRounding;
  CSpinButtonCtrl m_spinRounding;
  CSliderCtrl m_sliderRounding;
  int m_nRounding = 0;
  int m_bRoundingChanged = 0;

 protected:
  tagOBJ_HEAD& WorkHead() override { return m_work.m_head; }
  void RefillWorkCopy() override;
  BYTE* WorkLinkLine() override { return &m_work.m_byLinkLine; }

  void OnChangeRounding();
  void OnHScroll(UINT code, UINT pos, CScrollBar* scrollBar);

  DECLARE_MESSAGE_MAP()

 private:
  void ApplyPending();
  CRectangle* Edited() const { return static_cast<CRectangle*>(m_pObject); }
};

class CRectangleSheet : public CPropertySheet {
  PLAT_DECLARE_DYNAMIC(CRectangleSheet)
 public:
  CRectangleSheet(CWnd* parent, CRectangle* object, int geometryEditable, int readOnly);
  ~CRectangleSheet() override;

  CRectangle m_rectangle;  // the working copy
  CRectangle* m_pObject;   // not owned; may be null
  CRectanglePage m_page;
  CGraphOutlinePage m_outlinePage;
  CGraphFillPage m_fillPage;
};

}  // namespace plintor
