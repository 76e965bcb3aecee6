// The property sheet of the circle (kind 15): the frame's size and centre with width and height always coupled,
// plus the radius, the start angle and the direction. A circle is neither turned nor mirrored from its page.
#pragma once

#include "plintor/objects/shapes/circle.h"
#include "plintor/objects/sheets/shape_page.h"
#include "plintor/ui/dialogs/graph_pages.h"

namespace plintor {

class CCirclePage : public CShapePage {
  PLAT_DECLARE_DYNAMIC(CCirclePage)
 public:
  CCirclePage(CCircle* object, int geometryEditable, int readOnly);
  ~CCirclePage() override;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  BOOL OnApply() override;

  // Millimetres; the working copy is refilled after. Nothing without an edited circle.
  void ApplyRadius(double radius);
  // 1030 checked for a clockwise member, 1031 otherwise.
  void UpdateDirectionRadios();

  CCircle m_work;
  CDoubleEdit m_editRadius;
  CDoubleEdit m_editStartAngle;
  double m_dRadius = 0.0;
  double m_dStartAngle = 0.0;  // degrees
  int m_bClockwise = 1;
  int m_bRadiusChanged = 0;

 protected:
  tagOBJ_HEAD& WorkHead() override { return m_work.m_head; }
  void RefillWorkCopy() override;
  BYTE* WorkLinkLine() override { return &m_work.m_byLinkLine; }
  // The radius follows the width (or height) typed.
  void AfterSizeCoupling(bool fromWidth) override;

  void OnChangeRadius();
  void OnChangeStartAngle();
  void OnClockwise();
  void OnCounterclockwise();

  DECLARE_MESSAGE_MAP()

 private:
  void ApplyPending(bool throughSetters);
  CCircle* Edited() const { return static_cast<CCircle*>(m_pObject); }
};

class CCircleSheet : public CPropertySheet {
  PLAT_DECLARE_DYNAMIC(CCircleSheet)
 public:
  CCircleSheet(CWnd* parent, CCircle* object, int geometryEditable, int readOnly);
  ~CCircleSheet() override;

  CCircle m_circle;  // the working copy
  CCircle* m_pObject;
  CCirclePage m_page;
  CGraphOutlinePage m_outlinePage;
  CGraphFillPage m_fillPage;
};

}  // namespace plintor
