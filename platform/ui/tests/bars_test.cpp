#include <gtest/gtest.h>

#include "platform/io/profile.h"
#include "platform/io/registry.h"
#include "platform/io/resources.h"
#include "platform/testkit/temp_folder.h"
#include "platform/ui/control_bar.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/tool_bar.h"

namespace {

constexpr UINT kStripId = 7201;
constexpr UINT kDialogBarTemplate = 7202;
constexpr UINT kSave = 32856, kBold = 32857, kOrphan = 32858, kItalic = 32859, kUnderline = 32863;
constexpr UINT kIndicatorStitches = 7210, kIndicatorMissing = 7211, kIndicatorSnap = 7212;
constexpr UINT kApplyButton = 1001, kWidthEdit = 1002;

const plat::StringEntry kStrings[] = {
    {kSave, u"Save the design\nSave"},
    {kBold, u"Bold"},
    {kIndicatorStitches, u"Stitches: 000000"},
    {kIndicatorSnap, u"SNAP"},
};

const plat::DialogTemplate kDialogs[] = {
    {kDialogBarTemplate, u"", {0, 0, 200, 20}, u"MS Shell Dlg", 8, WS_CHILD, 0,
     {{u"BUTTON", INT(kApplyButton), u"Apply", {4, 4, 40, 12}, DWORD(BS_PUSHBUTTON) | WS_TABSTOP},
      {u"EDIT", INT(kWidthEdit), u"", {50, 4, 40, 12}, DWORD(ES_AUTOHSCROLL) | WS_TABSTOP}}},
};

void RegisterResources() {
  static bool done = [] {
    plat::ResourceTables tables;
    tables.strings = kStrings;
    tables.dialogs = kDialogs;
    plat::Resources::Global().Register(tables);
    plat::RegisterToolBarStrip({kStripId, {kSave, ID_SEPARATOR, kBold, kOrphan, kItalic, kUnderline}, 0, {}, {}});
    return true;
  }();
  (void)done;
}

// Counts the state changes the window layer would be told of.
class CountingPeer : public plat::IWndPeer {
 public:
  void OnStateChanged(HWND) override { ++changes; }
  void OnInvalidated(HWND, const CRect&) override {}
  void OnDestroyed(HWND) override {}
  int changes = 0;
};

class FrameWnd : public CWnd {
 public:
  bool saveEnabled = true;
  bool boldChecked = false;
  bool applyEnabled = true;
  CString stitchText = u"Stitches: 12";
  bool snapOn = false;
  std::vector<UINT> ran;
  std::vector<UINT> dropDowns;

  void OnSave() { ran.push_back(kSave); }
  void OnBold() { ran.push_back(kBold); }
  void OnItalic() { ran.push_back(kItalic); }
  void OnUnderline() { ran.push_back(kUnderline); }
  void OnApply() { ran.push_back(kApplyButton); }
  void OnUpdateSave(CCmdUI* ui) { ui->Enable(saveEnabled); }
  void OnUpdateBold(CCmdUI* ui) { ui->SetCheck(boldChecked); }
  void OnUpdateApply(CCmdUI* ui) { ui->Enable(applyEnabled); }
  void OnUpdateStitches(CCmdUI* ui) { ui->SetText(stitchText); }
  void OnUpdateSnap(CCmdUI* ui) { ui->Enable(snapOn); }
  void OnDropDown(NMHDR* header, LRESULT* result) {
    dropDowns.push_back(UINT(reinterpret_cast<NMTOOLBAR*>(header)->iItem));
    *result = 0;
  }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(FrameWnd, CWnd)
  ON_COMMAND(kSave, OnSave)
  ON_COMMAND(kBold, OnBold)
  ON_COMMAND(kItalic, OnItalic)
  ON_COMMAND(kUnderline, OnUnderline)
  ON_BN_CLICKED(kApplyButton, OnApply)
  ON_UPDATE_COMMAND_UI(kSave, OnUpdateSave)
  ON_UPDATE_COMMAND_UI(kBold, OnUpdateBold)
  ON_UPDATE_COMMAND_UI(kApplyButton, OnUpdateApply)
  ON_UPDATE_COMMAND_UI(kIndicatorStitches, OnUpdateStitches)
  ON_UPDATE_COMMAND_UI(kIndicatorSnap, OnUpdateSnap)
  ON_NOTIFY(TBN_DROPDOWN, AFX_IDW_TOOLBAR, OnDropDown)
END_MESSAGE_MAP()

class BarsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterResources();
    ASSERT_TRUE(frame.CreateEx(0, nullptr, u"frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0));
  }
  // What the frame's idle time sends to its bars.
  void IdleUpdate(CWnd& bar) { bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0); }

