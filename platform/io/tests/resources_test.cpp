#include "platform/io/resources.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace plat;

constexpr UINT IDS_HELLO = 100, IDS_ONLY_BASE = 101, IDD_ABOUT = 200, IDR_MAIN = 300, ID_OPEN = 1001,
               ID_EXIT = 1002, ID_RECENT = 1003;
constexpr WORD kEnglish = 0x0409;

const StringEntry kStrings[] = {{IDS_HELLO, u"你好"}, {IDS_ONLY_BASE, u"只有中文"}};
const DialogTemplate kDialogs[] = {
    {IDD_ABOUT, u"关于", {0, 0, 200, 80}, u"宋体", 9, 0x80C80000, 0,
     {{u"STATIC", -1, u"版本 1.0", {10, 10, 120, 8}},
      {u"BUTTON", 1, u"确定", {140, 60, 50, 14}, 0x00010001}}},
};
const MenuTemplate kMenus[] = {
    {IDR_MAIN,
     {{u"文件(&F)", 0, 0, {{u"打开(&O)...\tCtrl+O", ID_OPEN}, {}, {u"最近(&R)", 0, kMenuPopup}, {u"退出(&X)", ID_EXIT}}}}},
};
const AcceleratorTable kAccels[] = {{IDR_MAIN, {{FVIRTKEY | FCONTROL, 'O', ID_OPEN}}}};
const BYTE kPng[] = {0x89, 'P', 'N', 'G'};
const ResourceBlob kBlobs[] = {{kResBitmap, 5, kPng}};

const StringEntry kEnglishStrings[] = {{IDS_HELLO, u"Hello"}};
const MenuTemplate kEnglishMenus[] = {{IDR_MAIN, {{u"&File", 0, 0, {{u"E&xit", ID_EXIT}}}}}};

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_res.Register({.strings = kStrings, .dialogs = kDialogs, .menus = kMenus, .accelerators = kAccels,
                    .blobs = kBlobs});
  }
  Resources m_res;
};

TEST_F(ResourcesTest, FindsRegisteredTablesById) {
  EXPECT_EQ(m_res.LoadString(IDS_HELLO).ToUtf8(), "你好");
  EXPECT_EQ(m_res.FindString(999), nullptr);
  EXPECT_TRUE(m_res.LoadString(999).IsEmpty());

  const DialogTemplate* about = m_res.FindDialog(IDD_ABOUT);
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(CString(about->caption).ToUtf8(), "关于");
  EXPECT_EQ(about->rect.cx, 200);
  ASSERT_EQ(about->controls.size(), 2u);
  EXPECT_EQ(about->controls[1].id, 1);
  EXPECT_EQ(about->controls[1].style, 0x00010001u);
  EXPECT_EQ(about->controls[0].exStyle, 0u);
  EXPECT_EQ(m_res.FindDialog(IDD_ABOUT + 1), nullptr);

  const MenuTemplate* menu = m_res.FindMenu(IDR_MAIN);
  ASSERT_NE(menu, nullptr);
  const MenuItem& file = menu->items.at(0);
  EXPECT_TRUE(file.IsPopup());
  ASSERT_EQ(file.items.size(), 4u);
  EXPECT_EQ(file.items[0].id, ID_OPEN);
  EXPECT_TRUE(file.items[1].IsSeparator());
  EXPECT_TRUE(file.items[2].IsPopup());
  EXPECT_FALSE(file.items[2].IsSeparator());
  EXPECT_FALSE(file.items[3].IsPopup());

  const AcceleratorTable* accels = m_res.FindAccelerators(IDR_MAIN);
  ASSERT_NE(accels, nullptr);
  EXPECT_EQ(accels->entries.at(0).command, ID_OPEN);

  EXPECT_EQ(m_res.FindBlob(kResBitmap, 5).size(), 4u);
  EXPECT_EQ(m_res.FindBlob(kResIcon, 5).size(), 0u);
  EXPECT_EQ(m_res.FindBlob(kResBitmap, 6).size(), 0u);
}

TEST_F(ResourcesTest, ActiveLanguageOverlaysStringsAndMenus) {
  m_res.RegisterLanguage({.language = kEnglish, .strings = kEnglishStrings, .menus = kEnglishMenus});
  EXPECT_EQ(m_res.LoadString(IDS_HELLO).ToUtf8(), "你好");  // base until a language is chosen

  m_res.SetActiveLanguage(kEnglish);
  EXPECT_EQ(m_res.GetActiveLanguage(), kEnglish);
  EXPECT_EQ(m_res.LoadString(IDS_HELLO).ToUtf8(), "Hello");
  EXPECT_EQ(m_res.LoadString(IDS_ONLY_BASE).ToUtf8(), "只有中文");
  EXPECT_EQ(m_res.LoadString(61712).ToUtf8(), "请输入一个整数。");
  EXPECT_EQ(CString(m_res.FindMenu(IDR_MAIN)->items.at(0).text).ToUtf8(), "&File");

  m_res.SetActiveLanguage(0x0411);  // no bundle: the base tables
  EXPECT_EQ(m_res.LoadString(IDS_HELLO).ToUtf8(), "你好");
  EXPECT_EQ(m_res.FindMenu(IDR_MAIN)->items.at(0).items.size(), 4u);
}

TEST_F(ResourcesTest, RegisteringAnIdAgainReplacesIt) {
  const MenuTemplate* old = m_res.FindMenu(IDR_MAIN);
  const StringEntry replacement[] = {{IDS_HELLO, u"您好"}, {61713, u"请输入数字。"}};
  const MenuTemplate menus[] = {{IDR_MAIN, {}}};
  m_res.Register({.strings = replacement, .menus = menus});
  EXPECT_EQ(m_res.LoadString(IDS_HELLO).ToUtf8(), "您好");
  EXPECT_EQ(m_res.LoadString(61713).ToUtf8(), "请输入数字。");
  EXPECT_TRUE(m_res.FindMenu(IDR_MAIN)->items.empty());
  EXPECT_EQ(old->items.size(), 1u);  // what was handed out earlier stays valid
}

TEST(GlobalResources, CStringLoadsTheClassLibraryPrompts) {
  CString s = u"unchanged";
  ASSERT_TRUE(s.LoadString(61712));
  EXPECT_EQ(s.ToUtf8(), "请输入一个整数。");
  ASSERT_TRUE(s.LoadString(61713));
  EXPECT_EQ(s.ToUtf8(), "请输入一个数字。");
  ASSERT_TRUE(s.LoadString(61714));
  EXPECT_EQ(FormatMessageArgs(s, {u"1", u"10"}).ToUtf8(), "请输入一个在 1 和 10 之间的整数。");
  EXPECT_FALSE(s.LoadString(4000000000u));
  EXPECT_EQ(s.ToUtf8(), "请输入一个在 %1 和 %2 之间的整数。");
}

TEST(FormatMessageArgs, ReplacesNumberedArguments) {
  struct Case {
    const char16_t* pattern;
    const char* expected;
  } cases[] = {
      {u"%2 before %1", "b before a"},
      {u"%1%1", "aa"},
      {u"missing: [%3]", "missing: []"},
      {u"100% sure, %0 and %x stay", "100% sure, %0 and %x stay"},
      {u"ends with %", "ends with %"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatMessageArgs(c.pattern, {u"a", u"b"}).ToUtf8(), c.expected) << CString(c.pattern).ToUtf8();
}

}  // namespace
