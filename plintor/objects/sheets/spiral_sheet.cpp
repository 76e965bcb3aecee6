#include "plintor/objects/sheets/spiral_sheet.h"

#include <algorithm>

#include "platform/base/parse.h"
#include "platform/ui/ddx.h"
#include "plintor/base/work_buffer.h"
#include "plintor/objects/sheets/curve_sheet.h"

namespace plintor {

PLAT_IMPLEMENT_DYNAMIC(CSpiralPage, CShapePage)
PLAT_IMPLEMENT_DYNAMIC(CSpiralSheet, CPropertySheet)

namespace {

constexpr int kGrowthTicFrequency = 10;

int ClampTurns(int turns) { return std::clamp(turns, SPIRAL_MIN_TURNS, SPIRAL_MAX_TURNS); }

}  // namespace

BEGIN_MESSAGE_MAP(CSpiralPage, CShapePage)
  ON_EN_CHANGE(IDC_SPIRAL_TURNS, OnChangeTurns)
  ON_EN_CHANGE(IDC_SPIRAL_GROWTH, OnChangeGrowth)
  ON_BN_CLICKED(IDC_SPIRAL_EQUAL_SPACING, OnEqualSpacing)
  ON_BN_CLICKED(IDC_SPIRAL_EXPANDING, OnExpanding)
  ON_WM_HSCROLL()
END_MESSAGE_MAP()

CSpiralPage::CSpiralPage(CSpiral* object, int geometryEditable, int readOnly)
    : CShapePage(IDD_SPIRAL_PAGE, object, geometryEditable, readOnly) {}

CSpiralPage::~CSpiralPage() = default;

void CSpiralPage::RefillWorkCopy() {
  m_work.CopyFrom(Edited());
  m_work.m_pWorkOwner = UsableWorkBuffer(Edited()->m_pWorkOwner);
}

void CSpiralPage::DoDataExchange(CDataExchange* pDX) {
  CShapePage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SHAPE_LINK_LINE, m_comboLinkLine);
  DDX_Control(pDX, IDC_SPIRAL_TURNS_SPIN, m_spinTurns);
  DDX_Control(pDX, IDC_SPIRAL_GROWTH_SPIN, m_spinGrowth);
  DDX_Control(pDX, IDC_SPIRAL_GROWTH_SLIDER, m_sliderGrowth);
  DDX_Text(pDX, IDC_SHAPE_HEIGHT, m_dHeight);
  DDX_Text(pDX, IDC_SHAPE_HEIGHT_PERCENT, m_dHeightPercent);
  DDX_Text(pDX, IDC_SHAPE_WIDTH_PERCENT, m_dWidthPercent);
  DDX_Text(pDX, IDC_SHAPE_WIDTH, m_dWidth);
  DDX_Text(pDX, IDC_SHAPE_X, m_dX);
  DDX_Text(pDX, IDC_SHAPE_Y, m_dY);
  DDX_Text(pDX, IDC_SHAPE_ROTATION, m_dRotation);
  DDX_Text(pDX, IDC_SPIRAL_TURNS, m_nTurns);
  DDX_Text(pDX, IDC_SPIRAL_GROWTH, m_nGrowth);
  DDX_Radio(pDX, IDC_SPIRAL_EQUAL_SPACING, m_nType);
  DDX_Check(pDX, IDC_SHAPE_KEEP_RATIO, m_bKeepRatio);
  DDX_Check(pDX, IDC_SHAPE_MIRROR_X, m_bMirrorX);
  DDX_Check(pDX, IDC_SHAPE_MIRROR_Y, m_bMirrorY);
}

BOOL CSpiralPage::OnInitDialog() {
  m_bReady = 0;
  ReplaceGeometryEdits();
  if (m_pObject) RefillWorkCopy();
  ReadHeadValues();
  m_work.m_nTurns = ClampTurns(m_work.m_nTurns);
  m_nTurns = m_work.m_nTurns;
  m_nGrowth = m_work.m_nGrowth;
  m_nType = m_work.m_nSpiralType;
  CShapePage::OnInitDialog();

  m_spinTurns.SetRange32(SPIRAL_MIN_TURNS, SPIRAL_MAX_TURNS);
  m_spinGrowth.SetRange32(SPIRAL_MIN_GROWTH, SPIRAL_MAX_GROWTH);
  m_sliderGrowth.SetTicFreq(kGrowthTicFrequency);
  m_sliderGrowth.SetLineSize(1);
  m_sliderGrowth.SetPageSize(2);
  m_sliderGrowth.SetRange(SPIRAL_MIN_GROWTH, SPIRAL_MAX_GROWTH);
  m_sliderGrowth.SetPos(m_nGrowth);

  CheckDlgButton(IDC_SHAPE_MIRROR_X, UINT(m_bMirrorX));
  CheckDlgButton(IDC_SHAPE_MIRROR_Y, UINT(m_bMirrorY));
  EnableGeometryControls(m_bGeometryEditable);
  EnableGrowthControls();
  FillLinkLineList();
  if (m_bReadOnly == 1) {
    EnableControls({IDC_SHAPE_WIDTH, IDC_SHAPE_WIDTH_PERCENT, IDC_SHAPE_HEIGHT, IDC_SHAPE_HEIGHT_PERCENT,
                    IDC_SHAPE_ROTATION, IDC_SHAPE_X, IDC_SHAPE_Y, IDC_SHAPE_MIRROR_X, IDC_SHAPE_MIRROR_Y,
                    IDC_SHAPE_KEEP_RATIO},
                   FALSE);
  }
  GreyLinkLineForTarget();
  m_bReady = 1;
  return TRUE;
}

