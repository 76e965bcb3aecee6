#include "platform/testkit/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/base/exceptions.h"
#include "platform/base/fsx.h"

namespace plat::test {

TempFolder::TempFolder(const char* prefix) {
  std::string templ = GetTempFolder().ToUtf8() + prefix + "-XXXXXX";
  if (!::mkdtemp(templ.data())) CFileException::ThrowOsError(errno, CString::FromUtf8(templ));
  m_path = CString::FromUtf8(templ + "/");
}

TempFolder::~TempFolder() { RemoveFolder(m_path, true); }

CString TempFolder::operator/(const CString& relative) const { return JoinPath(m_path, ToNative(relative)); }

TempProgramFolder::TempProgramFolder() : TempFolder("plat-program") {
  if (const char* env = std::getenv("PLAT_PROGRAM_DIR")) m_previousEnv = env;
  ::setenv("PLAT_PROGRAM_DIR", Path().ToUtf8().c_str(), 1);
  m_previousOverride = SetProgramFolder(Path());
}

TempProgramFolder::~TempProgramFolder() {
  SetProgramFolder(m_previousOverride);
  if (m_previousEnv)
    ::setenv("PLAT_PROGRAM_DIR", m_previousEnv->c_str(), 1);
  else
    ::unsetenv("PLAT_PROGRAM_DIR");
}

}  // namespace plat::test
