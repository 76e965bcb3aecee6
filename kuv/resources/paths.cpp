#include "kuv/resources/paths.h"

#include "kuv/resources/shared_lock.h"
#include "kuv/resources/thread_palette.h"
#include "platform/base/fsx.h"

namespace kuv {

void GetProgramFolder(CString& folder) {
  folder = plat::ProgramFolder();
  while (folder.GetLength() > 1 && plat::IsSeparator(folder[folder.GetLength() - 1]))
    folder = folder.Left(folder.GetLength() - 1);
}

CString GetProgramFolder() {
  GetProgramFolder(g_strProgramFolder);
  return g_strProgramFolder;
}

void InitLibraryFolders() {
  g_strProgramFolder.Empty();
  GetProgramFolder();
  g_strPaletteFolder = plat::JoinPath(g_strProgramFolder, u"Palette") + u"/";
  SharedLock::Guard lock;
  ReadThreadPaletteSettings(g_ThreadPaletteState);
  // Every library but the one at index 12 is available from the start.
  for (int i = 0; i < tagThreadPaletteState::kFlagCount; ++i)
    if (i != 12) g_ThreadPaletteState.m_nFlags[i] = 1;
}

CString ProgramSubfolderPath(const CString& name) {
  CString folder;
  GetProgramFolder(folder);
  return plat::JoinPath(folder, name);
}

void MakeProgramSubfolder(CString& path, const CString& name) {
  path = ProgramSubfolderPath(name);
  plat::CreateFolder(path);
}

}  // namespace kuv
