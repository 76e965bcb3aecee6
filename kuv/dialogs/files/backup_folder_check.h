// A look at the size of the automatic backup folder at start, so that old backups do not fill the disk unseen.
#pragma once

#include <cstdint>

#include "platform/base/cstring.h"

namespace kuv {

// Above this many bytes the folder is reported (500 MB).
inline constexpr std::int64_t kBackupFolderLimit = 524287999;

// The automatic backup folder: "ParmSet"/"Parm2" of the profile when set, else "Temporary\File" below the
// program folder.
CString AutoBackupFolder();

// Sums the sizes of the backup folder's files and, above the limit, advises in a message box (text 35552, OK) to
// delete the files no longer needed.
void CheckBackupFolderSize();

}  // namespace kuv
