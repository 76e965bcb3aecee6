#include "platform/wx/shell_wx.h"

#include <string>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/utils.h>

#include "platform/base/fsx.h"
#include "platform/wx/services_wx.h"

namespace plat::wx {
namespace {

bool IsSchemeChar(char16_t c, bool first) {
  const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
  if (first) return letter;
  return letter || (c >= u'0' && c <= u'9') || c == u'+' || c == u'.' || c == u'-';
}

bool HasScheme(const CString& target) {
  const int colon = target.Find(u':');
  // One letter before the colon is a drive.
  if (colon < 2) return false;
  for (int i = 0; i < colon; ++i)
    if (!IsSchemeChar(target[i], i == 0)) return false;
  return true;
}

bool StartsWithNoCase(const CString& text, const char16_t* prefix) {
  CString head = text.Left(int(std::char_traits<char16_t>::length(prefix)));
  return head.CompareNoCase(prefix) == 0;
}

}  // namespace

bool IsWebAddress(const CString& target) {
  if (StartsWithNoCase(target, u"file:")) return false;
  return HasScheme(target) || StartsWithNoCase(target, u"www.");
}

bool WxShell::Open(const ShellRequest& request) {
  if (request.target.IsEmpty()) return false;
  const bool opens = request.verb.IsEmpty() || request.verb.CompareNoCase(u"open") == 0 ||
                     request.verb.CompareNoCase(u"explore") == 0 || request.verb.CompareNoCase(u"edit") == 0;
  if (!opens) return false;
  if (IsWebAddress(request.target)) {
    const CString url = StartsWithNoCase(request.target, u"www.") ? u"http://" + request.target : request.target;
    return wxLaunchDefaultBrowser(WxText(url));
  }
  const wxString native = StartsWithNoCase(request.target, u"file:")
                               ? wxFileSystem::URLToFileName(WxText(request.target)).GetFullPath()
                               : WxText(ResolvePath(request.target));
  if (!wxFileExists(native) && !wxDirExists(native)) return false;
  return wxLaunchDefaultApplication(native);
}

void WxShell::MessageBeep(UINT) { wxBell(); }

void WxShell::Beep(DWORD, DWORD) { wxBell(); }

}  // namespace plat::wx
