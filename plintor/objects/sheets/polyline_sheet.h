// The property sheet of the polyline (kind 11): the curve page's frame on a working CPolyLine, with the vertex
// type beside the link line. Both bytes are copied at OK even when the output target greys their lists.
#pragma once

#include "plintor/objects/curves/polyline.h"
#include "plintor/objects/sheets/curve_sheet.h"

namespace plintor {

class CPolyLinePage : public CCurvePage {
  PLAT_DECLARE_DYNAMIC(CPolyLinePage)
 public:
  CPolyLinePage(CPolyLine* object, int geometryEditable, int readOnly);

  void DoDataExchange(CDataExchange* pDX) override;

  CPolyLine& WorkPolyLine() { return static_cast<CPolyLine&>(*m_pWork); }

  CComboBox m_comboVertexType;

 protected:
  void AfterLinkLineList() override;
  // 1308 follows 1307, which the target test has just greyed or enabled.
  void BeforeReady() override;
  // The link-line byte and the vertex type.
  void CopyLinkLineToObject(BYTE* objectLinkLine) override;
  void CopyIntoSheet() override;

  void OnSelchangeVertexType();

  DECLARE_MESSAGE_MAP()
};

class CPolyLineSheet : public CPropertySheet {
  PLAT_DECLARE_DYNAMIC(CPolyLineSheet)
 public:
  CPolyLineSheet(CWnd* parent, CPolyLine* object, int geometryEditable, int readOnly);
  ~CPolyLineSheet() override;

  CPolyLine m_polyline;  // the working copy
  CPolyLine* m_pObject;  // not owned; may be null
  CPolyLinePage m_page;
  CGraphOutlinePage m_outlinePage;
  CGraphFillPage m_fillPage;
};

}  // namespace plintor
