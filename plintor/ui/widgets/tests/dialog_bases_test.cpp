#include "plintor/ui/widgets/dialog_bases.h"

#include <gtest/gtest.h>

#include "platform/ui/dialog_runner.h"
#include "plintor/ui/widgets/double_edits.h"
#include "plintor/ui/widgets/tests/widgets_fixture.h"

namespace plintor::test {
namespace {

using DialogBases = WidgetsTest;

TEST_F(DialogBases, OkWithTheFocusOnAButtonClosesAtOnce) {
  CDoubleEdit field;
  OpenDialog(field);
  ASSERT_TRUE(plat::UserInput::Focus(Item(kButton)));
  EXPECT_EQ(m_dialog.m_bCanClose, 1);
  plat::PressDialogButton(m_dialog, IDOK);
  EXPECT_FALSE(DialogOpen());
  EXPECT_EQ(m_dialog.m_bCancelled, 0);
}

TEST_F(DialogBases, CancelAlwaysClosesAndIsRemembered) {
  CDoubleEdit field;
  OpenDialog(field);
  field.m_dMin = 0;
  field.m_dMax = 10;
  field.SetWindowText(u"55");
  m_dialog.m_bCanClose = 0;
  ASSERT_TRUE(plat::UserInput::Click(Item(IDCANCEL)));
  EXPECT_FALSE(DialogOpen());
  EXPECT_EQ(m_dialog.m_bCancelled, 1);
  EXPECT_TRUE(Messages().empty()) << "leaving for the Cancel button checks nothing";
}

TEST_F(DialogBases, ARefusedOkArmsTheNextOne) {
  CDoubleEdit field;
  OpenDialog(field);
  ASSERT_TRUE(plat::UserInput::Focus(Item(kButton)));
  m_dialog.m_bCanClose = 0;  // as a failed check leaves it
  plat::PressDialogButton(m_dialog, IDOK);
  EXPECT_TRUE(DialogOpen());
  EXPECT_EQ(m_dialog.m_bCanClose, 1);
  plat::PressDialogButton(m_dialog, IDOK);
  EXPECT_FALSE(DialogOpen());
}

TEST_F(DialogBases, ReplacedFieldTakesThePlaceholdersPlaceWithItsSpin) {
  CRect placeholder;
  {
    ASSERT_TRUE(m_dialog.Create(kFieldsDialog));
    m_dialog.GetDlgItem(kPlaceholder)->GetWindowRect(&placeholder);
    m_dialog.ScreenToClient(&placeholder);
  }
  CDDEdit field;
  ASSERT_TRUE(m_dialog.ReplaceEditCtrl(kPlaceholder, &field));
  EXPECT_EQ(m_dialog.GetDlgItem(kPlaceholder), &field);
  EXPECT_EQ(field.GetExStyle() & WS_EX_CLIENTEDGE, DWORD(WS_EX_CLIENTEDGE));
  const DWORD style = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP;
  EXPECT_EQ(field.GetStyle() & style, style);
  EXPECT_EQ(field.m_hWnd->className.CompareNoCase(u"Edit"), 0);
  EXPECT_EQ(field.GetFont(), m_dialog.GetFont());

  // The spin sits at the field's right edge, which the field gave up to it.
  ASSERT_NE(field.m_spin.m_hWnd, nullptr);
  EXPECT_EQ(field.m_spin.GetDlgCtrlID(), int(kNumberSpinId));
  EXPECT_EQ(field.m_spin.GetBuddy(), &field);
  CRect fieldRect, spinRect;
  field.GetWindowRect(&fieldRect);
  field.m_spin.GetWindowRect(&spinRect);
  m_dialog.ScreenToClient(&fieldRect);
  m_dialog.ScreenToClient(&spinRect);
  EXPECT_EQ(fieldRect.left, placeholder.left);
  EXPECT_EQ(fieldRect.top, placeholder.top);
  EXPECT_EQ(spinRect.right, placeholder.right);
  EXPECT_EQ(spinRect.left, fieldRect.right);
  UDACCEL accel[4] = {};
  ASSERT_EQ(field.m_spin.GetAccel(4, accel), 4u);
  EXPECT_EQ(accel[3].nSec, 10u);
  EXPECT_EQ(accel[3].nInc, 100u);

  CDDEdit missing;
  EXPECT_FALSE(m_dialog.ReplaceEditCtrl(4242, &missing));
  EXPECT_EQ(missing.m_hWnd, nullptr);
}

TEST_F(DialogBases, PageAppliesOnlyAfterItsFieldsPassed) {
  CDoubleEdit field;
  FieldPage page(kFieldsPage, &field);
  FieldPage other(kOtherPage);
  CPropertySheet sheet(u"参数");
  sheet.AddPage(&page);
  sheet.AddPage(&other);
  plat::ScriptedDialogs script;
  bool openAfterFirstOk = false;
  int canCloseAfterFirstOk = 0;
  script.OnSheet([&](CPropertySheet& s) {
    field.m_dMin = 0;
    field.m_dMax = 10;
    ASSERT_TRUE(plat::UserInput::TypeText(field.m_hWnd, u"12"));
    s.PressButton(PSBTN_OK);  // the focus is still in the field
    openAfterFirstOk = s.ContinueModal() != FALSE;
    canCloseAfterFirstOk = page.m_bCanClose;
    ASSERT_TRUE(plat::UserInput::TypeText(field.m_hWnd, u"7"));
    s.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_TRUE(openAfterFirstOk);
  EXPECT_EQ(canCloseAfterFirstOk, 1) << "set again for the next press";
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(page.applies, 1);
  EXPECT_EQ(page.m_bCancelled, 0);
}

TEST_F(DialogBases, CancelledPageIsRemembered) {
  FieldPage page(kOtherPage);
  CPropertySheet sheet(u"参数");
  sheet.AddPage(&page);
  plat::ScriptedDialogs script;
  script.OnSheet([](CPropertySheet& s) { s.PressButton(PSBTN_CANCEL); });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_EQ(page.m_bCancelled, 1);
  EXPECT_EQ(page.applies, 0);

  // Created by its class name, a page has no template.
  std::unique_ptr<CObject> made(RUNTIME_CLASS(CBasePage)->CreateObject());
  auto* created = dynamic_cast<CBasePage*>(made.get());
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->m_psp.pszTemplate, 0u);
  EXPECT_EQ(created->m_bCanClose, 1);
}

}  // namespace
}  // namespace plintor::test
