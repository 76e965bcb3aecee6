// Texts looked up through the active language file and the resource module; dialogs and menus translated when
// they open.
#include "kuv/app/localisation.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "kuv/app/tests/app_test_util.h"
#include "platform/gfx/gdi_objects.h"
#include "platform/ui/dialog.h"
#include "platform/ui/menu.h"

namespace kuv {
namespace {

using testing::Sandbox;

constexpr UINT kDialogId = 990100;
constexpr int kButton = 1001, kEdit = 1002;
constexpr UINT kButtonText = 1001;  // the module's string with the button's id
constexpr UINT kMenuId = 990200;
constexpr UINT kOpen = 990201, kSave = 990202, kCut = 990203, kHelp = 990204;

const plat::DialogTemplate kDialogs[] = {
    {kDialogId, u"原标题", {0, 0, 160, 80}, nullptr, 0, WS_POPUP | WS_CAPTION, 0,
     {{u"STATIC", -1, u"标签", {4, 4, 40, 8}},
      {u"BUTTON", kButton, u"按钮", {4, 20, 40, 14}},
      {u"EDIT", kEdit, u"内容", {4, 40, 60, 12}}}},
};

const plat::MenuTemplate kMenus[] = {
    {kMenuId,
     {{u"文件", 0, 0, {{u"打开", kOpen}, {u"保存", kSave}}},
      {u"编辑", 0, 0, {{u"剪切", kCut}}},
      {u"帮助", 0, 0, {{u"关于", kHelp}}}}},
};

const plat::MenuTemplate kEnglishMenus[] = {
    {kMenuId,
     {{u"File", 0, 0, {{u"Open", kOpen}, {u"Save", kSave}}},
      {u"Edit", 0, 0, {{u"Cut", kCut}}},
      {u"Help", 0, 0, {{u"About", kHelp}}}}},
};
const plat::StringEntry kEnglishStrings[] = {{kButtonText, u"Button"}};
const plat::LanguageBundle kEnglish{1033, kEnglishStrings, kEnglishMenus};

// A sandboxed program folder whose Language folder the test fills, with the language state put back afterwards.
class LocalisationTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { plat::Resources::Global().Register({.dialogs = kDialogs, .menus = kMenus}); }
  void TearDown() override {
    ActiveLanguageFile.Empty();
    LanguageResourceModule = nullptr;
    InterfaceFont = nullptr;
    StoredLanguageId = 0;
  }

  // A UTF-8 language file with the lines given.
  CString WriteLanguageFile(const char* name, const std::string& lines) {
    m_sandbox.WriteFile(CString(u"Language/") + CString(std::string(name)), "\xEF\xBB\xBF" + lines);
    return m_sandbox.m_program / (CString(u"Language/") + CString(std::string(name)));
  }
  void UseLanguageFile(const std::string& lines) { ActiveLanguageFile = WriteLanguageFile("test.lng", lines); }

  CString Text(CWnd* wnd) {
    CString text;
    wnd->GetWindowText(text);
    return text;
  }
  CString MenuText(HMENU menu, UINT item, UINT flags) {
    char16_t buffer[64] = {};
    ::GetMenuString(menu, item, buffer, 64, flags);
    return buffer;
  }

