#include "plintor/objects/sheets/spline_bezier_sheets.h"

#include "plintor/base/work_buffer.h"

namespace plintor {

PLAT_IMPLEMENT_DYNAMIC(CSplinePage, CCurvePage)
PLAT_IMPLEMENT_DYNAMIC(CSplineSheet, CPropertySheet)
PLAT_IMPLEMENT_DYNAMIC(CTBezierPage, CCurvePage)
PLAT_IMPLEMENT_DYNAMIC(CTBezierSheet, CPropertySheet)

CSplinePage::CSplinePage(CSpline* object, int geometryEditable, int readOnly)
    : CCurvePage(IDD_SPLINE_PAGE, new CSpline, object, geometryEditable, readOnly) {}

BOOL CSplinePage::OnApply() {
  if (!CCurvePage::OnApply()) return FALSE;
  m_pWork->m_byClosed = BYTE(m_bAutoClose ? 1 : 0);
  GreyAutoClose(m_pWork->m_byClosed);
  return TRUE;
}

void CSplinePage::CopyIntoSheet() {
  if (auto* sheet = DYNAMIC_DOWNCAST(CSplineSheet, GetSheet())) sheet->m_spline.CopyFrom(m_pWork.get());
}

CSplineSheet::CSplineSheet(CWnd* parent, CSpline* object, int geometryEditable, int)
    : CPropertySheet(ShapeKindName(OBJKIND_SPLINE).GetString(), parent, 0),
      m_pObject(object),
      m_page(object, geometryEditable, 0),
      m_outlinePage(object ? &object->m_attr.m_dFactor : nullptr, object ? &object->m_attr.m_crLine : nullptr),
      m_fillPage(object ? object->m_attr.m_nSubRecord : nullptr) {
  if (object) m_spline.CopyFrom(object);
  AddPage(&m_page);
  AddPage(&m_outlinePage);
  AddPage(&m_fillPage);
}

CSplineSheet::~CSplineSheet() = default;

CTBezierPage::CTBezierPage(CTBezier* object, int geometryEditable, int readOnly)
    : CCurvePage(IDD_BEZIER_PAGE, new CTBezier, object, geometryEditable, readOnly) {}

void CTBezierPage::RefillWorkCopy() {
  static_cast<CTBezier&>(*m_pWork).CopyCurve(*Edited());
  m_pWork->m_pWorkOwner = UsableWorkBuffer(Edited()->m_pWorkOwner);
}

void CTBezierPage::OnOK() {
  UpdateData(TRUE);
  CCurvePage::OnOK();
}

void CTBezierPage::CopyIntoSheet() {
  if (auto* sheet = DYNAMIC_DOWNCAST(CTBezierSheet, GetSheet())) sheet->m_bezier.CopyCurve(*m_pWork);
}

CTBezierSheet::CTBezierSheet(CWnd* parent, CTBezier* object, int geometryEditable, int readOnly)
    : CPropertySheet(ShapeKindName(OBJKIND_BEZIER).GetString(), parent, 0),
      m_pObject(object),
      m_page(object, geometryEditable, readOnly),
      m_outlinePage(object ? &object->m_attr.m_dFactor : nullptr, object ? &object->m_attr.m_crLine : nullptr),
      m_fillPage(object ? object->m_attr.m_nSubRecord : nullptr) {
  if (object) m_bezier.CopyCurve(*object);
  AddPage(&m_page);
  AddPage(&m_outlinePage);
  AddPage(&m_fillPage);
}

CTBezierSheet::~CTBezierSheet() = default;

}  // namespace plintor
