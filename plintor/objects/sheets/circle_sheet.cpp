#include "plintor/objects/sheets/circle_sheet.h"

#include <algorithm>

#include "platform/ui/ddx.h"
#include "plintor/base/units.h"
#include "plintor/objects/sheets/curve_sheet.h"

namespace plintor {

PLAT_IMPLEMENT_DYNAMIC(CCirclePage, CShapePage)
PLAT_IMPLEMENT_DYNAMIC(CCircleSheet, CPropertySheet)

namespace {

constexpr double kRadiusClicksPerUnit = 10.0;
constexpr double kRadiusMinimum = 0.1;
constexpr double kAngleLimit = 360.0;

}  // namespace

BEGIN_MESSAGE_MAP(CCirclePage, CShapePage)
  ON_EN_CHANGE(IDC_CIRCLE_RADIUS, OnChangeRadius)
  ON_EN_CHANGE(IDC_CIRCLE_START_ANGLE, OnChangeStartAngle)
  ON_BN_CLICKED(IDC_CIRCLE_CLOCKWISE, OnClockwise)
  ON_BN_CLICKED(IDC_CIRCLE_COUNTERCLOCKWISE, OnCounterclockwise)
END_MESSAGE_MAP()

CCirclePage::CCirclePage(CCircle* object, int geometryEditable, int readOnly)
    : CShapePage(IDD_CIRCLE_PAGE, object, geometryEditable, readOnly) {
  m_bKeepRatio = 1;
  m_work.m_head.m_rcBound = RECT{0, 0, 100, 100};
  m_work.m_head.m_dCenterX = 50.0;
  m_work.m_head.m_dCenterY = 50.0;
  m_work.m_head.m_ptCenter = POINT{50, 50};
}

CCirclePage::~CCirclePage() = default;

void CCirclePage::RefillWorkCopy() { m_work.CopyFrom(Edited()); }

void CCirclePage::DoDataExchange(CDataExchange* pDX) {
  CShapePage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SHAPE_LENGTH, m_editLength);
  DDX_Control(pDX, IDC_SHAPE_LINK_LINE, m_comboLinkLine);
  DDX_Text(pDX, IDC_SHAPE_HEIGHT, m_dHeight);
  DDX_Text(pDX, IDC_SHAPE_HEIGHT_PERCENT, m_dHeightPercent);
  DDX_Text(pDX, IDC_SHAPE_WIDTH_PERCENT, m_dWidthPercent);
  DDX_Text(pDX, IDC_SHAPE_WIDTH, m_dWidth);
  DDX_Text(pDX, IDC_SHAPE_X, m_dX);
  DDX_Text(pDX, IDC_SHAPE_Y, m_dY);
  DDX_Text(pDX, IDC_SHAPE_ROTATION, m_dRotation);
  DDX_Text(pDX, IDC_CIRCLE_RADIUS, m_dRadius);
  DDX_Text(pDX, IDC_CIRCLE_START_ANGLE, m_dStartAngle);
  DDX_Check(pDX, IDC_SHAPE_KEEP_RATIO, m_bKeepRatio);
  DDX_Check(pDX, IDC_SHAPE_MIRROR_X, m_bMirrorX);
  DDX_Check(pDX, IDC_SHAPE_MIRROR_Y, m_bMirrorY);
}

BOOL CCirclePage::OnInitDialog() {
  m_bReady = 0;
  ReplaceGeometryEdits();
  ReplaceEditCtrl(IDC_CIRCLE_RADIUS, &m_editRadius);
  m_editRadius.m_dScale = kRadiusClicksPerUnit;
  m_editRadius.m_dMin = kRadiusMinimum;
  ReplaceEditCtrl(IDC_CIRCLE_START_ANGLE, &m_editStartAngle);
  m_editStartAngle.m_dScale = 1.0;
  m_editStartAngle.m_dMax = kAngleLimit;
  m_editStartAngle.m_dMin = -kAngleLimit;
  if (m_pObject) RefillWorkCopy();

  ReadHeadValues();
  m_dRadius = m_work.m_dRadius * g_dInternalUnitMM;
  for (double* value : {&m_dRadius, &m_dWidth, &m_dHeight, &m_dX, &m_dY}) RoundToUnitDecimals(*value, UNIT_MM);
  // Width and height show the same value: the smaller of the two.
  m_dWidth = m_dHeight = std::min(m_dWidth, m_dHeight);
  m_dStartAngle = m_work.m_dStartAngle;
  m_bClockwise = m_work.m_bClockwise;
  m_dRefWidth = m_dWidth;
  m_dRefHeight = m_dHeight;

  CShapePage::OnInitDialog();
  UpdateDirectionRadios();
  CheckDlgButton(IDC_SHAPE_MIRROR_X, UINT(m_bMirrorX));
  CheckDlgButton(IDC_SHAPE_MIRROR_Y, UINT(m_bMirrorY));
  EnableGeometryControls(m_bGeometryEditable);
  FillLinkLineList();
  if (m_bReadOnly == 1) {
    EnableControls({IDC_SHAPE_WIDTH, IDC_SHAPE_WIDTH_PERCENT, IDC_SHAPE_HEIGHT, IDC_SHAPE_HEIGHT_PERCENT,
                    IDC_SHAPE_ROTATION, IDC_SHAPE_X, IDC_SHAPE_Y, IDC_SHAPE_MIRROR_X, IDC_SHAPE_MIRROR_Y,
                    IDC_CIRCLE_RADIUS},
                   FALSE);
  } else {
    EnableControls({IDC_SHAPE_ROTATION, IDC_SHAPE_MIRROR_X, IDC_SHAPE_MIRROR_Y}, FALSE);
    WriteLength(IDC_SHAPE_LENGTH, m_work.GetLength());
  }
  EnableControls({IDC_SHAPE_KEEP_RATIO}, FALSE);
  GreyLinkLineForTarget();
  m_bReady = 1;
  return TRUE;
}

