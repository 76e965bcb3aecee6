// The pair's answers to the object-kind dispatchers: drawing, bounds, selection and hit tests, transforms, flat
// outlines, copies and attributes.
#include <algorithm>
#include <cstdlib>

#include "plintor/base/drawcontext.h"
#include "plintor/base/matrix.h"
#include "plintor/base/rect_tests.h"
#include "plintor/base/shape_hit.h"
#include "plintor/base/units.h"
#include "plintor/base/workpool.h"
#include "plintor/objects/common/object_hits.h"
#include "plintor/objects/common/shape_protocols.h"
#include "plintor/objects/curves/alter_curve.h"
#include "plintor/objects/curves/polyline.h"
#include "plintor/stitch/design_stats.h"
#include "plintor/stitch/object_dispatch.h"

namespace plintor {

// ---- drawing ----

void CAlterCurve::DrawOutline(tagDRAW_CONTEXT* dc) {
  if (!dc) return;
  tagDRAW_PARA* para = dc->m_pDrawPara;
  if (para && para->m_bSuppressDraw) return;
  if (m_bEditMode && !dc->m_bDrawEditMode) return;
  // Only the second edge is drawn as the marked outline.
  const int marked = para ? para->m_bMarkedOutline : 0;
  if (marked) para->m_bMarkedOutline = 0;
  m_FirstEdge.DrawOutline(dc, 0);
  if (marked) para->m_bMarkedOutline = marked;
  m_SecondEdge.DrawOutline(dc, 0);
  DrawPairLines(dc);
}

void CAlterCurve::DrawNodes(tagDRAW_CONTEXT* dc) {
  m_FirstEdge.DrawNodes(dc);
  m_SecondEdge.DrawNodes(dc);
}

void CAlterCurve::DrawHandleLines(tagDRAW_CONTEXT* dc) {
  m_FirstEdge.DrawHandles(dc);
  m_SecondEdge.DrawHandles(dc);
}

// ---- bounds and state ----

int CAlterCurve::InvalidateBounds(int empty) {
  m_FirstEdge.InvalidateBounds(empty);
  m_SecondEdge.InvalidateBounds(empty);
  if (empty)
    SetRectEmpty(&m_head.m_rcBound);
  else
    RecalcBounds(1);
  return 1;
}

void CAlterCurve::RecalcBounds(int withRef) {
  m_head.m_rcBound = m_FirstEdge.m_head.m_rcBound;
  UnionBoundsRect(m_head.m_rcBound, m_SecondEdge.m_head.m_rcBound);
  SetObjectHeadCenter(&m_head, withRef);
}

double CAlterCurve::GetLength() { return m_FirstEdge.GetLength() + m_SecondEdge.GetLength(); }

void CAlterCurve::SetSelected(int flag) {
  m_bSelected = flag;
  m_FirstEdge.SetSelected(flag);
  m_SecondEdge.SetSelected(flag);
}

int CAlterCurve::SetEditMode(int flag) {
  m_bEditMode = flag;
  m_FirstEdge.SetEditMode(flag);
  m_SecondEdge.SetEditMode(flag);
  return flag;
}

// ---- selection and hit tests ----

int CAlterCurve::Select(int hit, RECT* out, int mode) {
  int selected = m_bSelected;
  ApplySelectMode(selected, hit, m_head.m_rcBound, out, mode);
  SetSelected(selected);
  return selected;
}

int CAlterCurve::HitTestAt(int x, int y, RECT* out, int mode, tagOBJ_HIT* pick) {
  if (!IsHeadSelectable(&m_head)) return 0;
  if (mode == SELECT_SET_WHEN_CLEAR && m_bSelected) return Select(1, out, mode);
  int hit = 0;
  if (!pick || pick->m_nMode == PICK_BOUNDS) {
    hit = PtInRect(&m_head.m_rcBound, POINT{x, y});
  } else {
    RECT area = m_head.m_rcBound;
    const int tolerance = std::abs(RoundToInt(pick->m_target.m_hit.m_dHitW2));
    InflateRect(&area, tolerance, tolerance);
    hit = PtInRect(&area, POINT{x, y});
    if (hit && pick->m_nMode == PICK_INSIDE_ONLY) {
      hit = HitTestOutline(x, y);
    } else if (hit) {
      const tagVIEW_XFORM* xform = pick->m_nFlag ? &pick->m_xform : nullptr;
      int kind = 0;
      const bool line = m_FirstEdge.HitTestLine(x, y, &kind, xform, &pick->m_target, -1) == 0 ||
                        m_SecondEdge.HitTestLine(x, y, &kind, xform, &pick->m_target, -1) == 0;
      if (!line) hit = pick->m_nMode == PICK_LINE ? 0 : HitTestOutline(x, y);
    }
  }
  return mode == SELECT_TEST_ONLY ? hit : Select(hit, out, mode);
}

int CAlterCurve::HitTestInRect(const RECT& rect, RECT* out, int mode) {
  if (!IsHeadSelectable(&m_head)) return 0;
  if (mode == SELECT_SET_WHEN_CLEAR && m_bSelected) return Select(1, out, mode);
  const int hit = IsRectInsideRect(m_head.m_rcBound, rect);
  return mode == SELECT_TEST_ONLY ? hit : Select(hit, out, mode);
}

int CAlterCurve::HitTestObject(CObject* other, BOOL crossing, RECT* out, int mode) {
  if (!IsHeadSelectable(&m_head)) return 0;
  if (mode == SELECT_SET_WHEN_CLEAR && m_bSelected) return Select(1, out, mode);
  int hit = 0;
  RECT bounds{};
  auto* line = DYNAMIC_DOWNCAST(CPolyLine, other);
  if (line && GetObjectBounds(other, bounds) && IsRectsOverlap(bounds, m_head.m_rcBound)) {
    CPolyLine first;
    CPolyLine second;
    if (m_FirstEdge.GetPolyline(&first) && m_SecondEdge.GetPolyline(&second))
      hit = line->IntersectsCurvePair(&first, &second, crossing) ? 1 : 0;
  }
  return mode == SELECT_TEST_ONLY ? hit : Select(hit, out, mode);
}

int BuildBandPolyline(CCurve* first, CCurve* second, CPolyLine* out) {
  CPolyLine a;
  CPolyLine b;
  if (!first || !second || !out || !first->GetPolyline(&a) || !second->GetPolyline(&b)) return 0;
  for (const CCurvePoint& p : a.m_points) out->m_points.AddTail(p);
  for (POSITION pos = b.m_points.GetTailPosition(); pos;) out->m_points.AddTail(b.m_points.GetPrev(pos));
  a.RecalcShape(0);
  b.RecalcShape(0);
  UnionBoundsRect(out->m_head.m_rcBound, a.m_head.m_rcBound);
  UnionBoundsRect(out->m_head.m_rcBound, b.m_head.m_rcBound);
  return 1;
}

int CAlterCurve::HitTestOutline(int x, int y) {
  CPolyLine band;
  if (!BuildBandPolyline(&m_FirstEdge, &m_SecondEdge, &band)) return 0;
  return band.PtInPolygon(x, y) ? 1 : 0;
}

int CAlterCurve::HitTestLine(int x, int y, int* outKind, const tagVIEW_XFORM* xform, tagHIT_TARGET* pick,
                             int filter) {
  if (!pick) return -1;
  InitShapeHitTarget(*pick, this);
  const int mode = pick->m_hit.m_nMode;
  if (mode == 2 || mode == 3) {
    CPtrArray edges;
    edges.Add(&m_FirstEdge);
    edges.Add(&m_SecondEdge);
    int index = -1;
    const int result = HitTestObjectArray(edges, x, y, xform, outKind, pick, &index, filter);
    if (result < 0) return result;
    pick->m_pTarget = this;
    PickEdgeIndex(*pick) = index == 0 ? 0 : 1;
    return result;
  }
  // The edges' picks name the edge hit; the pick itself names the pair.
  for (int edge = 0; edge < 2; ++edge) {
    if (Edge(edge)->HitTestLine(x, y, outKind, xform, pick, filter) == 0) {
      pick->m_pTarget = this;
      PickEdgeIndex(*pick) = edge;
      return 0;
    }
  }
  InitShapeHitTarget(*pick, this);
  return -1;
}

// ---- transforms ----

void CAlterCurve::Transform(const tagMATRIX3& matrix, int refX, int refY, int setRef) {
  m_FirstEdge.Transform(matrix, refX, refY, setRef);
  m_SecondEdge.Transform(matrix, refX, refY, setRef);
  RecalcBounds(setRef ? 0 : 1);
  if (setRef) m_head.m_ptCenter = POINT{refX, refY};
}

void CAlterCurve::Move(int dx, int dy) {
  m_FirstEdge.Move(dx, dy);
  m_SecondEdge.Move(dx, dy);
  OffsetObjectHead(&m_head, dx, dy);
}

void CAlterCurve::TransformPoints(const CArtTextEnvelope* map, int mode, const tagMATRIX3* matrix) {
  m_FirstEdge.TransformPoints(map, mode, matrix, TRUE);
  m_SecondEdge.TransformPoints(map, mode, matrix, TRUE);
  RecalcBounds(1);
}

void CAlterCurve::MapPoints(const CArtTextArcLayout* map, int cell, const tagMATRIX3* matrix) {
  m_FirstEdge.MapPoints(map, cell, matrix, TRUE);
  m_SecondEdge.MapPoints(map, cell, matrix, TRUE);
  RecalcBounds(1);
}

// ---- flat outlines ----

CCurvePoint* CAlterCurve::GetFlatPoints(CWorkMemPool& pool, int& count, int& closed) {
  closed = 1;
  const INT_PTR total = m_FirstEdge.m_points.GetCount() + m_SecondEdge.m_points.GetCount();
  count = static_cast<int>(total);
  int n1 = 0, n2 = 0, c1 = 0, c2 = 0;
  CCurvePoint* a = m_FirstEdge.m_points.IsEmpty() ? nullptr : m_FirstEdge.GetFlatPoints(pool, n1, c1);
  CCurvePoint* b = m_SecondEdge.m_points.IsEmpty() ? nullptr : m_SecondEdge.GetFlatPoints(pool, n2, c2);
  if (total < 4 || (!a && !b)) return nullptr;
  if (!a || !b) {
    count = a ? n1 : n2;
    closed = a ? c1 : c2;
    return a ? a : b;
  }
  std::reverse(b, b + n2);
  count = n1 + n2;
  closed = 1;
  return a;
}

CCurvePoint* CAlterCurve::GetEdgePoints(CWorkMemPool& pool, int& count1, int& count2, int& closed1, int& closed2) {
  count1 = count2 = closed1 = closed2 = 0;
  if (m_FirstEdge.m_points.GetCount() + m_SecondEdge.m_points.GetCount() <= 1) return nullptr;
  int n1 = 0, n2 = 0, c1 = 0, c2 = 0;
  CCurvePoint* a = m_FirstEdge.GetFlatPoints(pool, n1, c1);
  CCurvePoint* b = m_SecondEdge.GetFlatPoints(pool, n2, c2);
  if (!a || !b) return nullptr;
  count1 = n1;
  count2 = n2;
  closed1 = c1;
  closed2 = c2;
  return a;
}

int CAlterCurve::GetEdgeEndPoints(POINT* first1, POINT* last1, POINT* first2, POINT* last2) const {
  if (m_FirstEdge.m_points.GetCount() < 2 || m_SecondEdge.m_points.GetCount() < 2) return 0;
  const auto pt = [](const CCurvePoint& p) { return POINT{p.x, p.y}; };
  *first1 = pt(m_FirstEdge.m_points.GetHead());
  *last1 = pt(m_FirstEdge.m_points.GetTail());
  *first2 = pt(m_SecondEdge.m_points.GetHead());
  *last2 = pt(m_SecondEdge.m_points.GetTail());
  return 1;
}

int CAlterCurve::GetEndPoints(POINT* first, POINT* last) const {
  const bool a = !m_FirstEdge.m_points.IsEmpty();
  const bool b = !m_SecondEdge.m_points.IsEmpty();
  if (!a && !b) return 0;
  const CCurvePoint& head = a ? m_FirstEdge.m_points.GetHead() : m_SecondEdge.m_points.GetHead();
  const CCurvePoint& tail = b ? m_SecondEdge.m_points.GetTail() : m_FirstEdge.m_points.GetTail();
  *first = POINT{head.x, head.y};
  *last = POINT{tail.x, tail.y};
  return 1;
}

void* CAlterCurve::WriteStitchPoints(CWorkMemPool* pool, const tagOUTPUTTAPE_PARA* target, int* blockCount,
                                     int* recordCount, int* fileCounter, int flags) {
  void* first = m_FirstEdge.WriteStitchPoints(pool, target, blockCount, recordCount, fileCounter, flags);
  void* second = m_SecondEdge.WriteStitchPoints(pool, target, blockCount, recordCount, fileCounter, flags);
  return second ? second : first;
}

// ---- copies and attributes ----

void CAlterCurve::CopyFrom(const CAlterCurve* src) {
  m_head = src->m_head;
  m_attr = src->m_attr;
  m_FirstEdge.CopyFrom(&src->m_FirstEdge);
  m_SecondEdge.CopyFrom(&src->m_SecondEdge);
}

CAlterCurve* CAlterCurve::Clone() const {
  auto* copy = new CAlterCurve;
  copy->CopyFrom(this);
  return copy;
}

int CAlterCurve::CopyAttributesFrom(const CAlterCurve* src, int) {
  if (!src) return 0;
  const tagOBJ_ATTR before = m_attr;
  CopyObjectAttrStyle(&m_attr, &src->m_attr);
  return before.m_dFactor != m_attr.m_dFactor || before.m_crLine != m_attr.m_crLine ||
                 before.m_nColorIndex != m_attr.m_nColorIndex ||
                 before.m_nSubRecord[0] != m_attr.m_nSubRecord[0] || before.m_nSubRecord[1] != m_attr.m_nSubRecord[1]
             ? 1
             : 0;
}

COLORREF CAlterCurve::SetColor(COLORREF color, int index) {
  const COLORREF old = SetShapeColor(m_attr, color, index);
  m_FirstEdge.SetColor(color, index);
  m_SecondEdge.SetColor(color, index);
  return old;
}

void CAlterCurve::SetOutlineRole(int role) {
  m_attr.m_nRole = role;
  m_FirstEdge.m_attr.m_nRole = role;
  m_SecondEdge.m_attr.m_nRole = role;
}

void CAlterCurve::AddStatistics(tagDESIGN_STATS* stats) const {
  const int points = static_cast<int>(m_FirstEdge.m_points.GetCount() + m_SecondEdge.m_points.GetCount());
  ++stats->nShapes;
  ++stats->nShapeKind[STATS_ALTER_CURVE];
  stats->nCurves += 2;  // both curves are outlines
  stats->nShapePoints += points;
  if (points > stats->nMaxShapePoints) stats->nMaxShapePoints = points;
}

int CAlterCurve::PrepareEdgeSplit(CObList*, int) { return 0; }

}  // namespace plintor
