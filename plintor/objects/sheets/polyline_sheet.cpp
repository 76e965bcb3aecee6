#include "plintor/objects/sheets/polyline_sheet.h"

#include "platform/ui/ddx.h"
#include "plintor/base/strings.h"

namespace plintor {

PLAT_IMPLEMENT_DYNAMIC(CPolyLinePage, CCurvePage)
PLAT_IMPLEMENT_DYNAMIC(CPolyLineSheet, CPropertySheet)

BEGIN_MESSAGE_MAP(CPolyLinePage, CCurvePage)
  ON_CBN_SELCHANGE(IDC_POLYLINE_VERTEX_TYPE, OnSelchangeVertexType)
END_MESSAGE_MAP()

CPolyLinePage::CPolyLinePage(CPolyLine* object, int geometryEditable, int readOnly)
    : CCurvePage(IDD_POLYLINE_PAGE, new CPolyLine, object, geometryEditable, readOnly) {}

void CPolyLinePage::DoDataExchange(CDataExchange* pDX) {
  CCurvePage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_POLYLINE_VERTEX_TYPE, m_comboVertexType);
}

void CPolyLinePage::AfterLinkLineList() {
  m_comboVertexType.ResetContent();
  for (int id : {IDS_ARC_PLAIN, IDS_LINK_JUMP, IDS_LINK_TURNED_JUMP})
    m_comboVertexType.AddString(LoadResStringPart(id, 0));
  int type = WorkPolyLine().m_cVertexType;
  if (type < 0) type = 0;
  if (type >= m_comboVertexType.GetCount()) type = m_comboVertexType.GetCount() - 1;
  m_comboVertexType.SetCurSel(type);
}

void CPolyLinePage::BeforeReady() {
  CWnd* linkLine = GetDlgItem(IDC_SHAPE_LINK_LINE);
  EnableControls({IDC_POLYLINE_VERTEX_TYPE}, linkLine && linkLine->IsWindowEnabled() ? TRUE : FALSE);
}

void CPolyLinePage::OnSelchangeVertexType() {
  int index = m_comboVertexType.GetCurSel();
  if (index < 0) {
    m_comboVertexType.SetCurSel(0);
    index = 0;
  }
  WorkPolyLine().m_cVertexType = static_cast<signed char>(index);
  NoteEdit();
}

void CPolyLinePage::CopyLinkLineToObject(BYTE* objectLinkLine) {
  CCurvePage::CopyLinkLineToObject(objectLinkLine);
  if (auto* polyline = static_cast<CPolyLine*>(m_pObject)) polyline->m_cVertexType = WorkPolyLine().m_cVertexType;
}

void CPolyLinePage::CopyIntoSheet() {
  if (auto* sheet = DYNAMIC_DOWNCAST(CPolyLineSheet, GetSheet())) sheet->m_polyline.CopyFrom(m_pWork.get());
}

CPolyLineSheet::CPolyLineSheet(CWnd* parent, CPolyLine* object, int geometryEditable, int readOnly)
    : CPropertySheet(ShapeKindName(OBJKIND_POLYLINE).GetString(), parent, 0),
      m_pObject(object),
      m_page(object, geometryEditable, readOnly),
      m_outlinePage(object ? &object->m_attr.m_dFactor : nullptr, object ? &object->m_attr.m_crLine : nullptr),
      m_fillPage(object ? object->m_attr.m_nSubRecord : nullptr) {
  if (object) m_polyline.CopyFrom(object);
  AddPage(&m_page);
  AddPage(&m_outlinePage);
  AddPage(&m_fillPage);
}

CPolyLineSheet::~CPolyLineSheet() = default;

}  // namespace plintor
