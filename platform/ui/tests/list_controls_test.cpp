// The common controls: list control, up-down control, tab control and tool tips.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ui/message_queue.h"
#include "platform/ui/tests/control_test_parent.h"

namespace plat::test {
namespace {

constexpr UINT kListId = 2001;
constexpr UINT kSpinId = 2002;
constexpr UINT kTabId = 2003;
constexpr UINT kOtherId = 2004;

using Codes = std::vector<UINT>;

TEST_F(ControlsTest, ListControlColumnsItemsAndSelection) {
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_CHILD | LVS_REPORT, CRect(0, 0, 300, 200), &parent, kListId));
  list.InsertColumn(0, u"Name", LVCFMT_LEFT, 100);
  list.InsertColumn(1, u"Size", LVCFMT_RIGHT, 60);
  for (const char16_t* name : {u"a", u"b", u"c"}) list.InsertItem(list.GetItemCount(), name);
  list.SetItemText(1, 1, u"20");
  list.SetItemData(1, 7);
  list.InsertColumn(1, u"Kind", LVCFMT_LEFT, 50);
  EXPECT_EQ(list.GetItemText(1, 2), u"20") << "sub-item texts move with their column";
  EXPECT_EQ(list.GetItemText(1, 1), u"");
  EXPECT_EQ(list.GetColumnWidth(2), 60);
  EXPECT_EQ(list.GetItemData(1), 7u);

  parent.Clear();
  list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
  ASSERT_EQ(parent.itemChanges.size(), 1u);
  EXPECT_EQ(parent.itemChanges[0].iItem, 2);
  EXPECT_EQ(parent.itemChanges[0].uNewState, UINT(LVIS_SELECTED));
  EXPECT_EQ(parent.itemChanges[0].uOldState, 0u);
  EXPECT_EQ(parent.itemChanges[0].uChanged, UINT(LVIF_STATE));

  parent.Clear();
  ASSERT_TRUE(UserInput::ClickListItem(list, 0, 1));
  ASSERT_EQ(parent.itemChanges.size(), 2u);
  EXPECT_EQ(parent.itemChanges[0].iItem, 2);
  EXPECT_EQ(parent.itemChanges[0].uNewState, 0u);
  EXPECT_EQ(parent.itemChanges[1].iItem, 0);
  EXPECT_EQ(parent.itemChanges[1].uNewState, UINT(LVIS_SELECTED | LVIS_FOCUSED));
  EXPECT_EQ(parent.NotifyCodes().back(), NM_CLICK);
  std::vector<int> selected;
  for (POSITION pos = list.GetFirstSelectedItemPosition(); pos;) selected.push_back(list.GetNextSelectedItem(pos));
  EXPECT_EQ(selected, std::vector<int>{0});
  EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), 0);

  parent.answers[LVN_ITEMCHANGING] = TRUE;
  list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_EQ(list.GetItemState(1, LVIS_SELECTED), 0u) << "the parent refused the change";
}

TEST_F(ControlsTest, ListControlHitTestsFollowTheRows) {
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_CHILD | LVS_REPORT, CRect(0, 0, 300, 200), &parent, kListId));
  list.InsertColumn(0, u"Name", LVCFMT_LEFT, 100);
  list.InsertColumn(1, u"Size", LVCFMT_LEFT, 60);
  list.InsertItem(0, u"a");
  list.InsertItem(1, u"b");
  CRect row;
  ASSERT_TRUE(list.GetItemRect(1, &row, LVIR_LABEL));
  UINT flags = 0;
  EXPECT_EQ(list.HitTest(row.CenterPoint(), &flags), 1);
  EXPECT_EQ(flags, UINT(LVHT_ONITEMLABEL));
  const CPoint inSecondColumn(130, row.CenterPoint().y);
  EXPECT_EQ(list.HitTest(inSecondColumn), -1) << "beyond the label without full-row selection";
  LVHITTESTINFO info;
  info.pt = inSecondColumn;
  EXPECT_EQ(list.SubItemHitTest(&info), 1);
  EXPECT_EQ(info.iSubItem, 1);
  list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
  EXPECT_EQ(list.HitTest(inSecondColumn), 1);
  EXPECT_EQ(list.HitTest(CPoint(50, row.bottom + 40)), -1);
}

