// Small point operations of the curve that its core already relies on: the edit-mode flag, the colour, the flat
// copy, appending and replacing the last point, and the tangent marker clean-up.
#include <vector>

#include "plintor/base/shape_hit.h"
#include "plintor/objects/common/shape_protocols.h"
#include "plintor/objects/curves/curve.h"

namespace plintor {

int CCurve::SetEditMode(int flag) {
  m_nEditMode = flag;
  return flag;
}

COLORREF CCurve::SetColor(COLORREF color, int index) { return SetShapeColor(m_attr, color, index); }

CCurve* CCurve::CreateFlatCopy() {
  if (m_points.IsEmpty()) return nullptr;
  const std::vector<CCurvePoint> points(m_points.begin(), m_points.end());
  const int count = static_cast<int>(points.size()) - (m_byClosed ? 1 : 0);
  auto* copy = new CCurve(points.data(), count, m_byClosed, nullptr);
  copy->m_head = m_head;
  copy->m_head.m_nKind = OBJKIND_CURVE;
  copy->m_attr = m_attr;
  return copy;
}

void CCurve::AddPoint(int x, int y, BYTE type, BYTE flags) { m_points.AddTail(CCurvePoint(x, y, type, flags)); }

void CCurve::ReplaceLastPoint(int x, int y, BYTE type, BYTE flags) {
  if (m_points.IsEmpty()) return;
  CCurvePoint& last = m_points.GetTail();
  last.SetXY(x, y);
  last.byType = type;
  last.byFlags = flags;
}

void CCurve::RedrawSelectedPoint(tagDRAW_CONTEXT* dc, const tagHIT_TARGET* pick) {
  if (!pick || pick->m_nPartKind != HIT_PART_NODE) return;
  const POSITION pos = m_points.FindIndex(pick->m_nIndex);
  if (pos) DrawNodesRange(dc, pos, pos);
}

void CCurve::ClearTangentFlag() {
  if (m_points.GetCount() < 3) return;
  POSITION pos = m_points.GetTailPosition();
  const CCurvePoint& end = m_points.GetPrev(pos);
  const CCurvePoint& arc = m_points.GetPrev(pos);
  CCurvePoint& node = m_points.GetAt(pos);
  if (end.byType == NODE_STRAIGHT && arc.byType == NODE_ARC && node.byType == NODE_STRAIGHT) node.byFlags = 0;
}

}  // namespace plintor
