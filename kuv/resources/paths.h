// The program folder, below which the option files, libraries and temporary files live, and the folders built
// from it at start.
#pragma once

#include "platform/base/cstring.h"

namespace kuv {

// The program folder without a trailing separator, and the palette folder below it with one; both set at start
// by InitLibraryFolders and empty before.
inline CString g_strProgramFolder;
inline CString g_strPaletteFolder;

// The program folder, without a trailing separator.
void GetProgramFolder(CString& folder);
// The same, also kept in g_strProgramFolder.
CString GetProgramFolder();

// Sets the program and palette folders, then reads the thread-palette settings under the shared lock and marks
// the libraries available. Run once at start.
void InitLibraryFolders();

// The program folder followed by `name` (a relative path, either separator).
CString ProgramSubfolderPath(const CString& name);
// Makes sure the folder `name` (and its parents) exists below the program folder; `path` gets its path.
void MakeProgramSubfolder(CString& path, const CString& name);

}  // namespace kuv
