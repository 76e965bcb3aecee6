// The Bezier curve's data, copies, per-kind operations, bounds and point input.
#include "plintor/objects/curves/tbezier.h"

#include "plintor/base/bounds.h"
#include "plintor/base/matrix.h"
#include "plintor/base/objhead.h"
#include "plintor/objects/curves/node_marks.h"
#include "plintor/stitch/design_stats.h"

namespace plintor {

PLAT_IMPLEMENT_SERIAL(CTBezier, "CTBezier", CCurve, VERSIONABLE_SCHEMA | 0)

CTBezier::CTBezier() { m_head.m_nKind = OBJKIND_BEZIER; }

CTBezier::CTBezier(const CTBezier* pTemplate) : CTBezier() {
  if (pTemplate) CopyAttributesFrom(*pTemplate);
}

CTBezier::~CTBezier() = default;

// ---- copies ----

void CTBezier::CopyCurve(const CCurve& source) { CCurve::CopyFrom(&source); }

CTBezier* CTBezier::Clone() const {
  CTBezier* copy = new CTBezier;
  copy->CopyCurve(*this);
  return copy;
}

int CTBezier::CopyAttributesFrom(const CTBezier& source, BOOL) { return CCurve::CopyAttributesFrom(&source); }

// ---- per-kind operations ----

void CTBezier::DrawOutline(tagDRAW_CONTEXT* dc) {
  if (m_points.IsEmpty()) return;
  DrawOutlineRange(dc, m_points.GetHeadPosition(), m_points.GetTailPosition());
}

void CTBezier::Move(int dx, int dy) {
  for (CCurvePoint& p : m_points) p.Offset(dx, dy);
  OffsetObjectHead(&m_head, dx, dy);
}

void CTBezier::Transform(const tagMATRIX3& m, int x, int y, BOOL bSetRef) {
  if (m_points.IsEmpty()) return;
  TransformPointsOnly(m);
  RecalcBounds(FALSE);
  if (bSetRef)
    m_head.m_ptCenter = POINT{x, y};
  else
    TransformPointByMatrix(m_head.m_ptCenter, m);
}

void CTBezier::ClearPointSelection(BOOL bEndEdit) {
  if (bEndEdit) m_nEditMode = 0;
  for (CCurvePoint& p : m_points) p.bySelected = 0;
}

void CTBezier::AddStatistics(tagDESIGN_STATS* stats) const { AddStatisticsAs(stats, STATS_BEZIER); }

CObject* CTBezier::DoCommand(tagMODIFY_REQ* record, int queryOnly) {
  return RunCommand(
      record, queryOnly,
      [](CCurve& curve, const tagMATRIX3& m) { static_cast<CTBezier&>(curve).Transform(m, 0, 0, FALSE); },
      [](CCurve& curve, CObject* source) {
        if (const CTBezier* from = DYNAMIC_DOWNCAST(CTBezier, source))
          static_cast<CTBezier&>(curve).CopyAttributesFrom(*from);
      });
}

RECT* CTBezier::RecalcBounds(BOOL bSetRef) {
  if (m_points.IsEmpty()) return &m_head.m_rcBound;
  GetCurveListBounds(m_points, nullptr, 0, m_head.m_rcBound);
  SetObjectHeadCenter(&m_head, bSetRef);
  return &m_head.m_rcBound;
}

// ---- segments ----

int CTBezier::NextSegment(POSITION node, POSITION& end, int& count) {
  count = 0;
  if (m_points.IsEmpty() || !node || node == m_points.GetTailPosition()) return 255;
  POSITION at = node;
  m_points.GetNext(at);
  count = 2;
  end = at;
  if (at == m_points.GetTailPosition()) return m_points.GetAt(at).byType;
  int type = NODE_STRAIGHT;
  for (;;) {
    const BYTE here = m_points.GetAt(at).byType;
    POSITION next = at;
    m_points.GetNext(next);
    if (here == NODE_STRAIGHT || !next) break;
    ++count;
    type = here;
    at = next;
    end = at;
  }
  return type;
}

// ---- input ----

void CTBezier::AddPoint(int x, int y, BYTE, BYTE) {
  const INT_PTR index = m_points.GetCount();
  m_points.AddTail(CCurvePoint(x, y, index % 3 == 0 ? NODE_STRAIGHT : NODE_CUBIC, 0));
}

void CTBezier::ReplaceLastPoint(int x, int y, BYTE, BYTE) {
  if (!m_points.IsEmpty()) m_points.GetTail().SetXY(x, y);
}

int CTBezier::IsLastNodeLine() {
  return m_points.GetCount() > 3 && m_points.GetTail().byType == NODE_STRAIGHT ? 1 : 0;
}

void CTBezier::DropUnfinishedSegment(tagDRAW_CONTEXT* dc) {
  if (m_points.IsEmpty()) return;
  m_points.RemoveTail();  // the rubber band
  const int n = static_cast<int>(m_points.GetCount());
  if (n > 0 && n < 4) {
    DrawNodes(dc);
    m_points.RemoveAll();
  } else if (n > 4) {
    // The list ends on a node again.
    for (int i = (n - 1) % 3; i > 0; --i) {
      if (dc) DrawPointMark(m_points.GetTail(), *dc, NODE_AT_TAIL);
      m_points.RemoveTail();
    }
  }
}

int CTBezier::StepBackInput(tagDRAW_CONTEXT* dc, int* pState) {
  int localState = 0;
  int& state = pState ? *pState : localState;
  const INT_PTR count = m_points.GetCount();
  if (count < 2 || (count == 2 && state)) return 1;
  POSITION start = nullptr;
  POSITION end = nullptr;
  if (!FindSegmentEnds(m_points.GetTailPosition(), start, end)) return 1;
  if (!state) {
    // The last clicked point becomes the rubber-band point; nothing is removed.
    if (IsLastNodeLine()) DrawControlPolygon(dc, start, end);
    state = 1;
    return 0;
  }
  const POSITION before = PositionBefore(m_points, m_points.GetTailPosition());
  if (IsLastNodeLine()) {
    DrawAfterEdit(dc, start, end, 1, 1, 1);
    m_points.RemoveAt(before);
    m_points.GetTail().byType = NODE_CUBIC;
    FixEndType();
    DrawAfterEdit(dc, start, end, 0, 1, 1);
    return 0;
  }
  const int open = CountOpenSegmentPoints() - 1;
  if (open == 2) {
    DrawAfterEdit(dc, start, end, 0, 1, 1);
    m_points.RemoveAt(before);
    FixEndType();
    DrawAfterEdit(dc, start, end, 0, 1, 1);
  } else if (open == 1) {
    POSITION previous = nullptr;
    POSITION middle = nullptr;
    if (!FindSegmentEnds(before, previous, middle)) return 0;
    DrawAfterEdit(dc, previous, before, 1, 0, 0);
    DrawAfterEdit(dc, before, end, 0, 1, 1);
    m_points.RemoveAt(before);
    FixEndType();
    FinishSegment(dc, 1, 1, 1);
  }
  return 0;
}

void CTBezier::FinishInput() {
  if (m_points.IsEmpty()) return;
  SetEditMode(0);
  RecalcBounds(TRUE);
}

}  // namespace plintor
