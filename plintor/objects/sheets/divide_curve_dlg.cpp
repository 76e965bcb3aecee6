#include "plintor/objects/sheets/divide_curve_dlg.h"

#include <algorithm>
#include <climits>
#include <mutex>

#include "platform/io/resources.h"
#include "platform/ui/ddx.h"
#include "plintor/base/settings_profile.h"

namespace plintor {

namespace {

constexpr const char16_t* kSection = u"DIALOG";
constexpr const char16_t* kModeKey = u"CDivideCurveDlg_iMode";
constexpr const char16_t* kNumberKey = u"CDivideCurveDlg_iNum";
constexpr const char16_t* kRatioKey = u"CDivideCurveDlg_dRatio";
constexpr const char16_t* kJoinKey = u"CDivideCurveDlg_bLink";
constexpr int kRatioDecimals = 6;

constexpr double kMinNumber = 2.0;
constexpr double kMaxNumber = 99999.0;
constexpr double kMinRatio = 0.00001;
constexpr double kMaxRatio = 0.99999;

// The number of parts as the profile keeps it: a whole number, cut towards zero.
int WholeParts(double number) {
  return static_cast<int>(std::clamp(number, double(INT_MIN), double(INT_MAX)));
}

}  // namespace

void RegisterDivideCurveTemplate() {
  static std::once_flag once;
  std::call_once(once, [] {
    static const plat::DialogTemplate templates[] = {
        {IDD_DIVIDE_CURVE, u"等分/分割曲线", {0, 0, 186, 96}, nullptr, 9, WS_POPUP | WS_CAPTION | WS_SYSMENU, 0,
         {{u"BUTTON", IDC_DIVIDE_EQUAL, u"等分", {10, 10, 40, 12}, DWORD(BS_AUTORADIOBUTTON) | WS_GROUP | WS_TABSTOP},
          {u"STATIC", IDC_STATIC, u"份数:", {56, 12, 30, 10}, SS_LEFT},
          {u"EDIT", IDC_DIVIDE_NUMBER, nullptr, {90, 10, 60, 12}, DWORD(ES_AUTOHSCROLL) | WS_TABSTOP},
          {u"BUTTON", IDC_DIVIDE_SPLIT, u"分割", {10, 30, 40, 12}, DWORD(BS_AUTORADIOBUTTON) | WS_TABSTOP},
          {u"STATIC", IDC_STATIC, u"比例:", {56, 32, 30, 10}, SS_LEFT},
          {u"EDIT", IDC_DIVIDE_RATIO, nullptr, {90, 30, 60, 12}, DWORD(ES_AUTOHSCROLL) | WS_TABSTOP},
          {u"BUTTON", IDC_DIVIDE_JOIN, u"连接等分/分割后的各线段", {10, 52, 160, 12},
           DWORD(BS_AUTOCHECKBOX) | WS_GROUP | WS_TABSTOP},
          {u"BUTTON", IDOK, u"确定", {70, 74, 50, 14}, DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP},
          {u"BUTTON", IDCANCEL, u"取消", {126, 74, 50, 14}, DWORD(BS_PUSHBUTTON) | WS_TABSTOP}}},
    };
    plat::Resources::Global().Register({.dialogs = templates});
  });
}

BEGIN_MESSAGE_MAP(CDivideCurveDlg, CBaseDialog)
  ON_BN_CLICKED(IDC_DIVIDE_EQUAL, OnEqualParts)
  ON_BN_CLICKED(IDC_DIVIDE_SPLIT, OnSplitAtRatio)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CDivideCurveDlg::CDivideCurveDlg(CSettingsProfile& profile, CWnd* parent)
    : CBaseDialog(IDD_DIVIDE_CURVE, parent), m_profile(profile) {
  RegisterDivideCurveTemplate();
  m_nMode = std::clamp(GetIniInt(profile, kSection, kModeKey, m_nMode), DIVIDE_EQUAL_PARTS, DIVIDE_AT_RATIO);
  m_dNumber = std::clamp(double(GetIniInt(profile, kSection, kNumberKey, int(m_dNumber))), kMinNumber, kMaxNumber);
  m_dRatio = GetIniDouble(profile, kSection, kRatioKey, m_dRatio, kRatioDecimals);
  // A ratio that is no number takes the nearer end of nothing: the default.
  m_dRatio = m_dRatio == m_dRatio ? std::clamp(m_dRatio, kMinRatio, kMaxRatio) : 0.5;
  m_bJoin = std::clamp(GetIniInt(profile, kSection, kJoinKey, m_bJoin), 0, 1);
}

BOOL CDivideCurveDlg::OnInitDialog() {
  CBaseDialog::OnInitDialog();
  ReplaceEditCtrl(IDC_DIVIDE_NUMBER, &m_editNumber);
  ReplaceEditCtrl(IDC_DIVIDE_RATIO, &m_editRatio);
  m_editNumber.SetMinValue(kMinNumber);
  m_editNumber.SetMaxValue(kMaxNumber);
  m_editNumber.SetStep(1.0);
  m_editNumber.SetDecimals(0);
  m_editRatio.SetMinValue(kMinRatio);
  m_editRatio.SetMaxValue(kMaxRatio);
  m_editRatio.SetStep(0.1);
  m_editRatio.SetDecimals(5);
  UpdateData(FALSE);
  EnableEdits();
  return TRUE;
}

void CDivideCurveDlg::DoDataExchange(CDataExchange* pDX) {
  CBaseDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_DIVIDE_NUMBER, m_editNumber);
  DDX_Control(pDX, IDC_DIVIDE_RATIO, m_editRatio);
  DDX_Radio(pDX, IDC_DIVIDE_EQUAL, m_nMode);
  DDX_Text(pDX, IDC_DIVIDE_NUMBER, m_dNumber);
  DDX_Text(pDX, IDC_DIVIDE_RATIO, m_dRatio);
  DDX_Check(pDX, IDC_DIVIDE_JOIN, m_bJoin);
}

void CDivideCurveDlg::EnableEdits() {
  m_editNumber.EnableWindow(m_nMode == DIVIDE_EQUAL_PARTS);
  m_editRatio.EnableWindow(m_nMode == DIVIDE_AT_RATIO);
}

void CDivideCurveDlg::OnEqualParts() {
  m_nMode = DIVIDE_EQUAL_PARTS;
  EnableEdits();
}

void CDivideCurveDlg::OnSplitAtRatio() {
  m_nMode = DIVIDE_AT_RATIO;
  EnableEdits();
}

void CDivideCurveDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  m_dResult = m_nMode == DIVIDE_EQUAL_PARTS ? m_dNumber : m_nMode == DIVIDE_AT_RATIO ? m_dRatio : 0.0;
  CDialog::OnOK();
}

void CDivideCurveDlg::OnDestroy() {
  CBaseDialog::OnDestroy();
  WriteIniInt(m_profile, kSection, kModeKey, m_nMode);
  WriteIniInt(m_profile, kSection, kNumberKey, WholeParts(m_dNumber));
  WriteIniDouble(m_profile, kSection, kRatioKey, m_dRatio, kRatioDecimals);
  WriteIniInt(m_profile, kSection, kJoinKey, m_bJoin);
}

}  // namespace plintor
