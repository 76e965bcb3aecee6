#include "plintor/objects/sheets/vector_pattern_sheet.h"

#include <initializer_list>
#include <tuple>

#include "platform/base/parse.h"
#include "platform/ui/ddx.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/spin_ctrl.h"
#include "platform/ui/win_app.h"
#include "plintor/app/frame/mainframe.h"
#include "plintor/base/matrix.h"
#include "plintor/base/strings.h"
#include "plintor/base/units.h"
#include "plintor/objects/common/object_lists.h"
#include "plintor/stitch/object_dispatch.h"
#include "plintor/ui/widgets/pattern_dlg.h"

namespace plintor {

PLAT_IMPLEMENT_DYNAMIC(CVectorPatternPage, CBasePage)
PLAT_IMPLEMENT_DYNAMIC(CVectorpatternSheet, CPropertySheet)

namespace {

constexpr UINT kPatternTitle = 2417;
constexpr double kClicksPerUnit = 10.0;
constexpr double kMinimumLength = 0.1;
constexpr int kReferenceSpinMax = 10000;
constexpr COLORREF kMarkedPen = RGB(255, 0, 0);
constexpr COLORREF kMemberPen = RGB(192, 192, 192);

CMainFrame* MainFrame() { return dynamic_cast<CMainFrame*>(AfxGetMainWnd()); }

}  // namespace

BEGIN_MESSAGE_MAP(CVectorPatternPage, CBasePage)
  ON_EN_CHANGE(IDC_PATTERN_WIDTH, OnChangeWidth)
  ON_EN_CHANGE(IDC_PATTERN_HEIGHT, OnChangeHeight)
  ON_BN_CLICKED(IDC_PATTERN_NEXT_MEMBER, OnNextMember)
  ON_BN_CLICKED(IDC_PATTERN_FIRST_MEMBER, OnFirstMember)
  ON_BN_CLICKED(IDC_PATTERN_MEMBER_PARAMS, OnMemberParams)
  ON_BN_CLICKED(IDC_PATTERN_CHOOSE, OnChoosePattern)
END_MESSAGE_MAP()

CVectorPatternPage::CVectorPatternPage(CVectorPattern* pattern)
    : CBasePage(IDD_VECTOR_PATTERN_PAGE), m_pPattern(pattern) {
  RegisterShapePageTemplates();
}

CVectorPatternPage::~CVectorPatternPage() = default;

CVectorPattern* CVectorPatternPage::GetCurrentPattern() { return m_bChosen ? &m_work : m_pPattern; }

void CVectorPatternPage::DoDataExchange(CDataExchange* pDX) {
  CBasePage::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_PATTERN_NAME, m_strName);
  DDX_Text(pDX, IDC_PATTERN_WIDTH, m_dWidth);
  DDX_Text(pDX, IDC_PATTERN_HEIGHT, m_dHeight);
  DDX_Text(pDX, IDC_PATTERN_ROW_SPACING, m_dRowSpacing);
  DDX_Text(pDX, IDC_PATTERN_ROW_OFFSET, m_dRowOffset);
  DDX_Text(pDX, IDC_PATTERN_COLUMN_SPACING, m_dColumnSpacing);
  DDX_Text(pDX, IDC_PATTERN_COLUMN_OFFSET, m_dColumnOffset);
  DDX_Text(pDX, IDC_PATTERN_REF_X, m_nRefX);
  DDX_Text(pDX, IDC_PATTERN_REF_Y, m_nRefY);
}

void CVectorPatternPage::ReadRecord(const tagPATTERN_INFO& info) {
  const double mm = g_dInternalUnitMM;
  m_strName = info.strText1;
  m_dWidth = info.dWidth * mm;
  m_dHeight = info.dHeight * mm;
  m_dRowSpacing = info.dSpacing1 * mm;
  m_dRowOffset = info.dOffset1 * mm;
  m_dColumnSpacing = info.dSpacing2 * mm;
  m_dColumnOffset = info.dOffset2 * mm;
  m_nRefX = info.ptReference.x;
  m_nRefY = info.ptReference.y;
}

