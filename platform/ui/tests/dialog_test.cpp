#include "platform/ui/dialog.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/base/exceptions.h"
#include "platform/io/resources.h"
#include "platform/ui/button_ctrl.h"
#include "platform/ui/ddx.h"
#include "platform/ui/dialog_runner.h"
#include "platform/ui/edit_ctrl.h"
#include "platform/ui/message_box.h"
#include "platform/ui/message_queue.h"

namespace {

constexpr UINT kDlgForm = 9101, kDlgNotes = 9102, kDlgBroken = 9103, kDlgBig = 9104;
constexpr int kName = 1001, kCount = 1002, kHidden = 1003, kDisabled = 1004, kRadioA = 1005, kRadioB = 1006,
              kRadioC = 1007, kApply = 1008, kNotes = 1010;
constexpr DWORD kPopup = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

const plat::DialogTemplate kTemplates[] = {
    {kDlgForm, u"表单", {10, 20, 200, 120}, u"MS Shell Dlg", 8, kPopup, 0,
     {{u"STATIC", -1, u"名称:", {7, 9, 30, 8}},
      {u"EDIT", kName, nullptr, {40, 7, 80, 12}, DWORD(WS_TABSTOP) | ES_AUTOHSCROLL},
      {u"EDIT", kCount, nullptr, {40, 23, 80, 12}, WS_TABSTOP},
      {u"EDIT", kHidden, nullptr, {40, 39, 80, 12}, WS_TABSTOP},
      {u"EDIT", kDisabled, nullptr, {40, 55, 80, 12}, WS_TABSTOP | WS_DISABLED},
      {u"BUTTON", kRadioA, u"甲", {7, 72, 30, 10}, DWORD(BS_AUTORADIOBUTTON) | WS_GROUP | WS_TABSTOP},
      {u"BUTTON", kRadioB, u"乙", {40, 72, 30, 10}, BS_AUTORADIOBUTTON},
      {u"BUTTON", kRadioC, u"丙", {73, 72, 30, 10}, BS_AUTORADIOBUTTON},
      {u"BUTTON", kApply, u"应用", {7, 99, 50, 14}, DWORD(BS_PUSHBUTTON) | WS_TABSTOP | WS_GROUP},
      {u"BUTTON", IDOK, u"确定", {89, 99, 50, 14}, DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP},
      {u"BUTTON", IDCANCEL, u"取消", {143, 99, 50, 14}, DWORD(BS_PUSHBUTTON) | WS_TABSTOP}}},
    {kDlgNotes, u"备注", {0, 0, 160, 100}, nullptr, 0, kPopup | DS_CENTER, 0,
     {{u"EDIT", kNotes, nullptr, {7, 7, 146, 60}, WS_TABSTOP | DWORD(ES_MULTILINE) | ES_WANTRETURN},
      {u"BUTTON", IDOK, u"确定", {50, 79, 50, 14}, DWORD(BS_DEFPUSHBUTTON) | WS_TABSTOP}}},
    {kDlgBroken, u"坏", {0, 0, 100, 50}, nullptr, 0, kPopup, 0, {{u"NoSuchControlClass", 1, nullptr, {0, 0, 10, 10}}}},
    {kDlgBig, u"大", {0, 0, 100, 50}, u"宋体", 9, kPopup, 0, {{u"BUTTON", IDOK, u"确定", {4, 8, 40, 16}}}},
};

// Records what the dialog is asked to do.
class FormDialog : public CDialog {
 public:
  explicit FormDialog(CWnd* parent = nullptr) : CDialog(kDlgForm, parent) {}

  CString m_name = u"初始";
  int m_count = 3;
  int initCalls = 0, okCalls = 0, cancelCalls = 0, applyCalls = 0;
  bool throwOnApply = false;

