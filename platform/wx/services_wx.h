// The wx implementations of the UI services (message boxes, file and common dialogs, clipboard, printing, shell),
// installed together by the application entry, and the small helpers they share.
#pragma once

#include <wx/image.h>
#include <wx/string.h>

#include "platform/base/cstring.h"
#include "platform/gfx/surface.h"
#include "platform/ui/hwnd.h"

class wxWindow;

namespace plat::wx {

// Installs every service (wx must be running); RemoveServices puts the headless ones back before wx goes.
void InstallServices();
void RemoveServices();

// The widget to parent a dialog of `owner` on: the top-level widget showing owner's window (or its nearest
// ancestor with one), else the application's top window; null when there is none.
wxWindow* DialogParent(HWND owner);

// Text between the core (UTF-16) and wx.
wxString WxText(const CString& text);
CString CoreText(const wxString& text);

// Pixels between a core surface and a wx image (RGB); image alpha is laid over white.
wxImage WxImage(const Surface& surface);
Surface SurfaceFromImage(const wxImage& image);

}  // namespace plat::wx
