// Stand-ins for curve-object services that other code already calls. Each gives the neutral result its callers
// handle; the owners replace these bodies when they are built.
#include <algorithm>

#include "plintor/base/distances.h"
#include "plintor/objects/curves/alter_curve.h"
#include "plintor/objects/curves/curve.h"
#include "plintor/objects/curves/curve_set.h"

namespace plintor {

// Stand-in until the column kernels' cross lines are built: no marked node pairs, so no cross lines.
int CAlterCurve::CountCrossLines() const { return 0; }

int CAlterCurve::WriteCrossLines(tagKERNEL_DIRLINE*, int&, int) const { return 0; }

}  // namespace plintor

// ---- the curve set: stand-in on plain point lists until the set is built ----

namespace plintor {

void CCurveSet::RemoveAll() {
  while (!m_list.IsEmpty()) delete static_cast<CCurve*>(m_list.RemoveTail());
}

void CCurveSet::AddCurve(CCurve* curve) {
  if (curve) m_list.AddTail(curve);
}

CCurve* CCurveSet::GetAt(int index) const {
  const POSITION pos = index >= 0 ? m_list.FindIndex(index) : nullptr;
  return pos ? static_cast<CCurve*>(m_list.GetAt(pos)) : nullptr;
}

void CCurveSet::RecalcBounds() {
  bool any = false;
  RECT r{0, 0, 0, 0};
  for (POSITION pos = m_list.GetHeadPosition(); pos;) {
    const auto* curve = static_cast<const CCurve*>(m_list.GetNext(pos));
    for (const CCurvePoint& p : curve->m_points) {
      if (!any) {
        r = RECT{p.x, p.y, p.x, p.y};
        any = true;
      }
      r.left = std::min<LONG>(r.left, p.x);
      r.top = std::min<LONG>(r.top, p.y);
      r.right = std::max<LONG>(r.right, p.x);
      r.bottom = std::max<LONG>(r.bottom, p.y);
    }
  }
  m_rcBounds = r;
}

CCurve* CCurveSet::HitTestNearest(int x, int y, double tolerance) const {
  CCurve* best = nullptr;
  double bestDistance = tolerance;
  for (POSITION pos = m_list.GetHeadPosition(); pos;) {
    auto* curve = static_cast<CCurve*>(m_list.GetNext(pos));
    const CCurvePointList& list = curve->m_points;
    if (list.IsEmpty()) continue;
    const CCurvePoint* previous = nullptr;
    const auto consider = [&](const CCurvePoint& a, const CCurvePoint& b) {
      int nx = 0, ny = 0;
      const double d = PointSegmentDistance(x, y, a.x, a.y, b.x, b.y, nx, ny);
      if (d <= bestDistance && (!best || d < bestDistance || best == curve)) {
        bestDistance = d;
        best = curve;
      }
    };
    for (const CCurvePoint& p : list) {
      consider(previous ? *previous : p, p);
      previous = &p;
    }
    if (curve->m_byClosed) consider(list.GetTail(), list.GetHead());
  }
  return best;
}

void CCurveSet::MoveToHead(CCurve* curve) {
  const POSITION pos = m_list.Find(curve);
  if (!pos) return;
  m_list.RemoveAt(pos);
  m_list.AddHead(curve);
}

// Stand-in: the curves are not linked yet.
POINT* CCurveSet::GetLinkPairs() const { return nullptr; }

}  // namespace plintor
