#include "plintor/objects/sheets/arc3_sheet.h"

#include "platform/ui/ddx.h"
#include "plintor/base/strings.h"

namespace plintor {

PLAT_IMPLEMENT_DYNAMIC(CArc3Page, CCurvePage)
PLAT_IMPLEMENT_DYNAMIC(CArc3Sheet, CPropertySheet)

namespace {

constexpr double kTypeClicksPerUnit = 20.0;
constexpr double kTypeLengthMax = 250.0;
constexpr double kTypeLengthMin = 0.01;

}  // namespace

void FillArcTypeList(CComboBox& list, int type) {
  list.ResetContent();
  for (int id : {IDS_ARC_PLAIN, IDS_ARC_S_LINE, IDS_ARC_WAVE, IDS_ARC_ARCH}) list.AddString(LoadResStringPart(id, 0));
  if (type < 0) type = 0;
  if (type >= list.GetCount()) type = list.GetCount() - 1;
  list.SetCurSel(type);
}

double ArcRatioMaximum(int type) { return type == ARC_S_LINE ? 0.25 : 0.5; }

BEGIN_MESSAGE_MAP(CArc3Page, CCurvePage)
  ON_CBN_SELCHANGE(IDC_ARC_TYPE, OnSelchangeType)
  ON_EN_CHANGE(IDC_ARC_TYPE_LENGTH, OnChangeTypeLength)
  ON_EN_CHANGE(IDC_ARC_TYPE_RATIO, OnChangeTypeRatio)
  ON_BN_CLICKED(IDC_ARC_FORWARD, OnForward)
END_MESSAGE_MAP()

CArc3Page::CArc3Page(CArc3* object, int geometryEditable, int readOnly)
    : CCurvePage(IDD_ARC3_PAGE, new CArc3, object, geometryEditable, readOnly) {}

void CArc3Page::DoDataExchange(CDataExchange* pDX) {
  CCurvePage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_ARC_TYPE, m_comboType);
  DDX_Text(pDX, IDC_ARC_TYPE_LENGTH, m_dTypeLength);
  DDX_Text(pDX, IDC_ARC_TYPE_RATIO, m_dTypeRatio);
  DDX_Check(pDX, IDC_ARC_FORWARD, m_bForward);
}

void CArc3Page::AfterHeadValues() {
  ReplaceEditCtrl(IDC_ARC_TYPE_LENGTH, &m_editTypeLength);
  m_editTypeLength.m_dScale = kTypeClicksPerUnit;
  m_editTypeLength.m_dMax = kTypeLengthMax;
  m_editTypeLength.m_dMin = kTypeLengthMin;
  ReplaceEditCtrl(IDC_ARC_TYPE_RATIO, &m_editTypeRatio);
  m_editTypeRatio.m_dScale = kTypeClicksPerUnit;
  m_editTypeRatio.m_dMax = ArcRatioMaximum(WorkArc().m_nArcType);
  m_editTypeRatio.m_dMin = 0.0;
  m_bForward = WorkArc().GetTypeForward();
}

void CArc3Page::AfterLinkLineList() {
  FillArcTypeList(m_comboType, WorkArc().m_nArcType);
  WriteEdit(m_editTypeLength, WorkArc().GetTypeLength());
  WriteEdit(m_editTypeRatio, WorkArc().GetTypeRatio());
  CheckDlgButton(IDC_ARC_FORWARD, UINT(m_bForward));
}

void CArc3Page::EnableTypeControls() {
  const int type = WorkArc().m_nArcType;
  const bool onTemplate = m_bReadOnly == 1;
  EnableControls({IDC_ARC_TYPE}, onTemplate ? TRUE : FALSE);
  EnableControls({IDC_ARC_TYPE_LENGTH}, onTemplate && (type == ARC_S_LINE || type == ARC_WAVE) ? TRUE : FALSE);
  EnableControls({IDC_ARC_TYPE_RATIO, IDC_ARC_FORWARD}, onTemplate && type >= ARC_S_LINE && type <= ARC_ARCH);
}

