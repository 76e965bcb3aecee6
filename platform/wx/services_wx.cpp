#include "platform/wx/services_wx.h"

#include <memory>

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/toplevel.h>

#include "platform/ui/clipboard.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/print_service.h"
#include "platform/ui/shell.h"
#include "platform/wx/clipboard_wx.h"
#include "platform/wx/common_dialogs_wx.h"
#include "platform/wx/file_dialog_wx.h"
#include "platform/wx/message_box_wx.h"
#include "platform/wx/peer_factory.h"
#include "platform/wx/popup_menu_wx.h"
#include "platform/wx/print_wx.h"
#include "platform/wx/shell_wx.h"

namespace plat::wx {
namespace {

struct Services {
  WxMessageBoxes messageBoxes;
  WxFileDialogs fileDialogs;
  WxCommonDialogs commonDialogs;
  WxClipboard clipboard;
  WxPrintService printer;
  WxShell shell;
  WxPopupMenus popupMenus;
};

std::unique_ptr<Services>& Installed() {
  static std::unique_ptr<Services> services;
  return services;
}

}  // namespace

void InstallServices() {
  auto& services = Installed();
  if (!services) services = std::make_unique<Services>();
  SetMessageBoxService(&services->messageBoxes);
  SetFileDialogService(&services->fileDialogs);
  SetCommonDialogService(&services->commonDialogs);
  SetClipboardService(&services->clipboard);
  SetPrintService(&services->printer);
  SetShellService(&services->shell);
  SetPopupMenuService(&services->popupMenus);
}

void RemoveServices() {
  auto& services = Installed();
  if (!services) return;
  // What the program copied stays on the desktop's clipboard after it ends (when a clipboard manager keeps it).
  if (wxTheClipboard) wxTheClipboard->Flush();
  SetMessageBoxService(nullptr);
  SetFileDialogService(nullptr);
  SetCommonDialogService(nullptr);
  SetClipboardService(nullptr);
  SetPrintService(nullptr);
  SetShellService(nullptr);
  SetPopupMenuService(nullptr);
  services.reset();
}

wxWindow* DialogParent(HWND owner) {
  for (HWND hwnd = owner; hwnd && IsLiveWindow(hwnd); hwnd = hwnd->parent ? hwnd->parent : hwnd->owner) {
    if (wxWindow* widget = WidgetOf(hwnd)) {
      if (wxWindow* top = wxGetTopLevelParent(widget)) return top;
    }
  }
  return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

wxString WxText(const CString& text) { return wxString::FromUTF8(text.ToUtf8()); }

CString CoreText(const wxString& text) { return CString::FromUtf8(text.utf8_string()); }

wxImage WxImage(const Surface& surface) {
  if (surface.IsEmpty()) return wxImage();
  wxImage image(surface.Width(), surface.Height(), false);
  unsigned char* out = image.GetData();
  for (int y = 0; y < surface.Height(); ++y) {
    const std::uint32_t* row = surface.Row(y);
    for (int x = 0; x < surface.Width(); ++x, out += 3) {
      out[0] = (row[x] >> 16) & 0xFF;
      out[1] = (row[x] >> 8) & 0xFF;
      out[2] = row[x] & 0xFF;
    }
  }
  return image;
}

Surface SurfaceFromImage(const wxImage& image) {
  if (!image.IsOk()) return Surface();
  Surface surface(image.GetWidth(), image.GetHeight());
  const unsigned char* in = image.GetData();
  const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
  for (int y = 0; y < surface.Height(); ++y) {
    std::uint32_t* row = surface.Row(y);
    for (int x = 0; x < surface.Width(); ++x, in += 3) {
      std::uint32_t r = in[0], g = in[1], b = in[2];
      if (alpha) {
        const std::uint32_t a = *alpha++;
        r = (r * a + 255 * (255 - a) + 127) / 255;
        g = (g * a + 255 * (255 - a) + 127) / 255;
        b = (b * a + 255 * (255 - a) + 127) / 255;
      }
      row[x] = (r << 16) | (g << 8) | b;
    }
  }
  return surface;
}

}  // namespace plat::wx