  Sandbox m_sandbox;
};

TEST_F(LocalisationTest, StringsComeFromTheFileWithLineFeedsThenFromTheStringTable) {
  const plat::StringEntry own[] = {{990001, u"表中文字"}, {990002, u"表二"}};
  plat::Resources::Global().Register({.strings = own});
  UseLanguageFile("[String]\n990001=\n990002=0\n990003=A\\nB\n");

  struct Case {
    UINT id;
    const char16_t* expected;  // null: no text
  };
  const Case cases[] = {
      {990001, u"表中文字"},  // an empty value falls back to the string table
      {990002, u"0"},
      {990003, u"A\nB"},
      {990004, nullptr},
  };
  for (const Case& c : cases) {
    const TCHAR* text = GetLangString(c.id);
    if (c.expected == nullptr) {
      EXPECT_EQ(text, nullptr) << c.id;
      EXPECT_EQ(LangTextBuffer[0], u'\0') << c.id;
    } else {
      ASSERT_NE(text, nullptr) << c.id;
      EXPECT_EQ(CString(text), CString(c.expected)) << c.id;
      EXPECT_EQ(text, LangTextBuffer);
    }
  }
}

TEST_F(LocalisationTest, TheStoredIdChoosesTheLanguageFileByItsLow16Bits) {
  WriteLanguageFile("a_spanish.lng", "[Language]\nLanguage=1034\n");
  const CString italian = WriteLanguageFile("b_italian.lng", "[Language]\nLanguage=1040\n");
  WriteLanguageFile("c_italian.lng", "[Language]\nLanguage=1040\n");
  m_sandbox.WriteFile(u"Language/Language.ini", "[Main]\nLanguage=66576\n");
  StoredLanguageId = kLanguageIdNotRead;

  InitLanguage(nullptr);

  EXPECT_EQ(g_CurrentLanguageId, 1040);
  EXPECT_EQ(StoredLanguageId, 1040);
  EXPECT_EQ(plat::GetFileName(ActiveLanguageFile), plat::GetFileName(italian));
  EXPECT_EQ(LanguageResourceModule, OwnResourceModule());
}

TEST_F(LocalisationTest, ALanguageChangeAfterTheStartIsNotedForTheNextStart) {
  m_sandbox.WriteFile(u"Option/systemPara.opt", "[Main]\nLangeIdInit=0\n");
  m_sandbox.WriteFile(u"Language/Language.ini", "[Main]\nLanguage=0\n");
  StoredLanguageId = kLanguageIdNotRead;
  InitLanguage(nullptr);
  EXPECT_EQ(m_sandbox.Stored(u"Option/systemPara.opt", u"Main", u"LangeIdInit"), u"0");

  m_sandbox.WriteFile(u"Language/Language.ini", "[Main]\nLanguage=1040\n");
  InitLanguage(nullptr);
  EXPECT_EQ(m_sandbox.Stored(u"Option/systemPara.opt", u"Main", u"LangeIdInit"), u"1");
}

TEST_F(LocalisationTest, WithoutALanguageFileDialogsKeepTheirTextsAndFonts) {
  CFont font;
  LOGFONTW lf{};
  lf.lfHeight = -20;
  ASSERT_TRUE(font.CreateFontIndirect(&lf));
  InterfaceFont = &font;
  CDialog dialog(kDialogId);
  ASSERT_TRUE(dialog.Create(kDialogId));
  CFont* before = dialog.GetDlgItem(kButton)->GetFont();

  TranslateDialogTexts(kDialogId, &dialog);

  EXPECT_EQ(Text(&dialog), u"原标题");
  EXPECT_EQ(Text(dialog.GetDlgItem(kButton)), u"按钮");
  EXPECT_EQ(dialog.GetDlgItem(kButton)->GetFont(), before);
  dialog.DestroyWindow();
}

TEST_F(LocalisationTest, ADialogSectionSetsTitleLabelsAndControlsLiterallyAndEveryControlGetsTheFont) {
  UseLanguageFile("[990100]\n0=Title\n65535=Label\n1002=A\\nB\n");
  CFont font;
  LOGFONTW lf{};
  lf.lfHeight = -20;
  ASSERT_TRUE(font.CreateFontIndirect(&lf));
  InterfaceFont = &font;
  CDialog dialog(kDialogId);
  ASSERT_TRUE(dialog.Create(kDialogId));

  TranslateDialogTexts(kDialogId, &dialog);

  EXPECT_EQ(Text(&dialog), u"Title");
  EXPECT_EQ(Text(dialog.GetDlgItem(kEdit)), u"A\\nB");
  EXPECT_EQ(Text(dialog.GetDlgItem(kButton)), u"按钮");  // not named by the file
  int labels = 0;
  for (CWnd* child = dialog.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
    EXPECT_EQ(child->GetFont(), &font) << child->GetDlgCtrlID();
    if (WORD(child->GetDlgCtrlID()) == 65535) {
      EXPECT_EQ(Text(child), u"Label");
      ++labels;
    }
  }
  EXPECT_EQ(labels, 1);
  dialog.DestroyWindow();
}

TEST_F(LocalisationTest, TheModulesStringForAControlIdWinsAndTheFileFillsTheRest) {
  CTarvellonApp& app = m_sandbox.App();
  app.TextsFromResourceModule = 1;
  LanguageResourceModule = &kEnglish;
  UseLanguageFile("[990100]\n1001=FromFile\n1002=Edit\n");
  CDialog dialog(kDialogId);
  ASSERT_TRUE(dialog.Create(kDialogId));

  TranslateDialogTexts(kDialogId, &dialog);

  EXPECT_EQ(Text(dialog.GetDlgItem(kButton)), u"Button");
  EXPECT_EQ(Text(dialog.GetDlgItem(kEdit)), u"Edit");
  dialog.DestroyWindow();
}

TEST_F(LocalisationTest, AMenuSectionWithoutTheSecondPopupLeavesTheSecondAndTheThirdAlone) {
  g_CurrentLanguageId = 1040;
  UseLanguageFile("[990200]\n|0=File\n|2=Help\n990201=Open\n990204=About\n");
  CMenu menu;
  ASSERT_TRUE(menu.LoadMenu(kMenuId));

  TranslateMenu(kMenuId, &menu);

  EXPECT_EQ(MenuText(menu, 0, MF_BYPOSITION), u"File");
  EXPECT_EQ(MenuText(menu, 1, MF_BYPOSITION), u"编辑");
  // The untranslated second popup does not advance the counter: the third is looked up as "|1".
  EXPECT_EQ(MenuText(menu, 2, MF_BYPOSITION), u"帮助");
  EXPECT_EQ(MenuText(menu, kOpen, MF_BYCOMMAND), u"Open");
  EXPECT_EQ(MenuText(menu, kSave, MF_BYCOMMAND), u"保存");
  EXPECT_EQ(MenuText(menu, kHelp, MF_BYCOMMAND), u"About");
  EXPECT_EQ(TranslatedLanguageId, 1040);
}

TEST_F(LocalisationTest, ModuleLanguagesTakeTheModulesMenuAndTheBuiltInLanguageRestoresTheOwnTexts) {
  UseLanguageFile("[990200]\n|0=Datei\n990201=Offnen\n");
  CMenu menu;
  ASSERT_TRUE(menu.LoadMenu(kMenuId));
  for (WORD language : {WORD(1033), WORD(1061)}) {
    g_CurrentLanguageId = language;
    LanguageResourceModule = &kEnglish;
    TranslateMenu(kMenuId, &menu);
    EXPECT_EQ(MenuText(menu, 0, MF_BYPOSITION), u"File") << language;
    EXPECT_EQ(MenuText(menu, 2, MF_BYPOSITION), u"Help") << language;
    EXPECT_EQ(MenuText(menu, kOpen, MF_BYCOMMAND), u"Open") << language;
    EXPECT_EQ(MenuText(menu, kCut, MF_BYCOMMAND), u"Cut") << language;
  }

  g_CurrentLanguageId = 0;
  ActiveLanguageFile.Empty();
  LanguageResourceModule = OwnResourceModule();
  TranslateMenu(kMenuId, &menu);
  EXPECT_EQ(MenuText(menu, 0, MF_BYPOSITION), u"文件");
  EXPECT_EQ(MenuText(menu, kOpen, MF_BYCOMMAND), u"打开");
  EXPECT_EQ(MenuText(menu, kHelp, MF_BYCOMMAND), u"关于");
}

TEST_F(LocalisationTest, LongSectionNamesAreCutAndTooDeepMenusEndTheWalk) {
  UseLanguageFile("[ABCDEFGHIJKLMNOPQRSTUVWXYZ01234]\n1001=Cut\n");
  CDialog dialog(kDialogId);
  ASSERT_TRUE(dialog.Create(kDialogId));
  TranslateDialogTexts(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", &dialog);
  EXPECT_EQ(Text(dialog.GetDlgItem(kButton)), u"Cut");
  dialog.DestroyWindow();

  // A template nested 40 levels deep, each level a popup and the command 990300 + depth.
  static std::vector<std::u16string> texts;
  texts.clear();
  for (int depth = 0; depth < 40; ++depth) texts.push_back(u"T" + std::u16string(1, char16_t(u'A' + depth % 26)));
  plat::MenuItem innermost{texts[39].c_str(), UINT(990300 + 39)};
  std::vector<plat::MenuItem> level{innermost};
  for (int depth = 38; depth >= 0; --depth) {
    plat::MenuItem popup{texts[depth].c_str(), 0, 0, level};
    level = {plat::MenuItem{texts[depth].c_str(), UINT(990300 + depth)}, popup};
  }
  static std::vector<plat::LanguageBundle> bundles;
  static std::vector<plat::MenuTemplate> deep;
  deep = {plat::MenuTemplate{kMenuId, level}};
  bundles = {plat::LanguageBundle{1033, {}, deep}};
  LanguageResourceModule = &bundles.front();
  // The live menu has the same shape with other texts.
  CMenu menu;
  ASSERT_TRUE(menu.CreateMenu());
  HMENU holder = menu.m_hMenu;
  for (int depth = 0; depth < 40; ++depth) {
    ::AppendMenu(holder, MF_STRING, 990300 + depth, u"old");
    if (depth == 39) break;
    HMENU inner = ::CreatePopupMenu();
    ::AppendMenu(holder, MF_POPUP, UINT_PTR(inner), u"old");
    holder = inner;
  }
  g_CurrentLanguageId = 1033;
  TranslateMenu(kMenuId, &menu);
  EXPECT_EQ(MenuText(menu, 990300, MF_BYCOMMAND), texts[0].c_str());
  EXPECT_EQ(MenuText(menu, 990300 + 31, MF_BYCOMMAND), texts[31].c_str());
  EXPECT_EQ(MenuText(menu, 990300 + 32, MF_BYCOMMAND), u"old");
  EXPECT_EQ(MenuText(menu, 990300 + 39, MF_BYCOMMAND), u"old");
}

TEST_F(LocalisationTest, SettingAnItemsTextKeepsItsState) {
  CMenu menu;
  ASSERT_TRUE(menu.LoadMenu(kMenuId));
  menu.CheckMenuItem(kSave, MF_CHECKED);
  ASSERT_TRUE(SetMenuItemText(&menu, kSave, FALSE, u"Save\tCtrl+S"));
  EXPECT_EQ(MenuText(menu, kSave, MF_BYCOMMAND), u"Save\tCtrl+S");
  EXPECT_TRUE(menu.GetMenuState(kSave, MF_BYCOMMAND) & MF_CHECKED);
  EXPECT_FALSE(SetMenuItemText(&menu, 424242, FALSE, u"none"));
}

}  // namespace
}  // namespace kuv
