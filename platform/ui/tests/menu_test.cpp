#include <gtest/gtest.h>

#include "platform/io/resources.h"
#include "platform/ui/accelerators.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/menu.h"
#include "platform/ui/message_queue.h"

namespace {

constexpr UINT kMenuId = 7101;
constexpr UINT kAccelId = 7102;
constexpr UINT kNew = 32855, kSave = 32856, kPrint = 32857, kZoomIn = 32860, kZoomOut = 32861, kGrid = 32862;
constexpr UINT kLeft = 32870, kCentre = 32871, kRight = 32872;

// File (New, Save, -, Print), View (Zoom > (In, Out), Grid checked, -, Left, Centre, Right)
const plat::MenuTemplate kMenus[] = {
    {kMenuId,
     {{u"&File", 0, 0,
       {{u"&New\tCtrl+N", kNew}, {u"&Save\tCtrl+S", kSave}, {}, {u"&Print...", kPrint, plat::kMenuGrayed}}},
      {u"&View", 0, 0,
       {{u"&Zoom", 0, 0, {{u"Zoom &in", kZoomIn}, {u"Zoom &out", kZoomOut}}},
        {u"&Grid", kGrid, plat::kMenuChecked},
        {},
        {u"Left", kLeft},
        {u"Centre", kCentre},
        {u"Right", kRight}}}}},
};

const plat::AcceleratorTable kAccels[] = {
    {kAccelId, {{FVIRTKEY | FCONTROL, 'S', WORD(kSave)}, {FVIRTKEY | FCONTROL | FSHIFT, 'S', WORD(kPrint)}}},
};

void RegisterResources() {
  static bool done = [] {
    plat::ResourceTables tables;
    tables.menus = kMenus;
    tables.accelerators = kAccels;
    plat::Resources::Global().Register(tables);
    return true;
  }();
  (void)done;
}

// A window that handles some commands and records what reaches it.
class OwnerWnd : public CWnd {
 public:
  std::vector<UINT> ran;
  std::vector<UINT> commandMessages;
  std::vector<std::pair<HMENU, UINT>> initPopups;
  bool saveEnabled = true;
  int alignment = kCentre;

  void OnNew() { ran.push_back(kNew); }
  void OnSave() { ran.push_back(kSave); }
  void OnZoomIn() { ran.push_back(kZoomIn); }
  void OnAlign(UINT id) { ran.push_back(id); }
  void OnUpdateSave(CCmdUI* ui) { ui->Enable(saveEnabled); }
  void OnUpdateGrid(CCmdUI* ui) { ui->SetCheck(0); }
  void OnUpdateAlign(CCmdUI* ui) { ui->SetRadio(int(ui->m_nID) == alignment); }
  void OnUpdateZoomOut(CCmdUI* ui) { ui->SetText(u"Zoom out (50%)"); }
  LRESULT OnInitPopup(WPARAM wParam, LPARAM lParam) {
    initPopups.emplace_back(reinterpret_cast<HMENU>(wParam), UINT(LOWORD(lParam)));
    return 0;
  }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    commandMessages.push_back(LOWORD(wParam));
    return CWnd::OnCommand(wParam, lParam);
  }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(OwnerWnd, CWnd)
  ON_COMMAND(kNew, OnNew)
  ON_COMMAND(kSave, OnSave)
  ON_COMMAND(kZoomIn, OnZoomIn)
  ON_COMMAND_RANGE(kLeft, kRight, OnAlign)
  ON_UPDATE_COMMAND_UI(kSave, OnUpdateSave)
  ON_UPDATE_COMMAND_UI(kGrid, OnUpdateGrid)
  ON_UPDATE_COMMAND_UI_RANGE(kLeft, kRight, OnUpdateAlign)
  ON_UPDATE_COMMAND_UI(kZoomOut, OnUpdateZoomOut)
  ON_MESSAGE(WM_INITMENUPOPUP, OnInitPopup)
END_MESSAGE_MAP()

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterResources();
    ASSERT_TRUE(owner.CreateEx(0, nullptr, u"owner", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
    ASSERT_TRUE(menu.LoadMenu(kMenuId));
  }

  OwnerWnd owner;
  CMenu menu;
};

TEST_F(MenuTest, LoadedMenuHasTheTemplatesItemsAndStates) {
  ASSERT_EQ(menu.GetMenuItemCount(), 2);
  EXPECT_EQ(menu.GetMenuItemID(0), kNoMenuItem);  // a popup
  CMenu* file = menu.GetSubMenu(0);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->GetMenuItemCount(), 4);
  EXPECT_EQ(file->GetMenuItemID(1), kSave);
  EXPECT_EQ(file->GetMenuItemID(2), 0u);  // separator
  EXPECT_TRUE(file->GetMenuState(2, MF_BYPOSITION) & MF_SEPARATOR);
  CString text;
  EXPECT_EQ(menu.GetMenuString(kSave, text, MF_BYCOMMAND), 12);
  EXPECT_EQ(text, u"&Save\tCtrl+S");
  // By command the search reaches nested popups.
  EXPECT_EQ(menu.GetMenuState(kPrint, MF_BYCOMMAND) & MF_GRAYED, UINT(MF_GRAYED));
  EXPECT_EQ(menu.GetMenuState(kGrid, MF_BYCOMMAND) & MF_CHECKED, UINT(MF_CHECKED));
  EXPECT_EQ(menu.GetMenuState(kZoomOut, MF_BYCOMMAND), UINT(MF_STRING));
  // A popup's state carries its item count in the high byte.
  EXPECT_EQ(menu.GetSubMenu(1)->GetMenuState(0, MF_BYPOSITION), (2u << 8) | MF_POPUP);
  EXPECT_EQ(menu.GetMenuState(99999, MF_BYCOMMAND), kNoMenuItem);
}