  FrameWnd frame;
};

TEST_F(BarsTest, ToolBarLoadsItsStripAndAnswersByCommand) {
  CToolBar bar;
  ASSERT_TRUE(bar.CreateEx(&frame));
  ASSERT_TRUE(bar.LoadToolBar(kStripId));
  ASSERT_EQ(bar.GetCount(), 6);
  EXPECT_EQ(bar.CommandToIndex(kBold), 2);
  EXPECT_EQ(bar.CommandToIndex(12345), -1);
  EXPECT_EQ(bar.GetItemID(1), ID_SEPARATOR);
  EXPECT_EQ(bar.GetButtonStyle(1) & TBBS_SEPARATOR, UINT(TBBS_SEPARATOR));
  UINT id, style;
  int image;
  bar.GetButtonInfo(3, id, style, image);
  EXPECT_EQ(id, kOrphan);
  EXPECT_EQ(image, 2);  // separators take no image
  EXPECT_EQ(plat::ToolBarDataOf(bar.m_hWnd)->imageBlobId, kStripId);

  bar.SetButtonInfo(3, kOrphan, TBBS_CHECKBOX | TBBS_CHECKED, 7);
  bar.GetButtonInfo(3, id, style, image);
  EXPECT_EQ(style, UINT(TBBS_CHECKBOX | TBBS_CHECKED));
  EXPECT_EQ(image, 7);
  EXPECT_TRUE(bar.SetButtonText(0, u"Save"));
  EXPECT_EQ(bar.GetButtonText(0), u"Save");
  EXPECT_EQ(bar.GetButtonTip(0), u"Save");
  EXPECT_EQ(bar.GetButtonTip(2), u"");  // a string without a tip part

  // Buttons follow each other; a separator's width is its image field.
  CRect first, separator;
  bar.GetItemRect(0, &first);
  bar.GetItemRect(1, &separator);
  EXPECT_EQ(first, CRect(0, 0, 23, 22));
  EXPECT_EQ(separator.left, 23);
  EXPECT_FALSE(bar.LoadToolBar(99999));
}

TEST_F(BarsTest, UpdateHandlersDisableAndCheckButtonsAndTellThePeer) {
  CountingPeer peer;  // outlives the bar, which tells it of its end
  CToolBar bar;
  ASSERT_TRUE(bar.CreateEx(&frame));
  ASSERT_TRUE(bar.LoadToolBar(kStripId));
  bar.m_hWnd->peer = &peer;

  frame.saveEnabled = false;
  frame.boldChecked = true;
  IdleUpdate(bar);
  const plat::ToolBarData& data = *plat::ToolBarDataOf(bar.m_hWnd);
  EXPECT_FALSE(data.buttons[0].IsEnabled());
  EXPECT_TRUE(data.buttons[2].IsChecked());
  EXPECT_TRUE(data.buttons[2].style & TBSTYLE_CHECK);
  EXPECT_FALSE(data.buttons[3].IsEnabled());  // no handler at all
  EXPECT_TRUE(data.buttons[4].IsEnabled());   // a command handler enables it
  EXPECT_EQ(bar.GetButtonStyle(0) & TBBS_DISABLED, UINT(TBBS_DISABLED));
  EXPECT_EQ(peer.changes, 1);

  IdleUpdate(bar);  // nothing changed: the peer hears nothing
  EXPECT_EQ(peer.changes, 1);

  // A disabled button cannot be clicked; enabled again, its command reaches the frame.
  EXPECT_FALSE(bar.ClickButton(0));
  frame.saveEnabled = true;
  IdleUpdate(bar);
  EXPECT_EQ(peer.changes, 2);
  EXPECT_TRUE(bar.ClickButton(0));
  EXPECT_EQ(frame.ran, std::vector<UINT>{kSave});

  // A hidden bar is not updated.
  frame.saveEnabled = false;
  bar.ShowWindow(SW_HIDE);
  IdleUpdate(bar);
  EXPECT_TRUE(data.buttons[0].IsEnabled());
}

TEST_F(BarsTest, CheckGroupsAndDropDowns) {
  CToolBar bar;
  ASSERT_TRUE(bar.CreateEx(&frame));
  ASSERT_TRUE(bar.LoadToolBar(kStripId));
  const int italic = bar.CommandToIndex(kItalic), underline = bar.CommandToIndex(kUnderline);
  bar.SetButtonStyle(italic, TBBS_CHECKGROUP);
  bar.SetButtonStyle(underline, TBBS_CHECKGROUP | TBBS_CHECKED);
  EXPECT_TRUE(bar.ClickButton(italic));
  EXPECT_TRUE(bar.GetButton(italic)->IsChecked());
  EXPECT_FALSE(bar.GetButton(underline)->IsChecked());
  EXPECT_EQ(frame.ran, std::vector<UINT>{kItalic});

  const int bold = bar.CommandToIndex(kBold);
  bar.SetButtonStyle(bold, TBBS_CHECKBOX);
  bar.ClickButton(bold);
  bar.ClickButton(bold);
  EXPECT_FALSE(bar.GetButton(bold)->IsChecked());

  bar.SetButtonStyle(0, TBBS_DROPDOWN);
  bar.ClickDropDown(0);
  EXPECT_EQ(frame.dropDowns, std::vector<UINT>{kSave});
}

TEST_F(BarsTest, CustomisedLayoutOrdersAndHidesButtons) {
  CToolBar bar;
  ASSERT_TRUE(bar.CreateEx(&frame));
  ASSERT_TRUE(bar.LoadToolBar(kStripId));
  const std::vector<plat::ToolSlot> layout = {{kBold, false}, {ID_SEPARATOR, false}, {kSave, true}, {99999, false}};
  bar.SetLayout(layout);
  const std::vector<plat::ToolSlot> expected = {{kBold, false},   {ID_SEPARATOR, false}, {kSave, true},
                                                {kOrphan, true},  {kItalic, true},      {kUnderline, true}};
  EXPECT_EQ(bar.GetLayout(), expected);
  EXPECT_EQ(bar.GetButton(0)->image, 1);  // buttons keep their images
  EXPECT_FALSE(bar.ClickButton(2));       // hidden

  EXPECT_TRUE(bar.MoveButton(0, 5));
  EXPECT_EQ(bar.GetItemID(5), kBold);
  EXPECT_TRUE(bar.HideButton(5, TRUE));
  EXPECT_TRUE(bar.DeleteButton(1));
  EXPECT_FALSE(bar.DeleteButton(17));
  EXPECT_EQ(bar.GetCount(), 5);
}

TEST_F(BarsTest, StatusPanesTakeTextsFromStringsHandlersAndCallers) {
  CStatusBar bar;
  ASSERT_TRUE(bar.Create(&frame));
  const UINT ids[] = {ID_SEPARATOR, kIndicatorStitches, kIndicatorSnap};
  ASSERT_TRUE(bar.SetIndicators(ids, 3));
  EXPECT_EQ(bar.GetCount(), 3);
  EXPECT_TRUE(bar.GetPaneStyle(0) & SBPS_STRETCH);
  EXPECT_EQ(bar.GetPaneText(1), u"Stitches: 000000");
  EXPECT_EQ(bar.CommandToIndex(kIndicatorSnap), 2);
  EXPECT_EQ(bar.CommandToIndex(4242), -1);

  // The frame's messages arrive as the bar's window text.
  bar.SetWindowText(u"Ready");
  EXPECT_EQ(bar.GetPaneText(0), u"Ready");
  CString windowText;
  bar.GetWindowText(windowText);
  EXPECT_EQ(windowText, u"Ready");
  EXPECT_TRUE(bar.SetPaneText(0, u"Ready"));
  EXPECT_FALSE(bar.SetPaneText(3, u"nowhere"));
  EXPECT_EQ(bar.GetPaneText(0), u"Ready");

  bar.SetPaneInfo(2, kIndicatorSnap, SBPS_NORMAL, 64);
  UINT id, style;
  int width;
  bar.GetPaneInfo(2, id, style, width);
  EXPECT_EQ(id, kIndicatorSnap);
  EXPECT_EQ(width, 64);

  IdleUpdate(bar);
  EXPECT_EQ(bar.GetPaneText(1), u"Stitches: 12");
  EXPECT_TRUE(bar.GetPaneStyle(2) & SBPS_DISABLED);
  EXPECT_EQ(bar.GetPaneText(0), u"Ready");  // the message pane has no handler

  // The stretching pane takes what the others leave.
  bar.MoveWindow(0, 580, 800, 20);
  CRect stretch;
  bar.GetItemRect(0, &stretch);
  int fixed = 0;
  for (int i = 1; i < bar.GetCount(); ++i) {
    CRect r;
    bar.GetItemRect(i, &r);
    fixed += r.Width();
  }
  EXPECT_EQ(stretch.Width() + fixed, 800);

  const UINT missing[] = {ID_SEPARATOR, kIndicatorMissing};
  EXPECT_FALSE(bar.SetIndicators(missing, 2));
  EXPECT_EQ(bar.GetCount(), 2);
}

TEST_F(BarsTest, DockStateRoundTripsThroughTheProfile) {
  plat::test::TempFolder dir;
  plat::RegistryStore store(dir / u"config");
  plat::AppProfile profile(u"Plintor", &store);
  profile.SetIniFile(dir / u"Drawing.ini");

  CToolBar standard, tools, unnamed;
  CStatusBar status;
  ASSERT_TRUE(standard.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 130));
  ASSERT_TRUE(tools.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 142));
  ASSERT_TRUE(unnamed.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0));
  ASSERT_TRUE(status.Create(&frame));
  tools.EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);

  plat::DockControlBar(&standard, AFX_IDW_DOCKBAR_TOP);
  plat::DockControlBar(&tools);  // the first side it allows: left
  EXPECT_EQ(tools.GetPlacement().side, plat::DockSide::Left);
  EXPECT_EQ(tools.GetBarStyle() & CBRS_ALIGN_ANY, DWORD(CBRS_ALIGN_LEFT));
  plat::FloatControlBar(&standard, CPoint(100, 120));
  EXPECT_TRUE(standard.IsFloating());
  plat::ShowControlBar(&status, FALSE);

  plat::SaveBarState(&frame, profile, u"DrawingBarSet00000");
  EXPECT_EQ(profile.GetProfileInt(u"DrawingBarSet00000-Summary", u"Bars", 0), 3);  // the bar with id 0 is left out
  EXPECT_EQ(profile.GetProfileInt(u"DrawingBarSet00000-Bar1", u"BarID", 0), 142);

  // Move everything, then load the saved layout back.
  plat::DockControlBar(&standard, AFX_IDW_DOCKBAR_BOTTOM);
  plat::DockControlBar(&tools, AFX_IDW_DOCKBAR_RIGHT);
  plat::ShowControlBar(&status, TRUE);
  ASSERT_TRUE(plat::LoadBarState(&frame, profile, u"DrawingBarSet00000"));
  EXPECT_TRUE(standard.IsFloating());
  EXPECT_EQ(standard.GetPlacement().position, CPoint(100, 120));
  EXPECT_EQ(tools.GetPlacement().side, plat::DockSide::Left);
  EXPECT_FALSE(status.IsVisible());
  EXPECT_FALSE(plat::LoadBarState(&frame, profile, u"NothingStored"));

  // A shorter layout leaves no stale bar sections behind.
  status.DestroyWindow();
  tools.DestroyWindow();
  plat::SaveBarState(&frame, profile, u"DrawingBarSet00000");
  EXPECT_EQ(profile.GetProfileInt(u"DrawingBarSet00000-Summary", u"Bars", 0), 1);
  EXPECT_EQ(profile.GetProfileInt(u"DrawingBarSet00000-Bar2", u"BarID", 0), 0);
}

