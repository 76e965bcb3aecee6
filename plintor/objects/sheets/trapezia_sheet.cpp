#include "plintor/objects/sheets/trapezia_sheet.h"

#include <cmath>

#include "platform/ui/ddx.h"
#include "platform/ui/paint_dc.h"
#include "plintor/base/strings.h"
#include "plintor/base/units.h"
#include "plintor/objects/sheets/curve_sheet.h"
#include "plintor/stitch/object_dispatch.h"

namespace plintor {

PLAT_IMPLEMENT_DYNAMIC(CTrapeziaPage, CShapePage)
PLAT_IMPLEMENT_DYNAMIC(CTrapeziaSheet, CPropertySheet)

namespace {

constexpr double kCapClicksPerUnit = 10.0;
constexpr double kCapMinimum = 0.1;
constexpr double kRotationLimit = 3600000.0;
// The step by which a radius typed past the other one is put back.
constexpr double kRadiusGap = 0.1;
constexpr UINT kFanTitle = 33087;
constexpr int kPictureWidth = 166;
constexpr int kPictureHeight = 174;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kInk = 0x202020;
constexpr std::uint32_t kAccent = 0xC00000;

void Plot(plat::Surface& s, int x, int y, std::uint32_t colour) {
  if (s.Contains(x, y)) s.Row(y)[x] = colour;
}

void Line(plat::Surface& s, double x0, double y0, double x1, double y1, std::uint32_t colour) {
  const int steps = int(std::max(std::abs(x1 - x0), std::abs(y1 - y0))) + 1;
  for (int i = 0; i <= steps; ++i) {
    const double t = double(i) / steps;
    Plot(s, int(std::lround(x0 + t * (x1 - x0))), int(std::lround(y0 + t * (y1 - y0))), colour);
  }
}

// An arc about the apex (cx, cy), angles in degrees from straight down.
void Arc(plat::Surface& s, double cx, double cy, double r, double a0, double a1, std::uint32_t colour) {
  for (double a = a0; a <= a1; a += 0.25) {
    const double rad = a * 3.14159265358979 / 180.0;
    Plot(s, int(std::lround(cx + r * std::sin(rad))), int(std::lround(cy + r * std::cos(rad))), colour);
  }
}

}  // namespace

double RoundCapValue(double x) {
  const double scaled = 100.0 * x;
  double t = std::trunc(scaled);
  if (scaled - t > 0.5) t += 1.0;
  return t / 100.0;
}

plat::Surface FanExplanationPicture() {
  plat::Surface s(kPictureWidth, kPictureHeight, kWhite);
  // The cap between the two arcs about the apex, its sides running to the apex, r1 and r2 along the left side.
  const double cx = 83, cy = 10, r1 = 70, r2 = 150, half = 30;
  Arc(s, cx, cy, r1, -half, half, kInk);
  Arc(s, cx, cy, r2, -half, half, kInk);
  const double sx = std::sin(half * 3.14159265358979 / 180.0), cyy = std::cos(half * 3.14159265358979 / 180.0);
  Line(s, cx - r1 * sx, cy + r1 * cyy, cx - r2 * sx, cy + r2 * cyy, kInk);
  Line(s, cx + r1 * sx, cy + r1 * cyy, cx + r2 * sx, cy + r2 * cyy, kInk);
  Line(s, cx, cy, cx - r1 * sx, cy + r1 * cyy, kAccent);
  Line(s, cx, cy, cx - r2 * sx, cy + r2 * cyy, kAccent);
  // h: the height of the cap along the axis.
  Line(s, cx, cy + r1, cx, cy + r2, kAccent);
  return s;
}

BEGIN_MESSAGE_MAP(CTrapeziaPage, CShapePage)
  ON_EN_CHANGE(IDC_FAN_TOP_RADIUS, OnChangeTopRadius)
  ON_EN_CHANGE(IDC_FAN_BOTTOM_RADIUS, OnChangeBottomRadius)
  ON_EN_CHANGE(IDC_FAN_CAP_HEIGHT, OnChangeCapHeight)
  ON_EN_SETFOCUS(IDC_FAN_TOP_RADIUS, OnFocusCapValue)
  ON_EN_SETFOCUS(IDC_FAN_BOTTOM_RADIUS, OnFocusCapValue)
  ON_EN_SETFOCUS(IDC_FAN_CAP_HEIGHT, OnFocusCapValue)
  ON_WM_TIMER()
  ON_WM_PAINT()
END_MESSAGE_MAP()

CTrapeziaPage::CTrapeziaPage(CTrapezia* object, int geometryEditable, int readOnly)
    : CShapePage(IDD_FAN_PAGE, object, geometryEditable, readOnly) {}

CTrapeziaPage::~CTrapeziaPage() = default;

void CTrapeziaPage::RefillWorkCopy() { m_work.CopyFrom(Edited()); }

void CTrapeziaPage::DoDataExchange(CDataExchange* pDX) {
  CShapePage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SHAPE_LINK_LINE, m_comboLinkLine);
  DDX_Text(pDX, IDC_FAN_CAP_HEIGHT, m_dCapHeight);
  DDX_Text(pDX, IDC_FAN_BOTTOM_CHORD, m_dBottomChord);
  DDX_Text(pDX, IDC_FAN_TOP_CHORD, m_dTopChord);
  DDX_Text(pDX, IDC_SHAPE_X, m_dX);
  DDX_Text(pDX, IDC_SHAPE_Y, m_dY);
  DDX_Text(pDX, IDC_SHAPE_ROTATION, m_dRotation);
  DDX_Text(pDX, IDC_FAN_TOP_RADIUS, m_dTopRadius);
  DDX_Text(pDX, IDC_FAN_BOTTOM_RADIUS, m_dBottomRadius);
  DDX_Check(pDX, IDC_SHAPE_MIRROR_X, m_bMirrorX);
  DDX_Check(pDX, IDC_SHAPE_MIRROR_Y, m_bMirrorY);
}

