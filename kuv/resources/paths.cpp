#include "kuv/resources/paths.h"

#include "platform/base/fsx.h"

namespace kuv {

void GetProgramFolder(CString& folder) {
  folder = plat::ProgramFolder();
  while (folder.GetLength() > 1 && plat::IsSeparator(folder[folder.GetLength() - 1]))
    folder = folder.Left(folder.GetLength() - 1);
}

}  // namespace kuv
