#include "platform/ui/property_sheet.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/io/resources.h"
#include "platform/ui/button_ctrl.h"
#include "platform/ui/ddx.h"
#include "platform/ui/dialog_runner.h"
#include "platform/ui/edit_ctrl.h"
#include "platform/ui/message_box.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/tab_ctrl.h"

namespace {

constexpr UINT kPageGeneral = 9121, kPageStitch = 9122, kPageOther = 9123;
constexpr UINT kTitleString = 9130;
constexpr int kValue = 1201;
constexpr DWORD kPageStyle = WS_CHILD | WS_CAPTION | WS_DISABLED;

const plat::DialogTemplate kTemplates[] = {
    {kPageGeneral, u"常规", {0, 0, 180, 100}, nullptr, 0, kPageStyle, 0,
     {{u"EDIT", kValue, nullptr, {7, 7, 60, 12}, WS_TABSTOP}}},
    {kPageStitch, u"针迹", {0, 0, 200, 120}, nullptr, 0, kPageStyle, 0,
     {{u"EDIT", kValue, nullptr, {7, 7, 60, 12}, WS_TABSTOP}}},
    {kPageOther, u"其它", {0, 0, 150, 80}, nullptr, 0, kPageStyle, 0,
     {{u"EDIT", kValue, nullptr, {7, 7, 60, 12}, WS_TABSTOP}}},
};
const plat::StringEntry kStrings[] = {{kTitleString, u"线迹参数"}};

// A page that counts what its sheet asks of it and can refuse each request.
class Page : public CPropertyPage {
 public:
  explicit Page(UINT templateId, UINT captionId = 0) : CPropertyPage(templateId, captionId) {}

  double m_value = 1.5;
  int inits = 0, setActives = 0, killActives = 0, applies = 0, oks = 0, resets = 0, cancels = 0, queries = 0;
  bool refuseKill = false, refuseApply = false, refuseCancel = false, refuseSetActive = false;

  BOOL OnInitDialog() override {
    ++inits;
    return CPropertyPage::OnInitDialog();
  }
  void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, kValue, m_value); }
  BOOL OnSetActive() override {
    ++setActives;
    return refuseSetActive ? FALSE : CPropertyPage::OnSetActive();
  }
  BOOL OnKillActive() override {
    ++killActives;
    return refuseKill ? FALSE : CPropertyPage::OnKillActive();
  }
  BOOL OnApply() override {
    ++applies;
    return refuseApply ? FALSE : CPropertyPage::OnApply();
  }
  void OnOK() override { ++oks; }
  void OnReset() override {
    ++resets;
    CPropertyPage::OnReset();
  }
  void OnCancel() override { ++cancels; }
  BOOL OnQueryCancel() override {
    ++queries;
    return !refuseCancel;
  }
};

class PropertySheetTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    plat::Resources::Global().Register({.strings = kStrings, .dialogs = kTemplates});
  }
  void SetUp() override {
    m_sheet.AddPage(&m_general);
    m_sheet.AddPage(&m_stitch);
    m_sheet.AddPage(&m_other);
  }
  // Runs the sheet modally with `action` playing the user.
  INT_PTR Run(std::function<void(CPropertySheet&)> action) {
    m_script.OnSheet(std::move(action));
    return m_sheet.DoModal();
  }
  static HWND Item(CWnd* page, int id) { return ::GetDlgItem(page->m_hWnd, id); }
  static bool Enabled(CPropertySheet& sheet, int id) { return sheet.GetDlgItem(id)->IsWindowEnabled(); }

  plat::ScriptedMessageBoxes m_boxes;
  plat::ScriptedDialogs m_script;
  Page m_general{kPageGeneral};
  Page m_stitch{kPageStitch, kTitleString};
  Page m_other{kPageOther};
  CPropertySheet m_sheet{u"对象属性", nullptr, 1};
};