void CTrapeziaPage::ComputeChords() {
  double c1 = 0.0, c2 = 0.0;
  if (!CTrapezia::CapChords(m_dTopRadius, m_dBottomRadius, m_dCapHeight, c1, c2)) c1 = c2 = 0.0;
  m_dTopChord = RoundCapValue(c1);
  m_dBottomChord = RoundCapValue(c2);
}

BOOL CTrapeziaPage::OnInitDialog() {
  m_bmpExplanation.DeleteObject();
  m_bmpExplanation.CreateFromSurface(FanExplanationPicture());
  m_bReady = 0;
  for (auto [id, edit] : {std::pair{IDC_FAN_BOTTOM_RADIUS, &m_editBottomRadius},
                          std::pair{IDC_FAN_CAP_HEIGHT, &m_editCapHeight},
                          std::pair{IDC_FAN_TOP_RADIUS, &m_editTopRadius}}) {
    ReplaceEditCtrl(UINT(id), edit);
    edit->m_dScale = kCapClicksPerUnit;
    edit->m_dMin = kCapMinimum;
  }
  ReplaceEditCtrl(IDC_SHAPE_X, &m_editX);
  ReplaceEditCtrl(IDC_SHAPE_Y, &m_editY);
  m_editX.m_dScale = kCapClicksPerUnit;
  m_editY.m_dScale = kCapClicksPerUnit;
  ReplaceEditCtrl(IDC_SHAPE_ROTATION, &m_editRotation);
  m_editRotation.m_dScale = 1.0;
  m_editRotation.m_dMax = kRotationLimit;
  m_editRotation.m_dMin = -kRotationLimit;

  if (m_pObject) RefillWorkCopy();
  const double mm = g_dInternalUnitMM;
  m_dTopRadius = RoundCapValue(m_work.m_dTopRadius * mm);
  m_dBottomRadius = RoundCapValue(m_work.m_dBottomRadius * mm);
  m_dCapHeight = RoundCapValue(m_work.m_dCapHeight * mm);
  m_dX = m_work.m_head.m_dCenterX * mm;
  m_dY = m_work.m_head.m_dCenterY * mm;
  ComputeChords();

  CShapePage::OnInitDialog();
  CheckDlgButton(IDC_SHAPE_MIRROR_X, UINT(m_bMirrorX));
  CheckDlgButton(IDC_SHAPE_MIRROR_Y, UINT(m_bMirrorY));
  EnableFanControls(m_bGeometryEditable);
  FillLinkLineList();
  if (m_bReadOnly == 1)
    EnableControls({IDC_FAN_BOTTOM_RADIUS, IDC_FAN_TOP_RADIUS, IDC_FAN_CAP_HEIGHT, IDC_SHAPE_ROTATION, IDC_SHAPE_X,
                    IDC_SHAPE_Y, IDC_SHAPE_MIRROR_X, IDC_SHAPE_MIRROR_Y},
                   FALSE);
  GreyLinkLineForTarget();
  m_bReady = 1;
  return TRUE;
}

void CTrapeziaPage::EnableFanControls(int flag) {
  EnableControls({IDC_FAN_TOP_RADIUS, IDC_FAN_BOTTOM_RADIUS, IDC_FAN_CAP_HEIGHT, IDC_FAN_BOTTOM_CHORD},
                 flag ? TRUE : FALSE);
  EnableControls({IDC_SHAPE_X, IDC_SHAPE_Y, IDC_SHAPE_ROTATION, IDC_SHAPE_MIRROR_X, IDC_SHAPE_MIRROR_Y}, FALSE);
}

