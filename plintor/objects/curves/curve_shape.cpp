// The curve's outer shape: bounds, centre and reference point from the flattened curve, its length, closing and
// opening, the selected flag, and the transforms.
#include <cstdlib>

#include "plintor/base/arcs.h"
#include "plintor/base/distances.h"
#include "plintor/base/matrix.h"
#include "plintor/base/points.h"
#include "plintor/base/strings.h"
#include "plintor/base/sysparams.h"
#include "plintor/base/workpool.h"
#include "plintor/geometry/arttext/arttext_maps.h"
#include "plintor/geometry/curvekernel/curve_kernel.h"
#include "plintor/objects/common/shape_protocols.h"
#include "plintor/objects/curves/curve.h"

namespace plintor {

CWorkBuffer* CCurve::PickOwner(CWorkBuffer* given, bool preferGiven) const {
  if (preferGiven) return given ? given : m_pWorkOwner;
  return m_pWorkOwner ? m_pWorkOwner : given;
}

RECT* CCurve::RecalcShape(int withRef, BYTE* buffer, int size, CWorkBuffer* owner) {
  return RecalcShapeWith(withRef, buffer, size, PickOwner(owner, false));
}

RECT* CCurve::RecalcShape2(int withRef, BYTE* buffer, int size, CWorkBuffer* owner) {
  return RecalcShapeWith(withRef, buffer, size, PickOwner(owner, true));
}

RECT* CCurve::RecalcShapeWith(int withRef, BYTE* buffer, int size, CWorkBuffer* owner) {
  RECT* bounds = &m_head.m_rcBound;
  if (m_points.IsEmpty() || !owner) return bounds;
  if (!buffer || size == 0) {
    if (!owner->m_bAllocated) return bounds;
    buffer = owner->m_pBase;
    size = static_cast<int>(owner->m_nSize);
  }
  tagENGINE_EXIT exit;
  CWorkMemPool pool(buffer, size, &exit);
  RECT rect{0, 0, 0, 0};
  int ok = 0;
  RunToExit(exit, [&] {
    int count = 0;
    const CCurvePoint* nodes = CopyCurveRangeToNodes(m_points, m_points.GetHeadPosition(),
                                                     m_points.GetTailPosition(), pool, 1, nullptr, 0, count);
    CCurveKernel kernel;
    ok = kernel.GetCurveBounds(AsEnginePoints(nodes), count, pool.GetLowPtr(), static_cast<int>(pool.GetFreeSize()),
                               rect);
  });
  if (!ok) return bounds;  // the buffer ran out: the bounds stay
  m_head.m_rcBound = rect;
  SetObjectHeadCenter(&m_head, withRef);
  return bounds;
}

int CCurve::InvalidateBounds(int empty) {
  if (empty)
    SetRectEmpty(&m_head.m_rcBound);
  else
    RecalcShape(1);
  return 1;
}

double CCurve::GetLength() {
  if (!m_pWorkOwner || !m_pWorkOwner->m_bAllocated) return 0.0;
  int count = 0;
  const CCurvePoint* flat =
      FlattenRange(m_points.GetHeadPosition(), m_points.GetTailPosition(), m_CurveTol, m_byClosed, count,
                   m_pWorkOwner->m_pBase, static_cast<int>(m_pWorkOwner->m_nSize));
  if (!flat || count < 2) return 0.0;
  double length = 0.0;
  int start = 0;
  while (start < count - 1) {
    int end = start;
    const signed char kind = ClassifyCurveSegment(flat, count, start, end);
    if (kind == CURVE_SEGMENT_NONE || end <= start) break;
    const CCurvePoint& a = flat[start];
    const CCurvePoint& b = flat[end];
    if (kind == NODE_STRAIGHT)
      length += IntPointDistanceXY(a.x, a.y, b.x, b.y);
    else if (kind == NODE_ARC)
      length += ArcLength3Points(a.x, a.y, flat[start + 1].x, flat[start + 1].y, b.x, b.y);
    start = end;
  }
  return length;
}

void CCurve::CloseCurve(RECT* out) {
  if (!m_byClosed && m_points.GetCount() > 1) {
    const CCurvePoint first = m_points.GetHead();
    const CCurvePoint& last = m_points.GetTail();
    const bool alreadyJoined = m_points.GetCount() >= 3 && first.x == last.x && first.y == last.y &&
                               first.byType == NODE_STRAIGHT && last.byType == NODE_STRAIGHT;
    if (!alreadyJoined) m_points.AddTail(first);
    m_byClosed = 1;
    // An edit curve keeps its shape until its own recomputation.
    if (m_head.m_nKind != OBJKIND_EDIT_CURVE) RecalcShape(0);
  }
  if (out) *out = m_head.m_rcBound;
}

void CCurve::CloseAndDraw(RECT* out, tagDRAW_CONTEXT* dc) {
  if (!m_byClosed) {
    CloseCurve(out);
    POSITION start = nullptr;
    POSITION end = nullptr;
    if (m_byClosed && FindSegmentEnds(m_points.GetTailPosition(), start, end) && !g_bLibraryBuild)
      DrawOutlineRange(dc, start, end, 0);
  }
  if (out) *out = m_head.m_rcBound;
}

void CCurve::OpenCurve(tagDRAW_CONTEXT* dc) {
  if (!m_byClosed) return;
  m_byClosed = 0;
  // The tail's mark lay on the head's; drawing it once more in XOR shows it again.
  if (dc && m_points.GetCount() > 2) DrawNodesRange(dc, m_points.GetTailPosition(), m_points.GetTailPosition());
}

int CCurve::Select(int hit, RECT* out, int mode) {
  return ApplySelectMode(m_nSelected, hit, m_head.m_rcBound, out, mode);
}

// ---- transforms ----

namespace {

template <class Map>
void MapEveryPoint(CCurvePointList& points, const tagMATRIX3* matrix, Map map) {
  for (CCurvePoint& p : points) {
    tagDPOINT d = map(p);
    if (matrix) TransformDPointByMatrix(d, *matrix);
    const POINT r = MakePointRounded(d.x, d.y);
    p.SetXY(r.x, r.y);
  }
}

}  // namespace

void CCurve::MapPoints(const CArtTextArcLayout* map, int cell, const tagMATRIX3* matrix, BOOL recompute) {
  MapEveryPoint(m_points, matrix, [&](const CCurvePoint& p) {
    return map ? map->MapPoint(p.x, p.y, cell) : tagDPOINT{double(p.x), double(p.y)};
  });
  if (recompute) RecalcShape(1);
}

void CCurve::TransformPoints(const CArtTextEnvelope* map, int mode, const tagMATRIX3* matrix, BOOL recompute) {
  MapEveryPoint(m_points, matrix, [&](const CCurvePoint& p) {
    return map ? map->MapPoint(p.x, p.y, mode) : tagDPOINT{double(p.x), double(p.y)};
  });
  if (recompute) RecalcShape(1);
}

void CCurve::Transform(const tagMATRIX3& matrix, int refX, int refY, int setRef) {
  if (IsTranslateOnlyMatrix(matrix)) {
    Offset(matrix.m[2][0], matrix.m[2][1]);
    return;
  }
  if (m_points.IsEmpty()) return;
  TransformPointsOnly(matrix);
  RecalcShape(0);
  SetObjectHeadCenter(&m_head, 0);
  if (setRef)
    m_head.m_ptCenter = POINT{refX, refY};
  else
    TransformPointByMatrix(m_head.m_ptCenter, matrix);
}

void CCurve::Offset(double dx, double dy) {
  if (m_points.IsEmpty()) return;
  const int ix = RoundToInt(dx);
  const int iy = RoundToInt(dy);
  for (CCurvePoint& p : m_points) p.Offset(ix, iy);
  OffsetObjectHead(&m_head, ix, iy);
}

void CCurve::TransformPointsOnly(const tagMATRIX3& matrix) {
  for (CCurvePoint& p : m_points) p.Transform(matrix);
}

}  // namespace plintor