TEST_F(ControlsTest, LabelEditKeepsTheTextOnlyWhenTheParentAgrees) {
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_CHILD | LVS_REPORT | LVS_EDITLABELS, CRect(0, 0, 300, 200), &parent, kListId));
  list.InsertColumn(0, u"Name", LVCFMT_LEFT, 100);
  list.InsertItem(0, u"old");

  CEdit* edit = list.EditLabel(0);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(list.GetEditControl(), edit);
  EXPECT_EQ(CWnd::GetFocus(), edit);
  UserInput::TypeText(*edit, u"new");
  UserInput::EndLabelEdit(list, true);
  EXPECT_EQ(list.GetItemText(0, 0), u"old") << "the parent answered 0";
  EXPECT_EQ(list.GetEditControl(), nullptr);
  EXPECT_EQ(CWnd::GetFocus(), &list);

  parent.answers[LVN_ENDLABELEDIT] = TRUE;
  edit = list.EditLabel(0);
  ASSERT_NE(edit, nullptr);
  UserInput::TypeText(*edit, u"new");
  HWND other = Make(u"Edit", 0, kOtherId);
  UserInput::Focus(other);  // losing the focus ends the edit and keeps the text
  EXPECT_EQ(list.GetItemText(0, 0), u"new");

  parent.answers[LVN_BEGINLABELEDIT] = TRUE;
  EXPECT_EQ(list.EditLabel(0), nullptr);
  const Codes codes = parent.NotifyCodes();
  EXPECT_EQ(std::count(codes.begin(), codes.end(), LVN_BEGINLABELEDIT), 3);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), LVN_ENDLABELEDIT), 2);
  MessageQueue::Pump();
  EXPECT_EQ(list.GetWindow(GW_CHILD), nullptr) << "closed editors are gone once the queue ran";
}

TEST_F(ControlsTest, SpinAsksTheParentBeforeMovingAndWritesItsBuddy) {
  HWND buddy = Make(u"Edit", 0, kEditId);
  CSpinButtonCtrl spin;
  ASSERT_TRUE(spin.Create(WS_CHILD | UDS_SETBUDDYINT | UDS_ALIGNRIGHT, CRect(0, 0, 16, 20), &parent, kSpinId));
  spin.SetBuddy(CWnd::FromHandle(buddy));
  EXPECT_EQ(spin.GetBuddy()->m_hWnd, buddy);
  CRect buddyRect, spinRect;
  ::GetWindowRect(buddy, &buddyRect);
  spin.GetWindowRect(&spinRect);
  EXPECT_EQ(spinRect.left, buddyRect.right) << "the arrows sit at the buddy's right edge";
  spin.SetRange32(0, 2000);
  spin.SetPos32(999);
  EXPECT_EQ(TextOf(buddy), u"999");

  parent.Clear();
  ASSERT_TRUE(UserInput::SpinArrow(spin, +1));
  ASSERT_EQ(parent.deltas.size(), 1u);
  EXPECT_EQ(parent.deltas[0].iPos, 999);
  EXPECT_EQ(parent.deltas[0].iDelta, 1);
  EXPECT_EQ(spin.GetPos32(), 1000);
  EXPECT_EQ(TextOf(buddy), u"1,000");
  ASSERT_EQ(parent.vscrolls.size(), 2u);
  EXPECT_EQ(parent.vscrolls[0].code, UINT(SB_THUMBPOSITION));
  EXPECT_EQ(parent.vscrolls[0].pos, 1000u);
  EXPECT_EQ(parent.vscrolls[1].code, UINT(SB_ENDSCROLL));

  parent.answers[UDN_DELTAPOS] = 1;
  parent.Clear();
  UserInput::SpinArrow(spin, -1, 2);  // held two seconds: steps of 5
  ASSERT_EQ(parent.deltas.size(), 1u);
  EXPECT_EQ(parent.deltas[0].iDelta, -5);
  EXPECT_EQ(spin.GetPos32(), 1000) << "the parent cancelled";
  EXPECT_TRUE(parent.vscrolls.empty());

  ::SetWindowText(buddy, u"1,500");
  BOOL error = TRUE;
  EXPECT_EQ(spin.GetPos32(&error), 1500);
  EXPECT_FALSE(error);
  ::SetWindowText(buddy, u"abc");
  EXPECT_EQ(spin.GetPos32(&error), 1500);
  EXPECT_TRUE(error);
}

