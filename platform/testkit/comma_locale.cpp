#include "platform/testkit/comma_locale.h"

#include <clocale>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace plat::test {
namespace {

// Compiles de_DE.UTF-8 once per process into a temporary folder (removed at exit) and points LOCPATH at it.
struct CompiledLocale {
  std::filesystem::path folder;
  bool ok = false;

  CompiledLocale() {
    namespace fs = std::filesystem;
    folder = fs::temp_directory_path() / ("plat-locale-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string command =
        "localedef -i de_DE -f UTF-8 '" + (folder / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    ok = std::system(command.c_str()) == 0 || fs::exists(folder / "de_DE.UTF-8" / "LC_NUMERIC");
    if (ok) ::setenv("LOCPATH", folder.c_str(), 1);
  }
  ~CompiledLocale() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

bool CompileLocale() {
  static const CompiledLocale compiled;
  return compiled.ok;
}

}  // namespace

DecimalCommaLocale::DecimalCommaLocale() : m_previous(std::setlocale(LC_ALL, nullptr)) {
  m_active = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  if (!m_active && CompileLocale()) m_active = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  // The point of the exercise: the process really formats with a comma now.
  if (m_active) m_active = std::localeconv()->decimal_point[0] == ',';
}

DecimalCommaLocale::~DecimalCommaLocale() { std::setlocale(LC_ALL, m_previous.c_str()); }

}  // namespace plat::test
