// Temporary folders for tests: unique, created on construction, deleted with everything in them on destruction.
#pragma once

#include <optional>
#include <string>

#include "platform/base/cstring.h"

namespace plat::test {

class TempFolder {
 public:
  explicit TempFolder(const char* prefix = "plat-test");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder, ending in '/'.
  const CString& Path() const { return m_path; }
  // `relative` (either separator) below the folder.
  CString operator/(const CString& relative) const;

 private:
  CString m_path;
};

// A temporary folder that is the program folder while it lives (both SetProgramFolder and PLAT_PROGRAM_DIR);
// the previous settings come back on destruction.
class TempProgramFolder : public TempFolder {
 public:
  TempProgramFolder();
  ~TempProgramFolder();

 private:
  CString m_previousOverride;
  std::optional<std::string> m_previousEnv;
};

}  // namespace plat::test
