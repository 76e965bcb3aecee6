#include "plintor/objects/sheets/polygon_sheet.h"

#include <algorithm>

#include "platform/base/parse.h"
#include "platform/ui/ddx.h"
#include "plintor/base/strings.h"
#include "plintor/base/work_buffer.h"
#include "plintor/objects/sheets/curve_sheet.h"

namespace plintor {

PLAT_IMPLEMENT_DYNAMIC(CPolygonPage, CShapePage)
PLAT_IMPLEMENT_DYNAMIC(CPolygonSheet, CPropertySheet)

namespace {

constexpr int kSharpnessMin = 1;
constexpr int kSharpnessMax = 10;
constexpr int kPlainRangeMax = 100;

// The leading integer of a control's text; 0 when it is no number.
int IntegerText(CWnd& page, int id) {
  CString text;
  page.GetDlgItemText(id, text);
  return _wtoi(text.GetString());
}

}  // namespace

tagSTAR_STATE StarStateFor(int sides, int& mode, int lockPlain) {
  tagSTAR_STATE state;
  const int m = CPolygon::MaxStarStep(sides);
  if (m < 1) {
    state.starImpossible = 1;
    mode = POLYGON_MODE_PLAIN;
    state.sharpnessLocked = lockPlain == 1;
  } else {
    state.sharpnessLocked = m == 1;
  }
  if (mode == POLYGON_MODE_PLAIN) {
    state.rangeMax = kPlainRangeMax;
    state.sharpnessLocked = lockPlain == 1;
  } else {
    state.rangeMax = m;
  }
  return state;
}

BEGIN_MESSAGE_MAP(CPolygonPage, CShapePage)
  ON_EN_CHANGE(IDC_POLYGON_SIDES, OnChangeSides)
  ON_EN_CHANGE(IDC_POLYGON_SHARPNESS, OnChangeSharpness)
  ON_BN_CLICKED(IDC_POLYGON_PLAIN, OnPolygonMode)
  ON_BN_CLICKED(IDC_POLYGON_STAR, OnStarMode)
  ON_WM_HSCROLL()
END_MESSAGE_MAP()

CPolygonPage::CPolygonPage(CPolygon* object, int geometryEditable, int readOnly)
    : CShapePage(IDD_POLYGON_PAGE, object, geometryEditable, readOnly) {
  m_work.m_head.m_rcBound = RECT{0, 0, 100, 100};
  m_work.m_head.m_dCenterX = 50.0;
  m_work.m_head.m_dCenterY = 50.0;
  m_work.m_head.m_ptCenter = POINT{50, 50};
}

CPolygonPage::~CPolygonPage() = default;

void CPolygonPage::RefillWorkCopy() {
  m_work.CopyFrom(Edited());
  m_work.m_pWorkOwner = UsableWorkBuffer(Edited()->m_pWorkOwner);
}

void CPolygonPage::DoDataExchange(CDataExchange* pDX) {
  CShapePage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SHAPE_LENGTH, m_editLength);
  DDX_Control(pDX, IDC_SHAPE_LINK_LINE, m_comboLinkLine);
  DDX_Control(pDX, IDC_POLYGON_SIDES, m_editSides);
  DDX_Control(pDX, IDC_POLYGON_SHARPNESS, m_editSharpness);
  DDX_Control(pDX, IDC_POLYGON_SIDES_SPIN, m_spinSides);
  DDX_Control(pDX, IDC_POLYGON_SHARPNESS_SPIN, m_spinSharpness);
  DDX_Control(pDX, IDC_POLYGON_SLIDER, m_sliderSharpness);
  DDX_Text(pDX, IDC_SHAPE_HEIGHT, m_dHeight);
  DDX_Text(pDX, IDC_SHAPE_HEIGHT_PERCENT, m_dHeightPercent);
  DDX_Text(pDX, IDC_SHAPE_WIDTH_PERCENT, m_dWidthPercent);
  DDX_Text(pDX, IDC_SHAPE_WIDTH, m_dWidth);
  DDX_Text(pDX, IDC_SHAPE_X, m_dX);
  DDX_Text(pDX, IDC_SHAPE_Y, m_dY);
  DDX_Text(pDX, IDC_SHAPE_ROTATION, m_dRotation);
  DDX_Radio(pDX, IDC_POLYGON_PLAIN, m_nMode);
  DDX_Text(pDX, IDC_POLYGON_SIDES, m_nSides);
  DDX_Text(pDX, IDC_POLYGON_SHARPNESS, m_nSharpness);
  DDX_Check(pDX, IDC_SHAPE_KEEP_RATIO, m_bKeepRatio);
  DDX_Check(pDX, IDC_SHAPE_MIRROR_X, m_bMirrorX);
  DDX_Check(pDX, IDC_SHAPE_MIRROR_Y, m_bMirrorY);
}

