#include "platform/ui/ddx.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/base/exceptions.h"
#include "platform/io/resources.h"
#include "platform/ui/button_ctrl.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialog.h"
#include "platform/ui/edit_ctrl.h"
#include "platform/ui/list_box.h"
#include "platform/ui/slider_ctrl.h"
#include "platform/ui/message_box.h"

namespace {

constexpr UINT kDlgExchange = 9111;
constexpr int kCount = 1101, kRatio = 1102, kEnabled = 1103, kModeA = 1104, kModeB = 1105, kModeC = 1106,
              kShape = 1107, kLabel = 1108, kFreeCombo = 1109, kAfter = 1110, kList = 1111,
              kSlider = 1112;
constexpr DWORD kPopup = WS_POPUP | WS_CAPTION | WS_SYSMENU;

const plat::DialogTemplate kTemplates[] = {
    {kDlgExchange, u"交换", {0, 0, 200, 160}, nullptr, 0, kPopup, 0,
     {{u"EDIT", kCount, nullptr, {7, 7, 60, 12}, WS_TABSTOP},
      {u"EDIT", kRatio, nullptr, {7, 23, 60, 12}, WS_TABSTOP},
      {u"BUTTON", kEnabled, u"启用", {7, 39, 60, 10}, DWORD(BS_AUTOCHECKBOX) | WS_TABSTOP},
      {u"BUTTON", kModeA, u"甲", {7, 55, 30, 10}, DWORD(BS_AUTORADIOBUTTON) | WS_GROUP | WS_TABSTOP},
      {u"STATIC", -1, u"说明", {40, 55, 30, 10}},
      {u"BUTTON", kModeB, u"乙", {73, 55, 30, 10}, BS_AUTORADIOBUTTON},
      {u"BUTTON", kModeC, u"丙", {106, 55, 30, 10}, BS_AUTORADIOBUTTON},
      {u"COMBOBOX", kShape, nullptr, {7, 71, 80, 60}, DWORD(CBS_DROPDOWNLIST) | WS_TABSTOP | WS_GROUP},
      {u"EDIT", kLabel, nullptr, {7, 87, 80, 12}, WS_TABSTOP},
      {u"COMBOBOX", kFreeCombo, nullptr, {7, 103, 80, 60}, DWORD(CBS_DROPDOWN) | WS_TABSTOP},
      {u"EDIT", kAfter, nullptr, {7, 119, 60, 12}, WS_TABSTOP},
      {u"LISTBOX", kList, nullptr, {100, 7, 80, 60}, DWORD(LBS_NOTIFY) | WS_TABSTOP},
      {u"msctls_trackbar32", kSlider, nullptr, {100, 71, 80, 14}, WS_TABSTOP},
      {u"BUTTON", IDOK, u"确定", {143, 139, 50, 14}, DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP}}},
};

// The dialog of the data-exchange walkthrough: an int, a double, a check box, a radio group and a combo.
class ExchangeDialog : public CDialog {
 public:
  ExchangeDialog() : CDialog(kDlgExchange) {}

  int m_count = 42;
  double m_ratio = 2.5;
  int m_enabled = 1;
  int m_mode = 2;
  int m_shape = 1;
  int m_after = 9;
  int changeNotifications = 0;
  // Extra exchanges a test adds after the standard ones.
  std::function<void(CDataExchange*)> extra;

  BOOL OnInitDialog() override {
    auto* shape = static_cast<CComboBox*>(GetDlgItem(kShape));
    for (const char16_t* item : {u"圆", u"方", u"星"}) shape->AddString(item);
    auto* free = static_cast<CComboBox*>(GetDlgItem(kFreeCombo));
    for (const char16_t* item : {u"Satin", u"Tatami", u"Run"}) free->AddString(item);
    for (const char16_t* item : {u"一", u"二二", u"三"}) SendDlgItemMessage(kList, LB_ADDSTRING, 0, LPARAM(item));
    return CDialog::OnInitDialog();
  }
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Text(pDX, kCount, m_count);
    DDV_MinMaxInt(pDX, m_count, 0, 100);
    DDX_Text(pDX, kRatio, m_ratio);
    DDX_Check(pDX, kEnabled, m_enabled);
    DDX_Radio(pDX, kModeA, m_mode);
    DDX_CBIndex(pDX, kShape, m_shape);
    DDX_Text(pDX, kAfter, m_after);
    if (extra) extra(pDX);
  }
  void OnCountChanged() { ++changeNotifications; }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ExchangeDialog, CDialog)
  ON_EN_CHANGE(kCount, OnCountChanged)
