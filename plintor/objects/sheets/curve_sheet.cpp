#include "plintor/objects/sheets/curve_sheet.h"

#include "platform/ui/ddx.h"
#include "plintor/base/strings.h"
#include "plintor/base/work_buffer.h"

namespace plintor {

PLAT_IMPLEMENT_DYNAMIC(CCurvePage, CShapePage)
PLAT_IMPLEMENT_DYNAMIC(CCurveSheet, CPropertySheet)

CString ShapeKindName(int kind) { return LoadResStringPart(IDS_OBJECT_KIND_NAME_BASE + kind, 0); }

namespace {

// What a working copy shows until it is filled: 1 x 1 mm about (0.5, 0.5) mm.
void SetUnfilledHead(tagOBJ_HEAD& head) {
  head.m_rcBound = RECT{0, 0, 100, 100};
  head.m_dCenterX = 50.0;
  head.m_dCenterY = 50.0;
  head.m_ptCenter = POINT{50, 50};
}

}  // namespace

BEGIN_MESSAGE_MAP(CCurvePage, CShapePage)
  ON_BN_CLICKED(IDC_SHAPE_AUTO_CLOSE, OnAutoClose)
  ON_BN_CLICKED(IDC_SHAPE_SWAP_ENDS, OnSwapEnds)
END_MESSAGE_MAP()

CCurvePage::CCurvePage(CCurve* object, int geometryEditable, int readOnly)
    : CCurvePage(IDD_CURVE_PAGE, new CCurve, object, geometryEditable, readOnly) {}

CCurvePage::CCurvePage(UINT templateId, CCurve* work, CCurve* object, int geometryEditable, int readOnly)
    : CShapePage(templateId, object, geometryEditable, readOnly), m_pWork(work) {
  SetUnfilledHead(m_pWork->m_head);
  m_pWork->m_byClosed = 0;
}

void CCurvePage::RefillWorkCopy() {
  m_pWork->CopyFrom(Edited());
  // The copy measures its length in the edited curve's work buffer.
  m_pWork->m_pWorkOwner = UsableWorkBuffer(Edited()->m_pWorkOwner);
}

void CCurvePage::DoDataExchange(CDataExchange* pDX) {
  CShapePage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SHAPE_LINK_LINE, m_comboLinkLine);
  DDX_Text(pDX, IDC_SHAPE_HEIGHT, m_dHeight);
  DDX_Text(pDX, IDC_SHAPE_HEIGHT_PERCENT, m_dHeightPercent);
  DDX_Text(pDX, IDC_SHAPE_WIDTH_PERCENT, m_dWidthPercent);
  DDX_Text(pDX, IDC_SHAPE_WIDTH, m_dWidth);
  DDX_Text(pDX, IDC_SHAPE_X, m_dX);
  DDX_Text(pDX, IDC_SHAPE_Y, m_dY);
  DDX_Text(pDX, IDC_SHAPE_ROTATION, m_dRotation);
  DDX_Check(pDX, IDC_SHAPE_AUTO_CLOSE, m_bAutoClose);
  DDX_Check(pDX, IDC_SHAPE_KEEP_RATIO, m_bKeepRatio);
  DDX_Check(pDX, IDC_SHAPE_MIRROR_X, m_bMirrorX);
  DDX_Check(pDX, IDC_SHAPE_MIRROR_Y, m_bMirrorY);
}

