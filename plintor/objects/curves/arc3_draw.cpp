// The arc on the screen: lines and true circular arcs in window coordinates, with the curve's outline frame
// (repeat copies, pen) around them.
#include "platform/gfx/dc.h"
#include "plintor/base/draw_arcs.h"
#include "plintor/base/drawcontext.h"
#include "plintor/base/workpool.h"
#include "plintor/objects/curves/arc3.h"

namespace plintor {

void CArc3::DrawPath(tagDRAW_CONTEXT* dc, POSITION first, POSITION last) {
  if (!dc || !dc->m_pDrawDC || m_points.IsEmpty() || !dc->m_pWorkBuf) return;
  CDC& out = *dc->m_pDrawDC;
  tagENGINE_EXIT exit;
  CWorkMemPool pool;
  // Running out of scratch memory ends this range's drawing without a word.
  RunToExit(exit, [&] {
    pool.Attach(dc->m_pWorkBuf, dc->m_nWorkBufSize, &exit);
    int n = 0;
    const CCurvePoint* p = CopyCurveRangeToNodes(m_points, first, last, pool, 1, &dc->m_xform, 1, n);
    if (n < 2) return;
    out.MoveTo(p[0].x, p[0].y);
    int i = 0;
    while (i < n - 1) {
      if (p[i + 1].byType == NODE_STRAIGHT) {
        out.LineTo(p[i + 1].x, p[i + 1].y);
      } else if (p[i + 1].byType == NODE_ARC && i < n - 2 && p[i + 2].byType == NODE_STRAIGHT) {
        DrawThreePointArc(out, p[i].x, p[i].y, p[i + 1].x, p[i + 1].y, p[i + 2].x, p[i + 2].y, 1);
        ++i;
      } else {
        while (i + 1 < n && p[i + 1].byType != NODE_STRAIGHT) ++i;
        out.LineTo(p[i].x, p[i].y);
      }
      ++i;
    }
  });
}

void CArc3::DrawOutlineRange(tagDRAW_CONTEXT* dc, POSITION first, POSITION last) {
  CCurve::DrawOutlineRange(dc, first, last, 0);
}

void CArc3::DrawOutline(tagDRAW_CONTEXT* dc, int) {
  if (m_points.IsEmpty()) return;
  DrawOutlineRange(dc, m_points.GetHeadPosition(), m_points.GetTailPosition());
}

int CArc3::DrawLastSegment(tagDRAW_CONTEXT* dc, int marks) {
  if (m_points.GetCount() < 2) return 0;
  const POSITION tail = m_points.GetTailPosition();
  if (marks) DrawNodesRange(dc, tail, tail);
  POSITION start = nullptr;
  POSITION end = nullptr;
  FindSegmentEnds(tail, start, end);
  DrawOutlineRange(dc, start, end);
  POSITION closing = nullptr;
  return NextSegmentType(start, closing) != 0 ? 1 : 0;
}

}  // namespace plintor