END_MESSAGE_MAP()

class DdxTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { plat::Resources::Global().Register({.dialogs = kTemplates}); }
  void SetUp() override { ASSERT_TRUE(m_dlg.Create(kDlgExchange)); }

  CString Text(int id) const {
    CString text;
    m_dlg.GetDlgItemText(id, text);
    return text;
  }
  HWND Item(int id) const { return ::GetDlgItem(m_dlg.m_hWnd, id); }

  plat::ScriptedMessageBoxes m_boxes;
  ExchangeDialog m_dlg;
};

TEST_F(DdxTest, LoadingPutsTheFieldsIntoTheControls) {
  // OnInitDialog ran the loading exchange.
  EXPECT_EQ(Text(kCount), CString(u"42"));
  EXPECT_EQ(Text(kRatio), CString(u"2.5"));
  EXPECT_EQ(m_dlg.IsDlgButtonChecked(kEnabled), UINT(BST_CHECKED));
  EXPECT_EQ(m_dlg.GetCheckedRadioButton(kModeA, kModeC), kModeC) << "index 2, the static between is no radio";
  EXPECT_EQ(m_dlg.SendDlgItemMessage(kShape, CB_GETCURSEL), 1);

  m_dlg.m_ratio = 1.0 / 3.0;
  m_dlg.m_mode = -1;
  m_dlg.m_enabled = 5;  // no such state: shown unchecked, and the field follows
  ASSERT_TRUE(m_dlg.UpdateData(FALSE));
  EXPECT_EQ(Text(kRatio), CString(u"0.333333333333333")) << "15 significant digits";
  EXPECT_EQ(m_dlg.GetCheckedRadioButton(kModeA, kModeC), 0);
  EXPECT_EQ(m_dlg.IsDlgButtonChecked(kEnabled), UINT(BST_UNCHECKED));
  EXPECT_EQ(m_dlg.m_enabled, 0);
  EXPECT_EQ(m_dlg.changeNotifications, 0) << "notifications are locked out during the exchange";
}

TEST_F(DdxTest, StoringReadsWhatTheUserSet) {
  plat::EditReplaceAllAsTyped(Item(kCount), u" 17 ");
  EXPECT_EQ(m_dlg.changeNotifications, 1) << "typing still notifies";
  plat::EditReplaceAllAsTyped(Item(kRatio), u"0.125");
  plat::ClickButton(Item(kEnabled));
  plat::ClickButton(Item(kModeB));
  plat::UserSelectComboItem(Item(kShape), 2);

  ASSERT_TRUE(m_dlg.UpdateData(TRUE));
  EXPECT_EQ(m_dlg.m_count, 17);
  EXPECT_DOUBLE_EQ(m_dlg.m_ratio, 0.125);
  EXPECT_EQ(m_dlg.m_enabled, 0);
  EXPECT_EQ(m_dlg.m_mode, 1);
  EXPECT_EQ(m_dlg.m_shape, 2);
  EXPECT_TRUE(m_boxes.Shown().empty());
}

TEST_F(DdxTest, TextThatIsNoNumberStopsTheExchangeAtThatControl) {
  plat::EditReplaceAllAsTyped(Item(kCount), u"64");
  plat::EditReplaceAllAsTyped(Item(kRatio), u"abc");
  plat::ClickButton(Item(kEnabled));
  plat::EditReplaceAllAsTyped(Item(kAfter), u"10");

  EXPECT_FALSE(m_dlg.UpdateData(TRUE));
  ASSERT_EQ(m_boxes.Shown().size(), 1u);
  EXPECT_EQ(m_boxes.Shown()[0].text, CString(u"请输入一个数字。"));
  EXPECT_EQ(m_boxes.Shown()[0].type & MB_ICONMASK, UINT(MB_ICONEXCLAMATION));
  EXPECT_EQ(::GetFocus(), Item(kRatio));
  const DWORD sel = DWORD(::SendMessage(Item(kRatio), EM_GETSEL, 0, 0));
  EXPECT_EQ(LOWORD(sel), 0);
  EXPECT_EQ(HIWORD(sel), 3) << "the offending text is selected";
  EXPECT_EQ(m_dlg.m_count, 64) << "fields before the failing one are stored";
  EXPECT_DOUBLE_EQ(m_dlg.m_ratio, 2.5);
  EXPECT_EQ(m_dlg.m_enabled, 1) << "fields after it are not";
  EXPECT_EQ(m_dlg.m_after, 9);
}