void CCirclePage::UpdateDirectionRadios() {
  CheckRadioButton(IDC_CIRCLE_CLOCKWISE, IDC_CIRCLE_COUNTERCLOCKWISE,
                   m_bClockwise == 1 ? IDC_CIRCLE_CLOCKWISE : IDC_CIRCLE_COUNTERCLOCKWISE);
}

void CCirclePage::AfterSizeCoupling(bool fromWidth) {
  WriteEdit(m_editRadius, (fromWidth ? m_editWidth.GetValue() : m_editHeight.GetValue()) / 2.0);
}

void CCirclePage::OnChangeRadius() {
  if (!m_bReady) return;
  const double radius = m_editRadius.GetValue();
  WriteEdit(m_editWidth, 2.0 * radius);
  WriteEdit(m_editHeight, m_editWidth.GetValue());
  // A circle of no size stands for 100 percent, as the frame's references do.
  const double percent = m_dRefWidth > 0 ? 2.0 * radius / m_dRefWidth * 100.0 : 100.0;
  WriteEdit(m_editWidthPercent, percent);
  WriteEdit(m_editHeightPercent, percent);
  m_bSizeChanged = 1;
  m_bRadiusChanged = 1;
  NoteEdit();
}

void CCirclePage::OnChangeStartAngle() {
  if (!m_bReady) return;
  m_dStartAngle = m_editStartAngle.GetValue();
  NoteEdit();
}

void CCirclePage::OnClockwise() {
  m_bClockwise = 1;
  UpdateDirectionRadios();
  NoteEdit();
}

void CCirclePage::OnCounterclockwise() {
  m_bClockwise = 0;
  UpdateDirectionRadios();
  NoteEdit();
}

void CCirclePage::ApplyRadius(double radius) {
  if (!m_pObject) return;
  Edited()->SetRadius(radius / g_dInternalUnitMM);
  RefillWorkCopy();
}

void CCirclePage::ApplyPending(bool throughSetters) {
  CopyLinkLineToObject(m_pObject ? &Edited()->m_byLinkLine : nullptr);
  ApplyPendingGeometry();
  // After the size, so that a typed radius wins.
  if (m_bRadiusChanged) {
    ApplyRadius(m_editRadius.GetValue());
    m_bRadiusChanged = 0;
  }
  if (CCircle* circle = Edited()) {
    if (circle->m_dStartAngle != m_dStartAngle || circle->m_bClockwise != m_bClockwise) {
      if (throughSetters) {
        circle->SetStartAngle(m_dStartAngle);
        circle->SetClockwise(m_bClockwise);
      } else {
        circle->m_dStartAngle = m_dStartAngle;
        circle->m_bClockwise = m_bClockwise;
        circle->UpdateHandles();
      }
    }
    RefillWorkCopy();
  }
  ApplyPendingMirrors();
}

void CCirclePage::OnOK() {
  ApplyPending(false);
  if (auto* sheet = DYNAMIC_DOWNCAST(CCircleSheet, GetSheet())) sheet->m_circle.CopyFrom(&m_work);
  CShapePage::OnOK();
}

BOOL CCirclePage::OnApply() {
  if (!CShapePage::OnApply()) return FALSE;
  ApplyPending(true);
  CheckDlgButton(IDC_SHAPE_MIRROR_X, BST_UNCHECKED);
  CheckDlgButton(IDC_SHAPE_MIRROR_Y, BST_UNCHECKED);
  RestartReferences();
  return TRUE;
}

CCircleSheet::CCircleSheet(CWnd* parent, CCircle* object, int geometryEditable, int readOnly)
    : CPropertySheet(ShapeKindName(OBJKIND_CIRCLE).GetString(), parent, 0),
      m_pObject(object),
      m_page(object, geometryEditable, readOnly),
      m_outlinePage(object ? &object->m_attr.m_dFactor : nullptr, object ? &object->m_attr.m_crLine : nullptr),
      m_fillPage(object ? object->m_attr.m_nSubRecord : nullptr) {
  if (object) m_circle.CopyFrom(object);
  AddPage(&m_page);
  AddPage(&m_outlinePage);
  AddPage(&m_fillPage);
}

CCircleSheet::~CCircleSheet() = default;

}  // namespace plintor