BOOL CPolygonPage::OnInitDialog() {
  m_bReady = 0;
  ReplaceGeometryEdits();
  if (m_pObject) RefillWorkCopy();
  m_work.m_nSides = std::clamp(m_work.m_nSides, POLYGON_MIN_SIDES, POLYGON_MAX_SIDES);
  m_nSides = m_work.m_nSides;
  m_nSharpness = m_work.m_nSharpness;
  m_nMode = m_work.m_nStarMode;
  ReadHeadValues();
  CShapePage::OnInitDialog();

  m_spinSharpness.SetRange32(kSharpnessMin, kSharpnessMax);
  m_spinSides.SetRange32(POLYGON_MIN_SIDES, POLYGON_MAX_SIDES);
  m_sliderSharpness.SetTicFreq(1);
  m_sliderSharpness.SetLineSize(1);
  m_sliderSharpness.SetPageSize(2);
  m_sliderSharpness.SetRange(0, kSharpnessMax);
  m_sliderSharpness.SetPos(m_nSharpness);

  CheckDlgButton(IDC_SHAPE_MIRROR_X, UINT(m_bMirrorX));
  CheckDlgButton(IDC_SHAPE_MIRROR_Y, UINT(m_bMirrorY));
  EnableGeometryControls(m_bGeometryEditable);
  ConfigureSharpness(m_nSides, m_nMode, m_bGeometryEditable);
  FillLinkLineList();
  if (m_bReadOnly == 1) {
    EnableControls({IDC_SHAPE_WIDTH, IDC_SHAPE_WIDTH_PERCENT, IDC_SHAPE_HEIGHT, IDC_SHAPE_HEIGHT_PERCENT,
                    IDC_SHAPE_ROTATION, IDC_SHAPE_X, IDC_SHAPE_Y, IDC_SHAPE_MIRROR_X, IDC_SHAPE_MIRROR_Y,
                    IDC_SHAPE_KEEP_RATIO},
                   FALSE);
  } else {
    WriteLength(IDC_SHAPE_LENGTH, m_work.GetLength());
  }
  GreyLinkLineForTarget();
  m_bReady = 1;
  return TRUE;
}

void CPolygonPage::ConfigureSharpness(int sides, int mode, int flag) {
  const tagSTAR_STATE state = StarStateFor(sides, mode, flag);
  m_nMode = mode;
  m_sliderSharpness.SetRange(0, state.rangeMax, TRUE);
  UpdateModeControls(mode, state.starImpossible, state.sharpnessLocked);
}

void CPolygonPage::UpdateModeControls(int mode, int starImpossible, int sharpnessLocked) {
  EnableControls({IDC_POLYGON_SHARPNESS, IDC_POLYGON_SLIDER}, sharpnessLocked ? FALSE : TRUE);
  EnableControls({IDC_POLYGON_STAR}, starImpossible ? FALSE : TRUE);
  CheckRadioButton(IDC_POLYGON_PLAIN, IDC_POLYGON_STAR,
                   mode == POLYGON_MODE_PLAIN ? IDC_POLYGON_PLAIN : IDC_POLYGON_STAR);
}