BOOL CVectorPatternPage::OnInitDialog() {
  SetCloseAllowed();
  m_bInitialised = 0;
  for (auto [id, edit, minimum] :
       {std::tuple{IDC_PATTERN_WIDTH, &m_editWidth, kMinimumLength},
        std::tuple{IDC_PATTERN_HEIGHT, &m_editHeight, kMinimumLength},
        std::tuple{IDC_PATTERN_ROW_SPACING, &m_editRowSpacing, kMinimumLength},
        std::tuple{IDC_PATTERN_ROW_OFFSET, &m_editRowOffset, kNoLowerLimit},
        std::tuple{IDC_PATTERN_COLUMN_SPACING, &m_editColumnSpacing, kMinimumLength},
        std::tuple{IDC_PATTERN_COLUMN_OFFSET, &m_editColumnOffset, kNoLowerLimit}}) {
    ReplaceEditCtrl(UINT(id), edit);
    edit->m_dScale = kClicksPerUnit;
    edit->m_dMin = minimum;
  }
  ReplaceEditCtrl(IDC_PATTERN_REF_X, &m_editRefX);
  ReplaceEditCtrl(IDC_PATTERN_REF_Y, &m_editRefY);

  if (m_pPattern) {
    ReadRecord(m_pPattern->m_info);
    m_posMember = m_pPattern->m_members.GetHeadPosition();
  }
  CBasePage::OnInitDialog();
  ShowLengths();
  for (int id : {IDC_PATTERN_REF_X_SPIN, IDC_PATTERN_REF_Y_SPIN})
    ::SendMessage(::GetDlgItem(m_hWnd, id), UDM_SETRANGE32, 0, kReferenceSpinMax);
  DrawPreview(m_posMember);
  ShowMemberKind(m_posMember);
  m_bInitialised = 1;
  m_bReady = 1;
  return TRUE;
}

void CVectorPatternPage::DrawPreview(POSITION position) {
  CVectorPattern* pattern = GetCurrentPattern();
  if (!pattern || !m_hWnd) return;
  CClientDC dc(this);
  ShowObjectListPreview(&pattern->m_members, GetDlgItem(IDC_PATTERN_PREVIEW), &m_bmpPreview, &dc, -1, -1, position,
                        0, 0, kMarkedPen, kMemberPen, 0, -1);
}

void CVectorPatternPage::ShowMemberKind(POSITION position) {
  CVectorPattern* pattern = GetCurrentPattern();
  if (!pattern || pattern->m_members.IsEmpty() || !position) return;
  tagKIND_INFO info;
  GetObjectKindInfo(pattern->m_members.GetAt(position), info);
  if (info.nCategory == 0) SetDlgItemText(IDC_PATTERN_MEMBER_KIND, info.strName);
  POSITION next = position;
  pattern->m_members.GetNext(next);
  if (CWnd* button = GetDlgItem(IDC_PATTERN_NEXT_MEMBER)) button->EnableWindow(next ? TRUE : FALSE);
}

double CVectorPatternPage::ReadEditValue(int id) {
  CString text;
  GetDlgItemText(id, text);
  return _wtof(text.GetString());
}

void CVectorPatternPage::ShowLengths() {
  m_editWidth.SetValue(m_dWidth);
  m_editHeight.SetValue(m_dHeight);
  m_editRowSpacing.SetValue(m_dRowSpacing);
  m_editRowOffset.SetValue(m_dRowOffset);
  m_editColumnSpacing.SetValue(m_dColumnSpacing);
  m_editColumnOffset.SetValue(m_dColumnOffset);
}

void CVectorPatternPage::WriteEdit(int id, double value) {
  auto* edit = dynamic_cast<CTwoDecimalEdit*>(GetDlgItem(id));
  if (!edit) return;
  m_bReady = 0;
  edit->SetValue(value);
  m_bReady = 1;
}

void CVectorPatternPage::ScaleTile(double sx, double sy) {
  tagMATRIX3 m;
  SetScaleMatrix(m, sx, sy);
  GetCurrentPattern()->TransformMembers(&m);
  DrawPreview(m_posMember);
}

void CVectorPatternPage::OnChangeWidth() {
  CVectorPattern* pattern = GetCurrentPattern();
  if (m_bReady != 1 || m_bInitialised != 1 || !pattern) return;
  const double w = ReadEditValue(IDC_PATTERN_WIDTH);
  const double mm = g_dInternalUnitMM;
  // A tile without width cannot be scaled to one.
  if (w < kMinimumLength || pattern->m_info.dWidth <= 0.0) return;
  ScaleTile(w / (pattern->m_info.dWidth * mm), 1.0);
  WriteEdit(IDC_PATTERN_HEIGHT, pattern->m_info.dHeight * mm);
}

void CVectorPatternPage::OnChangeHeight() {
  CVectorPattern* pattern = GetCurrentPattern();
  if (m_bReady != 1 || m_bInitialised != 1 || !pattern) return;
  const double h = ReadEditValue(IDC_PATTERN_HEIGHT);
  const double mm = g_dInternalUnitMM;
  if (h < kMinimumLength || pattern->m_info.dHeight <= 0.0) return;
  ScaleTile(1.0, h / (pattern->m_info.dHeight * mm));
  WriteEdit(IDC_PATTERN_WIDTH, pattern->m_info.dWidth * mm);
}

void CVectorPatternPage::OnNextMember() {
  CVectorPattern* pattern = GetCurrentPattern();
  if (!pattern || pattern->m_members.IsEmpty() || !m_posMember) return;
  pattern->m_members.GetNext(m_posMember);
  DrawPreview(m_posMember);
  ShowMemberKind(m_posMember);
  // Past the last member there is none to step on to.
  if (!m_posMember)
    if (CWnd* button = GetDlgItem(IDC_PATTERN_NEXT_MEMBER)) button->EnableWindow(FALSE);
}

