#include "plintor/objects/sheets/shape_page.h"

#include <cmath>

#include "platform/base/format.h"
#include "plintor/app/shell/drawing_app.h"
#include "plintor/base/strings.h"
#include "plintor/base/units.h"
#include "plintor/devices/output/outputpara.h"
#include "plintor/stitch/object_dispatch.h"
#include "plintor/stitch/stitchpos.h"

namespace plintor {

PLAT_IMPLEMENT_DYNAMIC(CShapePage, CBasePage)

namespace {

constexpr double kSizeClicksPerUnit = 10.0;
constexpr double kSizeMinimum = 0.1;
constexpr double kRotationLimit = 3600000.0;
constexpr BYTE kLinkFunctionCode = 120;

double Pi() { return 2.0 * std::asin(1.0); }

}  // namespace

BEGIN_MESSAGE_MAP(CShapePage, CBasePage)
  ON_EN_CHANGE(IDC_SHAPE_WIDTH, OnChangeWidth)
  ON_EN_CHANGE(IDC_SHAPE_WIDTH_PERCENT, OnChangeWidthPercent)
  ON_EN_CHANGE(IDC_SHAPE_HEIGHT, OnChangeHeight)
  ON_EN_CHANGE(IDC_SHAPE_HEIGHT_PERCENT, OnChangeHeightPercent)
  ON_EN_CHANGE(IDC_SHAPE_ROTATION, OnChangeRotation)
  ON_EN_CHANGE(IDC_SHAPE_X, OnChangeX)
  ON_EN_CHANGE(IDC_SHAPE_Y, OnChangeY)
  ON_BN_CLICKED(IDC_SHAPE_KEEP_RATIO, OnKeepRatio)
  ON_CBN_SELCHANGE(IDC_SHAPE_LINK_LINE, OnSelchangeLinkLine)
END_MESSAGE_MAP()

CShapePage::CShapePage(UINT templateId, CObject* object, int geometryEditable, int readOnly)
    : CBasePage(templateId), m_pObject(object), m_bGeometryEditable(geometryEditable), m_bReadOnly(readOnly) {
  RegisterShapePageTemplates();
}

void CShapePage::EnableControls(std::initializer_list<int> ids, BOOL enable) {
  for (int id : ids)
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable);
}

void CShapePage::EnableGeometryControls(int flag) {
  EnableControls({IDC_SHAPE_HEIGHT, IDC_SHAPE_HEIGHT_PERCENT, IDC_SHAPE_WIDTH, IDC_SHAPE_X, IDC_SHAPE_Y,
                  IDC_SHAPE_WIDTH_PERCENT, IDC_SHAPE_ROTATION, IDC_SHAPE_MIRROR_X, IDC_SHAPE_MIRROR_Y},
                 flag ? TRUE : FALSE);
}

void CShapePage::ReplaceGeometryEdits() {
  for (auto [id, edit] : {std::pair{IDC_SHAPE_WIDTH, &m_editWidth}, std::pair{IDC_SHAPE_HEIGHT, &m_editHeight},
                          std::pair{IDC_SHAPE_WIDTH_PERCENT, &m_editWidthPercent},
                          std::pair{IDC_SHAPE_HEIGHT_PERCENT, &m_editHeightPercent}}) {
    ReplaceEditCtrl(UINT(id), edit);
    edit->m_dScale = kSizeClicksPerUnit;
    edit->m_dMin = kSizeMinimum;
  }
  ReplaceEditCtrl(IDC_SHAPE_X, &m_editX);
  ReplaceEditCtrl(IDC_SHAPE_Y, &m_editY);
  m_editX.m_dScale = kSizeClicksPerUnit;
  m_editY.m_dScale = kSizeClicksPerUnit;
  ReplaceEditCtrl(IDC_SHAPE_ROTATION, &m_editRotation);
  m_editRotation.m_dScale = 1.0;
  m_editRotation.m_dMax = kRotationLimit;
  m_editRotation.m_dMin = -kRotationLimit;
}

void CShapePage::ReadHeadValues() {
  const tagOBJ_HEAD& head = WorkHead();
  const double mm = g_dInternalUnitMM;
  m_dWidth = (double(head.m_rcBound.right) - head.m_rcBound.left) * mm;
  m_dHeight = (double(head.m_rcBound.bottom) - head.m_rcBound.top) * mm;
  m_dX = head.m_dCenterX * mm;
  m_dY = head.m_dCenterY * mm;
  m_dRefWidth = m_dWidth;
  m_dRefHeight = m_dHeight;
}

void CShapePage::FillLinkLineList() {
  m_comboLinkLine.ResetContent();
  m_comboLinkLine.AddString(LoadResStringPart(IDS_LINK_JUMP, 0));
  m_comboLinkLine.AddString(LoadResStringPart(IDS_LINK_TURNED_JUMP, 0));
  const BYTE* link = WorkLinkLine();
  int index = link ? int(static_cast<signed char>(*link)) : 0;
  if (index < 0) index = 0;
  if (index >= m_comboLinkLine.GetCount()) index = m_comboLinkLine.GetCount() - 1;
  m_comboLinkLine.SetCurSel(index);
}

void CShapePage::GreyLinkLineForTarget() {
  tagOUTPUTTAPE_PARA target;
  if (CDrawingApp* app = GetDrawingApp()) app->GetCurrentOutputPara(&target);
  const int unsupported = CStitchPos(POS_FUNCTION, kLinkFunctionCode).IsUnsupportedByTarget(&target);
  EnableControls({IDC_SHAPE_LINK_LINE}, unsupported ? FALSE : TRUE);
}