TEST_F(MenuTest, CheckAndEnableAnswerThePreviousState) {
  EXPECT_EQ(menu.CheckMenuItem(kGrid, MF_BYCOMMAND | MF_UNCHECKED), UINT(MF_CHECKED));
  EXPECT_EQ(menu.CheckMenuItem(kGrid, MF_BYCOMMAND | MF_CHECKED), UINT(MF_UNCHECKED));
  EXPECT_EQ(menu.EnableMenuItem(kPrint, MF_BYCOMMAND | MF_ENABLED), UINT(MF_GRAYED));
  EXPECT_EQ(menu.EnableMenuItem(kPrint, MF_BYCOMMAND | MF_DISABLED), UINT(MF_ENABLED));
  EXPECT_EQ(menu.GetMenuState(kPrint, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED), UINT(MF_DISABLED));
  EXPECT_EQ(menu.CheckMenuItem(99999, MF_BYCOMMAND), kNoMenuItem);
  EXPECT_EQ(menu.EnableMenuItem(99999, MF_BYCOMMAND), kNoMenuItem);

  ASSERT_TRUE(menu.CheckMenuRadioItem(kLeft, kRight, kRight, MF_BYCOMMAND));
  EXPECT_EQ(menu.GetMenuState(kRight, MF_BYCOMMAND) & (MF_CHECKED | MFT_RADIOCHECK), UINT(MF_CHECKED | MFT_RADIOCHECK));
  EXPECT_EQ(menu.GetMenuState(kLeft, MF_BYCOMMAND) & MF_CHECKED, 0u);
  // The item to check must lie in the range.
  EXPECT_FALSE(menu.CheckMenuRadioItem(kLeft, kCentre, kRight, MF_BYCOMMAND));
}

TEST_F(MenuTest, EditingItemsAndPopupOwnership) {
  CMenu* view = menu.GetSubMenu(1);
  ASSERT_TRUE(view->InsertMenu(kGrid, MF_BYCOMMAND | MF_STRING, 32880, u"Rulers"));
  EXPECT_EQ(view->GetMenuItemID(1), 32880u);
  ASSERT_TRUE(view->ModifyMenu(32880, MF_BYCOMMAND | MF_STRING | MF_CHECKED, 32881, u"Rulers on"));
  EXPECT_EQ(view->GetMenuItemID(1), 32881u);
  EXPECT_TRUE(view->GetMenuState(1, MF_BYPOSITION) & MF_CHECKED);
  ASSERT_TRUE(view->DeleteMenu(32881, MF_BYCOMMAND));
  EXPECT_FALSE(view->DeleteMenu(32881, MF_BYCOMMAND));

  // RemoveMenu hands the popup back; DeleteMenu destroys it.
  HMENU zoom = ::GetSubMenu(view->m_hMenu, 0);
  ASSERT_TRUE(view->RemoveMenu(0, MF_BYPOSITION));
  EXPECT_TRUE(IsMenu(zoom));
  ASSERT_TRUE(view->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(zoom), u"&Zoom"));
  // A popup belongs to one menu, and never to itself.
  EXPECT_FALSE(menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(zoom), u"again"));
  EXPECT_FALSE(::AppendMenu(zoom, MF_POPUP, reinterpret_cast<UINT_PTR>(zoom), u"self"));
  ASSERT_TRUE(view->DeleteMenu(view->GetMenuItemCount() - 1, MF_BYPOSITION));
  EXPECT_FALSE(IsMenu(zoom));

  // Destroying the menu takes its popups and leaves the object empty.
  HMENU file = ::GetSubMenu(menu.m_hMenu, 0);
  ASSERT_TRUE(menu.DestroyMenu());
  EXPECT_FALSE(IsMenu(file));
  EXPECT_EQ(menu.m_hMenu, nullptr);
}

