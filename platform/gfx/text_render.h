// Measuring and drawing a line of text in a LOGFONT on a Surface, in device pixels (font_service.h gives the
// height rules). Glyphs advance by their whole-pixel widths (GetCharWidth) without kerning, as TextOut placed
// them; cairo renders them from the same face file. lfEscapement and lfOrientation are not applied.
#pragma once

#include <string_view>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/types.h"
#include "platform/gfx/logfont.h"
#include "platform/gfx/surface.h"

namespace plat {

// cx: the sum of the advances; cy: the cell height (tmHeight). All zero when no font can be found.
SIZE MeasureText(const LOGFONTW& lf, std::u16string_view text);
// The advance of each UTF-16 unit of `text` (0 for the second unit of a surrogate pair), for callers that break
// or fit text.
std::vector<int> MeasureTextAdvances(const LOGFONTW& lf, std::u16string_view text);

// Draws `text` with its cell's top-left at (x, y) (TA_TOP | TA_LEFT), or with the pen on the baseline at
// (x, baselineY) (TA_BASELINE | TA_LEFT). Only the glyphs are painted (a transparent background); underline and
// strike-out follow the LOGFONT. `clip`, when given, limits the painted pixels (right and bottom excluded).
void DrawTextOnSurface(Surface& surface, const LOGFONTW& lf, int x, int y, std::u16string_view text, COLORREF color,
                       bool antialias, const RECT* clip = nullptr);
void DrawTextOnSurfaceAtBaseline(Surface& surface, const LOGFONTW& lf, int x, int baselineY, std::u16string_view text,
                                 COLORREF color, bool antialias, const RECT* clip = nullptr);

}  // namespace plat