void CSpiralPage::EnableGrowthControls() {
  EnableControls({IDC_SPIRAL_GROWTH_SLIDER, IDC_SPIRAL_GROWTH}, m_nType == SPIRAL_EXPANDING ? TRUE : FALSE);
}

void CSpiralPage::OnChangeTurns() {
  if (!m_bReady) return;
  CString text;
  GetDlgItemText(IDC_SPIRAL_TURNS, text);
  m_nTurns = ClampTurns(_wtoi(text.GetString()));
  m_bTurnsChanged = 1;
  SetModified(FALSE);
}

void CSpiralPage::OnChangeGrowth() {
  if (!m_bReady) return;
  CString text;
  GetDlgItemText(IDC_SPIRAL_GROWTH, text);
  m_sliderGrowth.SetPos(_wtoi(text.GetString()));
  m_bGrowthChanged = 1;
  SetModified(FALSE);
}

void CSpiralPage::OnHScroll(UINT code, UINT pos, CScrollBar* scrollBar) {
  CString text;
  text.Format(u"%d", m_sliderGrowth.GetPos());
  const int ready = m_bReady;
  m_bReady = 0;
  SetDlgItemText(IDC_SPIRAL_GROWTH, text);
  m_bReady = ready;
  m_bGrowthChanged = 1;
  SetModified(FALSE);
  CShapePage::OnHScroll(code, pos, scrollBar);
}

void CSpiralPage::OnEqualSpacing() {
  if (!m_bReady) return;
  m_nType = SPIRAL_EQUAL_SPACING;
  EnableGrowthControls();
  m_bTypeChanged = 1;
  SetModified(FALSE);
}

void CSpiralPage::OnExpanding() {
  if (!m_bReady) return;
  m_nType = SPIRAL_EXPANDING;
  EnableGrowthControls();
  m_bTypeChanged = 1;
  SetModified(FALSE);
}

void CSpiralPage::ApplyTurns(int turns) {
  if (!m_pObject) return;
  Edited()->m_nTurns = turns;
  RefillWorkCopy();
}

void CSpiralPage::ApplyGrowth(int growth) {
  if (!m_pObject) return;
  Edited()->m_nGrowth = growth;
  RefillWorkCopy();
}

void CSpiralPage::ApplyType() {
  if (!m_pObject) return;
  Edited()->m_nSpiralType = m_nType;
  RefillWorkCopy();
}

void CSpiralPage::ApplyPendingGrowth() {
  if (!m_bGrowthChanged) return;
  m_bGrowthChanged = 0;
  ApplyGrowth(m_nGrowth);
}

void CSpiralPage::ApplyPending(bool withGrowth) {
  CopyLinkLineToObject(m_pObject ? &Edited()->m_byLinkLine : nullptr);
  ApplyPendingGeometry();
  if (m_bTypeChanged) {
    m_bTypeChanged = 0;
    ApplyType();
  }
  if (m_bTurnsChanged) {
    m_bTurnsChanged = 0;
    // The data exchange reads the typed text as it stands; what is stored stays in range.
    ApplyTurns(ClampTurns(m_nTurns));
  }
  if (withGrowth) ApplyPendingGrowth();
  ApplyPendingMirrors();
}

void CSpiralPage::OnOK() {
  CShapePage::OnOK();
  ApplyPending(true);
  if (auto* sheet = DYNAMIC_DOWNCAST(CSpiralSheet, GetSheet())) sheet->m_spiral.CopyFrom(&m_work);
}

BOOL CSpiralPage::OnApply() {
  if (!CShapePage::OnApply()) return FALSE;
  ApplyPending(false);
  CheckDlgButton(IDC_SHAPE_MIRROR_X, BST_UNCHECKED);
  CheckDlgButton(IDC_SHAPE_MIRROR_Y, BST_UNCHECKED);
  ApplyPendingGrowth();
  RestartReferences();
  WriteEdit(m_editWidthPercent, m_dWidthPercent);
  WriteEdit(m_editHeightPercent, m_dHeightPercent);
  WriteEdit(m_editRotation, m_dRotation);
  return TRUE;
}

CSpiralSheet::CSpiralSheet(CWnd* parent, CSpiral* object, int geometryEditable, int readOnly)
    : CPropertySheet(ShapeKindName(OBJKIND_SPIRAL).GetString(), parent, 0),
      m_pObject(object),
      m_page(object, geometryEditable, readOnly),
      m_outlinePage(object ? &object->m_attr.m_dFactor : nullptr, object ? &object->m_attr.m_crLine : nullptr),
      m_fillPage(object ? object->m_attr.m_nSubRecord : nullptr) {
  if (object) m_spiral.CopyFrom(object);
  AddPage(&m_page);
  AddPage(&m_outlinePage);
  AddPage(&m_fillPage);
}

CSpiralSheet::~CSpiralSheet() = default;

}  // namespace plintor