TEST_F(MenuTest, HandlesAttachDetachAndStandIns) {
  HMENU handle = menu.Detach();
  ASSERT_TRUE(IsMenu(handle));
  CMenu* standIn = CMenu::FromHandle(handle);
  ASSERT_NE(standIn, nullptr);
  EXPECT_EQ(standIn, CMenu::FromHandle(handle));
  EXPECT_EQ(CMenu::FromHandlePermanent(handle), nullptr);
  {
    CMenu scoped;
    ASSERT_TRUE(scoped.Attach(handle));
    EXPECT_EQ(CMenu::FromHandle(handle), &scoped);
  }  // the object destroys the menu it holds
  EXPECT_FALSE(IsMenu(handle));
  EXPECT_EQ(CMenu::FromHandle(handle), nullptr);
  EXPECT_FALSE(menu.LoadMenu(99999));
}

TEST_F(MenuTest, WindowMenuBarIsKeptAsAHandle) {
  ASSERT_TRUE(SetMenu(owner.m_hWnd, menu.m_hMenu));
  EXPECT_EQ(GetMenu(owner.m_hWnd), menu.m_hMenu);
  EXPECT_EQ(plat::MenuFromHandle(GetMenu(owner.m_hWnd)), &menu);
  EXPECT_EQ(plat::MenuHandleOf(&menu), menu.m_hMenu);
  EXPECT_EQ(plat::MenuHandleOf(nullptr), nullptr);
  menu.DestroyMenu();
  EXPECT_EQ(GetMenu(owner.m_hWnd), nullptr);  // a destroyed menu is not handed out
}

TEST_F(MenuTest, PopupRunsTheUpdatePassAndReturnsTheChoice) {
  plat::ScriptedPopupMenus popups;
  popups.Choose(kSave);
  owner.saveEnabled = true;
  CMenu* file = menu.GetSubMenu(0);
  EXPECT_EQ(file->TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, 40, 50, &owner), BOOL(kSave));

  // WM_INITMENUPOPUP came with the popup's handle, then the update handlers wrote into the items.
  ASSERT_FALSE(owner.initPopups.empty());
  EXPECT_EQ(owner.initPopups.front().first, file->m_hMenu);
  ASSERT_EQ(popups.ShownMenus().size(), 1u);
  const auto& shown = popups.ShownMenus().front();
  EXPECT_EQ(shown.request.point, CPoint(40, 50));
  EXPECT_EQ(shown.request.owner, owner.m_hWnd);
  ASSERT_NE(shown.Find(kPrint), nullptr);
  EXPECT_TRUE(shown.Find(kPrint)->flags & MF_GRAYED);  // no handler, left as it was
  EXPECT_TRUE(owner.ran.empty());                        // TPM_RETURNCMD: nothing is sent
}

TEST_F(MenuTest, UpdatePassReachesNestedPopupsAndChecksRadioItems) {
  plat::ScriptedPopupMenus popups;
  popups.Choose(kZoomIn);
  CMenu* view = menu.GetSubMenu(1);
  owner.alignment = kRight;
  EXPECT_EQ(view->TrackPopupMenu(TPM_RETURNCMD, 0, 0, &owner), BOOL(kZoomIn));
  EXPECT_EQ(owner.initPopups.size(), 2u);  // the popup and its Zoom submenu
  EXPECT_EQ(owner.initPopups.back().second, 0u);
  EXPECT_EQ(view->GetMenuState(kGrid, MF_BYCOMMAND) & MF_CHECKED, 0u);
  EXPECT_EQ(view->GetMenuState(kRight, MF_BYCOMMAND) & (MF_CHECKED | MFT_RADIOCHECK),
            UINT(MF_CHECKED | MFT_RADIOCHECK));
  EXPECT_EQ(view->GetMenuState(kCentre, MF_BYCOMMAND) & MF_CHECKED, 0u);
  CString text;
  view->GetMenuString(kZoomOut, text, MF_BYCOMMAND);
  EXPECT_EQ(text, u"Zoom out (50%)");
}