BOOL CCurvePage::OnInitDialog() {
  m_bReady = 0;
  ReplaceGeometryEdits();
  if (m_pObject) RefillWorkCopy();
  m_bAutoClose = m_pWork->m_byClosed;
  ReadHeadValues();
  AfterHeadValues();
  CShapePage::OnInitDialog();
  m_editLength.SubclassDlgItem(UINT(LengthControlId()), this);
  EnableGeometryControls(m_bGeometryEditable);
  GreyAutoClose(m_bGeometryEditable ? m_pWork->m_byClosed : 0);
  CheckDlgButton(IDC_SHAPE_MIRROR_X, UINT(m_bMirrorX));
  CheckDlgButton(IDC_SHAPE_MIRROR_Y, UINT(m_bMirrorY));
  FillLinkLineList();
  AfterLinkLineList();
  if (m_bReadOnly == 1) {
    EnableControls({IDC_SHAPE_WIDTH, IDC_SHAPE_WIDTH_PERCENT, IDC_SHAPE_HEIGHT, IDC_SHAPE_HEIGHT_PERCENT,
                    IDC_SHAPE_ROTATION, IDC_SHAPE_X, IDC_SHAPE_Y, IDC_SHAPE_MIRROR_X, IDC_SHAPE_MIRROR_Y,
                    IDC_SHAPE_KEEP_RATIO, IDC_SHAPE_AUTO_CLOSE, IDC_SHAPE_SWAP_ENDS},
                   FALSE);
  } else {
    if (m_bAutoClose) GreyAutoClose(1);
    WriteLength(LengthControlId(), m_pWork->GetLength());
  }
  GreyLinkLineForTarget();
  BeforeReady();
  m_bReady = 1;
  return TRUE;
}

void CCurvePage::GreyAutoClose(int flag) { EnableControls({IDC_SHAPE_AUTO_CLOSE}, flag ? FALSE : TRUE); }

void CCurvePage::OnAutoClose() {
  m_bAutoClose = !m_bAutoClose;
  if (m_bAutoClose) m_bAutoCloseChanged = 1;
  NoteEdit();
}

void CCurvePage::OnSwapEnds() {
  m_bSwapEnds = !m_bSwapEnds;
  NoteEdit();
}

void CCurvePage::ApplyAutoClose() {
  if (!m_bAutoClose) return;
  GreyAutoClose(1);
  if (!m_pObject) return;
  Edited()->CloseCurve(nullptr);
  RefillWorkCopy();
}

void CCurvePage::ApplySwapEnds() {
  if (!m_pObject) return;
  Edited()->ReverseDirection();
  RefillWorkCopy();
}

void CCurvePage::ApplyPending() {
  CopyLinkLineToObject(m_pObject ? &Edited()->m_byLinkLine : nullptr);
  ApplyPendingGeometry();
  ApplyPendingMirrors();
  if (m_bAutoCloseChanged) {
    ApplyAutoClose();
    m_bAutoCloseChanged = 0;
  }
  if (m_bSwapEnds) {
    ApplySwapEnds();
    m_bSwapEnds = 0;
    CheckDlgButton(IDC_SHAPE_SWAP_ENDS, BST_UNCHECKED);
  }
}

void CCurvePage::CopyIntoSheet() {
  if (auto* sheet = DYNAMIC_DOWNCAST(CCurveSheet, GetSheet())) sheet->m_curve.CopyFrom(m_pWork.get());
}

void CCurvePage::OnOK() {
  ApplyPending();
  CopyIntoSheet();
  CShapePage::OnOK();
}

BOOL CCurvePage::OnApply() {
  if (!CShapePage::OnApply()) return FALSE;
  ApplyPending();
  CheckDlgButton(IDC_SHAPE_MIRROR_X, BST_UNCHECKED);
  CheckDlgButton(IDC_SHAPE_MIRROR_Y, BST_UNCHECKED);
  CheckDlgButton(IDC_SHAPE_SWAP_ENDS, BST_UNCHECKED);
  RestartReferences();
  return TRUE;
}

CCurveSheet::CCurveSheet(CWnd* parent, CCurve* object, int geometryEditable, int readOnly)
    : CPropertySheet(ShapeKindName(OBJKIND_CURVE).GetString(), parent, 0),
      m_pObject(object),
      m_page(object, geometryEditable, readOnly),
      m_outlinePage(object ? &object->m_attr.m_dFactor : nullptr, object ? &object->m_attr.m_crLine : nullptr),
      m_fillPage(object ? object->m_attr.m_nSubRecord : nullptr) {
  if (object) m_curve.CopyFrom(object);
  AddPage(&m_page);
  AddPage(&m_outlinePage);
  AddPage(&m_fillPage);
}

CCurveSheet::~CCurveSheet() = default;

}  // namespace plintor