void CVectorPatternPage::OnFirstMember() {
  CVectorPattern* pattern = GetCurrentPattern();
  if (!pattern) return;
  m_posMember = pattern->m_members.GetHeadPosition();
  DrawPreview(m_posMember);
  ShowMemberKind(m_posMember);
}

void CVectorPatternPage::OnMemberParams() {
  CVectorPattern* pattern = GetCurrentPattern();
  CMainFrame* frame = MainFrame();
  if (!pattern || pattern->m_members.IsEmpty() || !m_posMember || !frame) return;
  if (frame->EditObjectProperties(pattern->m_members.GetAt(m_posMember), 0, this, 0, 0, nullptr) == IDOK) {
    pattern->UpdateFromMembers(0, nullptr);
    const double mm = g_dInternalUnitMM;
    WriteEdit(IDC_PATTERN_WIDTH, pattern->m_info.dWidth * mm);
    WriteEdit(IDC_PATTERN_HEIGHT, pattern->m_info.dHeight * mm);
  }
  DrawPreview(m_posMember);
}

void CVectorPatternPage::OnChoosePattern() {
  CObList choices;
  POSITION selected = nullptr;
  if (CMainFrame* frame = MainFrame()) {
    for (POSITION pos = frame->m_patternList.GetHeadPosition(); pos;) {
      const POSITION at = pos;
      CObject* clone = CloneObjectByKind(frame->m_patternList.GetNext(pos));
      if (!clone) continue;
      const POSITION added = choices.AddTail(clone);
      if (at == frame->m_posCurrentPattern) selected = added;
    }
  }
  if (CVectorPattern* current = GetCurrentPattern()) {
    UpdateData(TRUE);
    CVectorPattern* head = current->Clone();
    const double mm = g_dInternalUnitMM;
    head->m_info.dWidth = m_dWidth / mm;
    head->m_info.dHeight = m_dHeight / mm;
    head->m_info.dSpacing1 = m_dRowSpacing / mm;
    head->m_info.dOffset1 = m_dRowOffset / mm;
    head->m_info.dSpacing2 = m_dColumnSpacing / mm;
    head->m_info.dOffset2 = m_dColumnOffset / mm;
    head->m_info.ptReference = POINT{m_nRefX, m_nRefY};
    selected = choices.AddHead(head);
  }
  if (!selected) selected = choices.GetHeadPosition();

  CPatternDlg dialog(this, &choices, &selected);
  auto* chosen = (dialog.DoModal() == IDOK && selected) ? dynamic_cast<CVectorPattern*>(choices.GetAt(selected))
                                                         : nullptr;
  if (chosen) {
    m_bReady = 0;
    m_work.CopyFrom(chosen);
    m_bChosen = 1;
    ReadRecord(m_work.m_info);
    m_posMember = m_work.m_members.GetHeadPosition();
    UpdateData(FALSE);
    ShowLengths();
    DrawPreview(m_posMember);
    ShowMemberKind(m_posMember);
    m_bReady = 1;
  }
  for (POSITION pos = choices.GetHeadPosition(); pos;) delete choices.GetNext(pos);
  choices.RemoveAll();
}

void CVectorPatternPage::OnOK() {
  CBasePage::OnOK();
  if (!m_pPattern) return;
  if (m_bChosen) m_pPattern->CopyFrom(&m_work);
  const double mm = g_dInternalUnitMM;
  tagPATTERN_INFO& info = m_pPattern->m_info;
  info.dWidth = m_dWidth / mm;
  info.dHeight = m_dHeight / mm;
  info.dSpacing1 = m_dRowSpacing / mm;
  info.dOffset1 = m_dRowOffset / mm;
  info.dSpacing2 = m_dColumnSpacing / mm;
  info.dOffset2 = m_dColumnOffset / mm;
  info.ptReference = POINT{m_nRefX, m_nRefY};
}

// The gate is the close-allowed flag: after a failed field check this press only re-arms it.
BOOL CVectorPatternPage::OnApply() { return CBasePage::OnApply(); }

void CVectorPatternPage::OnCancel() {
  // Leaving by Cancel must not stop at a field's limit message.
  for (CTwoDecimalEdit* edit : std::initializer_list<CTwoDecimalEdit*>{
           &m_editWidth, &m_editHeight, &m_editRowSpacing, &m_editRowOffset, &m_editColumnSpacing, &m_editColumnOffset})
    edit->m_bCheck = 0;
  m_editRefX.m_bCheck = 0;
  m_editRefY.m_bCheck = 0;
  CBasePage::OnCancel();
}

CVectorpatternSheet::CVectorpatternSheet(CWnd* parent, CVectorPattern* pattern)
    : CPropertySheet(LoadResStringPart(int(kPatternTitle), 0).GetString(), parent, 0),
      m_pPattern(pattern),
      m_page(pattern) {
  AddPage(&m_page);
}

CVectorpatternSheet::~CVectorpatternSheet() = default;

}  // namespace plintor