void CTrapeziaPage::OnChangeTopRadius() {
  if (!m_bReady) return;
  const double r2 = m_editBottomRadius.GetValue();
  if (r2 <= m_editTopRadius.GetValue()) WriteEdit(m_editTopRadius, r2 - kRadiusGap);
  m_bCapChanged = 1;
  NoteEdit();
}

void CTrapeziaPage::OnChangeBottomRadius() {
  if (!m_bReady) return;
  const double r1 = m_editTopRadius.GetValue();
  if (m_editBottomRadius.GetValue() <= r1) WriteEdit(m_editBottomRadius, r1 + kRadiusGap);
  m_bCapChanged = 1;
  NoteEdit();
}

void CTrapeziaPage::OnChangeCapHeight() {
  if (!m_bReady) return;
  m_bCapChanged = 1;
  NoteEdit();
}

void CTrapeziaPage::OnFocusCapValue() {
  m_dTopRadius = m_editTopRadius.GetValue();
  m_dBottomRadius = m_editBottomRadius.GetValue();
  m_dCapHeight = m_editCapHeight.GetValue();
  ComputeChords();
  SetTimer(kChordTimerId, kChordTimerMs);
}

void CTrapeziaPage::OnTimer(UINT_PTR id) {
  if (id != kChordTimerId) {
    CShapePage::OnTimer(id);
    return;
  }
  KillTimer(kChordTimerId);
  const int ready = m_bReady;
  m_bReady = 0;
  UpdateData(FALSE);
  m_bReady = ready;
}

void CTrapeziaPage::OnPaint() {
  CPaintDC dc(this);
  CWnd* frame = GetDlgItem(IDC_FAN_PICTURE);
  if (!frame || !m_bmpExplanation.GetSafeHandle()) return;
  CRect place;
  frame->GetWindowRect(&place);
  ScreenToClient(&place);
  CDC memory;
  if (!memory.CreateCompatibleDC(&dc)) return;
  CBitmap* old = memory.SelectObject(&m_bmpExplanation);
  dc.TransparentBlt(place.left, place.top, kPictureWidth, kPictureHeight, &memory, 0, 0, kPictureWidth,
                    kPictureHeight, RGB(255, 255, 255));
  memory.SelectObject(old);
}

void CTrapeziaPage::ApplyCap(double h, double r1, double r2) {
  if (!m_pObject) return;
  double distance = 0.0, c1 = 0.0, c2 = 0.0;
  // Without chords the fan would be sized from nothing: it stays as it is, cap included.
  if (!CTrapezia::CapChordDistance(r1, r2, h, distance) || !CTrapezia::CapChords(r1, r2, h, c1, c2)) return;
  m_dTopChord = c1;
  m_dBottomChord = c2;
  const double mm = g_dInternalUnitMM;
  ResizeObjectByKind(Edited(), c2 / mm, distance / mm);
  Edited()->m_dTopRadius = r1 / mm;
  Edited()->m_dBottomRadius = r2 / mm;
  Edited()->m_dCapHeight = h / mm;
  RefillWorkCopy();
}

void CTrapeziaPage::ApplyPending() {
  CopyLinkLineToObject(m_pObject ? &Edited()->m_byLinkLine : nullptr);
  if (m_bCapChanged) {
    m_bCapChanged = 0;
    ApplyCap(m_editCapHeight.GetValue(), m_editTopRadius.GetValue(), m_editBottomRadius.GetValue());
  }
  ApplyPendingGeometry();
  ApplyPendingMirrors();
}

void CTrapeziaPage::OnOK() {
  ApplyPending();
  if (auto* sheet = DYNAMIC_DOWNCAST(CTrapeziaSheet, GetSheet())) sheet->m_fan.CopyFrom(&m_work);
  CShapePage::OnOK();
}

BOOL CTrapeziaPage::OnApply() {
  if (!CShapePage::OnApply()) return FALSE;
  ApplyPending();
  CheckDlgButton(IDC_SHAPE_MIRROR_X, UINT(m_bMirrorX));
  CheckDlgButton(IDC_SHAPE_MIRROR_Y, UINT(m_bMirrorY));
  m_dRotation = 0.0;
  return TRUE;
}

CTrapeziaSheet::CTrapeziaSheet(CWnd* parent, CTrapezia* object, int geometryEditable, int readOnly)
    : CPropertySheet(LoadResStringPart(int(kFanTitle), 0).GetString(), parent, 0),
      m_pObject(object),
      m_page(object, geometryEditable, readOnly),
      m_outlinePage(object ? &object->m_attr.m_dFactor : nullptr, object ? &object->m_attr.m_crLine : nullptr),
      m_fillPage(object ? object->m_attr.m_nSubRecord : nullptr) {
  if (object) m_fan.CopyFrom(object);
  AddPage(&m_page);
  AddPage(&m_outlinePage);
  AddPage(&m_fillPage);
}

CTrapeziaSheet::~CTrapeziaSheet() = default;

}  // namespace plintor
