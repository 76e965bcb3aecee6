#include "kuv/model/program_fonts.h"

#include <algorithm>

#include "platform/base/fsx.h"
#include "platform/gfx/gdi_constants.h"

namespace kuv {

void CreateInterfaceFont(CFont& font, LONG height) {
  if (font.GetSafeHandle()) return;
  LOGFONTW lf = plat::StockFont(DEFAULT_GUI_FONT);
  lf.lfHeight = height;
  font.CreateFontIndirect(&lf);
}

LOGFONTW InterfaceLogFont(const char16_t* face) {
  LOGFONTW lf = plat::StockFont(DEFAULT_GUI_FONT);
  lf.lfHeight = 18;
  if (face) {
    std::fill(std::begin(lf.lfFaceName), std::end(lf.lfFaceName), u'\0');
    for (int i = 0; face[i] && i < LF_FACESIZE - 1; ++i) lf.lfFaceName[i] = face[i];
  }
  return lf;
}

void BuildFontLibraryPaths(const CString& programFolder) {
  for (FontLibrary& library : g_FontLibraries) library.path = plat::JoinPath(programFolder, plat::ToNative(library.file));
}

}  // namespace kuv