  BOOL OnInitDialog() override {
    ++initCalls;
    GetDlgItem(kHidden)->ShowWindow(SW_HIDE);
    return CDialog::OnInitDialog();
  }
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Text(pDX, kName, m_name);
    DDX_Text(pDX, kCount, m_count);
  }
  void OnOK() override {
    ++okCalls;
    CDialog::OnOK();
  }
  void OnCancel() override {
    ++cancelCalls;
    CDialog::OnCancel();
  }
  void OnApply() {
    ++applyCalls;
    if (throwOnApply) throw CInvalidArgException();
  }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(FormDialog, CDialog)
  ON_BN_CLICKED(kApply, OnApply)
END_MESSAGE_MAP()

class DialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { plat::Resources::Global().Register({.dialogs = kTemplates}); }
  void TearDown() override { plat::SetDialogBaseUnitsProvider(nullptr); }

  // A key pressed while `target` (default: the focus) has the focus.
  static void Key(UINT message, UINT vk, HWND target = nullptr) {
    MSG msg;
    msg.hwnd = target ? target : ::GetFocus();
    msg.message = message;
    msg.wParam = vk;
    plat::DispatchInputMessage(msg);
  }
  static void Press(UINT vk, HWND target = nullptr) { Key(WM_KEYDOWN, vk, target); }
  static int FocusId() { return ::GetFocus() ? ::GetDlgCtrlID(::GetFocus()) : 0; }
};

TEST_F(DialogTest, BuildsWindowAndControlsFromTemplateInDialogUnits) {
  FormDialog dlg;
  ASSERT_TRUE(dlg.Create(kDlgForm));
  HWND hwnd = dlg.m_hWnd;
  EXPECT_EQ(hwnd->className, CString(u"#32770"));
  CString caption;
  dlg.GetWindowText(caption);
  EXPECT_EQ(caption, CString(u"表单"));
  // 8 pt at 96 dpi: 7 x 16 pixels per 4 x 8 dialog units.
  CRect client;
  dlg.GetClientRect(&client);
  EXPECT_EQ(client, CRect(0, 0, 350, 240));
  EXPECT_FALSE(dlg.GetStyle() & WS_VISIBLE) << "the template is not WS_VISIBLE";

  CWnd* name = dlg.GetDlgItem(kName);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->m_hWnd->className.CompareNoCase(u"Edit"), 0);
  EXPECT_EQ(name->m_hWnd->rect, CRect(70, 14, 210, 38));
  EXPECT_EQ(name->GetStyle() & (WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL),
            DWORD(WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL));
  EXPECT_NE(name->GetFont(), nullptr);
  EXPECT_EQ(name->GetFont(), dlg.GetDlgItem(IDOK)->GetFont());
  EXPECT_EQ(dlg.GetFont(), name->GetFont());
  EXPECT_NE(::GetDlgItem(hwnd, -1), nullptr) << "static text keeps id -1";

  // OnInitDialog loaded the fields and the first tab stop has the focus.
  EXPECT_EQ(dlg.initCalls, 1);
  CString text;
  name->GetWindowText(text);
  EXPECT_EQ(text, CString(u"初始"));
  EXPECT_EQ(FocusId(), kName);

  CRect mapped(4, 8, 8, 16);
  dlg.MapDialogRect(&mapped);
  EXPECT_EQ(mapped, CRect(7, 16, 14, 32));
  EXPECT_EQ(dlg.GetDefID(), DWORD(MAKELONG(IDOK, DC_HASDEFID)));
}

TEST_F(DialogTest, BaseUnitsFollowTheFontSizeAndTheInstalledProvider) {
  EXPECT_EQ(plat::FixedDialogBaseUnits(8), CSize(7, 16));
  EXPECT_EQ(plat::FixedDialogBaseUnits(9), CSize(8, 18));
  EXPECT_EQ(plat::FixedDialogBaseUnits(0), CSize(7, 16)) << "no size means the default 8 pt";
  const CSize measured = plat::MeasuredDialogBaseUnits(u"NoSuchFace", 8);
  EXPECT_GT(measured.cx, 0) << "a stand-in face, or the approximation without fonts";
  EXPECT_GT(measured.cy, measured.cx);

  plat::SetDialogBaseUnitsProvider([](const char16_t*, int) { return CSize(4, 8); });
  CDialog dlg(kDlgBig);
  ASSERT_TRUE(dlg.Create(kDlgBig));
  CRect client;
  dlg.GetClientRect(&client);
  EXPECT_EQ(client, CRect(0, 0, 100, 50)) << "one pixel per unit";
  EXPECT_EQ(dlg.GetDlgItem(IDOK)->m_hWnd->rect, CRect(4, 8, 44, 24));
}

