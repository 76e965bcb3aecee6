#include <gtest/gtest.h>

#include "platform/ui/tests/control_test_parent.h"

namespace plat::test {

BEGIN_MESSAGE_MAP(ParentProbe, CWnd)
  ON_EN_CHANGE(kEditId, OnEditChange)
  ON_WM_VSCROLL()
  ON_WM_DRAWITEM()
END_MESSAGE_MAP()

namespace {

constexpr UINT kOtherId = 1002;
constexpr UINT kComboId = 1003;
constexpr UINT kListId = 1004;

using Codes = std::vector<UINT>;

TEST_F(ControlsTest, EditChangesReachTheParentsHandler) {
  HWND edit = Make(u"Edit", ES_AUTOHSCROLL, kEditId);
  ::SetWindowText(edit, u"12");
  EXPECT_EQ(parent.editChanges, 1);
  EXPECT_EQ(parent.CodesFrom(kEditId), (Codes{EN_UPDATE, EN_CHANGE}));
  EXPECT_FALSE(::SendMessage(edit, EM_GETMODIFY, 0, 0)) << "text set by code is not a modification";

  parent.Clear();
  ASSERT_TRUE(UserInput::TypeText(edit, u"3.5"));
  EXPECT_EQ(TextOf(edit), u"3.5");
  EXPECT_EQ(parent.editChanges, 2);
  EXPECT_EQ(parent.CodesFrom(kEditId), (Codes{EN_SETFOCUS, EN_UPDATE, EN_CHANGE}));
  EXPECT_TRUE(::SendMessage(edit, EM_GETMODIFY, 0, 0));

  ASSERT_TRUE(::SendMessage(edit, EM_UNDO, 0, 0));
  EXPECT_EQ(TextOf(edit), u"12");
  EXPECT_EQ(parent.editChanges, 3);
}

TEST_F(ControlsTest, TypingFollowsTheEditsStyles) {
  struct Case {
    DWORD style;
    int limit;
    const char16_t* typed;
    const char16_t* expected;
  };
  const Case cases[] = {
      {ES_NUMBER, 0, u"1a2-3", u"123"},
      {ES_UPPERCASE, 0, u"abç", u"ABÇ"},
      {0, 3, u"abcdef", u"abc"},
      {ES_READONLY, 0, u"abc", u""},
      {0, 0, u"ab\bc", u"ac"},
      {0, 0, u"a\rb", u"ab"},
      {ES_MULTILINE, 0, u"a\rb", u"a\r\nb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CString(c.typed).ToUtf8());
    HWND edit = Make(u"Edit", c.style, kEditId);
    if (c.limit) ::SendMessage(edit, EM_LIMITTEXT, WPARAM(c.limit), 0);
    for (const char16_t* p = c.typed; *p; ++p) UserInput::PressChar(edit, *p);
    EXPECT_EQ(TextOf(edit), c.expected);
    ::DestroyWindow(edit);
  }
}

TEST_F(ControlsTest, EditUndoTakesBackARunOfTypingAtOnce) {
  HWND edit = Make(u"Edit", ES_MULTILINE, kEditId, u"x");
  ::SendMessage(edit, EM_SETSEL, 1, 1);
  for (char16_t ch : std::u16string_view(u"yz\rw")) UserInput::PressChar(edit, ch);
  CEdit* wrapper = static_cast<CEdit*>(CWnd::FromHandle(edit));
  EXPECT_EQ(wrapper->GetLineCount(), 2);
  char16_t line[8] = {8};
  EXPECT_EQ(wrapper->GetLine(0, line), 3);
  EXPECT_EQ(std::u16string_view(line, 3), u"xyz");
  EXPECT_EQ(wrapper->LineLength(wrapper->LineIndex(1)), 1);
  ASSERT_TRUE(wrapper->Undo());
  EXPECT_EQ(TextOf(edit), u"x");
}

class NumberEdit : public CEdit {
 public:
  int killFocus = 0;
  void OnKillFocusReflected() { ++killFocus; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(NumberEdit, CEdit)
  ON_CONTROL_REFLECT(EN_KILLFOCUS, OnKillFocusReflected)
END_MESSAGE_MAP()

TEST_F(ControlsTest, ReflectedKillFocusReachesASubclassedEdit) {
  HWND fromTemplate = Make(u"Edit", WS_TABSTOP, kEditId, u"5");
  HWND other = Make(u"Edit", WS_TABSTOP, kOtherId);
  NumberEdit edit;
  ASSERT_TRUE(edit.SubclassWindow(fromTemplate));
  ASSERT_TRUE(UserInput::Focus(fromTemplate));
  ASSERT_TRUE(UserInput::Focus(other));
  EXPECT_EQ(edit.killFocus, 1);
  CString text;
  edit.GetWindowText(text);
  EXPECT_EQ(text, u"5") << "the edit keeps its class behaviour";
}

TEST_F(ControlsTest, AutoRadioClearsOnlyItsOwnGroup) {
  HWND first = Make(u"Button", BS_AUTORADIOBUTTON | WS_GROUP, 11);
  HWND second = Make(u"Button", BS_AUTORADIOBUTTON, 12);
  HWND third = Make(u"Button", BS_AUTORADIOBUTTON, 13);
  HWND nextGroup = Make(u"Button", BS_AUTORADIOBUTTON | WS_GROUP, 14);
  HWND check = Make(u"Button", BS_AUTOCHECKBOX | WS_GROUP, 15);
  ::SendMessage(nextGroup, BM_SETCHECK, BST_CHECKED, 0);

  ASSERT_TRUE(UserInput::Click(first));
  ASSERT_TRUE(UserInput::Click(third));
  EXPECT_EQ(parent.GetCheckedRadioButton(11, 13), 13);
  EXPECT_EQ(::SendMessage(first, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(::SendMessage(second, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(parent.IsDlgButtonChecked(14), BST_CHECKED) << "another group keeps its choice";
  EXPECT_EQ(parent.CodesFrom(13), Codes{BN_CLICKED});

  UserInput::Click(check);
  EXPECT_EQ(parent.IsDlgButtonChecked(15), BST_CHECKED);
  UserInput::Click(check);
  EXPECT_EQ(parent.IsDlgButtonChecked(15), BST_UNCHECKED);

  ::EnableWindow(first, FALSE);
  EXPECT_FALSE(UserInput::Click(first));
  EXPECT_EQ(::SendMessage(first, BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(ControlsTest, ComboSelectionNotifiesOnlyWhenTheUserChooses) {
  CComboBox combo;
  ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 0, 100, 200), &parent, kComboId));
  for (const char16_t* text : {u"A", u"B", u"C"}) combo.AddString(text);

  EXPECT_EQ(combo.SetCurSel(1), 1);
  EXPECT_EQ(TextOf(combo), u"B");
  EXPECT_TRUE(parent.CodesFrom(kComboId).empty());

  ASSERT_TRUE(UserInput::SelectItem(combo, 2));
  EXPECT_EQ(combo.GetCurSel(), 2);
  EXPECT_EQ(TextOf(combo), u"C");
  EXPECT_EQ(parent.CodesFrom(kComboId), (Codes{CBN_SETFOCUS, CBN_SELENDOK, CBN_SELCHANGE}));

  EXPECT_EQ(combo.SetCurSel(7), CB_ERR);
  EXPECT_EQ(combo.GetCurSel(), -1);
  EXPECT_EQ(TextOf(combo), u"");
}

TEST_F(ControlsTest, SortedComboKeepsOrderDataAndSelectionTogether) {
  CComboBox combo;
  ASSERT_TRUE(combo.Create(WS_CHILD | CBS_DROPDOWN | CBS_SORT, CRect(0, 0, 100, 200), &parent, kComboId));
  for (const char16_t* text : {u"pear", u"Apple", u"banana", u"apricot"}) combo.AddString(text);
  CString text;
  for (int i = 0; i < combo.GetCount(); ++i) {
    CString item;
    combo.GetLBText(i, item);
    text += item + u' ';
  }
  EXPECT_EQ(text, u"Apple apricot banana pear ");

  EXPECT_EQ(combo.FindString(-1, u"AP"), 0);
  EXPECT_EQ(combo.FindString(0, u"ap"), 1);
  EXPECT_EQ(combo.FindString(1, u"ap"), 0) << "the search wraps around";
  EXPECT_EQ(combo.FindStringExact(-1, u"BANANA"), 2);
  EXPECT_EQ(combo.FindStringExact(-1, u"banan"), CB_ERR);
  EXPECT_EQ(combo.FindString(-1, u"z"), CB_ERR);

  EXPECT_EQ(combo.SelectString(-1, u"pe"), 3);
  EXPECT_EQ(TextOf(combo), u"pear");
  combo.SetItemData(3, 42);
  EXPECT_EQ(combo.AddString(u"cherry"), 3);
  EXPECT_EQ(combo.GetCurSel(), 4);
  EXPECT_EQ(combo.GetItemData(4), 42u);
  EXPECT_EQ(combo.DeleteString(4), 4);
  EXPECT_EQ(combo.GetCurSel(), -1);
  EXPECT_TRUE(parent.CodesFrom(kComboId).empty());
}

TEST_F(ControlsTest, ComboWrapperWorksOverAHandleMadeByClassName) {
  HWND hwnd = CreateWindowEx(0, u"ComboBox", u"", WS_CHILD | CBS_DROPDOWN, 0, 0, 100, 200, parent.m_hWnd,
                             reinterpret_cast<HMENU>(UINT_PTR(kComboId)), nullptr);
  ASSERT_NE(hwnd, nullptr);
  // The class library's idiom: the handle's stand-in object used as a combo box. It is one, so the cast is sound.
  auto* combo = dynamic_cast<CComboBox*>(CWnd::FromHandle(hwnd));
  ASSERT_NE(combo, nullptr);
  combo->AddString(u"x");
  combo->AddString(u"y");
  combo->SetCurSel(1);
  CString text;
  combo->GetLBText(1, text);
  EXPECT_EQ(text, u"y");
  EXPECT_EQ(TextOf(hwnd), u"y");
  EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);

  ASSERT_TRUE(UserInput::TypeText(hwnd, u"typed"));
  EXPECT_EQ(TextOf(hwnd), u"typed");
  EXPECT_EQ(combo->GetCurSel(), -1);
  EXPECT_EQ(parent.CodesFrom(kComboId), (Codes{CBN_SETFOCUS, CBN_EDITUPDATE, CBN_EDITCHANGE}));

  // A window of a class without a control class of its own gets a plain window object.
  plat::RegisterWindowClass(u"PlainTestWindow", plat::DefaultWindowProc);
  HWND plain = CreateWindowEx(0, u"PlainTestWindow", u"", WS_CHILD, 0, 0, 10, 10, parent.m_hWnd, nullptr, nullptr);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(typeid(*CWnd::FromHandle(plain)), typeid(CWnd));
}

TEST_F(ControlsTest, ListBoxMultipleSelection) {
  CListBox list;
  ASSERT_TRUE(list.Create(WS_CHILD | LBS_MULTIPLESEL | LBS_NOTIFY, CRect(0, 0, 100, 100), &parent, kListId));
  for (const char16_t* text : {u"a", u"b", u"c", u"d", u"e"}) list.AddString(text);
  UserInput::SelectItem(list, 1);
  UserInput::SelectItem(list, 3);
  UserInput::SelectItem(list, 1);  // a click toggles
  int selected[5] = {};
  ASSERT_EQ(list.GetSelCount(), 1);
  EXPECT_EQ(list.GetSelItems(5, selected), 1);
  EXPECT_EQ(selected[0], 3);
  EXPECT_EQ(parent.CodesFrom(kListId), (Codes{LBN_SETFOCUS, LBN_SELCHANGE, LBN_SELCHANGE, LBN_SELCHANGE}));

  parent.Clear();
  list.SetSel(-1, TRUE);
  EXPECT_EQ(list.GetSelCount(), 5);
  list.SelItemRange(FALSE, 1, 2);
  EXPECT_EQ(list.GetSel(2), 0);
  EXPECT_EQ(list.GetSel(4), 1);
  EXPECT_EQ(list.SetCurSel(0), LB_ERR) << "single-selection call";
  EXPECT_TRUE(parent.commands.empty());

  CRect rect;
  ASSERT_NE(list.GetItemRect(2, &rect), LB_ERR);
  BOOL outside = TRUE;
  EXPECT_EQ(list.ItemFromPoint(rect.CenterPoint(), outside), 2u);
  EXPECT_FALSE(outside);
}

TEST_F(ControlsTest, CheckListBoxTogglesByItsStyle) {
  CCheckListBox list;
  ASSERT_TRUE(list.Create(WS_CHILD | LBS_HASSTRINGS | LBS_OWNERDRAWFIXED, CRect(0, 0, 100, 100), &parent, kListId));
  list.AddString(u"one");
  list.AddString(u"two");
  list.SetCheckStyle(BS_AUTO3STATE);
  for (int i = 0; i < 3; ++i) UserInput::ToggleCheckItem(list, 1);
  EXPECT_EQ(list.GetCheck(1), BST_UNCHECKED);
  UserInput::ToggleCheckItem(list, 1);
  EXPECT_EQ(list.GetCheck(1), BST_CHECKED);
  list.Enable(0, FALSE);
  EXPECT_FALSE(UserInput::ToggleCheckItem(list, 0));
  EXPECT_EQ(parent.CodesFrom(kListId), (Codes{LBN_SETFOCUS, CLBN_CHKCHANGE, CLBN_CHKCHANGE, CLBN_CHKCHANGE,
                                              CLBN_CHKCHANGE}));
}

class SampleCombo : public CComboBox {
 public:
  std::vector<UINT> drawn;
  void MeasureItem(LPMEASUREITEMSTRUCT item) override { item->itemHeight = 20; }
  void DrawItem(LPDRAWITEMSTRUCT item) override { drawn.push_back(item->itemID); }
};

TEST_F(ControlsTest, OwnerDrawGoesToTheControlThatDrawsElseToItsParent) {
  SampleCombo samples;
  const DWORD style = WS_CHILD | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
  ASSERT_TRUE(samples.Create(style, CRect(0, 0, 100, 150), &parent, kComboId));
  EXPECT_EQ(samples.GetItemHeight(0), 20) << "measured when made";
  DRAWITEMSTRUCT item;
  item.itemID = 1;
  SendDrawItem(samples, item);
  EXPECT_EQ(samples.drawn, std::vector<UINT>{1});
  EXPECT_EQ(item.CtlType, UINT(ODT_COMBOBOX));

  CComboBox plain;
  ASSERT_TRUE(plain.Create(style, CRect(0, 0, 100, 150), &parent, kOtherId));
  item.itemID = 2;
  SendDrawItem(plain, item);
  EXPECT_EQ(parent.drawnItems, std::vector<UINT>{2});
}

}  // namespace
}  // namespace plat::test
