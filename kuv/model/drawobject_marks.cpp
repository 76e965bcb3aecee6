// The base bodies of the node and end marks and their hit tests.
#include <cmath>

#include "kuv/geometry/fills/direction_line.h"
#include "kuv/geometry/points/view_mapping.h"
#include "kuv/model/drawing/screen_primitives.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/objectbase/segment_marks.h"
#include "platform/gfx/dc.h"

namespace kuv {

namespace {

constexpr int kNodeSquareHalf = 4;
constexpr int kEndMarkHalf = 8;  // the end marks are 16 pixels across
constexpr int kCornerSquare = 4;
constexpr COLORREF kEndMarkHighlight = RGB(0, 0, 255);
constexpr COLORREF kStartMarkColor = RGB(90, 210, 90);
constexpr COLORREF kEndCrossColor = RGB(210, 90, 90);
constexpr double kNearNodePixels = 12.726;

// The corners of the end marks' square around the design point, in screen coordinates.
void EndMarkCorners(const tagDocEditState& state, double x, double y, POINT corners[4]) {
  POINT c;
  DesignToScreenPoint(c, x, y, state);
  corners[0] = POINT{c.x - kEndMarkHalf, c.y - kEndMarkHalf};
  corners[1] = POINT{c.x + kEndMarkHalf, c.y - kEndMarkHalf};
  corners[2] = POINT{c.x + kEndMarkHalf, c.y + kEndMarkHalf};
  corners[3] = POINT{c.x - kEndMarkHalf, c.y + kEndMarkHalf};
}

// Draws the mark's lines (the sides or the diagonals) with a 2-pixel pen in copy mode, then a black 4 x 4 square on
// every corner.
void DrawEndMark(tagDocEditState& state, double x, double y, COLORREF color, bool diagonals) {
  CDC* dc = state.m_pCurDC;
  if (dc == nullptr) return;
  POINT corners[4];
  EndMarkCorners(state, x, y, corners);
  CPen pen(PS_SOLID, 2, color);
  CPen* oldPen = dc->SelectObject(&pen);
  const int oldRop = dc->SetROP2(R2_COPYPEN);
  if (diagonals) {
    ViewDrawLine(state, corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    ViewDrawLine(state, corners[1].x, corners[1].y, corners[3].x, corners[3].y);
  } else {
    for (int i = 0; i < 4; ++i) {
      const POINT& a = corners[i];
      const POINT& b = corners[(i + 1) % 4];
      ViewDrawLine(state, a.x, a.y, b.x, b.y);
    }
  }
  const POINT off = BackBufferOffset(state);
  for (const POINT& corner : corners) {
    dc->FillSolidRect(corner.x - kCornerSquare / 2 - off.x, corner.y - kCornerSquare / 2 - off.y, kCornerSquare,
                      kCornerSquare, RGB(0, 0, 0));
  }
  dc->SetROP2(oldRop);
  dc->SelectObject(oldPen);
}

}  // namespace

void CDrawObject::DrawNodeSquare(tagDocEditState& ctx, const POINT& point) {
  const int l = point.x - kNodeSquareHalf;
  const int t = point.y - kNodeSquareHalf;
  const int r = point.x + kNodeSquareHalf;
  const int b = point.y + kNodeSquareHalf;
  ViewDrawLine(ctx, l, t, r, t);
  ViewDrawLine(ctx, r, t, r, b);
  ViewDrawLine(ctx, r, b, l, b);
  ViewDrawLine(ctx, l, b, l, t);
}

void CDrawObject::DrawDiamondMark(tagDocEditState& ctx, double x, double y, BYTE highlight) {
  DrawEndMark(ctx, x, y, highlight == 1 ? kEndMarkHighlight : kStartMarkColor, false);
}

void CDrawObject::DrawCrossMark(tagDocEditState& ctx, double x, double y, BYTE highlight) {
  DrawEndMark(ctx, x, y, highlight == 1 ? kEndMarkHighlight : kEndCrossColor, true);
}

void CDrawObject::DrawLineEndMarks(tagDocEditState& ctx, const tagsu_dPOINT* segment) {
  CDC* dc = ctx.m_pCurDC;
  CPen* oldPen = dc != nullptr && ctx.m_pMarkPen != nullptr ? dc->SelectObject(ctx.m_pMarkPen) : nullptr;
  DrawExtendedSegmentMarks(ctx, segment);
  if (oldPen != nullptr) dc->SelectObject(oldPen);
}

bool CDrawObject::HitTestNodeMark(tagDocEditState& ctx, double x, double y, WORD mark, double cursorX,
                                  double cursorY, INT form) {
  tagsu_dPOINT node;
  node.x = x;
  node.y = y;
  tagsu_dPOINT cursor;
  cursor.x = cursorX;
  cursor.y = cursorY;
  return IsPointInControlMark(node, ctx, cursor, form);
}

bool CDrawObject::IsNearNode(tagDocEditState& ctx, double x1, double y1, double x2, double y2, BYTE skip) {
  if (skip != 0) return false;
  const double zoom = ctx.m_dZoom;
  return std::fabs(x1 * zoom - x2 * zoom) <= kNearNodePixels && std::fabs(y1 * zoom - y2 * zoom) <= kNearNodePixels;
}

void CDrawObject::GetNodeMarkBox(const tagsu_dPOINT& node, const INT& kind, tagsu_dBOX& box) {
  double margin = 0;
  if (kind == kMarkSquare || kind == kMarkCircle) margin = 6;
  if (kind == kMarkTriangle || kind == kMarkDiamond) margin = 7;
  box.min.x = node.x - margin;
  box.min.y = node.y - margin;
  box.max.x = node.x + margin;
  box.max.y = node.y + margin;
  box.centre = node;
}

}  // namespace kuv
