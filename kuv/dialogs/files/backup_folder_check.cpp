#include "kuv/dialogs/files/backup_folder_check.h"

#include "kuv/model/program_objects.h"
#include "platform/base/fsx.h"
#include "platform/ui/message_box.h"
#include "platform/ui/win_app.h"

namespace kuv {

CString AutoBackupFolder() {
  CString folder;
  if (CWinApp* app = AfxGetApp()) folder = app->GetProfileString(kParmSetSection, kParmSetBackupFolder);
  return folder.IsEmpty() ? plat::ProgramPath(u"Temporary\\File\\") : plat::ResolvePath(folder);
}

void CheckBackupFolderSize() {
  std::int64_t total = 0;
  for (const plat::FolderEntry& entry : plat::ListFolder(AutoBackupFolder()))
    if (!entry.isFolder) total += entry.length;
  if (total <= kBackupFolderLimit) return;
  CString text;
  text.LoadString(35552);
  plat::AppMessageBox(text, MB_OK);
}

}  // namespace kuv