TEST_F(ControlsTest, TabChangeCanBeRefusedByTheParent) {
  CTabCtrl tabs;
  ASSERT_TRUE(tabs.Create(WS_CHILD, CRect(0, 0, 300, 200), &parent, kTabId));
  for (const char16_t* name : {u"One", u"Two", u"Three"}) tabs.InsertItem(tabs.GetItemCount(), name);
  EXPECT_EQ(tabs.GetCurSel(), 0) << "the first tab becomes current";

  parent.answers[TCN_SELCHANGING] = 1;
  EXPECT_FALSE(UserInput::SelectTab(tabs, 2));
  EXPECT_EQ(tabs.GetCurSel(), 0);
  EXPECT_EQ(parent.NotifyCodes(), Codes{TCN_SELCHANGING});

  parent.answers.erase(TCN_SELCHANGING);
  parent.Clear();
  EXPECT_TRUE(UserInput::SelectTab(tabs, 2));
  EXPECT_EQ(tabs.GetCurSel(), 2);
  EXPECT_EQ(parent.NotifyCodes(), (Codes{TCN_SELCHANGING, TCN_SELCHANGE}));

  parent.Clear();
  EXPECT_EQ(tabs.SetCurSel(1), 2);
  EXPECT_TRUE(parent.notifications.empty()) << "a change by code is not announced";
  tabs.DeleteItem(0);
  EXPECT_EQ(tabs.GetCurSel(), 0) << "the current tab keeps its place";
}

TEST_F(ControlsTest, ToolTipAsksTheToolsOwnerForItsText) {
  HWND button = Make(u"Button", BS_PUSHBUTTON, kOtherId);
  CToolTipCtrl tips;
  ASSERT_TRUE(tips.Create(&parent));
  ASSERT_TRUE(tips.AddTool(CWnd::FromHandle(button)));  // the text is asked for when shown
  parent.tipText = u"Saves the design";
  CString text;
  tips.GetText(text, CWnd::FromHandle(button));
  EXPECT_EQ(text, u"Saves the design");
  ASSERT_FALSE(parent.notifications.empty());
  EXPECT_EQ(parent.notifications.back().code, TTN_GETDISPINFO);
  EXPECT_EQ(parent.notifications.back().idFrom, reinterpret_cast<UINT_PTR>(button)) << "a whole-window tool";

  tips.UpdateTipText(u"Fixed", CWnd::FromHandle(button));
  tips.GetText(text, CWnd::FromHandle(button));
  EXPECT_EQ(text, u"Fixed");

  MSG move;
  move.hwnd = button;
  move.message = WM_MOUSEMOVE;
  tips.RelayEvent(&move);
  EXPECT_TRUE(tips.SendMessage(TTM_GETCURRENTTOOL));
  tips.DelTool(CWnd::FromHandle(button));
  EXPECT_EQ(tips.GetToolCount(), 0);
  EXPECT_FALSE(tips.SendMessage(TTM_GETCURRENTTOOL));
}

}  // namespace
}  // namespace plat::test
