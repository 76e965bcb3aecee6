#include <gtest/gtest.h>

#include "platform/ui/dialog_runner.h"
#include "platform/ui/tab_ctrl.h"
#include "plintor/app/frame/mainframe.h"
#include "plintor/ui/widgets/double_edits.h"
#include "plintor/ui/widgets/page_int_edit.h"
#include "plintor/ui/widgets/tests/widgets_fixture.h"

namespace plintor::test {
namespace {

class RangeCheck : public WidgetsTest {
 protected:
  // Sets the field's limits and text, puts the focus in it and moves the focus to the other edit.
  void Leave(CTwoDecimalEdit& field, double min, double max, const char16_t* text) {
    field.m_dMin = min;
    field.m_dMax = max;
    field.SetWindowText(text);
    ASSERT_TRUE(plat::UserInput::Focus(field.m_hWnd));
    plat::UserInput::Focus(Item(kOtherEdit));
  }
  CString TextOf(const CWnd& wnd) const {
    CString text;
    wnd.GetWindowText(text);
    return text;
  }
};

TEST_F(RangeCheck, MessagesNameTheLimitsInForce) {
  const CString incomplete = Text(2478), invalid = Text(2473);
  ASSERT_FALSE(incomplete.IsEmpty());
  struct Case {
    double min, max;
    const char16_t* text;
    CString expected;  // empty: no message
  };
  const Case cases[] = {
      {0, 10, u"-", incomplete + Text(2479) + u"0.00" + Text(2474) + u"10.00" + Text(2476)},
      {0, 10, u"", incomplete + Text(2479) + u"0.00" + Text(2474) + u"10.00" + Text(2476)},
      {0, 999.99, u".", incomplete + Text(2479) + u"0.00" + Text(2476)},
      {-99.99, 10, u"-.", incomplete + Text(2480) + u"10.00" + Text(2476)},
      {-99.99, 999.99, u"", Text(2483)},
      {0, 10, u"10.5", invalid + Text(2479) + u"0.00" + Text(2474) + u"10.00" + Text(2475)},
      {0.5, 10, u"0.25", invalid + Text(2479) + u"0.50" + Text(2474) + u"10.00" + Text(2475)},
      {0, 999.99, u"-1", invalid + Text(2479) + u"0.00" + Text(2475)},
      {-99.99, 10, u"11", invalid + Text(2480) + u"10.00" + Text(2475)},
      {0, 10, u"10", CString()},
      {0, 999.99, u"5000", CString()},
      {-99.99, 10, u"-5000", CString()},
      {-99.99, 999.99, u"-123456", CString()},  // the start limits accept any number
      {-99.99, 999.99, u"42.5", CString()},
  };
  for (const Case& c : cases) {
    for (bool dd : {true, false}) {
      CDDEdit ddField;
      CDoubleEdit doubleField;
      CTwoDecimalEdit& field = dd ? static_cast<CTwoDecimalEdit&>(ddField) : doubleField;
      OpenDialog(field);
      m_dialog.m_bCanClose = 1;
      const std::size_t before = Messages().size();
      Leave(field, c.min, c.max, c.text);
      SCOPED_TRACE(CString(c.text).ToUtf8() + (dd ? " CDDEdit" : " CDoubleEdit"));
      if (c.expected.IsEmpty()) {
        EXPECT_EQ(Messages().size(), before);
        EXPECT_EQ(::GetFocus(), Item(kOtherEdit));
        EXPECT_EQ(m_dialog.m_bCanClose, 1);
      } else {
        ASSERT_EQ(Messages().size(), before + 1);
        EXPECT_EQ(Messages().back(), c.expected);
        EXPECT_EQ(m_boxes.Shown().back().type & MB_TYPEMASK, UINT(MB_OK));
        // The focus is back in the field, the text as typed, and the dialog's next OK refused.
        EXPECT_EQ(::GetFocus(), field.m_hWnd);
        EXPECT_EQ(TextOf(field), CString(c.text));
        EXPECT_EQ(m_dialog.m_bCanClose, 0);
        EXPECT_EQ(field.m_bCheck, 1);
      }
      m_dialog.DestroyWindow();
    }
  }
}

TEST_F(RangeCheck, LeavingForCancelOrTheMainFrameTestsNothing) {
  CMainFrame frame;
  frame.m_bAutoDelete = FALSE;
  ASSERT_TRUE(frame.CreateEx(0, nullptr, u"main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
  CDoubleEdit field;
  OpenDialog(field);
  field.m_dMin = 0;
  field.m_dMax = 10;
  field.SetWindowText(u"");

  ASSERT_TRUE(plat::UserInput::Focus(field.m_hWnd));
  ASSERT_TRUE(plat::UserInput::Focus(frame.m_hWnd));
  ASSERT_TRUE(plat::UserInput::Focus(field.m_hWnd));
  ASSERT_TRUE(plat::UserInput::Focus(Item(IDCANCEL)));
  // A check paused by its own message box tests nothing either.
  ASSERT_TRUE(plat::UserInput::Focus(field.m_hWnd));
  field.m_bCheck = 0;
  ASSERT_TRUE(plat::UserInput::Focus(Item(kOtherEdit)));
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(m_dialog.m_bCanClose, 1);
  m_dialog.DestroyWindow();
  frame.DestroyWindow();
}

TEST_F(RangeCheck, OkWithABadValueShowsOneMessageAndStaysOpenOnce) {
  CDoubleEdit field;
  OpenDialog(field);
  field.m_dMin = 0;
  field.m_dMax = 10;

  // Enter (OK without a focus change) runs the field's check first.
  field.SetWindowText(u"12");
  ASSERT_TRUE(plat::UserInput::Focus(field.m_hWnd));
  plat::PressDialogButton(m_dialog, IDOK);
  EXPECT_TRUE(DialogOpen());
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(m_dialog.m_bCanClose, 1) << "armed again for the next press";
  EXPECT_EQ(::GetFocus(), field.m_hWnd);

  // A click moves the focus to the button first: the check runs then, and once only.
  ASSERT_TRUE(plat::UserInput::Click(Item(IDOK)));
  EXPECT_TRUE(DialogOpen());
  EXPECT_EQ(Messages().size(), 2u);
  EXPECT_EQ(m_dialog.m_bCanClose, 1);

  field.SetWindowText(u"7.5");
  ASSERT_TRUE(plat::UserInput::Click(Item(IDOK)));
  EXPECT_FALSE(DialogOpen());
  EXPECT_EQ(Messages().size(), 2u);
}

TEST_F(RangeCheck, FieldOnAParentWithoutTheFlagStillReports) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, nullptr, u"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
  CDDEdit field;
  CEdit other;
  ASSERT_TRUE(field.CreateEx(0, u"Edit", u"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 80, 20), &parent, 1));
  ASSERT_TRUE(other.CreateEx(0, u"Edit", u"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 30, 80, 50), &parent, 3));
  field.m_dMax = 10;
  field.SetWindowText(u"11");
  ASSERT_TRUE(plat::UserInput::Focus(field.m_hWnd));
  plat::UserInput::Focus(other.m_hWnd);
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(::GetFocus(), field.m_hWnd);
  parent.DestroyWindow();
}

// Records, while each box is up, the check flag of an integer field.
class FlagProbe : public plat::MessageBoxService {
 public:
  explicit FlagProbe(CPageIntEdit& field) : m_field(field) { plat::SetMessageBoxService(this); }
  ~FlagProbe() override { plat::SetMessageBoxService(nullptr); }
  int Show(const plat::MessageBoxRequest&) override {
    checks.push_back(m_field.m_bCheck);
    return IDOK;
  }
  std::vector<int> checks;

 private:
  CPageIntEdit& m_field;
};

class PageRangeCheck : public RangeCheck {
 protected:
  PageRangeCheck() {
    m_sheet.AddPage(&m_page);
    m_sheet.AddPage(&m_other);
  }
  ~PageRangeCheck() override { m_sheet.DestroyWindow(); }

  void OpenSheet() {
    ASSERT_TRUE(m_sheet.Create());
    m_sheet.ShowWindow(SW_SHOW);
    m_field.m_dMin = 1;
    m_field.m_dMax = 5;
    m_field.SetWindowText(u"9");
    ASSERT_TRUE(plat::UserInput::Focus(m_field.m_hWnd));
  }

  CDoubleEdit m_field;
  CPageIntEdit m_integer;
  FieldPage m_page{kFieldsPage, &m_field, &m_integer};
  FieldPage m_other{kOtherPage};
  CPropertySheet m_sheet{u"参数"};
};

TEST_F(PageRangeCheck, AnIntegerFieldTakingTheFocusDoesNotCheckWhileTheMessageIsUp) {
  FlagProbe probe(m_integer);
  OpenSheet();
  plat::UserInput::Focus(m_integer.m_hWnd);
  EXPECT_EQ(probe.checks, (std::vector<int>{0}));
  EXPECT_EQ(m_integer.m_bCheck, 1);
  EXPECT_EQ(::GetFocus(), m_field.m_hWnd);
  EXPECT_EQ(m_page.m_bCanClose, 0);
}

TEST_F(PageRangeCheck, TurningToAnotherPageBringsTheFieldsPageBack) {
  OpenSheet();
  plat::UserInput::SelectTab(m_sheet.GetTabControl()->m_hWnd, 1);
  EXPECT_FALSE(Messages().empty());
  EXPECT_EQ(m_sheet.GetActivePage(), &m_page);
  EXPECT_TRUE(m_page.IsWindowVisible());
  EXPECT_FALSE(m_other.m_hWnd && m_other.IsWindowVisible());
  EXPECT_EQ(::GetFocus(), m_field.m_hWnd);
  EXPECT_EQ(m_page.m_bCanClose, 0);
  EXPECT_EQ(m_other.m_bCanClose, 1);
}

}  // namespace
}  // namespace plintor::test
