// The property sheets of the spline (kind 12) and the Bezier curve (kind 13): the curve page's frame on a working
// CSpline or CTBezier. A spline page is never read-only; the Bezier page reads its controls back before OK.
#pragma once

#include "plintor/objects/curves/spline.h"
#include "plintor/objects/curves/tbezier.h"
#include "plintor/objects/sheets/curve_sheet.h"

namespace plintor {

class CSplinePage : public CCurvePage {
  PLAT_DECLARE_DYNAMIC(CSplinePage)
 public:
  CSplinePage(CSpline* object, int geometryEditable, int readOnly);

  // The curve page's Apply, then the working copy's closed byte from the auto-close member, 1002 greyed when set.
  BOOL OnApply() override;

 protected:
  void CopyIntoSheet() override;
};

class CSplineSheet : public CPropertySheet {
  PLAT_DECLARE_DYNAMIC(CSplineSheet)
 public:
  // The page gets the read-only flag 0 whatever `readOnly` says.
  CSplineSheet(CWnd* parent, CSpline* object, int geometryEditable, int readOnly);
  ~CSplineSheet() override;

  CSpline m_spline;  // the working copy
  CSpline* m_pObject;  // not owned; may be null
  CSplinePage m_page;
  CGraphOutlinePage m_outlinePage;
  CGraphFillPage m_fillPage;
};

class CTBezierPage : public CCurvePage {
  PLAT_DECLARE_DYNAMIC(CTBezierPage)
 public:
  CTBezierPage(CTBezier* object, int geometryEditable, int readOnly);

  // The members read back from the controls first, then the curve page's OK.
  void OnOK() override;

 protected:
  void RefillWorkCopy() override;
  void CopyIntoSheet() override;
};

class CTBezierSheet : public CPropertySheet {
  PLAT_DECLARE_DYNAMIC(CTBezierSheet)
 public:
  CTBezierSheet(CWnd* parent, CTBezier* object, int geometryEditable, int readOnly);
  ~CTBezierSheet() override;

  CTBezier m_bezier;  // the working copy
  CTBezier* m_pObject;  // not owned; may be null
  CTBezierPage m_page;
  CGraphOutlinePage m_outlinePage;
  CGraphFillPage m_fillPage;
};

}  // namespace plintor
