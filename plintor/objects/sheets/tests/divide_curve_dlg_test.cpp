#include "plintor/objects/sheets/divide_curve_dlg.h"

#include <gtest/gtest.h>

#include "platform/io/ini.h"
#include "platform/testkit/temp_folder.h"
#include "platform/ui/control_input.h"
#include "platform/ui/dialog_runner.h"
#include "platform/ui/shell.h"
#include "plintor/base/settings_profile.h"

namespace plintor {
namespace {

class DivideCurveDlgTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { plat::RegisterDialogClass(); }
  DivideCurveDlgTest() { m_profile.SetInitialized(true); }

  void Store(const char16_t* key, const char16_t* value) {
    ASSERT_TRUE(plat::ProfileFile::Get(m_path)->WriteString(u"DIALOG", key, value));
  }
  CString Stored(const char16_t* key) {
    return plat::ProfileFile::Get(m_path)->GetString(u"DIALOG", key, u"<missing>");
  }

  plat::test::TempFolder m_folder{"plintor-divide"};
  CString m_path = m_folder / u"Drawing.ini";
  CIniSettingsProfile m_profile{m_path};
  plat::ScopedShell m_shell;
  plat::ScriptedDialogs m_script;
};

TEST_F(DivideCurveDlgTest, ProfileValuesAreClampedToTheirRanges) {
  struct Case {
    const char16_t* mode;
    const char16_t* number;
    const char16_t* ratio;
    const char16_t* join;
    int expectedMode;
    double expectedNumber;
    double expectedRatio;
    int expectedJoin;
  };
  for (const Case c : {Case{u"-3", u"0", u"1.5", u"4", 0, 2.0, 0.99999, 1},
                       Case{u"7", u"123456", u"-1", u"-2", 1, 99999.0, 0.00001, 0},
                       Case{u"1", u"1", u"0", u"1", 1, 2.0, 0.00001, 1}}) {
    Store(u"CDivideCurveDlg_iMode", c.mode);
    Store(u"CDivideCurveDlg_iNum", c.number);
    Store(u"CDivideCurveDlg_dRatio", c.ratio);
    Store(u"CDivideCurveDlg_bLink", c.join);
    const CDivideCurveDlg dlg(m_profile);
    EXPECT_EQ(dlg.m_nMode, c.expectedMode);
    EXPECT_EQ(dlg.m_dNumber, c.expectedNumber);
    EXPECT_EQ(dlg.m_dRatio, c.expectedRatio);
    EXPECT_EQ(dlg.m_bJoin, c.expectedJoin);
    EXPECT_EQ(dlg.m_dResult, 0.0);
  }
  // Without a profile the defaults stand.
  plat::test::TempFolder empty{"plintor-divide-empty"};
  CIniSettingsProfile fresh{empty / u"Drawing.ini"};
  const CDivideCurveDlg dlg(fresh);
  EXPECT_EQ(dlg.m_nMode, 0);
  EXPECT_EQ(dlg.m_dNumber, 2.0);
  EXPECT_EQ(dlg.m_dRatio, 0.5);
  EXPECT_EQ(dlg.m_bJoin, 0);
}

TEST_F(DivideCurveDlgTest, OkInModeZeroGivesTheNumberAndStoresItWhole) {
  CDivideCurveDlg dlg(m_profile);
  bool numberEnabled = false;
  bool ratioEnabled = true;
  m_script.On(IDD_DIVIDE_CURVE, [&](CDialog& d) {
    numberEnabled = ::IsWindowEnabled(::GetDlgItem(d.m_hWnd, IDC_DIVIDE_NUMBER));
    ratioEnabled = ::IsWindowEnabled(::GetDlgItem(d.m_hWnd, IDC_DIVIDE_RATIO));
    ASSERT_TRUE(plat::UserInput::TypeText(::GetDlgItem(d.m_hWnd, IDC_DIVIDE_NUMBER), u"3.7"));
    plat::PressDialogButton(d, IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(numberEnabled);
  EXPECT_FALSE(ratioEnabled);
  EXPECT_DOUBLE_EQ(dlg.m_dResult, 3.7);
  EXPECT_EQ(Stored(u"CDivideCurveDlg_iNum"), u"3");
  EXPECT_EQ(Stored(u"CDivideCurveDlg_iMode"), u"0");
}

TEST_F(DivideCurveDlgTest, SplitRadioSwapsTheEditsAndOkGivesTheRatio) {
  CDivideCurveDlg dlg(m_profile);
  bool numberEnabled = true;
  bool ratioEnabled = false;
  m_script.On(IDD_DIVIDE_CURVE, [&](CDialog& d) {
    ASSERT_TRUE(plat::UserInput::Click(::GetDlgItem(d.m_hWnd, IDC_DIVIDE_SPLIT)));
    numberEnabled = ::IsWindowEnabled(::GetDlgItem(d.m_hWnd, IDC_DIVIDE_NUMBER));
    ratioEnabled = ::IsWindowEnabled(::GetDlgItem(d.m_hWnd, IDC_DIVIDE_RATIO));
    ASSERT_TRUE(plat::UserInput::TypeText(::GetDlgItem(d.m_hWnd, IDC_DIVIDE_RATIO), u"0.25"));
    plat::PressDialogButton(d, IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_FALSE(numberEnabled);
  EXPECT_TRUE(ratioEnabled);
  EXPECT_EQ(dlg.m_nMode, 1);
  EXPECT_DOUBLE_EQ(dlg.m_dResult, 0.25);
  EXPECT_EQ(Stored(u"CDivideCurveDlg_dRatio"), u"0.250000");
}

TEST_F(DivideCurveDlgTest, CancelStillWritesEveryKey) {
  Store(u"CDivideCurveDlg_iMode", u"1");
  Store(u"CDivideCurveDlg_iNum", u"5");
  Store(u"CDivideCurveDlg_dRatio", u"0.25");
  Store(u"CDivideCurveDlg_bLink", u"1");
  CDivideCurveDlg dlg(m_profile);
  // Another program's value in between: the dialog writes its own back.
  Store(u"CDivideCurveDlg_iNum", u"9");
  m_script.On(IDD_DIVIDE_CURVE, [](CDialog& d) { plat::PressDialogButton(d, IDCANCEL); });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.m_dResult, 0.0);
  EXPECT_EQ(Stored(u"CDivideCurveDlg_iNum"), u"5");
  EXPECT_EQ(Stored(u"CDivideCurveDlg_dRatio"), u"0.250000");
  EXPECT_EQ(Stored(u"CDivideCurveDlg_iMode"), u"1");
  EXPECT_EQ(Stored(u"CDivideCurveDlg_bLink"), u"1");
}

}  // namespace
}  // namespace plintor
