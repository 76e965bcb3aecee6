// Program-wide fonts and cursor of the interface, made at start, and the built-in font libraries of the
// lettering with their faces.
#pragma once

#include "platform/base/cstring.h"
#include "platform/gfx/gdi_objects.h"
#include "platform/ui/cursor_service.h"

namespace kuv {

// The default interface font at em heights 10, 12 and 18 pixels, and a second one at 12.
inline CFont g_fontInterface10;
inline CFont g_fontInterface12;
inline CFont g_fontInterface18;
inline CFont g_fontInterface12b;
// The default interface font at height 18, with the face "宋体" and with its own face.
inline LOGFONTW g_lfTextFont;
inline LOGFONTW g_lfPlainFont;

// The view's cursor (resource 4811), loaded once the main window shows.
inline HCURSOR g_hViewCursor = nullptr;

// Makes `font` from the default interface font with em height `height` (a negative value) unless it is made.
void CreateInterfaceFont(CFont& font, LONG height);
// The default interface font with height 18 and, when given, another face.
LOGFONTW InterfaceLogFont(const char16_t* face);

// A built-in font library of the lettering: its face and its file below the program folder.
struct FontLibrary {
  const char16_t* face;
  const char16_t* file;
  CString path;  // empty until start-up builds it
};

inline FontLibrary g_FontLibraries[4] = {
    {u"楷体", u"Fonts\\KaiTi.kfn", {}},
    {u"黑体", u"Fonts\\HeiTi.kfn", {}},
    {u"宋体", u"Fonts\\SongTi.kfn", {}},
    {u"经典隶书简", u"Fonts\\LiShu.kfn", {}},
};

// Fills the libraries' paths below `programFolder` (given without a trailing separator).
void BuildFontLibraryPaths(const CString& programFolder);

}  // namespace kuv