TEST_F(DdxTest, IntegerTextNeedsAWholeNumber) {
  struct Case {
    const char16_t* text;
    bool ok;
    int value;
  };
  const Case cases[] = {{u"12", true, 12},       {u"  -7\t", true, -7}, {u"+4", true, 4},
                        {u"12.5", false, 0},     {u"", false, 0},       {u"abc", false, 0},
                        {u"3x", false, 0},       {u"- 3", false, 0},    {u"99999999999", true, 2147483647}};
  for (const Case& c : cases) {
    SCOPED_TRACE(CString(c.text).ToUtf8());
    const std::size_t shownBefore = m_boxes.Shown().size();
    m_dlg.m_count = -1;
    CDataExchange dx(&m_dlg, TRUE);
    m_dlg.SetDlgItemText(kCount, c.text);
    bool ok = true;
    try {
      DDX_Text(&dx, kCount, m_dlg.m_count);
    } catch (const CUserException&) {
      ok = false;
    }
    EXPECT_EQ(ok, c.ok);
    if (c.ok) {
      EXPECT_EQ(m_dlg.m_count, c.value);
    } else {
      EXPECT_EQ(m_dlg.m_count, -1);
      ASSERT_EQ(m_boxes.Shown().size(), shownBefore + 1);
      EXPECT_EQ(m_boxes.Shown().back().text, CString(u"请输入一个整数。"));
    }
  }
}

TEST_F(DdxTest, NarrowAndUnsignedIntegersRefuseWhatDoesNotFit) {
  UINT u = 0;
  BYTE b = 0;
  short s = 0;
  auto store = [&](const char16_t* text, auto& field) {
    m_dlg.SetDlgItemText(kLabel, text);
    CDataExchange dx(&m_dlg, TRUE);
    try {
      DDX_Text(&dx, kLabel, field);
      return true;
    } catch (const CUserException&) {
      return false;
    }
  };
  EXPECT_TRUE(store(u"4000000000", u));
  EXPECT_EQ(u, 4000000000u);
  EXPECT_FALSE(store(u"-1", u));
  EXPECT_EQ(m_boxes.Shown().back().text, CString(u"请输入一个整数。"));
  EXPECT_TRUE(store(u"255", b));
  EXPECT_EQ(b, 255);
  EXPECT_FALSE(store(u"256", b));
  EXPECT_EQ(m_boxes.Shown().back().text, CString(u"请输入一个 0 至 255 之间的整数。"));
  EXPECT_EQ(b, 255);
  EXPECT_TRUE(store(u"-32768", s));
  EXPECT_EQ(s, -32768);
  EXPECT_FALSE(store(u"40000", s));

  b = 7;
  CDataExchange load(&m_dlg, FALSE);
  DDX_Text(&load, kLabel, b);
  EXPECT_EQ(Text(kLabel), CString(u"7"));
}

