#include "plintor/objects/sheets/rectangle_sheet.h"

#include "platform/ui/ddx.h"
#include "plintor/base/work_buffer.h"
#include "plintor/objects/sheets/curve_sheet.h"

namespace plintor {

PLAT_IMPLEMENT_DYNAMIC(CRectanglePage, CShapePage)
PLAT_IMPLEMENT_DYNAMIC(CRectangleSheet, CPropertySheet)

namespace {

constexpr int kRoundingSpinMin = 1;
constexpr int kRoundingMax = 100;
// What the page shows without an edited object, mm.
constexpr double kDefaultWidth = 40.0;
constexpr double kDefaultHeight = 28.0;

}  // namespace

BEGIN_MESSAGE_MAP(CRectanglePage, CShapePage)
  ON_EN_CHANGE(IDC_RECT_ROUNDING, OnChangeRounding)
  ON_WM_HSCROLL()
END_MESSAGE_MAP()

CRectanglePage::CRectanglePage(CRectangle* object, int geometryEditable, int readOnly)
    : CShapePage(IDD_RECTANGLE_PAGE, object, geometryEditable, readOnly) {
  m_dWidth = m_dRefWidth = kDefaultWidth;
  m_dHeight = m_dRefHeight = kDefaultHeight;
}

CRectanglePage::~CRectanglePage() = default;

void CRectanglePage::RefillWorkCopy() {
  m_work.CopyFrom(Edited());
  m_work.m_pWorkOwner = UsableWorkBuffer(Edited()->m_pWorkOwner);
}

void CRectanglePage::DoDataExchange(CDataExchange* pDX) {
  CShapePage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SHAPE_LENGTH, m_editLength);
  DDX_Control(pDX, IDC_SHAPE_LINK_LINE, m_comboLinkLine);
  DDX_Control(pDX, IDC_RECT_ROUNDING_SPIN, m_spinRounding);
  DDX_Control(pDX, IDC_RECT_ROUNDING_SLIDER, m_sliderRounding);
  DDX_Text(pDX, IDC_SHAPE_HEIGHT, m_dHeight);
  DDX_Text(pDX, IDC_SHAPE_HEIGHT_PERCENT, m_dHeightPercent);
  DDX_Text(pDX, IDC_SHAPE_WIDTH_PERCENT, m_dWidthPercent);
  DDX_Text(pDX, IDC_SHAPE_WIDTH, m_dWidth);
  DDX_Text(pDX, IDC_SHAPE_X, m_dX);
  DDX_Text(pDX, IDC_SHAPE_Y, m_dY);
  DDX_Text(pDX, IDC_SHAPE_ROTATION, m_dRotation);
  DDX_Text(pDX, IDC_RECT_ROUNDING, m_nRounding);
  DDX_Check(pDX, IDC_SHAPE_KEEP_RATIO, m_bKeepRatio);
  DDX_Check(pDX, IDC_SHAPE_MIRROR_X, m_bMirrorX);
  DDX_Check(pDX, IDC_SHAPE_MIRROR_Y, m_bMirrorY);
}

