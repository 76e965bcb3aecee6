// A curve on the screen: its outline with the view's repeat displays, line width and fill, and the XOR feedback of
// point editing (node marks, dashed handle lines, the control polygon), which a second drawing erases.
#include "platform/gfx/dc.h"
#include "plintor/base/draw_lines.h"
#include "plintor/base/drawcontext.h"
#include "plintor/base/drawing_colors.h"
#include "plintor/base/strings.h"
#include "plintor/base/sysparams.h"
#include "plintor/base/view_xform.h"
#include "plintor/objects/common/display_repeats.h"
#include "plintor/objects/common/shape_draw_scope.h"
#include "plintor/objects/curves/curve.h"
#include "plintor/objects/curves/node_marks.h"

namespace plintor {

namespace {

// Handle lines: dashes of 4 every 9 pixels.
constexpr int kHandleDashPeriod = 9;
constexpr int kHandleDash = 4;

// XOR mode with the given pen and the hollow brush for as long as it lives; mode, pen and brush put back after.
class XorPenScope {
 public:
  XorPenScope(CDC& dc, CPen* pen) : m_dc(dc) {
    m_rop = dc.SetROP2(R2_XORPEN);
    m_pen = dc.SelectObject(pen);
    m_brush = dc.SelectStockObject(HOLLOW_BRUSH);
  }
  ~XorPenScope() {
    if (m_brush) m_dc.SelectObject(m_brush);
    if (m_pen) m_dc.SelectObject(m_pen);
    m_dc.SetROP2(m_rop);
  }
  XorPenScope(const XorPenScope&) = delete;
  XorPenScope& operator=(const XorPenScope&) = delete;

