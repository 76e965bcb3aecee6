#include "kuv/geometry/text/text_drawing.h"

#include <algorithm>

#include "platform/gfx/dc.h"

namespace kuv {

namespace {

constexpr int kTickSize = 7;
constexpr int kTickStrokeLength = 3;
constexpr int kTickTops[kTickSize] = {2, 3, 4, 3, 2, 1, 0};

// v kept within [low, high]; low wins for an inverted range.
LONG Within(LONG v, LONG low, LONG high) { return std::max(low, std::min(v, high)); }

// Where the text starts in the rectangle.
POINT TextOrigin(const CDC& dc, const CString& text, const RECT& rect, BYTE leftAligned) {
  const CSize size = dc.GetTextExtent(text);
  LONG x = rect.left;
  if (!leftAligned) x = Within(rect.left + (rect.right - rect.left - size.cx) / 2, rect.left, rect.right);
  const LONG y = Within(rect.top + (rect.bottom - rect.top - size.cy) / 2, rect.top, rect.bottom);
  return POINT{x, y};
}

void DrawAt(CDC& dc, const CString& text, POINT at, COLORREF colour) {
  if (colour == kKeepTextColour) {
    dc.TextOut(at.x, at.y, text);
    return;
  }
  const COLORREF previous = dc.SetTextColor(colour);
  dc.TextOut(at.x, at.y, text);
  dc.SetTextColor(previous);
}

}  // namespace

void DrawTextInColor(CDC& dc, const CString& text, const RECT& rect, COLORREF colour, BYTE leftAligned) {
  if (text.GetLength() == 0) return;
  DrawAt(dc, text, TextOrigin(dc, text, rect, leftAligned), colour);
}

void DrawTextCentredClipped(CDC& dc, const CString& text, const RECT& rect, COLORREF colour) {
  if (text.GetLength() == 0) return;
  const int saved = dc.SaveDC();
  dc.IntersectClipRect(&rect);
  DrawAt(dc, text, TextOrigin(dc, text, rect, 0), colour);
  dc.RestoreDC(saved);
}

void DrawCheckMark(COLORREF colour, CDC& dc, const RECT& rect) {
  CPen pen(PS_SOLID, 1, colour);
  CPen* previous = dc.SelectObject(&pen);
  const int x0 = rect.left + (rect.right - rect.left - kTickSize) / 2;
  const int y0 = rect.top + (rect.bottom - rect.top - kTickSize) / 2;
  for (int i = 0; i < kTickSize; ++i) {
    dc.MoveTo(x0 + i, y0 + kTickTops[i]);
    dc.LineTo(x0 + i, y0 + kTickTops[i] + kTickStrokeLength);
  }
  dc.SelectObject(previous);
}

}  // namespace kuv
