// The dialog of the view's divide command: divide the selected curve, arc or circle into equal parts, or split it
// once at a ratio of its length, and whether the pieces are joined again afterwards. Its values live in the
// profile's "DIALOG" section; they are written back whenever the dialog closes, Cancel included.
#pragma once

#include "plintor/ui/widgets/dialog_bases.h"
#include "plintor/ui/widgets/general_edit_dlg.h"

namespace plintor {

class CSettingsProfile;

constexpr UINT IDD_DIVIDE_CURVE = 380;
constexpr int IDC_DIVIDE_NUMBER = 1178;
constexpr int IDC_DIVIDE_RATIO = 1179;
constexpr int IDC_DIVIDE_JOIN = 1227;
constexpr int IDC_DIVIDE_EQUAL = 1403;
constexpr int IDC_DIVIDE_SPLIT = 1404;

// Modes of the dialog.
constexpr int DIVIDE_EQUAL_PARTS = 0;
constexpr int DIVIDE_AT_RATIO = 1;

class CDivideCurveDlg : public CBaseDialog {
 public:
  // The defaults, then the profile's values clamped to their ranges.
  explicit CDivideCurveDlg(CSettingsProfile& profile, CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  // The result is the number of parts in mode 0, the ratio in mode 1.
  void OnOK() override;

  int m_nMode = DIVIDE_EQUAL_PARTS;
  double m_dNumber = 2.0;  // shown as a whole number
  double m_dRatio = 0.5;
  int m_bJoin = 0;
  double m_dResult = 0.0;  // 0 until OK

 protected:
  void OnEqualParts();
  void OnSplitAtRatio();
  void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  void EnableEdits();

  CSettingsProfile& m_profile;
  CGeneralEditDlg m_editNumber;
  CGeneralEditDlg m_editRatio;
};

// Registers the dialog's template (once); the dialog's constructor does it too.
void RegisterDivideCurveTemplate();

}  // namespace plintor
