// The colour, font and folder dialogs on wxColourDialog, wxFontDialog and wxDirDialog, and the translation between
// the core's LOGFONTW and wxFont. Sizes follow the core's LOGFONT rules at 96 dpi: a negative lfHeight is the em
// height in pixels, a positive one the cell height (the em is found from the face's metrics), 0 a 12-pixel em.
#pragma once

#include <wx/font.h>

#include "platform/ui/common_dialogs.h"

namespace plat::wx {

// The wx font for `lf`: face, size in points (em pixels x 72 / 96), weight, italic, underline, strike-out. A face
// that is not installed is kept by name (the desktop substitutes); without a face the pitch and family choose one.
wxFont WxFontFromLogFont(const LOGFONTW& lf);
// The LOGFONTW for `font` (negative em height at 96 dpi); fields wx does not know (escapement, charset, quality
// ...) come from `base`, the width is reset to the face's own proportion.
LOGFONTW LogFontFromWxFont(const wxFont& font, const LOGFONTW& base = {});

class WxCommonDialogs : public CommonDialogService {
 public:
  bool ChooseColor(const ColorDialogRequest& request, ColorDialogResult& result) override;
  bool ChooseFont(const FontDialogRequest& request, FontDialogResult& result) override;
  bool ChooseFolder(const FolderDialogRequest& request, CString& folder) override;
};

}  // namespace plat::wx