tagARC_LINE_PARA* CArc3Page::TypeRecord(int first, int last) {
  CArc3& arc = WorkArc();
  if (arc.m_nArcType < first || arc.m_nArcType > last) return nullptr;
  switch (arc.m_nArcType) {
    case ARC_S_LINE: return &arc.m_SLinePara;
    case ARC_WAVE: return &arc.m_WavePara;
    case ARC_ARCH: return &arc.m_ArchPara;
    default: return nullptr;
  }
}

void CArc3Page::ShowTypeValues() {
  m_editTypeRatio.m_dMax = ArcRatioMaximum(WorkArc().m_nArcType);
  m_editTypeRatio.m_dMin = 0.0;
  m_editTypeRatio.m_dScale = kTypeClicksPerUnit;
  WriteEdit(m_editTypeLength, WorkArc().GetTypeLength());
  WriteEdit(m_editTypeRatio, WorkArc().GetTypeRatio());
}

void CArc3Page::OnSelchangeType() {
  int index = m_comboType.GetCurSel();
  if (index < 0) {
    m_comboType.SetCurSel(0);
    index = 0;
  }
  WorkArc().m_nArcType = index;
  ShowTypeValues();
  EnableTypeControls();
  NoteEdit();
}

void CArc3Page::OnChangeTypeLength() {
  if (!m_bReady) return;
  m_bReady = 0;
  m_dTypeLength = m_editTypeLength.GetValue();
  if (tagARC_LINE_PARA* record = TypeRecord(ARC_S_LINE, ARC_WAVE)) record->dLength = m_dTypeLength;
  m_bReady = 1;
  NoteEdit();
}

void CArc3Page::OnChangeTypeRatio() {
  if (!m_bReady) return;
  m_bReady = 0;
  m_dTypeRatio = m_editTypeRatio.GetValue();
  if (tagARC_LINE_PARA* record = TypeRecord(ARC_S_LINE, ARC_ARCH)) record->dRatio = m_dTypeRatio;
  m_bReady = 1;
  NoteEdit();
}

void CArc3Page::OnForward() {
  if (!m_bReady) return;
  m_bReady = 0;
  m_bForward = !m_bForward;
  if (tagARC_LINE_PARA* record = TypeRecord(ARC_S_LINE, ARC_ARCH)) record->nForward = m_bForward;
  m_bReady = 1;
  NoteEdit();
}

void CArc3Page::CopyLinkLineToObject(BYTE* objectLinkLine) {
  CCurvePage::CopyLinkLineToObject(objectLinkLine);
  auto* arc = static_cast<CArc3*>(m_pObject);
  if (!arc) return;
  arc->m_nArcType = WorkArc().m_nArcType;
  arc->m_SLinePara = WorkArc().m_SLinePara;
  arc->m_WavePara = WorkArc().m_WavePara;
  arc->m_ArchPara = WorkArc().m_ArchPara;
}

void CArc3Page::CopyIntoSheet() {
  if (auto* sheet = DYNAMIC_DOWNCAST(CArc3Sheet, GetSheet())) sheet->m_arc.CopyFrom(m_pWork.get());
}

CArc3Sheet::CArc3Sheet(CWnd* parent, CArc3* object, int geometryEditable, int readOnly)
    : CPropertySheet(ShapeKindName(OBJKIND_ARC).GetString(), parent, 0),
      m_pObject(object),
      m_page(object, geometryEditable, readOnly),
      m_outlinePage(object ? &object->m_attr.m_dFactor : nullptr, object ? &object->m_attr.m_crLine : nullptr),
      m_fillPage(object ? object->m_attr.m_nSubRecord : nullptr) {
  if (object) m_arc.CopyFrom(object);
  AddPage(&m_page);
  AddPage(&m_outlinePage);
  AddPage(&m_fillPage);
}

CArc3Sheet::~CArc3Sheet() = default;

}  // namespace plintor