void CPolygonPage::OnChangeSides() {
  if (!m_bReady) return;
  m_nSides = std::clamp(IntegerText(*this, IDC_POLYGON_SIDES), POLYGON_MIN_SIDES, POLYGON_MAX_SIDES);
  ConfigureSharpness(m_nSides, m_nMode, m_bGeometryEditable);
  m_bSidesChanged = 1;
  NoteEdit();
}

void CPolygonPage::OnChangeSharpness() {
  if (!m_bReady) return;
  m_sliderSharpness.SetPos(IntegerText(*this, IDC_POLYGON_SHARPNESS));
  m_bSharpnessChanged = 1;
  NoteEdit();
}

void CPolygonPage::OnPolygonMode() {
  if (!m_bReady) return;
  ConfigureSharpness(m_nSides, POLYGON_MODE_PLAIN, m_bGeometryEditable);
  m_bModeChanged = 1;
  NoteEdit();
}

void CPolygonPage::OnStarMode() {
  if (!m_bReady) return;
  ConfigureSharpness(m_nSides, POLYGON_MODE_STAR, m_bGeometryEditable);
  m_bModeChanged = 1;
  NoteEdit();
}

void CPolygonPage::OnHScroll(UINT code, UINT pos, CScrollBar* scrollBar) {
  if (m_bReady) {
    CString text;
    text.Format(u"%d", m_sliderSharpness.GetPos());
    m_bReady = 0;
    SetDlgItemText(IDC_POLYGON_SHARPNESS, text);
    m_bReady = 1;
    m_bSharpnessChanged = 1;
    NoteEdit();
  }
  CShapePage::OnHScroll(code, pos, scrollBar);
}

void CPolygonPage::ApplySides(int n) {
  if (!m_pObject) return;
  Edited()->SetSides(n);
  RefillWorkCopy();
}

void CPolygonPage::ApplyStarMode() {
  if (!m_pObject) return;
  if (Edited()->m_nStarMode != m_nMode) Edited()->ToggleStarMode();
  RefillWorkCopy();
}

void CPolygonPage::ApplySharpness(int k) {
  if (!m_pObject) return;
  Edited()->SetSharpness(k);
  RefillWorkCopy();
}

void CPolygonPage::ApplyPending() {
  CopyLinkLineToObject(m_pObject ? &Edited()->m_byLinkLine : nullptr);
  ApplyPendingGeometry();
  if (m_bModeChanged) {
    m_bModeChanged = 0;
    ApplyStarMode();
  }
  if (m_bSidesChanged) {
    m_bSidesChanged = 0;
    ApplySides(m_nSides);
  }
  if (m_bSharpnessChanged) {
    m_bSharpnessChanged = 0;
    ApplySharpness(m_nSharpness);
  }
  ApplyPendingMirrors();
}

void CPolygonPage::OnOK() {
  ApplyPending();
  if (auto* sheet = DYNAMIC_DOWNCAST(CPolygonSheet, GetSheet())) sheet->m_polygon.CopyFrom(&m_work);
  CShapePage::OnOK();
}

BOOL CPolygonPage::OnApply() {
  if (!CShapePage::OnApply()) return FALSE;
  ApplyPending();
  CheckDlgButton(IDC_SHAPE_MIRROR_X, BST_UNCHECKED);
  CheckDlgButton(IDC_SHAPE_MIRROR_Y, BST_UNCHECKED);
  RestartReferences();
  return TRUE;
}

CPolygonSheet::CPolygonSheet(CWnd* parent, CPolygon* object, int geometryEditable, int readOnly)
    : CPropertySheet(ShapeKindName(OBJKIND_POLYGON).GetString(), parent, 0),
      m_pObject(object),
      m_page(object, geometryEditable, readOnly),
      m_outlinePage(object ? &object->m_attr.m_dFactor : nullptr, object ? &object->m_attr.m_crLine : nullptr),
      m_fillPage(object ? object->m_attr.m_nSubRecord : nullptr) {
  if (object) m_polygon.CopyFrom(object);
  AddPage(&m_page);
  AddPage(&m_outlinePage);
  AddPage(&m_fillPage);
}

CPolygonSheet::~CPolygonSheet() = default;

}  // namespace plintor