TEST_F(DdxTest, FloatingTextReadsTheLeadingNumber) {
  struct Case {
    const char16_t* text;
    bool ok;
    double value;
  };
  const Case cases[] = {{u"3.5abc", true, 3.5}, {u" -2e3", true, -2000}, {u"0", true, 0}, {u".5", true, 0.5},
                        {u".", false, 0},       {u"-", false, 0},        {u"", false, 0}, {u"x1", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(CString(c.text).ToUtf8());
    double value = -1;
    m_dlg.SetDlgItemText(kRatio, c.text);
    CDataExchange dx(&m_dlg, TRUE);
    bool ok = true;
    try {
      DDX_Text(&dx, kRatio, value);
    } catch (const CUserException&) {
      ok = false;
    }
    EXPECT_EQ(ok, c.ok);
    EXPECT_DOUBLE_EQ(value, c.ok ? c.value : -1);
  }

  float f = 1.2345678f;
  CDataExchange load(&m_dlg, FALSE);
  DDX_Text(&load, kRatio, f);
  EXPECT_EQ(Text(kRatio), CString(u"1.23457")) << "floats show 6 significant digits";
  double big = 1e20;
  DDX_Text(&load, kRatio, big);
  EXPECT_EQ(Text(kRatio), CString(u"1e+020"));
}

TEST_F(DdxTest, RangeChecksShowTheBoundsAndFailOnlyWhenStoring) {
  plat::EditReplaceAllAsTyped(Item(kCount), u"150");
  EXPECT_FALSE(m_dlg.UpdateData(TRUE));
  ASSERT_EQ(m_boxes.Shown().size(), 1u);
  EXPECT_EQ(m_boxes.Shown()[0].text, CString(u"请输入一个在 0 和 100 之间的整数。"));
  EXPECT_EQ(::GetFocus(), Item(kCount));
  EXPECT_EQ(m_dlg.m_count, 150) << "the value is stored before it is checked";

  m_dlg.m_count = 500;
  EXPECT_TRUE(m_dlg.UpdateData(FALSE)) << "loading an out-of-range value is no error";
  EXPECT_EQ(m_boxes.Shown().size(), 1u);

  double ratio = 3.25;
  CDataExchange store(&m_dlg, TRUE);
  EXPECT_THROW(DDV_MinMaxDouble(&store, ratio, 0.5, 2.5), CUserException);
  EXPECT_EQ(m_boxes.Shown().back().text, CString(u"请输入一个在 0.5 和 2.5 之间的数字。"));
  EXPECT_THROW(DDV_MinMaxByte(&store, BYTE(9), BYTE(1), BYTE(8)), CUserException);
  EXPECT_EQ(m_boxes.Shown().back().text, CString(u"请输入一个在 1 和 8 之间的整数。"));
  EXPECT_NO_THROW(DDV_MinMaxUInt(&store, 4000000000u, 0u, 4000000000u));
}

TEST_F(DdxTest, MaxCharsLimitsTheEditWhenLoadingAndRefusesLongTextWhenStoring) {
  CString label = u"abc";
  m_dlg.extra = [&](CDataExchange* pDX) {
    DDX_Text(pDX, kLabel, label);
    DDV_MaxChars(pDX, label, 5);
  };
  ASSERT_TRUE(m_dlg.UpdateData(FALSE));
  EXPECT_EQ(Text(kLabel), CString(u"abc"));
  EXPECT_EQ(m_dlg.SendDlgItemMessage(kLabel, EM_GETLIMITTEXT), 5);

  m_dlg.SetDlgItemText(kLabel, u"abcdefg");  // set by code, past the typing limit
  EXPECT_FALSE(m_dlg.UpdateData(TRUE));
  EXPECT_EQ(m_boxes.Shown().back().text, CString(u"请输入不超过 5 个字符。"));
  EXPECT_EQ(::GetFocus(), Item(kLabel));
}

TEST_F(DdxTest, LoadingLeavesAnUnchangedTextAndItsCaretAlone) {
  ::SendMessage(Item(kCount), EM_SETSEL, 1, 1);
  ASSERT_TRUE(m_dlg.UpdateData(FALSE));
  DWORD sel = DWORD(::SendMessage(Item(kCount), EM_GETSEL, 0, 0));
  EXPECT_EQ(LOWORD(sel), 1);
  m_dlg.m_count = 43;
  ASSERT_TRUE(m_dlg.UpdateData(FALSE));
  EXPECT_EQ(Text(kCount), CString(u"43"));
}

TEST_F(DdxTest, ComboStringsSelectByPrefixOrExactlyAndFallBackToTheText) {
  CString text;
  auto exchange = [&](BOOL save, bool exact) {
    CDataExchange dx(&m_dlg, save);
    if (exact)
      DDX_CBStringExact(&dx, kFreeCombo, text);
    else
      DDX_CBString(&dx, kFreeCombo, text);
  };
  text = u"tat";
  exchange(FALSE, false);
  EXPECT_EQ(m_dlg.SendDlgItemMessage(kFreeCombo, CB_GETCURSEL), 1) << "the first item with the prefix";
  text.Empty();
  exchange(TRUE, false);
  EXPECT_EQ(text, CString(u"Tatami"));

  text = u"Sat";
  exchange(FALSE, true);
  EXPECT_EQ(Text(kFreeCombo), CString(u"Sat")) << "no exact item: the text is set";
  text = u"run";
  exchange(FALSE, true);
  EXPECT_EQ(m_dlg.SendDlgItemMessage(kFreeCombo, CB_GETCURSEL), 2);

  plat::UserTypeComboText(Item(kFreeCombo), u"自定义");
  exchange(TRUE, false);
  EXPECT_EQ(text, CString(u"自定义"));

  // A drop-down list gives its selected item.
  CString shape;
  CDataExchange dx(&m_dlg, TRUE);
  DDX_CBString(&dx, kShape, shape);
  EXPECT_EQ(shape, CString(u"方"));
}

TEST_F(DdxTest, ListBoxExchangesTheSelectionByIndexOrText) {
  int index = 1;
  CString text;
  {
    CDataExchange load(&m_dlg, FALSE);
    DDX_LBIndex(&load, kList, index);
  }
  EXPECT_EQ(m_dlg.SendDlgItemMessage(kList, LB_GETCURSEL), 1);
  {
    CDataExchange store(&m_dlg, TRUE);
    DDX_LBString(&store, kList, text);
  }
  EXPECT_EQ(text, CString(u"二二"));

  text = u"三";
  {
    CDataExchange load(&m_dlg, FALSE);
    DDX_LBString(&load, kList, text);
  }
  EXPECT_EQ(m_dlg.SendDlgItemMessage(kList, LB_GETCURSEL), 2);
  plat::UserSelectListBoxItem(Item(kList), 0);
  {
    CDataExchange store(&m_dlg, TRUE);
    DDX_LBIndex(&store, kList, index);
  }
  EXPECT_EQ(index, 0);

  ::SendMessage(Item(kList), LB_SETCURSEL, WPARAM(-1), 0);
  text = u"x";
  CDataExchange store(&m_dlg, TRUE);
  DDX_LBString(&store, kList, text);
  EXPECT_TRUE(text.IsEmpty()) << "no selection, no text";
}

TEST_F(DdxTest, SliderExchangesItsPosition) {
  int pos = 30;
  {
    CDataExchange load(&m_dlg, FALSE);
    DDX_Slider(&load, kSlider, pos);
  }
  EXPECT_EQ(m_dlg.SendDlgItemMessage(kSlider, TBM_GETPOS), 30);
  plat::UserMoveSlider(Item(kSlider), 70);
  CDataExchange store(&m_dlg, TRUE);
  DDX_Slider(&store, kSlider, pos);
  EXPECT_EQ(pos, 70);
}

TEST_F(DdxTest, ControlBindingAttachesTheObjectOnce) {
  CEdit edit;
  m_dlg.extra = [&](CDataExchange* pDX) { DDX_Control(pDX, kLabel, edit); };
  ASSERT_TRUE(m_dlg.UpdateData(FALSE));
  EXPECT_EQ(edit.m_hWnd, Item(kLabel));
  EXPECT_EQ(CWnd::FromHandlePermanent(Item(kLabel)), &edit);
  ASSERT_TRUE(m_dlg.UpdateData(TRUE)) << "a second exchange keeps the binding";
  EXPECT_EQ(edit.m_hWnd, Item(kLabel));

  CEdit other;
  m_dlg.extra = [&](CDataExchange* pDX) { DDX_Control(pDX, kCount, other); };
  ASSERT_TRUE(m_dlg.UpdateData(FALSE));
  EXPECT_EQ(other.m_hWnd, Item(kCount));
  m_dlg.extra = nullptr;
  edit.UnsubclassWindow();
  other.UnsubclassWindow();
}

TEST_F(DdxTest, MissingControlIsReportedAndFailsTheExchange) {
  int value = 0;
  m_dlg.extra = [&](CDataExchange* pDX) { DDX_Text(pDX, 4711, value); };
  EXPECT_FALSE(m_dlg.UpdateData(FALSE));
  ASSERT_EQ(m_boxes.Shown().size(), 1u);
  EXPECT_EQ(m_boxes.Shown()[0].text, CString(u"An unsupported operation was attempted."));
}

}  // namespace