BOOL CRectanglePage::OnInitDialog() {
  m_bReady = 0;
  ReplaceGeometryEdits();
  ReplaceEditCtrl(IDC_RECT_ROUNDING, &m_editRounding);
  if (m_pObject) {
    RefillWorkCopy();
    ReadHeadValues();
    m_nRounding = m_work.m_nRounding;
  }
  CShapePage::OnInitDialog();

  m_spinRounding.SetRange32(kRoundingSpinMin, kRoundingMax);
  m_sliderRounding.SetTicFreq(1);
  m_sliderRounding.SetLineSize(1);
  m_sliderRounding.SetPageSize(2);
  m_sliderRounding.SetRange(0, kRoundingMax);
  m_sliderRounding.SetPos(m_nRounding);

  CheckDlgButton(IDC_SHAPE_MIRROR_X, UINT(m_bMirrorX));
  CheckDlgButton(IDC_SHAPE_MIRROR_Y, UINT(m_bMirrorY));
  EnableGeometryControls(m_bGeometryEditable);
  FillLinkLineList();
  if (m_bReadOnly == 1) {
    EnableControls({IDC_SHAPE_WIDTH, IDC_SHAPE_WIDTH_PERCENT, IDC_SHAPE_HEIGHT, IDC_SHAPE_HEIGHT_PERCENT,
                    IDC_SHAPE_ROTATION, IDC_SHAPE_X, IDC_SHAPE_Y, IDC_SHAPE_MIRROR_X, IDC_SHAPE_MIRROR_Y,
                    IDC_SHAPE_KEEP_RATIO},
                   FALSE);
  } else if (m_pObject) {
    WriteLength(IDC_SHAPE_LENGTH, m_work.GetLength());
  }
  GreyLinkLineForTarget();
  m_bReady = 1;
  return TRUE;
}

void CRectanglePage::OnHScroll(UINT code, UINT pos, CScrollBar* scrollBar) {
  CString text;
  text.Format(u"%d", m_sliderRounding.GetPos());
  const int ready = m_bReady;
  m_bReady = 0;
  SetDlgItemText(IDC_RECT_ROUNDING, text);
  m_bReady = ready;
  m_bRoundingChanged = 1;
  SetModified(FALSE);
  CShapePage::OnHScroll(code, pos, scrollBar);
}

void CRectanglePage::OnChangeRounding() {
  if (!m_bReady) return;
  m_sliderRounding.SetPos(m_editRounding.GetValue());
  SetModified(FALSE);
}

void CRectanglePage::ApplyRounding(int percent) {
  if (!m_pObject) return;
  Edited()->SetRounding(percent);
  RefillWorkCopy();
}

void CRectanglePage::ApplyPending() {
  CopyLinkLineToObject(m_pObject ? &Edited()->m_byLinkLine : nullptr);
  ApplyPendingGeometry();
  if (m_bRoundingChanged) {
    m_bRoundingChanged = 0;
    ApplyRounding(m_editRounding.GetValue());
  }
  ApplyPendingMirrors();
}

void CRectanglePage::OnOK() {
  ApplyPending();
  if (auto* sheet = DYNAMIC_DOWNCAST(CRectangleSheet, GetSheet())) sheet->m_rectangle.CopyFrom(&m_work);
  CShapePage::OnOK();
}

BOOL CRectanglePage::OnApply() {
  if (!CShapePage::OnApply()) return FALSE;
  ApplyPending();
  CheckDlgButton(IDC_SHAPE_MIRROR_X, UINT(m_bMirrorX));
  CheckDlgButton(IDC_SHAPE_MIRROR_Y, UINT(m_bMirrorY));
  RestartReferences();
  WriteEdit(m_editWidthPercent, m_dWidthPercent);
  WriteEdit(m_editHeightPercent, m_dHeightPercent);
  WriteEdit(m_editRotation, m_dRotation);
  return TRUE;
}

CRectangleSheet::CRectangleSheet(CWnd* parent, CRectangle* object, int geometryEditable, int readOnly)
    : CPropertySheet(ShapeKindName(OBJKIND_RECTANGLE).GetString(), parent, 0),
      m_pObject(object),
      m_page(object, geometryEditable, readOnly),
      m_outlinePage(object ? &object->m_attr.m_dFactor : nullptr, object ? &object->m_attr.m_crLine : nullptr),
      m_fillPage(object ? object->m_attr.m_nSubRecord : nullptr) {
  if (object) m_rectangle.CopyFrom(object);
  AddPage(&m_page);
  AddPage(&m_outlinePage);
  AddPage(&m_fillPage);
}

CRectangleSheet::~CRectangleSheet() = default;

}  // namespace plintor