TEST_F(BarsTest, DockingBesideAnotherBarJoinsItsRow) {
  CToolBar first, second, third;
  ASSERT_TRUE(first.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 130));
  ASSERT_TRUE(second.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 131));
  ASSERT_TRUE(third.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 132));
  plat::DockControlBar(&first, AFX_IDW_DOCKBAR_TOP);
  first.MoveWindow(0, 0, 200, 26);
  CRect r;
  first.GetWindowRect(&r);
  r.OffsetRect(r.Width() + 1, 0);  // right of the first bar
  plat::DockControlBar(&second, AFX_IDW_DOCKBAR_TOP, &r);
  EXPECT_EQ(second.GetPlacement().row, first.GetPlacement().row);
  EXPECT_EQ(second.GetPlacement().position.x, r.left);
  plat::DockControlBar(&third, AFX_IDW_DOCKBAR_TOP);  // no rectangle: a row of its own
  EXPECT_EQ(third.GetPlacement().row, first.GetPlacement().row + 1);
}

TEST_F(BarsTest, DialogBarHostsTemplateControlsAndPassesTheirCommandsOn) {
  CDialogBar bar;
  ASSERT_TRUE(bar.Create(&frame, kDialogBarTemplate, DWORD(WS_VISIBLE) | CBRS_TOP, AFX_IDW_DIALOGBAR));
  EXPECT_EQ(bar.GetTemplateId(), kDialogBarTemplate);
  CWnd* apply = bar.GetDlgItem(kApplyButton);
  ASSERT_NE(apply, nullptr);
  ASSERT_NE(bar.GetDlgItem(kWidthEdit), nullptr);
  EXPECT_GT(bar.m_sizeDefault.cx, 0);

  // The button's click goes through the bar to the frame.
  bar.SendMessage(WM_COMMAND, MAKEWPARAM(WORD(kApplyButton), BN_CLICKED), reinterpret_cast<LPARAM>(apply->m_hWnd));
  EXPECT_EQ(frame.ran, std::vector<UINT>{kApplyButton});

  frame.applyEnabled = false;
  IdleUpdate(bar);
  EXPECT_FALSE(apply->IsWindowEnabled());
  CDialogBar missing;
  EXPECT_FALSE(missing.Create(&frame, 99999, CBRS_TOP, 1234));
}

}  // namespace
