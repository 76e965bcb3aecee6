// The open and save dialogs on wxFileDialog.
#pragma once

#include <vector>

#include <wx/string.h>

#include "platform/ui/file_dialog.h"

namespace plat::wx {

// The filters as a wx wildcard ("desc|*.a;*.b|desc|*"). "*.*" becomes "*": on Linux it would hide names without
// a dot. Empty when there are no filters.
wxString FileDialogWildcard(const std::vector<FileFilter>& filters);
// The wx style for the request: open or save, overwrite prompt, must-exist, multiple selection, hidden files.
long FileDialogStyle(const FileDialogRequest& request);

class WxFileDialogs : public FileDialogService {
 public:
  bool Show(const FileDialogRequest& request, FileDialogResult& result) override;
};

}  // namespace plat::wx
