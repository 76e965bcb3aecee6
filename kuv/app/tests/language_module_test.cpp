// The language module chosen for the interface language, with the frames' style and the source of dialog texts.
#include <gtest/gtest.h>

#include "kuv/app/tests/app_test_util.h"
#include "kuv/resources/paths.h"
#include "kuv/resources/strings/kuv_resources.h"

namespace kuv {
namespace {

using testing::Sandbox;

// Answers one bundle (or nothing) for every module file asked for, and records what was asked.
class ScriptedModules : public LanguageModuleLoader {
 public:
  ScriptedModules() { SetLanguageModuleLoader(this); }
  ~ScriptedModules() override { SetLanguageModuleLoader(nullptr); }
  HRESMODULE Load(const CString& path) override {
    loaded.push_back(path);
    return answer;
  }
  void Free(HRESMODULE module) override { freed.push_back(module); }

  HRESMODULE answer = nullptr;
  std::vector<CString> loaded;
  std::vector<HRESMODULE> freed;
};

const plat::StringEntry kEstonianStrings[] = {{IDS_BACKUP_FOLDER_TOO_BIG, u"Varukoopiate kaust on liiga suur."}};
const plat::LanguageBundle kEstonian{1061, kEstonianStrings};

TEST(LanguageModules, TheLanguageChoosesModuleFlagAndFrameStyle) {
  struct Case {
    WORD language;
    const char16_t* file;  // null: the program's own resources
    BYTE textsFromModule;
    DWORD style;
  };
  const Case cases[] = {
      {1025, u"Language\\Kuv_R.lan", 0, 0x500110}, {1152, u"Language\\Kuv_R.lan", 0, 0x500110},
      {1041, u"Language\\Kuv_Eng.lan", 0, 0x110},  {1028, u"Language\\Kuv_Eng.lan", 0, 0x110},
      {1033, u"Language\\Kuv_Eng.lan", 1, 0x110},  {1061, u"Language\\Kuv_Rus.lan", 1, 0x110},
      {2052, nullptr, 1, 0x110},                   {0, nullptr, 1, 0x110},
  };
  for (const Case& c : cases) {
    const LanguageModuleChoice choice = ChooseLanguageModule(c.language);
    EXPECT_EQ(CString(choice.file), CString(c.file)) << c.language;
    EXPECT_EQ(choice.textsFromResourceModule, c.textsFromModule) << c.language;
    EXPECT_EQ(choice.frameExStyle, c.style) << c.language;
  }
}

TEST(LanguageModules, ALoadedModuleIsUsedAndOneThatCannotBeLoadedChangesNothing) {
  Sandbox sandbox;
  ScriptedModules modules;
  CTarvellonApp& app = sandbox.App();
  ASSERT_EQ(app.SetUpApplication(), 1);
  EXPECT_TRUE(modules.loaded.empty());
  EXPECT_EQ(app.m_hResModule, OwnResourceModule());
  const CString ownText = plat::Resources::Global().LoadString(IDS_BACKUP_FOLDER_TOO_BIG);

  g_CurrentLanguageId = 1061;
  modules.answer = &kEstonian;
  app.SelectLanguageModule();
  ASSERT_EQ(modules.loaded.size(), 1u);
  EXPECT_EQ(modules.loaded.back(), g_strProgramFolder + u"/Language/Kuv_Rus.lan");
  EXPECT_EQ(app.TextsFromResourceModule, 1);
  EXPECT_EQ(app.m_hResModule, &kEstonian);
  EXPECT_EQ(app.m_hLanModule, &kEstonian);
  EXPECT_EQ(plat::Resources::Global().LoadString(IDS_BACKUP_FOLDER_TOO_BIG), u"Varukoopiate kaust on liiga suur.");

  // Kuv_Eng.lan cannot be loaded: the texts of the module in use stay, and so does the module.
  g_CurrentLanguageId = 1041;
  modules.answer = nullptr;
  app.SelectLanguageModule();
  EXPECT_EQ(modules.loaded.back(), g_strProgramFolder + u"/Language/Kuv_Eng.lan");
  EXPECT_EQ(app.TextsFromResourceModule, 0);
  EXPECT_EQ(app.m_hResModule, &kEstonian);
  EXPECT_EQ(ResourceModuleInUse(), &kEstonian);
  EXPECT_TRUE(modules.freed.empty());

  g_CurrentLanguageId = 1152;
  app.SelectLanguageModule();
  EXPECT_EQ(app.m_dwFrameExStyle, 0x500110u);

  // The built-in language: no module is read, the program's own texts come back and the module is let go.
  g_CurrentLanguageId = 2052;
  const std::size_t asked = modules.loaded.size();
  app.SelectLanguageModule();
  EXPECT_EQ(modules.loaded.size(), asked);
  EXPECT_EQ(app.TextsFromResourceModule, 1);
  EXPECT_EQ(app.m_dwFrameExStyle, 0x110u);
  EXPECT_EQ(app.m_hResModule, OwnResourceModule());
  EXPECT_EQ(app.m_hLanModule, nullptr);
  EXPECT_EQ(modules.freed, std::vector<HRESMODULE>{&kEstonian});
  EXPECT_EQ(plat::Resources::Global().LoadString(IDS_BACKUP_FOLDER_TOO_BIG), ownText);
}

TEST(LanguageModules, TheDefaultLoaderReadsNoModule) {
  Sandbox sandbox;
  sandbox.WriteFile(u"Language/Kuv_Eng.lan", "not a module");
  CTarvellonApp& app = sandbox.App();
  g_CurrentLanguageId = 1033;
  ASSERT_EQ(app.SetUpApplication(), 1);
  EXPECT_EQ(app.m_hResModule, OwnResourceModule());
  EXPECT_EQ(app.TextsFromResourceModule, 1);
}

}  // namespace
}  // namespace kuv