 private:
  CDC& m_dc;
  int m_rop;
  CPen* m_pen;
  CGdiObject* m_brush;
};

POINT ToWindow(const tagDRAW_CONTEXT& ctx, const CCurvePoint& p) { return MapPointToDevice(p.x, p.y, ctx.m_xform); }

void DrawHandleLine(CDC& dc, POINT a, POINT b) {
  DrawDashedLine(dc, a.x, a.y, b.x, b.y, kHandleDashPeriod, kHandleDash);
}

}  // namespace

// ---- outline ----

void CCurve::DrawOutline(tagDRAW_CONTEXT* dc, int direct) {
  if (g_bLibraryBuild || m_points.IsEmpty()) return;
  DrawOutlineRange(dc, m_points.GetHeadPosition(), m_points.GetTailPosition(), direct);
}

void CCurve::DrawOutlineRange(tagDRAW_CONTEXT* dc, POSITION first, POSITION last, int direct) {
  if (!dc) return;
  const auto move = [this](int dx, int dy) { Move(dx, dy); };
  const auto copy = [&] { DrawOutlineRange(dc, first, last, 0); };
  if (!PrepareInPlaceDrawing(*dc, m_head, &m_attr, m_nEditMode, move, copy) || m_points.IsEmpty()) return;
  if (direct) {
    DrawPath(dc, first, last);
    return;
  }
  const int wholeClosed =
      m_byClosed && first == m_points.GetHeadPosition() && last == m_points.GetTailPosition() ? 1 : 0;
  DrawShapePasses(this, &m_attr, &m_head, m_nEditMode, wholeClosed, *dc, [&] { DrawPath(dc, first, last); });
}

void CCurve::DrawPath(tagDRAW_CONTEXT* dc, POSITION first, POSITION last) {
  if (!dc || !dc->m_pDrawDC || m_points.IsEmpty()) return;
  const POSITION tail = m_points.GetTailPosition();
  const BYTE wholeClosed = m_byClosed && first == m_points.GetHeadPosition() && last == tail ? 1 : 0;
  // An open curve that closes itself when finished is shown closed already.
  bool closing = false;
  if (m_nAutoClose && !m_byClosed && !wholeClosed && m_points.GetCount() > 2 && last == tail &&
      !(m_points.GetHead() == POINT{m_points.GetTail().x, m_points.GetTail().y})) {
    m_points.AddTail(m_points.GetHead());
    last = m_points.GetTailPosition();
    closing = true;
  }
  int count = 0;
  const POINT* points = FlattenRangeToPoints(first, last, m_nCurveDispTol, wholeClosed, count, dc->m_pWorkBuf,
                                             dc->m_nWorkBufSize, &dc->m_xform, 1);
  if (closing) m_points.RemoveTail();
  if (!points || count < 1) return;
  CDC& out = *dc->m_pDrawDC;
  out.MoveTo(points[0]);
  for (int i = 1; i < count; ++i) {
    if (points[i].x != points[i - 1].x || points[i].y != points[i - 1].y) out.LineTo(points[i]);
  }
}

void CCurve::DrawClosingSegments(tagDRAW_CONTEXT* dc) {
  if (!m_byClosed || m_points.GetCount() < 3) return;
  const POSITION head = m_points.GetHeadPosition();
  const POSITION tail = m_points.GetTailPosition();
  POSITION start = nullptr;
  POSITION end = nullptr;
  if (FindSegmentEnds(head, start, end)) {
    DrawOutlineRange(dc, start, end, 0);
    if (start == head && end == tail) return;
  }
  POSITION tailStart = nullptr;
  POSITION tailEnd = nullptr;
  if (FindSegmentEnds(tail, tailStart, tailEnd) && !(tailStart == start && tailEnd == end))
    DrawOutlineRange(dc, tailStart, tailEnd, 0);
}

// ---- XOR feedback ----

void CCurve::DrawNodes(tagDRAW_CONTEXT* dc) {
  if (g_bLibraryBuild || m_points.IsEmpty()) return;
  DrawNodesRange(dc, m_points.GetHeadPosition(), m_points.GetTailPosition());
}

void CCurve::DrawNodesRange(tagDRAW_CONTEXT* dc, POSITION first, POSITION last) {
  if (g_bLibraryBuild || m_points.IsEmpty() || !dc || !dc->m_pDrawDC || !first) return;
  const POSITION head = m_points.GetHeadPosition();
  const POSITION tail = m_points.GetTailPosition();
  if (m_byClosed && last == tail) {
    // The tail lies on the head and keeps no mark of its own.
    if (first == tail) return;
    m_points.GetPrev(last);
  }
  XorPenScope scope(*dc->m_pDrawDC, &g_penShapeHand);
  for (POSITION pos = first; pos;) {
    const POSITION here = pos;
    const CCurvePoint& point = m_points.GetNext(pos);
    DrawPointMarkPlain(point, *dc, here == head ? NODE_AT_HEAD : here == tail ? NODE_AT_TAIL : NODE_INSIDE);
    if (here == last) break;
  }
}

void CCurve::DrawHandles(tagDRAW_CONTEXT* dc) {
  if (m_points.IsEmpty()) return;
  DrawHandlesRange(dc, m_points.GetHeadPosition(), m_points.GetTailPosition());
}

void CCurve::DrawHandlesRange(tagDRAW_CONTEXT* dc, POSITION first, POSITION last) {
  if (!first || !last || first == last || !dc || !dc->m_pDrawDC) return;
  CDC& out = *dc->m_pDrawDC;
  XorPenScope scope(out, &g_penHandLine);
  POSITION pos = first;
  while (pos && pos != last) {
    POSITION end = nullptr;
    int count = 0;
    const int type = NextSegment(pos, end, count);
    if (type == 255) break;
    if (type == NODE_STRAIGHT && m_points.GetAt(pos).byType == NODE_CUBIC) {
      DrawHandleLine(out, ToWindow(*dc, m_points.GetAt(pos)), ToWindow(*dc, m_points.GetAt(end)));
    } else if (type == NODE_CUBIC && count == 4) {
      // Only the points up to the end of the range are drawn.
      POINT window[4];
      int n = 0;
      for (POSITION p = pos; p && n < 4;) {
        const POSITION here = p;
        window[n++] = ToWindow(*dc, m_points.GetNext(p));
        if (here == last) break;
      }
      if (n >= 2) DrawHandleLine(out, window[0], window[1]);
      if (n == 4) DrawHandleLine(out, window[2], window[3]);
    }
    pos = end;
  }
}

void CCurve::DrawClosingHandles(tagDRAW_CONTEXT* dc) {
  if (!m_byClosed || m_points.GetCount() < 3) return;
  POSITION start = nullptr;
  POSITION end = nullptr;
  if (FindNodeControls(m_points.GetHeadPosition(), start, end)) DrawHandlesRange(dc, start, end);
  if (FindNodeControls(m_points.GetTailPosition(), start, end)) DrawHandlesRange(dc, start, end);
}

void CCurve::DrawControlPolygon(tagDRAW_CONTEXT* dc, POSITION first, POSITION last) {
  if (m_points.IsEmpty() || !dc || !dc->m_pDrawDC || !first) return;
  CDC& out = *dc->m_pDrawDC;
  const int rop = out.SetROP2(R2_XORPEN);
  // XOR with the background, the line shows in the attribute colour.
  CPen pen(PS_SOLID, 1, static_cast<COLORREF>(m_attr.m_crLine ^ static_cast<COLORREF>(dc->m_nDocDrawFlag)));
  CPen* previous = out.SelectObject(&pen);
  POSITION pos = first;
  POINT drawn = ToWindow(*dc, m_points.GetNext(pos));
  out.MoveTo(drawn);
  if (first != last) {
    while (pos) {
      const POSITION here = pos;
      const POINT p = ToWindow(*dc, m_points.GetNext(pos));
      if (p.x != drawn.x || p.y != drawn.y) {
        out.LineTo(p);
        drawn = p;
      }
      if (here == last) break;
    }
  }
  out.SelectObject(previous);
  // Outside edit mode the context is left in XOR mode, as the input tools expect.
  if (m_nEditMode) out.SetROP2(rop);
}

void CCurve::DrawAfterEdit(tagDRAW_CONTEXT* dc, POSITION first, POSITION last, int outline, int marks,
                           int control) {
  if (outline) DrawOutlineRange(dc, first, last, 0);
  if (marks) DrawNodesRange(dc, first, last);
  if (control && first) {
    POSITION end = nullptr;
    int count = 0;
    const int type = NextSegment(first, end, count);
    if (type == NODE_QUADRATIC || type == NODE_CUBIC) DrawControlPolygon(dc, first, end);
  }
}

}  // namespace plintor
