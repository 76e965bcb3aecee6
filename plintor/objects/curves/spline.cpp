// The spline's copies, per-kind operations, input routines and closing redraws.
#include "plintor/objects/curves/spline.h"

#include "plintor/base/matrix.h"
#include "plintor/base/work_buffer.h"
#include "plintor/stitch/design_stats.h"

namespace plintor {

PLAT_IMPLEMENT_SERIAL(CSpline, "CSpline", CCurve, VERSIONABLE_SCHEMA | 0)

CSpline::CSpline() { m_head.m_nKind = OBJKIND_SPLINE; }

CSpline::CSpline(const CSpline* pTemplate) : CSpline() {
  if (pTemplate) CopyAttributesFrom(*pTemplate);
}

CSpline::~CSpline() = default;

// ---- copies ----

CSpline* CSpline::Clone() const {
  CSpline* copy = new CSpline;
  copy->CopyFrom(this);
  return copy;
}

int CSpline::CopyAttributesFrom(const CSpline& source, BOOL) { return CCurve::CopyAttributesFrom(&source); }

// ---- per-kind operations ----

void CSpline::Transform(const tagMATRIX3& m, int x, int y, BOOL bSetRef) {
  if (m_points.IsEmpty()) return;
  TransformPointsOnly(m);
  RecalcShape(0, nullptr, 0, UsableWorkBuffer(nullptr));
  const RECT& r = m_head.m_rcBound;
  m_head.m_dCenterX = static_cast<double>((r.left + r.right) / 2);
  m_head.m_dCenterY = static_cast<double>((r.top + r.bottom) / 2);
  if (bSetRef)
    m_head.m_ptCenter = POINT{x, y};
  else
    TransformPointByMatrix(m_head.m_ptCenter, m);
}

void CSpline::ClearPointSelection(BOOL bEndEdit) {
  if (bEndEdit) m_nEditMode = 0;
  for (CCurvePoint& p : m_points) p.bySelected = 0;
}

void CSpline::AddStatistics(tagDESIGN_STATS* stats) const { AddStatisticsAs(stats, STATS_SPLINE); }

CObject* CSpline::DoCommand(tagMODIFY_REQ* record, int queryOnly) {
  return RunCommand(
      record, queryOnly,
      [](CCurve& curve, const tagMATRIX3& m) { static_cast<CSpline&>(curve).Transform(m, 0, 0, FALSE); },
      [](CCurve& curve, CObject* source) {
        if (const CSpline* from = DYNAMIC_DOWNCAST(CSpline, source))
          static_cast<CSpline&>(curve).CopyAttributesFrom(*from);
      });
}

// ---- input ----

int CSpline::DrawInputCurve(tagDRAW_CONTEXT* dc, BOOL bNodeMark) {
  if (m_points.GetCount() < 2) return 0;
  const POSITION tail = m_points.GetTailPosition();
  if (bNodeMark) DrawNodesRange(dc, tail, tail);
  DrawOutlineRange(dc, m_points.GetHeadPosition(), tail, 0);
  return 1;
}

void CSpline::RemoveLastPoint() {
  if (!m_points.IsEmpty()) m_points.RemoveTail();
}

void CSpline::FinishInput() {
  if (m_points.IsEmpty()) return;
  SetEditMode(0);
  RecalcShape(1, nullptr, 0, UsableWorkBuffer(nullptr));
}

// ---- closing ----

void CSpline::CloseAndDraw(RECT* out, tagDRAW_CONTEXT* dc) {
  if (!m_byClosed) CloseCurve(nullptr);
  POSITION start = nullptr;
  POSITION end = nullptr;
  if (m_byClosed && FindSegmentEnds(m_points.GetTailPosition(), start, end)) DrawOutlineRange(dc, start, end, 0);
  if (out) *out = m_head.m_rcBound;
}

void CSpline::DrawClosingSegments(tagDRAW_CONTEXT* dc) {
  if (!m_byClosed || m_points.GetCount() < 3) return;
  POSITION start = nullptr;
  POSITION end = nullptr;
  if (FindSegmentEnds(m_points.GetHeadPosition(), start, end)) DrawOutlineRange(dc, start, end, 0);
  if (FindSegmentEnds(m_points.GetTailPosition(), start, end)) DrawOutlineRange(dc, start, end, 0);
}

}  // namespace plintor