TEST_F(DialogTest, HeadlessModalRunEndsAsCancelAndFreesTheOwner) {
  CWnd owner;
  ASSERT_TRUE(owner.CreateEx(0, nullptr, u"owner", WS_OVERLAPPEDWINDOW, CRect(100, 50, 900, 650), nullptr, 0));
  struct Probe : plat::DialogRunner {
    CWnd* owner = nullptr;
    bool ownerEnabledWhileRunning = true;
    bool visibleWhileRunning = false;
    void RunModal(CWnd& dialog, UINT) override {
      ownerEnabledWhileRunning = owner->IsWindowEnabled();
      visibleWhileRunning = dialog.IsWindowVisible();
      plat::CloseAsCancelled(dialog);
    }
  } probe;
  probe.owner = &owner;
  plat::SetDialogRunner(&probe);
  FormDialog dlg(&owner);
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  plat::SetDialogRunner(nullptr);

  EXPECT_EQ(dlg.cancelCalls, 1);
  EXPECT_FALSE(probe.ownerEnabledWhileRunning);
  EXPECT_TRUE(probe.visibleWhileRunning);
  EXPECT_TRUE(owner.IsWindowEnabled());
  EXPECT_EQ(dlg.m_hWnd, nullptr) << "the window is gone after DoModal";

  // Without any runner installed the result is the same.
  FormDialog again;
  EXPECT_EQ(again.DoModal(), IDCANCEL);
  EXPECT_EQ(again.cancelCalls, 1);
}

TEST_F(DialogTest, DoModalAnswersMinusOneWhenTheDialogCannotBeMade) {
  plat::ScriptedDialogs script;
  CDialog missing(4242);
  EXPECT_EQ(missing.DoModal(), -1);
  CDialog broken(kDlgBroken);
  EXPECT_EQ(broken.DoModal(), -1);
  EXPECT_TRUE(script.Runs().empty()) << "nothing ran";
  EXPECT_FALSE(broken.Create(kDlgBroken));
  EXPECT_EQ(broken.m_hWnd, nullptr);
}

TEST_F(DialogTest, ScriptPlaysTheUserAndOkStoresTheFields) {
  plat::ScriptedDialogs script;
  script.On(kDlgForm, [](CDialog& dlg) {
    plat::EditReplaceAllAsTyped(::GetDlgItem(dlg.m_hWnd, kName), u"新名");
    dlg.SetDlgItemText(kCount, u"12");
    EXPECT_TRUE(plat::PressDialogButton(dlg, IDOK));
  });
  FormDialog dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_name, CString(u"新名"));
  EXPECT_EQ(dlg.m_count, 12);
  EXPECT_EQ(dlg.okCalls, 1);
  ASSERT_EQ(script.Runs().size(), 1u);
  EXPECT_EQ(script.Runs()[0].templateId, kDlgForm);
  EXPECT_EQ(script.Runs()[0].caption, CString(u"表单"));

  // The action was used up: the next run has none and ends as Cancel.
  FormDialog next;
  EXPECT_EQ(next.DoModal(), IDCANCEL);
}

TEST_F(DialogTest, FailedValidationKeepsTheDialogOpenUntilTheUserCancels) {
  plat::ScriptedMessageBoxes boxes;
  plat::ScriptedDialogs script;
  bool stillOpen = false;
  script.On(kDlgForm, [&](CDialog& dlg) {
    dlg.SetDlgItemText(kCount, u"many");
    plat::PressDialogButton(dlg, IDOK);
    stillOpen = dlg.ContinueModal() && dlg.IsWindowVisible();
  });
  FormDialog dlg;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(dlg.m_count, 3);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, CString(u"请输入一个整数。"));
}

