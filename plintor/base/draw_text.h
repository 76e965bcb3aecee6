// Fonts fitted to a capital height, and text runs with one part in another colour.
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/types.h"
#include "platform/gfx/logfont.h"

class CDC;

namespace plintor {

struct tagWORD_FONT_PARA;

// The LOGFONT of the word font whose capital H is height * 10 device units tall (in MM_TEXT on `dc`, or on the
// screen when null), with its weight, italic and underline, and lfWidth set from a width factor other than 1.0.
// 0 with `out` untouched when no such font can be made, or its H has no height to scale by.
int FitFontToCapHeight(const tagWORD_FONT_PARA& font, LOGFONT& out, CDC* dc);

// Draws text[first..last] at (x, y) and advances x by its width; the part highlightFirst..highlightLast that lies
// inside the run is drawn in colourTable[colourIndex] (200 colours). An unusable highlight (index or colour out of
// range, no table) draws the run in one piece. With `measureOnly` nothing is drawn but x advances all the same.
// 0 for an empty text or a run outside it; `last` beyond the text is cut at its end.
int DrawColouredTextRun(CDC& dc, int* x, int* y, const CString& text, int first, int last, int colourIndex,
                        int highlightFirst, int highlightLast, const COLORREF* colourTable, int measureOnly);

}  // namespace plintor
