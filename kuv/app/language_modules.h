// Language modules (Language\Kuv_*.lan): bundles of texts and menus laid over the program's own resources for
// an interface language. Reading a module file is the loader's business; the program's default loader reads
// none, so the program's own resources stay in use until a loader that knows a module format is installed.
#pragma once

#include "platform/base/cstring.h"
#include "platform/io/resources.h"

namespace kuv {

// A module whose resources can be in use: a language module or the program's own resources.
using HRESMODULE = const plat::LanguageBundle*;

class LanguageModuleLoader {
 public:
  virtual ~LanguageModuleLoader() = default;
  // The module of the file at `path`, or null when it cannot be loaded.
  virtual HRESMODULE Load(const CString& path) = 0;
  // Lets go of a module that Load gave.
  virtual void Free(HRESMODULE module) = 0;
};

// Installs the loader (not owned); null puts the default back.
void SetLanguageModuleLoader(LanguageModuleLoader* loader);
LanguageModuleLoader& GetLanguageModuleLoader();

// The handle of the program's own resources.
HRESMODULE OwnResourceModule();

// Makes the module's resources the ones in use (the program's own for OwnResourceModule()).
void UseResourceModule(HRESMODULE module);
HRESMODULE ResourceModuleInUse();

// What an interface language selects: its module file below the program folder (null for the program's own
// resources), whether dialog texts come from that module, and the frames' extended style.
struct LanguageModuleChoice {
  const char16_t* file;
  BYTE textsFromResourceModule;
  DWORD frameExStyle;
};
LanguageModuleChoice ChooseLanguageModule(WORD languageId);

}  // namespace kuv
