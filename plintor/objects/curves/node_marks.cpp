#include "plintor/objects/curves/node_marks.h"

#include "platform/gfx/dc.h"
#include "plintor/base/drawcontext.h"
#include "plintor/base/drawing_colors.h"
#include "plintor/base/sysparams.h"
#include "plintor/base/view_xform.h"

namespace plintor {

namespace {

// Marks of points off the curve are left out far outside the area being drawn.
bool IsNearDrawnArea(const tagDRAW_CONTEXT& ctx, POINT p, int margin) {
  RECT area = ctx.m_bClip ? ctx.m_rcClip : ctx.m_rcClient;
  if (IsRectEmpty(&area)) return true;
  InflateRect(&area, margin, margin);
  return PtInRect(&area, p) != 0;
}

}  // namespace

void DrawNodeMarkShape(const tagDRAW_CONTEXT& ctx, CDC& dc, POINT p, BYTE type, int positionClass) {
  const int w = m_nShapeHandW2;
  const int h = w + 1;
  const int x = p.x;
  const int y = p.y;
  if (type == NODE_STRAIGHT) {
    if (positionClass == NODE_AT_HEAD) {
      // A square notched down to its centre in the top edge tells the start of the curve.
      const POINT notched[7] = {{x - h, y - h}, {x - h / 2, y - h}, {x, y},         {x + h / 2, y - h},
                                {x + h, y - h}, {x + h, y + h},     {x - h, y + h}};
      dc.Polygon(notched, 7);
    } else {
      dc.Rectangle(x - w, y - w, x + w, y + w);
    }
    return;
  }
  if (!IsNearDrawnArea(ctx, p, h)) return;
  dc.Ellipse(x - h, y - h, x + h, y + h);
  if (type == NODE_ARC || type == NODE_CUBIC) {
    dc.MoveTo(x - h + 1, y);
    dc.LineTo(x + h, y);
  }
  if (type == NODE_QUADRATIC || type == NODE_CUBIC) {
    dc.MoveTo(x, y - h + 1);
    dc.LineTo(x, y + h);
  }
}

void DrawPointMarkPlain(const CCurvePoint& point, tagDRAW_CONTEXT& ctx, int positionClass) {
  CDC* dc = ctx.m_pDrawDC;
  if (!dc) return;
  if (point.bySelected)
    dc->SelectObject(&g_brNodeSelected);
  else
    dc->SelectStockObject(HOLLOW_BRUSH);
  DrawNodeMarkShape(ctx, *dc, MapPointToDevice(point.x, point.y, ctx.m_xform), point.byType, positionClass);
}

}  // namespace plintor