void CShapePage::WriteLength(int id, double length) {
  CString text;
  text.Format(u"%.2f", length * GetUnitRatio(UNIT_INTERNAL, UNIT_MM));
  SetDlgItemText(id, text);
}

void CShapePage::WriteEdit(CDoubleEdit& edit, double value) {
  const int ready = m_bReady;
  m_bReady = 0;
  edit.SetValue(value);
  m_bReady = ready;
}

// ---- size coupling ----

void CShapePage::CoupleSize(bool fromWidth, double percent, bool writeSize, double value) {
  CDoubleEdit& size = fromWidth ? m_editWidth : m_editHeight;
  CDoubleEdit& sizePercent = fromWidth ? m_editWidthPercent : m_editHeightPercent;
  if (writeSize)
    WriteEdit(size, value);
  else
    WriteEdit(sizePercent, percent);
  m_bSizeChanged = 1;
  if (m_bKeepRatio) {
    WriteEdit(fromWidth ? m_editHeightPercent : m_editWidthPercent, percent);
    WriteEdit(fromWidth ? m_editHeight : m_editWidth, (fromWidth ? m_dRefHeight : m_dRefWidth) * percent / 100.0);
  }
  AfterSizeCoupling(fromWidth);
  NoteEdit();
}

void CShapePage::OnChangeWidth() {
  if (!m_bReady) return;
  const double width = m_editWidth.GetValue();
  const double ratio = m_dRefWidth > 0 ? width / m_dRefWidth : 1.0;
  CoupleSize(true, ratio * 100.0, false, width);
}

void CShapePage::OnChangeWidthPercent() {
  if (!m_bReady) return;
  const double percent = m_editWidthPercent.GetValue();
  CoupleSize(true, percent, true, m_dRefWidth * percent / 100.0);
}

void CShapePage::OnChangeHeight() {
  if (!m_bReady) return;
  const double height = m_editHeight.GetValue();
  const double ratio = m_dRefHeight > 0 ? height / m_dRefHeight : 1.0;
  CoupleSize(false, ratio * 100.0, false, height);
}

void CShapePage::OnChangeHeightPercent() {
  if (!m_bReady) return;
  const double percent = m_editHeightPercent.GetValue();
  CoupleSize(false, percent, true, m_dRefHeight * percent / 100.0);
}

void CShapePage::OnChangeX() {
  if (!m_bReady) return;
  m_bPositionChanged = 1;
  NoteEdit();
}

void CShapePage::OnChangeY() {
  if (!m_bReady) return;
  m_bPositionChanged = 1;
  NoteEdit();
}

void CShapePage::OnChangeRotation() {
  if (!m_bReady) return;
  m_bRotationChanged = 1;
  NoteEdit();
}

void CShapePage::OnKeepRatio() { m_bKeepRatio = !m_bKeepRatio; }

void CShapePage::OnSelchangeLinkLine() {
  BYTE* link = WorkLinkLine();
  if (!link) return;
  int index = m_comboLinkLine.GetCurSel();
  if (index < 0) {
    m_comboLinkLine.SetCurSel(0);
    index = 0;
  }
  *link = BYTE(index);
  NoteEdit();
}

// ---- applying ----

void CShapePage::ApplySize(double width, double height) {
  if (!m_pObject) return;
  ResizeObjectByKind(m_pObject, width / g_dInternalUnitMM, height / g_dInternalUnitMM);
  RefillWorkCopy();
}

void CShapePage::ApplyPosition(double x, double y) {
  if (!m_pObject) return;
  MoveObjectTo(m_pObject, x / g_dInternalUnitMM, y / g_dInternalUnitMM);
  RefillWorkCopy();
}

void CShapePage::ApplyRotation(double degrees) {
  if (!m_pObject) return;
  RotateObjectByKind(m_pObject, -degrees * Pi() / 180.0);
  RefillWorkCopy();
}

void CShapePage::ApplyMirror(int horizontal) {
  if (!m_pObject) return;
  if (horizontal)
    MirrorObjectX(m_pObject, nullptr);
  else
    MirrorObjectY(m_pObject, nullptr);
  RefillWorkCopy();
}

void CShapePage::CopyLinkLineToObject(BYTE* objectLinkLine) {
  const BYTE* link = WorkLinkLine();
  if (m_pObject && objectLinkLine && link) *objectLinkLine = *link;
}

void CShapePage::ApplyPendingGeometry() {
  if (m_bSizeChanged) {
    ApplySize(m_editWidth.GetValue(), m_editHeight.GetValue());
    m_bSizeChanged = 0;
  }
  if (m_bPositionChanged) {
    ApplyPosition(m_editX.GetValue(), m_editY.GetValue());
    m_bPositionChanged = 0;
  }
  if (m_bRotationChanged) {
    ApplyRotation(m_editRotation.GetValue());
    m_bRotationChanged = 0;
  }
}

void CShapePage::ApplyPendingMirrors() {
  if (m_bMirrorX) {
    m_bMirrorX = 0;
    ApplyMirror(1);
  }
  if (m_bMirrorY) {
    m_bMirrorY = 0;
    ApplyMirror(0);
  }
}

void CShapePage::RestartReferences() {
  m_dRefWidth = m_editWidth.GetValue();
  m_dRefHeight = m_editHeight.GetValue();
  m_dWidthPercent = 100.0;
  m_dHeightPercent = 100.0;
  m_dRotation = 0.0;
}

}  // namespace plintor
