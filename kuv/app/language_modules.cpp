#include "kuv/app/language_modules.h"

#include <algorithm>
#include <array>

namespace kuv {
namespace {

// The program's own resources: no overlay.
const plat::LanguageBundle kOwnResources{0};

class NoModules : public LanguageModuleLoader {
 public:
  HRESMODULE Load(const CString&) override { return nullptr; }
  void Free(HRESMODULE) override {}
};

NoModules g_noModules;
LanguageModuleLoader* g_pLoader = &g_noModules;
HRESMODULE g_inUse = &kOwnResources;

// Frame style of left-to-right languages, and with the right-to-left layout that children do not inherit.
constexpr DWORD kFrameExStyle = 0x110;
constexpr DWORD kRightToLeftFrameExStyle = 0x500110;

constexpr std::array<WORD, 13> kEnglishModuleLanguages = {1028, 1031, 1034, 1036, 1040, 1041, 1042,
                                                          1043, 1045, 1046, 1053, 1055, 1060};

}  // namespace

void SetLanguageModuleLoader(LanguageModuleLoader* loader) { g_pLoader = loader ? loader : &g_noModules; }

LanguageModuleLoader& GetLanguageModuleLoader() { return *g_pLoader; }

HRESMODULE OwnResourceModule() { return &kOwnResources; }

void UseResourceModule(HRESMODULE module) {
  if (!module) return;
  if (module != &kOwnResources) plat::Resources::Global().RegisterLanguage(*module);
  plat::Resources::Global().SetActiveLanguage(module == &kOwnResources ? 0 : module->language);
  g_inUse = module;
}

HRESMODULE ResourceModuleInUse() { return g_inUse; }

LanguageModuleChoice ChooseLanguageModule(WORD languageId) {
  if (languageId == 1025 || languageId == 1152) return {u"Language\\Kuv_R.lan", 0, kRightToLeftFrameExStyle};
  if (std::find(kEnglishModuleLanguages.begin(), kEnglishModuleLanguages.end(), languageId) !=
      kEnglishModuleLanguages.end())
    return {u"Language\\Kuv_Eng.lan", 0, kFrameExStyle};
  if (languageId == 1033) return {u"Language\\Kuv_Eng.lan", 1, kFrameExStyle};
  if (languageId == 1061) return {u"Language\\Kuv_Rus.lan", 1, kFrameExStyle};
  return {nullptr, 1, kFrameExStyle};
}

}  // namespace kuv