TEST_F(DialogTest, HandlerExceptionIsReportedAndTheRunEndsAsCancel) {
  plat::ScriptedMessageBoxes boxes;
  plat::ScriptedDialogs script;
  FormDialog dlg;
  dlg.throwOnApply = true;
  script.On(kDlgForm, [](CDialog& d) {
    plat::PressDialogButton(d, kApply);
    ADD_FAILURE() << "the exception ends the action";
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.applyCalls, 1);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, CString(u"Encountered an improper argument."));

  // A CUserException means the user was told already: no second message.
  script.On(kDlgForm, [](CDialog&) { throw CUserException(); });
  FormDialog quiet;
  EXPECT_EQ(quiet.DoModal(), IDCANCEL);
  EXPECT_EQ(boxes.Shown().size(), 1u);
}

TEST_F(DialogTest, EndDialogDuringInitSkipsTheRun) {
  struct Refusing : CDialog {
    Refusing() : CDialog(kDlgForm) {}
    BOOL OnInitDialog() override {
      EndDialog(7);
      return FALSE;
    }
  } dlg;
  plat::ScriptedDialogs script;
  EXPECT_EQ(dlg.DoModal(), 7);
  EXPECT_TRUE(script.Runs().empty());
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonAndEscapeCancels) {
  FormDialog dlg;
  ASSERT_TRUE(dlg.Create(kDlgForm));
  dlg.ShowWindow(SW_SHOW);
  dlg.SetDlgItemText(kCount, u"5");

  Press(VK_RETURN);  // focus in the name edit: the default button (IDOK)
  EXPECT_EQ(dlg.okCalls, 1);
  EXPECT_EQ(dlg.m_count, 5);
  EXPECT_FALSE(dlg.IsWindowVisible()) << "a modeless dialog is hidden by EndDialog";

  dlg.ShowWindow(SW_SHOW);
  dlg.SetDefID(kApply);
  EXPECT_EQ(dlg.GetDefID(), DWORD(MAKELONG(kApply, DC_HASDEFID)));
  EXPECT_EQ(dlg.GetDlgItem(kApply)->GetStyle() & BS_TYPEMASK, DWORD(BS_DEFPUSHBUTTON));
  EXPECT_EQ(dlg.GetDlgItem(IDOK)->GetStyle() & BS_TYPEMASK, DWORD(BS_PUSHBUTTON));
  dlg.GotoDlgCtrl(dlg.GetDlgItem(kName));
  Press(VK_RETURN);
  EXPECT_EQ(dlg.applyCalls, 1);
  EXPECT_EQ(dlg.okCalls, 1);

  // A focused push button is the one Enter presses.
  dlg.GotoDlgCtrl(dlg.GetDlgItem(IDCANCEL));
  Press(VK_RETURN);
  EXPECT_EQ(dlg.cancelCalls, 1);

  dlg.ShowWindow(SW_SHOW);
  dlg.GotoDlgCtrl(dlg.GetDlgItem(kName));
  Press(VK_ESCAPE);
  EXPECT_EQ(dlg.cancelCalls, 2);

  // A disabled default button ignores Enter.
  dlg.GetDlgItem(kApply)->EnableWindow(FALSE);
  dlg.GotoDlgCtrl(dlg.GetDlgItem(kName));
  Press(VK_RETURN);
  EXPECT_EQ(dlg.applyCalls, 1);
}

TEST_F(DialogTest, EnterStaysInAMultilineEditThatWantsIt) {
  struct Notes : CDialog {
    Notes() : CDialog(kDlgNotes) {}
    int okCalls = 0;
    void OnOK() override { ++okCalls; }
  } dlg;
  ASSERT_TRUE(dlg.Create(kDlgNotes));
  ASSERT_EQ(FocusId(), kNotes);
  Press(VK_RETURN);
  EXPECT_EQ(dlg.okCalls, 0);
  dlg.GetDlgItem(kNotes)->ModifyStyle(ES_WANTRETURN, 0);
  Press(VK_RETURN);
  EXPECT_EQ(dlg.okCalls, 1);
}

