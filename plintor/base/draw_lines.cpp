#include "plintor/base/draw_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/gfx/dc.h"
#include "plintor/base/drawcontext.h"
#include "plintor/base/drawing_colors.h"
#include "plintor/base/units.h"
#include "plintor/stitch/stitch_renderer.h"

namespace plintor {

namespace {

// Dashes along one axis: `along` runs from `from` towards `to`, `across` stays.
template <class Point>
void DashAlongAxis(CDC& dc, int from, int to, int period, int dash, Point point) {
  const int dir = to > from ? 1 : -1;
  const int gap = period - dash;
  const auto before = [&](long long v) { return dir > 0 ? v < to : v > to; };
  long long v = from;
  while (before(v)) {
    // The running position is never cut back to the end point, so it gains a period every dash.
    const long long end = v + (long long)dir * dash;
    dc.LineTo(point(before(end) ? int(end) : to));
    v = end + (long long)dir * gap;
    if (before(v)) dc.MoveTo(point(int(v)));
  }
}

// Calls draw(dx, dy) once per copy of the table, rows and columns in order; the copies other than the reference
// one with the copy pen selected.
template <class Draw>
void ForEachCopy(tagDRAW_CONTEXT& ctx, CDC& dc, bool selectCopyPen, Draw draw) {
  const tagNEEDLE_GUIDE_TABLE& table = ctx.m_NeedleGuides;
  const int rows = std::min(table.m_nRows, kGuideRows);
  const int columns = std::min(table.m_nColumns, kGuideColumns);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const BYTE flag = table.m_byFlag[r][c];
      if (flag == GUIDE_REFERENCE) {
        draw(0, 0);
      } else if (flag == GUIDE_REPEAT || flag == GUIDE_NEEDLE) {
        CPen* previous = selectCopyPen ? dc.SelectObject(&g_penUnEmbStitch) : nullptr;
        draw(table.m_nDeviceX[r][c], table.m_nDeviceY[r][c]);
        if (selectCopyPen) dc.SelectObject(previous);
      }
    }
  }
}

}  // namespace

void DrawDashedLine(CDC& dc, int x1, int y1, int x2, int y2, int period, int dash) {
  dc.MoveTo(x1, y1);
  const long long dx = (long long)x2 - x1, dy = (long long)y2 - y1;
  if (period <= 0) {
    // No period to step by: the line is drawn whole rather than never finished.
    dc.LineTo(x2, y2);
  } else if (dy == 0) {
    if (period >= std::llabs(dx)) {
      dc.LineTo(x2, y2);
    } else {
      DashAlongAxis(dc, x1, x2, period, dash, [y1](int x) { return POINT{x, y1}; });
    }
  } else if (dx == 0) {
    if (period >= std::llabs(dy)) {
      dc.LineTo(x2, y2);
    } else {
      DashAlongAxis(dc, y1, y2, period, dash, [x1](int y) { return POINT{x1, y}; });
    }
  } else {
    const double length = std::sqrt(double(dx) * dx + double(dy) * dy);
    if (length <= period) {
      dc.LineTo(x2, y2);
    } else {
      const auto at = [&](double s) { return POINT{RoundToInt(x1 + dx * s / length), RoundToInt(y1 + dy * s / length)}; };
      const int gap = period - dash;
      for (double s = 0; s < length;) {
        s += dash;
        dc.LineTo(s > length ? POINT{x2, y2} : at(s));
        s += gap;
        if (s < length) dc.MoveTo(at(s));
      }
    }
  }
  dc.MoveTo(x2, y2);
}

void DrawDashedLineInCopies(tagDRAW_CONTEXT& ctx, CDC& dc, int x1, int y1, int x2, int y2, int period, int dash) {
  ForEachCopy(ctx, dc, true, [&](int dx, int dy) { DrawDashedLine(dc, x1 + dx, y1 + dy, x2 + dx, y2 + dy, period, dash); });
  ctx.m_NeedleGuides.m_ptCurrent = POINT{x2, y2};
}

void DrawLineInCopies(tagDRAW_CONTEXT& ctx, CDC& dc, int x1, int y1, int x2, int y2) {
  ForEachCopy(ctx, dc, true, [&](int dx, int dy) {
    dc.MoveTo(x1 + dx, y1 + dy);
    dc.LineTo(x2 + dx, y2 + dy);
  });
  ctx.m_NeedleGuides.m_ptCurrent = POINT{x2, y2};
}

void MoveToInCopies(tagDRAW_CONTEXT& ctx, CDC&, int x, int y) { ctx.m_NeedleGuides.m_ptCurrent = POINT{x, y}; }

void LineToInCopies(tagDRAW_CONTEXT& ctx, CDC& dc, int x, int y) {
  const POINT from = ctx.m_NeedleGuides.m_ptCurrent;
  DrawLineInCopies(ctx, dc, from.x, from.y, x, y);
}

void StitchLineToInCopies(tagDRAW_CONTEXT& ctx, CDC& dc, int x, int y) {
  const POINT from = ctx.m_NeedleGuides.m_ptCurrent;
  C3DStitch& renderer = Get3DStitch();
  ForEachCopy(ctx, dc, false, [&](int dx, int dy) {
    dc.MoveTo(from.x + dx, from.y + dy);
    renderer.LineTo(&dc, POINT{x + dx, y + dy});
  });
  ctx.m_NeedleGuides.m_ptCurrent = POINT{x, y};
}

}  // namespace plintor
