// The property sheet of the general curve (kind 4): its geometry page, then the outline and fill pages. The page
// also serves as the base of the arc's page, which edits a working CArc3 in the same way.
#pragma once

#include <memory>

#include "plintor/objects/curves/curve.h"
#include "plintor/objects/sheets/shape_page.h"
#include "plintor/ui/dialogs/graph_pages.h"

namespace plintor {

class CCurvePage : public CShapePage {
  PLAT_DECLARE_DYNAMIC(CCurvePage)
 public:
  CCurvePage(CCurve* object, int geometryEditable, int readOnly);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  BOOL OnApply() override;

  // Greys 1002 when `flag` is nonzero, else enables it.
  void GreyAutoClose(int flag);
  // Only with the auto-close member set: 1002 greyed and the edited curve closed.
  void ApplyAutoClose();
  // The edited curve's point order reversed.
  void ApplySwapEnds();

  CCurve& WorkCopy() { return *m_pWork; }

 protected:
  // The arc's page: its template and its working copy (taken over).
  CCurvePage(UINT templateId, CCurve* work, CCurve* object, int geometryEditable, int readOnly);

  tagOBJ_HEAD& WorkHead() override { return m_pWork->m_head; }
  void RefillWorkCopy() override;
  BYTE* WorkLinkLine() override { return &m_pWork->m_byLinkLine; }

  // Where the outline length goes (1110; the arc shows it in 1112).
  virtual int LengthControlId() const { return IDC_SHAPE_LENGTH; }
  // Hooks of the arc's page into the initialisation: after the head values, after the link-line list, and just
  // before the page becomes ready.
  virtual void AfterHeadValues() {}
  virtual void AfterLinkLineList() {}
  virtual void BeforeReady() {}
  // Steps 1 to 7 of OK: the link line, the pending geometry, mirrors, closing and swapping.
  void ApplyPending();
  // The sheet's working copy := the page's.
  virtual void CopyIntoSheet();

  void OnAutoClose();
  void OnSwapEnds();

  DECLARE_MESSAGE_MAP()

 protected:
  CCurve* Edited() const { return static_cast<CCurve*>(m_pObject); }

  std::unique_ptr<CCurve> m_pWork;
};

class CCurveSheet : public CPropertySheet {
  PLAT_DECLARE_DYNAMIC(CCurveSheet)
 public:
  CCurveSheet(CWnd* parent, CCurve* object, int geometryEditable, int readOnly);
  ~CCurveSheet() override;

  CCurve m_curve;                  // the working copy
  CCurve* m_pObject;               // not owned; may be null
  CCurvePage m_page;
  CGraphOutlinePage m_outlinePage;
  CGraphFillPage m_fillPage;
};

// The caption of a shape sheet: the kind's name from the string table.
CString ShapeKindName(int kind);

}  // namespace plintor
