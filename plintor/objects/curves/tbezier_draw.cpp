// The Bezier curve on the screen: cubic segments drawn as true Bezier pieces inside the curve's outline frame, and
// the redraws of the segment being input or closed.
#include "platform/gfx/dc.h"
#include "plintor/base/drawcontext.h"
#include "plintor/base/workpool.h"
#include "plintor/objects/common/display_repeats.h"
#include "plintor/objects/common/shape_draw_scope.h"
#include "plintor/objects/curves/tbezier.h"

namespace plintor {

void CTBezier::DrawPath(tagDRAW_CONTEXT* dc, POSITION first, POSITION last) {
  if (!dc || !dc->m_pDrawDC || m_points.IsEmpty() || !dc->m_pWorkBuf) return;
  CDC& out = *dc->m_pDrawDC;
  tagENGINE_EXIT exit;
  CWorkMemPool pool;
  // Running out of scratch memory ends the drawing where it stands.
  RunToExit(exit, [&] {
    pool.Attach(dc->m_pWorkBuf, dc->m_nWorkBufSize, &exit);
    int n = 0;
    const CCurvePoint* p = CopyCurveRangeToNodes(m_points, first, last, pool, 1, &dc->m_xform, 1, n);
    if (n <= 1) return;
    const auto at = [p](int i) { return POINT{p[i].x, p[i].y}; };
    out.MoveTo(at(0));
    for (int i = 0; i < n - 1; ++i) {
      if (p[i + 1].byType == NODE_STRAIGHT) {
        out.LineTo(at(i + 1));
      } else if (p[i + 1].byType == NODE_CUBIC && i < n - 3 && p[i + 2].byType == NODE_CUBIC &&
                 p[i + 3].byType == NODE_STRAIGHT) {
        const POINT piece[3] = {at(i + 1), at(i + 2), at(i + 3)};
        out.PolyBezierTo(piece, 3);
        i += 2;
      } else {
        // An unfinished run of control points is not drawn.
        while (i < n - 1 && p[i + 1].byType != NODE_STRAIGHT) ++i;
        out.MoveTo(at(i));
      }
    }
  });
}

void CTBezier::DrawOutlineRange(tagDRAW_CONTEXT* dc, POSITION first, POSITION last) {
  if (!dc) return;
  const auto move = [this](int dx, int dy) { Move(dx, dy); };
  const auto copy = [&] { DrawOutlineRange(dc, first, last); };
  if (!PrepareInPlaceDrawing(*dc, m_head, &m_attr, m_nEditMode, move, copy) || m_points.IsEmpty()) return;
  const int wholeClosed =
      m_byClosed && first == m_points.GetHeadPosition() && last == m_points.GetTailPosition() ? 1 : 0;
  DrawShapePasses(this, &m_attr, &m_head, m_nEditMode, wholeClosed, *dc, [&] { DrawPath(dc, first, last); });
}

void CTBezier::DrawAfterEdit(tagDRAW_CONTEXT* dc, POSITION first, POSITION last, int outline, int marks,
                             int control) {
  if (outline) DrawOutlineRange(dc, first, last);
  if (marks) DrawNodesRange(dc, first, last);
  if (control) DrawControlPolygon(dc, first, last);
}

int CTBezier::FinishSegment(tagDRAW_CONTEXT* dc, int outline, int mark, int control) {
  if (m_points.GetCount() < 2) return 0;
  const POSITION tail = m_points.GetTailPosition();
  POSITION start = nullptr;
  POSITION end = nullptr;
  if (!FindSegmentEnds(tail, start, end)) return 0;
  if (mark) DrawNodesRange(dc, tail, tail);
  if (outline) DrawOutlineRange(dc, start, end);
  if (control) DrawControlPolygon(dc, start, end);
  return 0;
}

void CTBezier::DrawClosingSegments(tagDRAW_CONTEXT* dc) {
  if (!m_byClosed || m_points.GetCount() < 3) return;
  POSITION start = nullptr;
  POSITION end = nullptr;
  if (FindSegmentEnds(m_points.GetHeadPosition(), start, end)) DrawOutlineRange(dc, start, end);
  if (FindSegmentEnds(m_points.GetTailPosition(), start, end)) DrawOutlineRange(dc, start, end);
}

void CTBezier::CloseAndDraw(RECT* out, tagDRAW_CONTEXT* dc) {
  if (!m_byClosed) CCurve::CloseCurve(nullptr);
  POSITION start = nullptr;
  POSITION end = nullptr;
  if (m_byClosed && FindSegmentEnds(m_points.GetTailPosition(), start, end)) DrawOutlineRange(dc, start, end);
  if (out) *out = m_head.m_rcBound;
}

}  // namespace plintor
