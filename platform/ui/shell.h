// Opening files and addresses with the desktop's programs, and the warning sounds, through a replaceable service.
// The headless service keeps the last request and plays nothing. No implementation ever runs a command line: the
// window layer hands the path or address to the desktop's opener as one argument.
#pragma once

#include <vector>

#include "platform/base/cstring.h"
#include "platform/ui/wnd.h"

namespace plat {

struct ShellRequest {
  CString verb;        // "open" when none was given
  CString target;      // a path or an address
  CString parameters;  // for a program target; never joined into a command line
  CString folder;      // the working folder
  int show = SW_SHOWNORMAL;
  HWND owner = nullptr;
};

class ShellService {
 public:
  virtual ~ShellService() = default;
  // False when nothing could open the target.
  virtual bool Open(const ShellRequest& request) = 0;
  // MessageBeep's sound kinds (MB_OK, MB_ICONINFORMATION ... or 0xFFFFFFFF for a plain beep).
  virtual void MessageBeep(UINT type) = 0;
  virtual void Beep(DWORD frequency, DWORD durationMs) = 0;
};

// Records every request and every beep; answers `openResult` to opens: for tests.
class RecordingShell : public ShellService {
 public:
  bool Open(const ShellRequest& request) override {
    opened.push_back(request);
    return openResult;
  }
  void MessageBeep(UINT type) override { beeps.push_back(type); }
  void Beep(DWORD frequency, DWORD) override { tones.push_back(frequency); }

  std::vector<ShellRequest> opened;
  std::vector<UINT> beeps;
  std::vector<DWORD> tones;
  bool openResult = true;
};

// Installs the service (not owned); null restores the headless one.
void SetShellService(ShellService* service);
ShellService& GetShellService();

// A recording shell installed for the life of a test.
class ScopedShell : public RecordingShell {
 public:
  ScopedShell() { SetShellService(this); }
  ~ScopedShell() override { SetShellService(nullptr); }
  ScopedShell(const ScopedShell&) = delete;
  ScopedShell& operator=(const ScopedShell&) = delete;
};

// Opens a path or an address with the program the desktop associates with it. False for an empty target.
bool ShellOpen(const CString& target, CWnd* owner = nullptr);

}  // namespace plat

// The system's form: answers a value above 32 when the target was opened, as the system did (2 when not found,
// 31 when no program is associated).
INT_PTR ShellExecute(HWND owner, const char16_t* verb, const char16_t* file, const char16_t* parameters,
                     const char16_t* folder, int show);
BOOL MessageBeep(UINT type);
BOOL Beep(DWORD frequency, DWORD durationMs);