TEST_F(MenuTest, DisabledItemsCannotBeChosenAndCommandsArePosted) {
  plat::ScriptedPopupMenus popups;
  CMenu* file = menu.GetSubMenu(0);

  owner.saveEnabled = false;
  popups.Choose(kSave);
  EXPECT_EQ(file->TrackPopupMenu(TPM_RETURNCMD, 0, 0, &owner), 0);
  EXPECT_TRUE(file->GetMenuState(kSave, MF_BYCOMMAND) & MF_GRAYED);

  // Without TPM_RETURNCMD the choice reaches the owner as a posted WM_COMMAND.
  owner.saveEnabled = true;
  popups.Choose(kSave);
  EXPECT_TRUE(file->TrackPopupMenu(TPM_LEFTALIGN, 0, 0, &owner));
  EXPECT_TRUE(owner.ran.empty());
  plat::MessageQueue::Pump();
  EXPECT_EQ(owner.ran, std::vector<UINT>{kSave});

  // Unscripted: the menu is dismissed.
  EXPECT_EQ(file->TrackPopupMenu(TPM_RETURNCMD, 0, 0, &owner), 0);
}

TEST_F(MenuTest, HeadlessPopupServiceDismisses) {
  EXPECT_TRUE(menu.GetSubMenu(0)->TrackPopupMenu(0, 0, 0, &owner));
  plat::MessageQueue::Pump();
  EXPECT_TRUE(owner.ran.empty());
  EXPECT_FALSE(menu.TrackPopupMenu(0, 0, 0, nullptr));  // no owner, no menu
}

// A frame handles New only; its menu items without a handler are disabled when a popup opens.
class ProbeFrame : public CFrameWnd {
 public:
  void OnNew() {}
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ProbeFrame, CFrameWnd)
  ON_COMMAND(kNew, OnNew)
END_MESSAGE_MAP()

TEST(FrameMenuSupportTest, FramesGetMenusAndAutoDisableUnhandledItems) {
  RegisterResources();
  plat::ScriptedPopupMenus popups;
  {
    ProbeFrame frame;
    frame.m_bAutoDelete = FALSE;
    ASSERT_TRUE(frame.Create(nullptr, u"frame", WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, nullptr, kMenuId));
    HMENU bar = GetMenu(frame.m_hWnd);
    ASSERT_NE(bar, nullptr);
    CMenu* file = CMenu::FromHandle(bar)->GetSubMenu(0);
    popups.Choose(kSave);
    EXPECT_EQ(file->TrackPopupMenu(TPM_RETURNCMD, 0, 0, &frame), 0);
    EXPECT_TRUE(file->GetMenuState(kSave, MF_BYCOMMAND) & MF_GRAYED);
    popups.Choose(kNew);
    EXPECT_EQ(file->TrackPopupMenu(TPM_RETURNCMD, 0, 0, &frame), BOOL(kNew));
    frame.DestroyWindow();
  }
  plat::FrameMenuSupport::Install(nullptr);
}

// ---- accelerators ----

class AcceleratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterResources();
    ASSERT_TRUE(owner.CreateEx(0, nullptr, u"owner", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
  }

  MSG KeyDown(UINT vk, UINT message = WM_KEYDOWN, LPARAM lParam = 1) {
    MSG msg;
    msg.hwnd = owner.m_hWnd;
    msg.message = message;
    msg.wParam = vk;
    msg.lParam = lParam;
    return msg;
  }

  OwnerWnd owner;
  plat::ScopedKeyboard keyboard;
};

