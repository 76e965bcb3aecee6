// Point editing of the pair: both edges edited in step, a pick on one edge carried over to the facing point or
// piece of the other.
#include <memory>

#include "plintor/base/distances.h"
#include "plintor/base/matrix.h"
#include "plintor/base/shape_hit.h"
#include "plintor/objects/curves/alter_curve.h"
#include "plintor/objects/curves/node_marks.h"

namespace plintor {

namespace {

// The pick as the named edge's own.
tagHIT_TARGET ForEdge(const tagHIT_TARGET& pick, CCurve* edge) {
  tagHIT_TARGET copy = pick;
  copy.m_pTarget = edge;
  return copy;
}

}  // namespace

int CAlterCurve::IsEdgesMatched() const {
  const CCurvePointList& a = m_FirstEdge.m_points;
  const CCurvePointList& b = m_SecondEdge.m_points;
  if (a.IsEmpty() || b.IsEmpty() || a.GetCount() != b.GetCount()) return 1;
  POSITION pa = a.GetHeadPosition();
  POSITION pb = b.GetHeadPosition();
  while (pa && pb) {
    const BYTE ta = a.GetNext(pa).byType;
    const BYTE tb = b.GetNext(pb).byType;
    if (ta != tb && ta != NODE_STRAIGHT && tb != NODE_STRAIGHT) return 0;
  }
  return 1;
}

void CAlterCurve::MirrorPointSelection(tagDRAW_CONTEXT* dc) {
  ForEachPair([&](POSITION pa, POSITION pb) {
    CCurvePoint& a = m_FirstEdge.m_points.GetAt(pa);
    CCurvePoint& b = m_SecondEdge.m_points.GetAt(pb);
    if (a.bySelected == b.bySelected) return;
    CCurve& edge = a.bySelected ? m_SecondEdge : m_FirstEdge;
    CCurvePoint& point = a.bySelected ? b : a;
    if (dc) DrawPointMark(point, *dc, edge.GetPositionClass(point));
    point.bySelected = 1;
    if (dc) DrawPointMark(point, *dc, edge.GetPositionClass(point));
  });
}

POINT CAlterCurve::PartnerPoint(const tagHIT_TARGET& pick) const {
  const tagSHAPE_HIT& hit = pick.m_hit;
  const POINT at = hit.m_ptHit;
  const int edge = PickEdgeIndex(pick);
  const CCurvePointList& picked = edge == 0 ? m_FirstEdge.m_points : m_SecondEdge.m_points;
  const CCurvePointList& other = edge == 0 ? m_SecondEdge.m_points : m_FirstEdge.m_points;
  if (picked.GetCount() <= 1 || other.GetCount() <= 1 || hit.m_nIndex1 < 0 || hit.m_nIndex2 < 0 ||
      hit.m_nIndex2 != hit.m_nIndex1 + 1 || static_cast<signed char>(hit.m_byKind) < 0)
    return at;
  const auto pointAt = [&](const CCurvePointList& list, int index) {
    const POSITION pos = list.FindIndex(index);
    return pos ? POINT{list.GetAt(pos).x, list.GetAt(pos).y} : at;
  };
  const POINT p0 = pointAt(picked, hit.m_nIndex1);
  const POINT p1 = pointAt(picked, hit.m_nIndex2);
  const POINT q0 = pointAt(other, hit.m_nIndex1);
  const POINT q1 = pointAt(other, hit.m_nIndex2);
  if (hit.m_byKind == NODE_STRAIGHT) return InterpolatePoint(q0.x, q0.y, q1.x, q1.y, hit.m_dT);
  tagMATRIX3 m;
  SetSegmentMapMatrix(m, p0.x, p0.y, p1.x, p1.y, q0.x, q0.y, q1.x, q1.y);
  POINT mapped = at;
  TransformPointByMatrix(mapped, m);
  return mapped;
}

// ---- selection ----

int CAlterCurve::CanEditPoints(const tagHIT_TARGET* pick) const {
  if (pick && pick->m_nPartKind == HIT_PART_LINE) {
    const int edge = PickEdgeIndex(*pick);
    return edge == 0 || edge == 1 ? 1 : 0;
  }
  return HasSelectedPoints(1);
}

int CAlterCurve::BeginEditPoints(POINT pt, tagHIT_TARGET* pick, int a, int b) {
  if (!CanEditPoints(pick)) return 0;
  tagHIT_TARGET first = ForEdge(*pick, &m_FirstEdge);
  tagHIT_TARGET second = ForEdge(*pick, &m_SecondEdge);
  m_FirstEdge.BeginEditPoints(pt, &first, a, b);
  m_SecondEdge.BeginEditPoints(pt, &second, a, b);
  SetRectEmpty(&m_head.m_rcBound);
  return 1;
}

int CAlterCurve::EndEditPoints(tagDRAW_CONTEXT* dc, tagHIT_TARGET* pick, int a, int b) {
  if (!CanEditPoints(pick)) return 0;
  tagHIT_TARGET first = ForEdge(*pick, &m_FirstEdge);
  tagHIT_TARGET second = ForEdge(*pick, &m_SecondEdge);
  m_FirstEdge.EndEditPoints(dc, &first, a, b);
  m_SecondEdge.EndEditPoints(dc, &second, a, b);
  RecalcBounds(1);
  return 1;
}

int CAlterCurve::MovePoints(tagDRAW_CONTEXT* dc, tagHIT_TARGET* pick, int x0, int y0, int x1, int y1) {
  if (!pick || !CanEditPoints(pick)) return 0;
  const bool whole = pick->m_nPartKind == HIT_PART_LINE;
  whole ? DrawPairLines(dc) : DrawSelectedPairLines(dc);
  tagHIT_TARGET first = ForEdge(*pick, &m_FirstEdge);
  tagHIT_TARGET second = ForEdge(*pick, &m_SecondEdge);
  if (!whole) first.m_pTarget = second.m_pTarget = this;
  tagDRAW_PARA* para = dc ? dc->m_pDrawPara : nullptr;
  const int marked = para ? para->m_bMarkedOutline : 0;
  if (marked) para->m_bMarkedOutline = 0;
  const int movedFirst = m_FirstEdge.MovePoints(dc, &first, x0, y0, x1, y1);
  if (marked) para->m_bMarkedOutline = marked;
  const int movedSecond = m_SecondEdge.MovePoints(dc, &second, x0, y0, x1, y1);
  whole ? DrawPairLines(dc) : DrawSelectedPairLines(dc);
  return movedFirst || movedSecond ? 1 : 0;
}

void CAlterCurve::ClearPointSelection(int endEdit) {
  if (endEdit) m_bEditMode = 0;
  m_FirstEdge.ClearPointSelection(endEdit);
  m_SecondEdge.ClearPointSelection(endEdit);
}

void CAlterCurve::DeselectPoints(tagDRAW_CONTEXT* dc) {
  m_FirstEdge.DeselectPoints(dc);
  m_SecondEdge.DeselectPoints(dc);
}

int CAlterCurve::HasSelectedPoints(int any, CObject* owner) const {
  return m_FirstEdge.HasSelectedPoints(any, owner) || m_SecondEdge.HasSelectedPoints(any, owner) ? 1 : 0;
}

int CAlterCurve::IsPointSelected(const tagHIT_TARGET* pick) const {
  if (!pick) return 0;
  const int edge = PickEdgeIndex(*pick);
  if (edge == 0) return m_FirstEdge.IsPointSelected(pick);
  if (edge == 1) return m_SecondEdge.IsPointSelected(pick);
  return 0;
}

int CAlterCurve::SetPointSelect(const tagHIT_TARGET* pick, int value) {
  if (!pick) return 0;
  CCurve* edge = Edge(PickEdgeIndex(*pick));
  return edge ? edge->SetPointSelect(pick, value) : 0;
}

int CAlterCurve::SelectPointsIn(tagDRAW_CONTEXT* dc, const RECT& rect, int mode) {
  m_FirstEdge.SelectPointsIn(dc, rect, mode);
  m_SecondEdge.SelectPointsIn(dc, rect, mode);
  return 1;
}

int CAlterCurve::SetPointSelected(tagDRAW_CONTEXT* dc, tagHIT_TARGET* pick, int mode) {
  if (!pick) return 0;
  const int index = PickEdgeIndex(*pick);
  CCurve* edge = Edge(index);
  if (!edge) return 0;
  tagHIT_TARGET own = ForEdge(*pick, edge);
  const int before = edge->IsPointSelected(&own);
  edge->SetPointSelected(dc, &own, mode);
  const int after = edge->IsPointSelected(&own);
  if (before && after) return 0;
  if (mode == SELECT_SET) Edge(1 - index)->DeselectPoints(dc);
  return 1;
}

CCurve* CAlterCurve::GetSelectedPoint(tagHIT_TARGET* pick, int find) {
  if (!pick) return nullptr;
  if (find) {
    if (CCurve* found = m_FirstEdge.GetSelectedPoint(pick, 1)) {
      PickEdgeIndex(*pick) = 0;
      return found;
    }
    CCurve* found = m_SecondEdge.GetSelectedPoint(pick, 1);
    if (found) PickEdgeIndex(*pick) = 1;
    return found;
  }
  CCurve* edge = Edge(PickEdgeIndex(*pick));
  if (!edge) return nullptr;
  tagHIT_TARGET own = ForEdge(*pick, edge);
  return edge->GetSelectedPoint(&own, 0);
}

void CAlterCurve::RedrawSelectedPoint(tagDRAW_CONTEXT* dc, const tagHIT_TARGET* pick) {
  if (!pick) return;
  if (CCurve* edge = Edge(PickEdgeIndex(*pick))) edge->RedrawSelectedPoint(dc, pick);
}

// ---- changes on both edges ----

int CAlterCurve::DeleteSelectedPoints(tagDRAW_CONTEXT* dc, CObject* owner) {
  if (!HasSelectedPoints(0) || !IsEdgesMatched()) return 0;
  MirrorPointSelection(dc);
  DrawPairLines(dc);
  const int firstGone = m_FirstEdge.DeleteSelectedPoints(dc, owner);
  const int secondGone = m_SecondEdge.DeleteSelectedPoints(dc, owner);
  if (firstGone == 1 || secondGone == 1) return 1;
  DrawPairLines(dc);
  return 0;
}

int CAlterCurve::EditPickedPoint(tagDRAW_CONTEXT* dc, tagHIT_TARGET* pick) {
  if (!pick) return 0;
  const int index = PickEdgeIndex(*pick);
  CCurve* edge = Edge(index);
  if (!edge || !IsEdgesMatched()) return 0;
  DrawPairLines(dc);
  const POINT partner = PartnerPoint(*pick);
  tagHIT_TARGET own = ForEdge(*pick, edge);
  if (!edge->InsertNodeAtPick(dc, &own, nullptr)) {
    DrawPairLines(dc);
    return 0;
  }
  CCurve* other = Edge(1 - index);
  tagHIT_TARGET facing = ForEdge(*pick, other);
  facing.m_hit.m_ptHit = partner;
  const int result = other->InsertNodeAtPick(dc, &facing, nullptr);
  DrawPairLines(dc);
  return result;
}

CObject* CAlterCurve::EditPoints(tagHIT_TARGET* pick, tagCURVE_EDIT_CMD& command) {
  if (!pick || !IsEdgesMatched()) return nullptr;
  tagHIT_TARGET first = ForEdge(*pick, &m_FirstEdge);
  tagHIT_TARGET second = ForEdge(*pick, &m_SecondEdge);
  const int code = command.m_nCode;
  if (code == CURVE_EDIT_SELECT_NEXT || code == CURVE_EDIT_SELECT_PREVIOUS) {
    const int a = m_FirstEdge.HasSelectedPoints();
    const int b = m_SecondEdge.HasSelectedPoints();
    CCurve* ra = nullptr;
    CCurve* rb = nullptr;
    if (a && !b) {
      ra = m_FirstEdge.EditPoints(&first, &command);
    } else if (b && !a) {
      rb = m_SecondEdge.EditPoints(&second, &command);
    } else {
      ra = m_FirstEdge.EditPoints(&first, &command);
      rb = m_SecondEdge.EditPoints(&second, &command);
    }
    return ra ? static_cast<CObject*>(ra) : rb;
  }
  if (code == CURVE_EDIT_CONVERT_SELECTED) {
    MirrorPointSelection(nullptr);
  } else if (code != CURVE_EDIT_OFFSET_SELECTED) {
    const int index = PickEdgeIndex(*pick);
    if (index != 0 && index != 1) return nullptr;
    if (code != CURVE_EDIT_CLOSE && code != 1) {
      if (pick->m_nPartKind != HIT_PART_NODE) return nullptr;
      CCurve* picked = Edge(index);
      CCurve* other = Edge(1 - index);
      const POSITION pos = picked->m_points.FindIndex(pick->m_nIndex);
      if (!pos || picked->GetPositionIndex(pos) < 0 || !other->m_points.FindIndex(pick->m_nIndex)) return nullptr;
      (index == 0 ? second : first).m_nIndex = pick->m_nIndex;
      (index == 0 ? second : first).m_nPartKind = HIT_PART_NODE;
    }
  }

  std::unique_ptr<CCurve> keepA;
  std::unique_ptr<CCurve> keepB;
  CCurve* ra = m_FirstEdge.EditPoints(&first, &command);
  CCurve* rb = m_SecondEdge.EditPoints(&second, &command);
  if (code == CURVE_EDIT_BREAK) {
    // A split hands out each edge's second part as a new curve.
    if (ra != &m_FirstEdge) keepA.reset(ra);
    if (rb != &m_SecondEdge) keepB.reset(rb);
  }
  if (ra || rb) RecalcBounds(0);
  if (ra && rb) {
    if (code != CURVE_EDIT_BREAK) return this;
    auto* pair = new CAlterCurve;
    pair->m_FirstEdge.CopyFrom(ra);
    pair->m_SecondEdge.CopyFrom(rb);
    pair->m_FirstEdge.m_pWorkOwner = m_FirstEdge.m_pWorkOwner;
    pair->m_SecondEdge.m_pWorkOwner = m_SecondEdge.m_pWorkOwner;
    pair->RecalcBounds(1);
    pair->m_bSelected = m_bSelected;
    pair->m_bEditMode = m_bEditMode;
    pair->m_attr = m_attr;
    return pair;
  }
  if (code == CURVE_EDIT_OFFSET_SELECTED) return ra ? static_cast<CObject*>(ra) : rb;
  return nullptr;
}

}  // namespace plintor
