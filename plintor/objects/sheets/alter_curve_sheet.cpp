#include "plintor/objects/sheets/alter_curve_sheet.h"

#include "platform/ui/ddx.h"
#include "plintor/base/work_buffer.h"
#include "plintor/objects/sheets/curve_sheet.h"

namespace plintor {

PLAT_IMPLEMENT_DYNAMIC(CAlterCurvePage, CShapePage)
PLAT_IMPLEMENT_DYNAMIC(CAlterCurveSheet, CPropertySheet)

BEGIN_MESSAGE_MAP(CAlterCurvePage, CShapePage)
  ON_BN_CLICKED(IDC_SHAPE_SWAP_ENDS, OnSwapEnds)
END_MESSAGE_MAP()

CAlterCurvePage::CAlterCurvePage(CAlterCurve* object, int geometryEditable, int readOnly)
    : CShapePage(IDD_ALTER_CURVE_PAGE, object, geometryEditable, readOnly) {
  m_work.m_head.m_rcBound = RECT{0, 0, 100, 100};
  m_work.m_head.m_dCenterX = 50.0;
  m_work.m_head.m_dCenterY = 50.0;
  m_work.m_head.m_ptCenter = POINT{50, 50};
}

void CAlterCurvePage::RefillWorkCopy() {
  m_work.CopyFrom(Edited());
  // The copies measure their lengths in the edited edges' work buffers.
  m_work.m_FirstEdge.m_pWorkOwner = UsableWorkBuffer(Edited()->m_FirstEdge.m_pWorkOwner);
  m_work.m_SecondEdge.m_pWorkOwner = UsableWorkBuffer(Edited()->m_SecondEdge.m_pWorkOwner);
}

void CAlterCurvePage::DoDataExchange(CDataExchange* pDX) {
  CShapePage::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_SHAPE_HEIGHT, m_dHeight);
  DDX_Text(pDX, IDC_SHAPE_HEIGHT_PERCENT, m_dHeightPercent);
  DDX_Text(pDX, IDC_SHAPE_WIDTH_PERCENT, m_dWidthPercent);
  DDX_Text(pDX, IDC_SHAPE_WIDTH, m_dWidth);
  DDX_Text(pDX, IDC_SHAPE_X, m_dX);
  DDX_Text(pDX, IDC_SHAPE_Y, m_dY);
  DDX_Text(pDX, IDC_SHAPE_ROTATION, m_dRotation);
  DDX_Check(pDX, IDC_SHAPE_MIRROR_X, m_bMirrorX);
  DDX_Check(pDX, IDC_SHAPE_MIRROR_Y, m_bMirrorY);
}

BOOL CAlterCurvePage::OnInitDialog() {
  m_bReady = 0;
  ReplaceGeometryEdits();
  if (m_pObject) RefillWorkCopy();
  ReadHeadValues();
  CShapePage::OnInitDialog();
  m_editLength.SubclassDlgItem(IDC_SHAPE_LENGTH, this);
  EnableGeometryControls(m_bGeometryEditable);
  CheckDlgButton(IDC_SHAPE_MIRROR_X, UINT(m_bMirrorX));
  CheckDlgButton(IDC_SHAPE_MIRROR_Y, UINT(m_bMirrorY));
  if (m_bReadOnly == 1)
    EnableControls({IDC_SHAPE_WIDTH, IDC_SHAPE_WIDTH_PERCENT, IDC_SHAPE_HEIGHT, IDC_SHAPE_HEIGHT_PERCENT,
                    IDC_SHAPE_ROTATION, IDC_SHAPE_X, IDC_SHAPE_Y, IDC_SHAPE_MIRROR_X, IDC_SHAPE_MIRROR_Y,
                    IDC_SHAPE_SWAP_ENDS},
                   FALSE);
  else
    WriteLength(IDC_SHAPE_LENGTH, m_work.GetLength());
  m_bReady = 1;
  return TRUE;
}

void CAlterCurvePage::OnSwapEnds() {
  if (!m_bReady) return;
  m_bSwapEnds = !m_bSwapEnds;
  NoteEdit();
}

void CAlterCurvePage::ApplySwapEnds() {
  if (!m_pObject) return;
  Edited()->m_FirstEdge.ReverseDirection();
  Edited()->m_SecondEdge.ReverseDirection();
  RefillWorkCopy();
}

void CAlterCurvePage::ApplyPending() {
  ApplyPendingGeometry();
  ApplyPendingMirrors();
  if (m_bSwapEnds) {
    ApplySwapEnds();
    m_bSwapEnds = 0;
  }
}

void CAlterCurvePage::OnOK() {
  ApplyPending();
  if (auto* sheet = DYNAMIC_DOWNCAST(CAlterCurveSheet, GetSheet())) sheet->m_pair.CopyFrom(&m_work);
  CShapePage::OnOK();
}

BOOL CAlterCurvePage::OnApply() {
  if (!CShapePage::OnApply()) return FALSE;
  ApplyPending();
  CheckDlgButton(IDC_SHAPE_MIRROR_X, UINT(m_bMirrorX));
  CheckDlgButton(IDC_SHAPE_MIRROR_Y, UINT(m_bMirrorY));
  CheckDlgButton(IDC_SHAPE_SWAP_ENDS, UINT(m_bSwapEnds));
  RestartReferences();
  return TRUE;
}

CAlterCurveSheet::CAlterCurveSheet(CWnd* parent, CAlterCurve* object, int geometryEditable, int readOnly)
    : CPropertySheet(ShapeKindName(OBJKIND_ALTER_CURVE).GetString(), parent, 0),
      m_pObject(object),
      m_page(object, geometryEditable, readOnly) {
  if (object) m_pair.m_head = object->m_head;
  AddPage(&m_page);
}

CAlterCurveSheet::~CAlterCurveSheet() = default;

}  // namespace plintor
