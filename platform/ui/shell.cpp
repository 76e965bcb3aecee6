#include "platform/ui/shell.h"

namespace plat {
namespace {

ShellService*& Installed() {
  static ShellService* service = nullptr;
  return service;
}

// Keeps the last request (a headless program has nobody to show it to) and plays nothing.
class HeadlessShell : public ShellService {
 public:
  bool Open(const ShellRequest& request) override {
    m_last = request;
    return true;
  }
  void MessageBeep(UINT) override {}
  void Beep(DWORD, DWORD) override {}

 private:
  ShellRequest m_last;
};

constexpr INT_PTR kShellOk = 33;
constexpr INT_PTR kShellFileNotFound = 2;
constexpr INT_PTR kShellNoAssociation = 31;

}  // namespace

void SetShellService(ShellService* service) { Installed() = service; }

ShellService& GetShellService() {
  static HeadlessShell headless;
  return Installed() ? *Installed() : headless;
}

bool ShellOpen(const CString& target, CWnd* owner) {
  if (target.IsEmpty()) return false;
  ShellRequest request;
  request.verb = u"open";
  request.target = target;
  request.owner = owner ? owner->GetSafeHwnd() : nullptr;
  return GetShellService().Open(request);
}

}  // namespace plat

INT_PTR ShellExecute(HWND owner, const char16_t* verb, const char16_t* file, const char16_t* parameters,
                     const char16_t* folder, int show) {
  if (!file || !*file) return plat::kShellFileNotFound;
  plat::ShellRequest request;
  request.verb = verb && *verb ? verb : u"open";
  request.target = file;
  request.parameters = parameters;
  request.folder = folder;
  request.show = show;
  request.owner = owner;
  return plat::GetShellService().Open(request) ? plat::kShellOk : plat::kShellNoAssociation;
}

BOOL MessageBeep(UINT type) {
  plat::GetShellService().MessageBeep(type);
  return TRUE;
}

BOOL Beep(DWORD frequency, DWORD durationMs) {
  plat::GetShellService().Beep(frequency, durationMs);
  return TRUE;
}
