// Texts and check marks drawn into owner-drawn cells of lists and dialogs.
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/geometry.h"
#include "platform/base/types.h"

class CDC;

namespace kuv {

// The colour argument that keeps the DC's text colour.
inline constexpr COLORREF kKeepTextColour = 0xFFFFFFFF;

// Draws the text vertically centred in the rectangle and horizontally centred, or from the left edge with
// `leftAligned` set; a text larger than the rectangle starts at its left (top) edge. With a colour other than
// kKeepTextColour the text is drawn in that colour and the DC's colour is put back. Nothing for an empty text.
void DrawTextInColor(CDC& dc, const CString& text, const RECT& rect, COLORREF colour, BYTE leftAligned);

// The centred text clipped to the rectangle; the DC's state is put back afterwards.
void DrawTextCentredClipped(CDC& dc, const CString& text, const RECT& rect, COLORREF colour);

// A 7 x 7 tick centred in the rectangle, drawn with a one-pixel pen of the colour.
void DrawCheckMark(COLORREF colour, CDC& dc, const RECT& rect);

}  // namespace kuv