TEST_F(PropertySheetTest, OpensOnTheStartPageAndMakesNoOtherPage) {
  EXPECT_EQ(m_sheet.GetActiveIndex(), 1) << "before opening: the start page";
  const INT_PTR result = Run([&](CPropertySheet& sheet) {
    CString caption;
    sheet.GetWindowText(caption);
    EXPECT_EQ(caption, CString(u"对象属性"));
    EXPECT_EQ(sheet.GetActivePage(), &m_stitch);
    EXPECT_EQ(m_stitch.inits, 1);
    EXPECT_EQ(m_stitch.setActives, 1);
    EXPECT_TRUE(m_stitch.IsWindowVisible());
    EXPECT_EQ(m_stitch.GetParent(), &sheet);
    EXPECT_EQ(m_general.m_hWnd, nullptr);
    EXPECT_EQ(m_other.m_hWnd, nullptr);

    CTabCtrl* tab = sheet.GetTabControl();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->GetDlgCtrlID(), int(AFX_IDC_TAB_CONTROL));
    ASSERT_EQ(tab->GetItemCount(), 3);
    EXPECT_EQ(tab->GetCurSel(), 1);
    char16_t text[32] = {};
    TCITEM item;
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = 32;
    tab->GetItem(0, &item);
    EXPECT_EQ(CString(text), CString(u"常规")) << "without a caption string: the template's caption";
    tab->GetItem(1, &item);
    EXPECT_EQ(CString(text), CString(u"线迹参数"));

    // The page sits in the tab's display area, which fits the largest page.
    CRect area, page;
    tab->GetWindowRect(&area);
    sheet.ScreenToClient(&area);
    tab->AdjustRect(FALSE, &area);
    m_stitch.GetWindowRect(&page);
    sheet.ScreenToClient(&page);
    EXPECT_EQ(page, area);
    EXPECT_EQ(page.Size(), CSize(350, 240));
    EXPECT_FALSE(m_stitch.GetStyle() & (WS_CAPTION | WS_DISABLED));

    EXPECT_NE(sheet.GetDlgItem(IDOK), nullptr);
    EXPECT_NE(sheet.GetDlgItem(IDCANCEL), nullptr);
    EXPECT_FALSE(Enabled(sheet, ID_APPLY_NOW)) << "nothing changed yet";
    EXPECT_TRUE(sheet.PressButton(PSBTN_OK));
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(m_stitch.killActives, 1);
  EXPECT_EQ(m_stitch.applies, 1);
  EXPECT_EQ(m_stitch.oks, 1) << "the default apply is the page's OnOK";
  EXPECT_EQ(m_general.inits + m_general.applies + m_other.inits + m_other.applies, 0) << "pages never shown";
  EXPECT_EQ(m_stitch.m_hWnd, nullptr);
}

TEST_F(PropertySheetTest, SwitchingAsksTheCurrentPageFirstAndReloadsOnReturn) {
  Run([&](CPropertySheet& sheet) {
    ASSERT_TRUE(sheet.SetActivePage(0));
    EXPECT_EQ(m_stitch.killActives, 1);
    EXPECT_EQ(m_general.inits, 1);
    EXPECT_EQ(m_general.setActives, 1);
    EXPECT_TRUE(m_general.IsWindowVisible());
    EXPECT_FALSE(m_stitch.IsWindowVisible());
    EXPECT_EQ(sheet.GetTabControl()->GetCurSel(), 0);

    m_general.refuseKill = true;
    EXPECT_FALSE(sheet.SetActivePage(&m_other));
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_EQ(m_other.m_hWnd, nullptr);
    m_general.refuseKill = false;

    // A page that was shown before loads its controls again from its fields.
    m_stitch.m_value = 8.25;
    ASSERT_TRUE(sheet.SetActivePage(1));
    EXPECT_EQ(m_stitch.inits, 1);
    CString text;
    m_stitch.GetDlgItemText(kValue, text);
    EXPECT_EQ(text, CString(u"8.25"));

    m_other.refuseSetActive = true;
    EXPECT_FALSE(sheet.SetActivePage(2));
    EXPECT_EQ(sheet.GetActivePage(), &m_stitch);
    EXPECT_EQ(sheet.GetTabControl()->GetCurSel(), 1);
  });
}

TEST_F(PropertySheetTest, ClickingATabSwitchesUnlessThePageRefuses) {
  Run([&](CPropertySheet& sheet) {
    HWND tab = sheet.GetTabControl()->m_hWnd;
    EXPECT_TRUE(plat::UserSelectTab(tab, 2));
    EXPECT_EQ(sheet.GetActivePage(), &m_other);
    EXPECT_EQ(m_stitch.killActives, 1);

    plat::EditReplaceAllAsTyped(Item(&m_other, kValue), u"bad");
    EXPECT_FALSE(plat::UserSelectTab(tab, 0));
    EXPECT_EQ(sheet.GetActivePage(), &m_other);
    EXPECT_EQ(sheet.GetTabControl()->GetCurSel(), 2);
    ASSERT_EQ(m_boxes.Shown().size(), 1u);
    EXPECT_EQ(m_boxes.Shown()[0].text, CString(u"请输入一个数字。"));
    EXPECT_EQ(::GetFocus(), Item(&m_other, kValue));
  });
}

TEST_F(PropertySheetTest, OkAppliesTheMadePagesAndStopsAtARefusal) {
  const INT_PTR result = Run([&](CPropertySheet& sheet) {
    sheet.SetActivePage(0);
    m_stitch.refuseApply = true;
    sheet.PressButton(PSBTN_OK);
    EXPECT_TRUE(sheet.ContinueModal()) << "a refusing page keeps the sheet open";
    EXPECT_EQ(m_general.applies, 1);
    EXPECT_EQ(m_stitch.applies, 1);
    m_stitch.refuseApply = false;
    plat::EditReplaceAllAsTyped(Item(&m_general, kValue), u"4.5");
    sheet.PressButton(PSBTN_OK);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_DOUBLE_EQ(m_general.m_value, 4.5);
  EXPECT_EQ(m_general.applies, 2);
  EXPECT_EQ(m_other.applies, 0);
}

TEST_F(PropertySheetTest, InvalidTextOnTheActivePageKeepsTheSheetOpen) {
  const INT_PTR result = Run([&](CPropertySheet& sheet) {
    plat::EditReplaceAllAsTyped(Item(&m_stitch, kValue), u"abc");
    sheet.PressButton(PSBTN_OK);
    EXPECT_TRUE(sheet.ContinueModal());
    EXPECT_EQ(m_stitch.applies, 0);
    ASSERT_EQ(m_boxes.Shown().size(), 1u);
    EXPECT_EQ(m_boxes.Shown()[0].text, CString(u"请输入一个数字。"));
  });
  EXPECT_EQ(result, IDCANCEL) << "the script ended, so the sheet was cancelled";
  EXPECT_EQ(m_stitch.resets, 1);
}

TEST_F(PropertySheetTest, ApplyButtonFollowsModifiedPagesAndKeepsTheSheetOpen) {
  Run([&](CPropertySheet& sheet) {
    EXPECT_FALSE(sheet.PressButton(PSBTN_APPLYNOW)) << "disabled while nothing changed";
    m_stitch.SetModified(TRUE);
    EXPECT_TRUE(Enabled(sheet, ID_APPLY_NOW));
    sheet.SetActivePage(0);
    m_general.SetModified(TRUE);
    m_stitch.SetModified(FALSE);
    EXPECT_TRUE(Enabled(sheet, ID_APPLY_NOW)) << "one page still changed";

    EXPECT_TRUE(plat::PressDialogButton(sheet, ID_APPLY_NOW));
    EXPECT_TRUE(sheet.ContinueModal());
    EXPECT_EQ(m_general.killActives, 1);
    EXPECT_EQ(m_general.applies, 1);
    EXPECT_EQ(m_stitch.applies, 1);
    EXPECT_FALSE(m_general.IsModified());
    EXPECT_FALSE(Enabled(sheet, ID_APPLY_NOW));
    EXPECT_EQ(sheet.GetActivePage(), &m_general);
  });
}

TEST_F(PropertySheetTest, CancelAsksTheActivePageThenResetsTheMadePages) {
  const INT_PTR result = Run([&](CPropertySheet& sheet) {
    sheet.SetActivePage(2);
    m_other.refuseCancel = true;
    sheet.PressButton(PSBTN_CANCEL);
    EXPECT_TRUE(sheet.ContinueModal());
    EXPECT_EQ(m_stitch.queries, 0) << "only the active page is asked";
    m_other.refuseCancel = false;
    sheet.SendMessage(WM_CLOSE);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(m_other.queries, 2);
  EXPECT_EQ(m_other.resets, 1);
  EXPECT_EQ(m_other.cancels, 1) << "the default reset is the page's OnCancel";
  EXPECT_EQ(m_stitch.resets, 1);
  EXPECT_EQ(m_general.resets, 0);
}

TEST_F(PropertySheetTest, KeysRunTheSheetAndTabEntersTheActivePage) {
  const INT_PTR result = Run([&](CPropertySheet& sheet) {
    HWND tab = sheet.GetTabControl()->m_hWnd;
    EXPECT_EQ(::GetFocus(), tab) << "the tab control starts with the focus";
    const HWND order[] = {Item(&m_stitch, kValue), ::GetDlgItem(sheet.m_hWnd, IDOK),
                          ::GetDlgItem(sheet.m_hWnd, IDCANCEL), tab};
    for (HWND expected : order) {
      MSG tabKey;
      tabKey.hwnd = ::GetFocus();
      tabKey.message = WM_KEYDOWN;
      tabKey.wParam = VK_TAB;
      plat::DispatchInputMessage(tabKey);
      EXPECT_EQ(::GetFocus(), expected);
    }
    // Enter in a page's edit is the sheet's OK.
    ::SetFocus(Item(&m_stitch, kValue));
    plat::EditReplaceAllAsTyped(Item(&m_stitch, kValue), u"6");
    MSG enter;
    enter.hwnd = ::GetFocus();
    enter.message = WM_KEYDOWN;
    enter.wParam = VK_RETURN;
    plat::DispatchInputMessage(enter);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_DOUBLE_EQ(m_stitch.m_value, 6);
}

TEST_F(PropertySheetTest, NoApplyFlagLeavesTheButtonOut) {
  m_sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
  Run([&](CPropertySheet& sheet) {
    EXPECT_EQ(sheet.GetDlgItem(ID_APPLY_NOW), nullptr);
    m_stitch.SetModified(TRUE);
    EXPECT_FALSE(sheet.PressButton(PSBTN_APPLYNOW));
    m_stitch.CancelToClose();
    EXPECT_FALSE(Enabled(sheet, IDCANCEL));
    CString ok;
    sheet.GetDlgItem(IDOK)->GetWindowText(ok);
    EXPECT_EQ(ok, CString(u"关闭"));
  });
}

TEST_F(PropertySheetTest, PagesCanBeRemovedBeforeAndWhileOpen) {
  m_sheet.RemovePage(&m_general);
  EXPECT_EQ(m_sheet.GetPageCount(), 2);
  EXPECT_EQ(m_sheet.GetPage(0), &m_stitch);
  EXPECT_EQ(m_general.GetSheet(), nullptr);
  Run([&](CPropertySheet& sheet) {
    EXPECT_EQ(sheet.GetActivePage(), &m_other) << "start index 1 of the remaining pages";
    sheet.RemovePage(1);
    EXPECT_EQ(m_other.m_hWnd, nullptr) << "a removed page's window goes";
    EXPECT_EQ(sheet.GetActivePage(), &m_stitch);
    EXPECT_TRUE(m_stitch.IsWindowVisible());
    EXPECT_EQ(sheet.GetTabControl()->GetItemCount(), 1);
    sheet.AddPage(&m_general);
    EXPECT_EQ(sheet.GetTabControl()->GetItemCount(), 2);
    EXPECT_TRUE(sheet.SetActivePage(&m_general));
  });
  EXPECT_EQ(m_general.inits, 1);
}

TEST_F(PropertySheetTest, NothingToShowMeansMinusOne) {
  CPropertySheet empty(u"空");
  EXPECT_EQ(empty.DoModal(), -1);
  Page missing(4711);
  CPropertySheet broken(u"坏");
  broken.AddPage(&missing);
  EXPECT_EQ(broken.DoModal(), -1);
  EXPECT_TRUE(m_script.Runs().empty());
}

TEST_F(PropertySheetTest, HeadlessRunCancelsAndModelessSheetHidesOnOk) {
  plat::SetDialogRunner(nullptr);
  EXPECT_EQ(m_sheet.DoModal(), IDCANCEL);
  EXPECT_EQ(m_stitch.resets, 1);
  plat::SetDialogRunner(&m_script);

  ASSERT_TRUE(m_sheet.Create());
  EXPECT_TRUE(m_sheet.IsWindowVisible());
  EXPECT_EQ(m_sheet.GetActivePage(), &m_stitch);
  EXPECT_TRUE(m_sheet.PressButton(PSBTN_OK));
  EXPECT_FALSE(m_sheet.IsWindowVisible());
  EXPECT_EQ(m_stitch.applies, 1);
  m_sheet.DestroyWindow();
  EXPECT_EQ(m_stitch.m_hWnd, nullptr);
}

TEST_F(PropertySheetTest, PagesOwnedByADerivedSheetMayGoFirst) {
  struct OwningSheet : CPropertySheet {
    OwningSheet() : CPropertySheet(u"自有") {
      AddPage(&first);
      AddPage(&second);
    }
    Page first{kPageGeneral};
    Page second{kPageOther};
  };
  auto sheet = std::make_unique<OwningSheet>();
  ASSERT_TRUE(sheet->Create());
  ASSERT_TRUE(sheet->SetActivePage(1));
  HWND hwnd = sheet->m_hWnd;
  sheet.reset();  // the pages are destroyed before the sheet's base part
  EXPECT_FALSE(::IsWindow(hwnd));

  // A page that outlives its sheet is let go.
  m_sheet.RemovePage(&m_general);
  {
    CPropertySheet shortLived(u"短");
    shortLived.AddPage(&m_general);
    EXPECT_EQ(m_general.GetSheet(), &shortLived);
  }
  EXPECT_EQ(m_general.GetSheet(), nullptr);
}

}  // namespace
