// A start-up in a sandbox: a temporary program folder, registry, runtime folder (single-instance locks) and
// configuration folder, scripted message boxes, and the program-wide objects built as main() builds them.
#pragma once

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kuv/app/tarvellon_app.h"
#include "kuv/model/globals.h"
#include "kuv/model/program_objects.h"
#include "kuv/resources/lang.h"
#include "platform/base/fsx.h"
#include "platform/io/ini.h"
#include "platform/testkit/temp_folder.h"
#include "platform/ui/message_box.h"

namespace kuv::testing {

// Sets an environment variable while it lives.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const CString& value) : m_name(name) {
    if (const char* old = std::getenv(name)) m_old = old;
    ::setenv(name, value.ToUtf8().c_str(), 1);
  }
  ~ScopedEnv() {
    if (m_old) ::setenv(m_name, m_old->c_str(), 1);
    else ::unsetenv(m_name);
  }

 private:
  const char* m_name;
  std::optional<std::string> m_old;
};

class Sandbox {
 public:
  Sandbox() : m_registry(m_config.Path()) {}
  ~Sandbox() {
    Close();
    g_RunningMode = 0;
    g_CurrentLanguageId = 0;
  }

  void WriteFile(const CString& relative, const std::string& bytes) {
    const CString path = m_program / relative;
    plat::CreateFolder(plat::GetFolder(path));
    std::ofstream(path.ToUtf8(), std::ios::binary) << bytes;
  }
  CString Stored(const CString& relative, const CString& section, const CString& key) const {
    return plat::ProfileFile::Get(m_program / relative)->GetString(section, key, u"<missing>");
  }

  CTarvellonApp& App(const std::vector<CString>& args = {}) {
    Close();
    m_app = std::make_unique<CTarvellonApp>();
    m_app->SetRegistryStore(&m_registry);
    m_app->SetCommandLine(args);
    return *m_app;
  }
  // The main window closes as the user closes it, then the application ends and goes.
  void Close() {
    if (!m_app) return;
    if (m_app->m_pMainWnd) m_app->m_pMainWnd->SendMessage(WM_CLOSE);
    m_app->ExitInstance();
    m_app.reset();
  }

  plat::test::TempProgramFolder m_program;
  plat::test::TempFolder m_runtime{"kuv-runtime"};
  plat::test::TempFolder m_config{"kuv-config"};
  ScopedEnv m_runtimeEnv{"XDG_RUNTIME_DIR", m_runtime.Path()};
  ScopedEnv m_configEnv{"PLAT_CONFIG_DIR", m_config.Path()};
  plat::RegistryStore m_registry;
  plat::ScriptedMessageBoxes m_boxes;
  ProgramObjects m_objects;
  std::unique_ptr<CTarvellonApp> m_app;
};

}  // namespace kuv::testing
