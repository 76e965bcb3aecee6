// Opening files and addresses with the desktop's programs, and warning sounds. The target is handed to the
// desktop's opener as a single argument: nothing here builds or runs a command line.
#pragma once

#include "platform/ui/shell.h"

namespace plat::wx {

// True for an address the browser opens ("http://...", "mailto:...", "www.example.com"); a drive path such as
// "C:\\x" is not one.
bool IsWebAddress(const CString& target);

class WxShell : public ShellService {
 public:
  // "open", "explore" and "edit" open the target (a folder in the file manager); other verbs such as "print"
  // have no desktop counterpart and answer false, as does a file that does not exist. Programs are not run.
  bool Open(const ShellRequest& request) override;
  void MessageBeep(UINT type) override;
  void Beep(DWORD frequency, DWORD durationMs) override;
};

}  // namespace plat::wx