TEST_F(DialogTest, TabWalksVisibleEnabledTabStopsBothWaysAndWraps) {
  FormDialog dlg;
  ASSERT_TRUE(dlg.Create(kDlgForm));
  dlg.ShowWindow(SW_SHOW);
  ASSERT_EQ(FocusId(), kName);
  const int forward[] = {kCount, kRadioA, kApply, IDOK, IDCANCEL, kName};
  for (int id : forward) {
    Press(VK_TAB);
    EXPECT_EQ(FocusId(), id);
  }
  Key(WM_KEYDOWN, VK_SHIFT);
  Press(VK_TAB);
  EXPECT_EQ(FocusId(), IDCANCEL);
  Press(VK_TAB);
  EXPECT_EQ(FocusId(), IDOK);
  Key(WM_KEYUP, VK_SHIFT);
  Press(VK_TAB);
  EXPECT_EQ(FocusId(), IDCANCEL);

  // The edit reached by Tab has its text selected, as the dialog manager does.
  dlg.SetDlgItemText(kCount, u"123");
  dlg.GotoDlgCtrl(dlg.GetDlgItem(kCount));
  DWORD sel = DWORD(dlg.SendDlgItemMessage(kCount, EM_GETSEL));
  EXPECT_EQ(LOWORD(sel), 0);
  EXPECT_EQ(HIWORD(sel), 3);

  dlg.NextDlgCtrl();
  EXPECT_EQ(FocusId(), kRadioA);
  dlg.PrevDlgCtrl();
  EXPECT_EQ(FocusId(), kCount);
}

TEST_F(DialogTest, ArrowsMoveWithinTheRadioGroupAndCheck) {
  FormDialog dlg;
  ASSERT_TRUE(dlg.Create(kDlgForm));
  dlg.ShowWindow(SW_SHOW);
  dlg.CheckRadioButton(kRadioA, kRadioC, kRadioA);
  dlg.GotoDlgCtrl(dlg.GetDlgItem(kRadioA));
  Press(VK_RIGHT);
  EXPECT_EQ(FocusId(), kRadioB);
  EXPECT_EQ(dlg.GetCheckedRadioButton(kRadioA, kRadioC), kRadioB);
  Press(VK_DOWN);
  EXPECT_EQ(FocusId(), kRadioC);
  Press(VK_DOWN);
  EXPECT_EQ(FocusId(), kRadioA) << "the group wraps";
  Press(VK_LEFT);
  EXPECT_EQ(FocusId(), kRadioC);
  EXPECT_EQ(dlg.GetCheckedRadioButton(kRadioA, kRadioC), kRadioC);

  // In an edit the arrows are the edit's.
  dlg.GotoDlgCtrl(dlg.GetDlgItem(kName));
  Press(VK_DOWN);
  EXPECT_EQ(FocusId(), kName);
}

TEST_F(DialogTest, CloseBoxActsAsCancel) {
  FormDialog dlg;
  ASSERT_TRUE(dlg.Create(kDlgForm));
  dlg.SendMessage(WM_CLOSE);
  EXPECT_EQ(dlg.cancelCalls, 1);
  EXPECT_NE(dlg.m_hWnd, nullptr) << "a dialog is not destroyed by its close box";
  dlg.GetDlgItem(IDCANCEL)->EnableWindow(FALSE);
  dlg.SendMessage(WM_CLOSE);
  EXPECT_EQ(dlg.cancelCalls, 1) << "not while Cancel is disabled";
  EXPECT_TRUE(dlg.DestroyWindow());
}

TEST_F(DialogTest, CenteredTemplateIsCentredOnTheOwner) {
  CWnd owner;
  ASSERT_TRUE(owner.CreateEx(0, nullptr, u"owner", WS_OVERLAPPEDWINDOW, CRect(100, 100, 900, 700), nullptr, 0));
  CDialog dlg;
  ASSERT_TRUE(dlg.Create(kDlgNotes, &owner));
  CRect r;
  dlg.GetWindowRect(&r);
  EXPECT_EQ(r.CenterPoint(), CRect(100, 100, 900, 700).CenterPoint());
  EXPECT_EQ(dlg.GetOwner(), &owner);

  FormDialog placed(&owner);
  ASSERT_TRUE(placed.Create(kDlgForm, &owner));
  placed.GetWindowRect(&r);
  EXPECT_EQ(r.TopLeft(), CPoint(100 + 18, 100 + 40)) << "template position from the owner's origin";
}

}  // namespace
