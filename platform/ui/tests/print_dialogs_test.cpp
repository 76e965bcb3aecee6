// The print and page set-up dialogs without a screen: the system's templates played through the dialog runner.
#include <gtest/gtest.h>

#include "platform/ui/combo_box.h"
#include "platform/ui/dialog_runner.h"
#include "platform/ui/message_box.h"
#include "platform/ui/print_dialogs.h"

namespace {

class PrintDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override { plat::CurrentPrinter() = plat::PageSetup{}; }
  plat::RecordingPrinter m_printer;
  plat::ScriptedDialogs m_user;
};

TEST_F(PrintDialogsTest, PageRangeCopiesAndCollateComeBack) {
  m_user.On(PRINTDLGORD, [](CDialog& dialog) {
    // The range the caller preset shows in the edits.
    CString from;
    dialog.GetDlgItemText(edt1, from);
    EXPECT_EQ(from, u"1");
    EXPECT_FALSE(dialog.GetDlgItem(rad2)->IsWindowEnabled()) << "no selection to print";
    dialog.CheckRadioButton(rad1, rad3, rad3);
    dialog.SetDlgItemText(edt1, u"2");
    dialog.SetDlgItemText(edt2, u"3");
    dialog.SetDlgItemText(edt3, u"4");
    dialog.CheckDlgButton(chx2, BST_CHECKED);
    plat::PressDialogButton(dialog, IDOK);
  });
  CPrintDialog dialog(FALSE, PD_ALLPAGES | PD_NOSELECTION | PD_RETURNDC);
  dialog.m_pd.nMinPage = 1;
  dialog.m_pd.nMaxPage = 9;
  dialog.m_pd.nFromPage = 1;
  dialog.m_pd.nToPage = 9;
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(dialog.PrintRange());
  EXPECT_EQ(dialog.GetFromPage(), 2);
  EXPECT_EQ(dialog.GetToPage(), 3);
  EXPECT_EQ(dialog.GetCopies(), 4);
  EXPECT_TRUE(dialog.PrintCollate());
  EXPECT_EQ(dialog.GetDeviceName(), u"Surface");
  ASSERT_NE(dialog.GetPrinterDC(), nullptr);
  EXPECT_EQ(dialog.GetPrinterDC()->GetDeviceCaps(HORZRES), 794);  // A4 at 96 dpi
  ASSERT_EQ(m_user.Runs().size(), 1u);
  EXPECT_EQ(m_user.Runs()[0].caption, u"Print");
}

TEST_F(PrintDialogsTest, PagesOutsideTheDocumentAreRefused) {
  m_user.On(PRINTDLGORD, [](CDialog& dialog) {
    dialog.CheckRadioButton(rad1, rad3, rad3);
    dialog.SetDlgItemText(edt1, u"5");
    dialog.SetDlgItemText(edt2, u"12");  // past the last page: the dialog stays open
    EXPECT_FALSE(plat::PressDialogButton(dialog, IDOK) && !dialog.ContinueModal());
    dialog.SetDlgItemText(edt2, u"6");
    plat::PressDialogButton(dialog, IDOK);
  });
  plat::ScriptedMessageBoxes boxes;
  CPrintDialog dialog(FALSE, PD_ALLPAGES);
  dialog.m_pd.nMinPage = 1;
  dialog.m_pd.nMaxPage = 8;
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.GetFromPage(), 5);
  EXPECT_EQ(dialog.GetToPage(), 6);
}

TEST_F(PrintDialogsTest, PageSetupReturnsLandscapeA4WithItsMargins) {
  m_printer.SetDialogsCancel(false);
  plat::CurrentPrinter().paperWidth = 2159;  // Letter to start with
  plat::CurrentPrinter().paperHeight = 2794;
  plat::CurrentPrinter().printerName = u"Surface";
  m_user.On(PAGESETUPDLGORD, [](CDialog& dialog) {
    auto* paper = static_cast<CComboBox*>(dialog.GetDlgItem(cmb2));
    ASSERT_NE(paper, nullptr);
    EXPECT_EQ(paper->GetCurSel(), paper->FindStringExact(-1, u"Letter"));
    paper->SetCurSel(paper->FindStringExact(-1, u"A4"));
    dialog.CheckRadioButton(rad1, rad2, rad2);
    dialog.SetDlgItemText(edt4, u"12.5");
    dialog.SetDlgItemText(edt5, u"10");
    dialog.SetDlgItemText(edt6, u"12.5");
    dialog.SetDlgItemText(edt7, u"20");
    plat::PressDialogButton(dialog, IDOK);
  });
  CPageSetupDialog dialog;
  ASSERT_EQ(dialog.DoModal(), IDOK);
  ASSERT_NE(dialog.GetDevMode(), nullptr);
  EXPECT_EQ(dialog.GetDevMode()->dmOrientation, DMORIENT_LANDSCAPE);
  EXPECT_EQ(dialog.GetDevMode()->dmPaperSize, plat::DMPAPER_A4);
  EXPECT_EQ(dialog.GetPaperSize(), CSize(29700, 21000));  // hundredths of a millimetre, turned
  CRect margins;
  dialog.GetMargins(&margins, nullptr);
  EXPECT_EQ(margins, CRect(1250, 1000, 1250, 2000));
  // The next dialog starts from what was chosen.
  EXPECT_EQ(plat::CurrentPrinter().orientation, DMORIENT_LANDSCAPE);
  EXPECT_EQ(plat::CurrentPrinter().paperWidth, 2100);

  // Unanswered without a screen, the dialog is cancelled and nothing changes.
  CPageSetupDialog again;
  EXPECT_EQ(again.DoModal(), IDCANCEL);
  EXPECT_EQ(plat::CurrentPrinter().orientation, DMORIENT_LANDSCAPE);
}

TEST_F(PrintDialogsTest, PrintSetupChoosesPaperAndOrientation) {
  m_user.On(PRNSETUPDLGORD, [](CDialog& dialog) {
    static_cast<CComboBox*>(dialog.GetDlgItem(cmb2))->SetCurSel(1);  // A3
    dialog.CheckRadioButton(rad1, rad2, rad2);
    plat::PressDialogButton(dialog, IDOK);
  });
  CPrintDialog setup(TRUE);
  ASSERT_EQ(setup.DoModal(), IDOK);
  EXPECT_EQ(setup.GetDevMode()->dmPaperSize, plat::DMPAPER_A3);
  EXPECT_EQ(setup.GetDevMode()->dmOrientation, DMORIENT_LANDSCAPE);
  // Defaults without a dialog give what was chosen.
  CPrintDialog later(FALSE);
  ASSERT_TRUE(later.GetDefaults());
  EXPECT_EQ(later.GetDevMode()->dmPaperSize, plat::DMPAPER_A3);
}

}  // namespace