TEST_F(AcceleratorTest, KeysMatchWithTheirExactModifiers) {
  const ACCEL entries[] = {{FVIRTKEY | FCONTROL, 'S', WORD(kSave)},
                           {FVIRTKEY | FCONTROL | FSHIFT, 'S', WORD(kPrint)},
                           {FVIRTKEY, VK_F2, WORD(kNew)},
                           {FVIRTKEY | FCONTROL, 'S', WORD(kZoomIn)}};  // a later duplicate loses
  const plat::Accelerators table{std::span<const ACCEL>(entries)};
  struct Case {
    bool shift, ctrl;
    UINT vk;
    BOOL taken;
    UINT command;
  };
  const Case cases[] = {
      {false, true, 'S', TRUE, kSave},  {true, true, 'S', TRUE, kPrint}, {false, false, 'S', FALSE, 0},
      {true, false, 'S', FALSE, 0},     {false, false, VK_F2, TRUE, kNew}, {false, true, VK_F2, FALSE, 0},
  };
  for (const Case& c : cases) {
    keyboard.Reset();
    keyboard.SetDown(c.shift ? VK_LSHIFT : VK_SHIFT, c.shift);
    keyboard.SetDown(VK_CONTROL, c.ctrl);
    owner.commandMessages.clear();
    EXPECT_EQ(table.Translate(owner.m_hWnd, KeyDown(c.vk)), c.taken) << c.vk << " shift " << c.shift << " ctrl " << c.ctrl;
    EXPECT_EQ(owner.commandMessages, c.command ? std::vector<UINT>{c.command} : std::vector<UINT>{});
  }
  EXPECT_FALSE(table.Translate(owner.m_hWnd, KeyDown('S', WM_KEYUP)));
}

TEST_F(AcceleratorTest, CtrlSSendsSaveOnlyWhenItsUpdateHandlerEnablesIt) {
  HACCEL accel = LoadAccelerators(kAccelId);
  ASSERT_NE(accel, nullptr);
  keyboard.SetDown(VK_CONTROL, true);
  MSG msg = KeyDown('S');

  owner.saveEnabled = false;
  EXPECT_TRUE(TranslateAccelerator(owner.m_hWnd, accel, &msg));  // the key is taken all the same
  EXPECT_TRUE(owner.commandMessages.empty());
  EXPECT_TRUE(owner.ran.empty());

  owner.saveEnabled = true;
  EXPECT_TRUE(TranslateAccelerator(owner.m_hWnd, accel, &msg));
  EXPECT_EQ(owner.ran, std::vector<UINT>{kSave});
  EXPECT_TRUE(DestroyAcceleratorTable(accel));
  EXPECT_FALSE(DestroyAcceleratorTable(accel));
}

TEST_F(AcceleratorTest, AltComesFromTheSystemKeyMessage) {
  const ACCEL entries[] = {{FVIRTKEY | FALT, VK_LEFT, WORD(kLeft)}, {FVIRTKEY, VK_LEFT, WORD(kRight)}};
  HACCEL accel = CreateAcceleratorTable(entries, 2);
  MSG withAlt = KeyDown(VK_LEFT, WM_SYSKEYDOWN, LPARAM(1) | (LPARAM(1) << 29));
  EXPECT_TRUE(TranslateAccelerator(owner.m_hWnd, accel, &withAlt));
  MSG plain = KeyDown(VK_LEFT);
  EXPECT_TRUE(TranslateAccelerator(owner.m_hWnd, accel, &plain));
  EXPECT_EQ(owner.ran, (std::vector<UINT>{kLeft, kRight}));
  ACCEL copy[2];
  EXPECT_EQ(CopyAcceleratorTable(accel, nullptr, 0), 2);
  EXPECT_EQ(CopyAcceleratorTable(accel, copy, 2), 2);
  EXPECT_EQ(copy[0].cmd, WORD(kLeft));
  DestroyAcceleratorTable(accel);
}

TEST(KeyboardStateTest, InputMessagesFeedTheHeadlessState) {
  plat::RecordedKeyboard& keyboard = plat::HeadlessKeyboard();
  keyboard.Reset();
  MSG msg;
  msg.message = WM_KEYDOWN;
  msg.wParam = VK_LCONTROL;
  plat::NoteKeyMessage(msg);
  EXPECT_EQ(GetKeyState(VK_CONTROL) & 0x8000, 0x8000);
  EXPECT_EQ(plat::CurrentModifiers(), FCONTROL);
  msg.message = WM_KEYUP;
  plat::NoteKeyMessage(msg);
  EXPECT_EQ(GetKeyState(VK_CONTROL), 0);

  // Lock keys toggle on a fresh press, not on repeats.
  msg.message = WM_KEYDOWN;
  msg.wParam = VK_CAPITAL;
  plat::NoteKeyMessage(msg);
  msg.lParam = LPARAM(1) << 30;
  plat::NoteKeyMessage(msg);
  EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 1);
  keyboard.Reset();
}

}  // namespace
