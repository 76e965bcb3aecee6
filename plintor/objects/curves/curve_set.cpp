#include "plintor/objects/curves/curve_set.h"

#include <algorithm>
#include <vector>

#include "platform/gfx/region.h"
#include "plintor/base/rect_tests.h"
#include "plintor/base/shape_hit.h"
#include "plintor/base/units.h"
#include "plintor/objects/curves/curve.h"

namespace plintor {

namespace {

// The region functions keep coordinates in 16 bits.
constexpr int kRegionLimit = 0x7FFF;
constexpr double kRegionSpan = 32760.0;

bool IsEmptyBounds(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

}  // namespace

CCurveSet::CCurveSet(CCurve* curve) {
  if (!curve) return;
  m_curves.AddTail(curve);
  m_rcBound = curve->m_head.m_rcBound;
}

CCurveSet::~CCurveSet() { RemoveAll(); }

void CCurveSet::RemoveAll() {
  while (!m_curves.IsEmpty()) delete m_curves.RemoveHead();
}

void CCurveSet::RecalcBounds() {
  m_rcBound = RECT{0, 0, 0, 0};
  bool first = true;
  for (POSITION pos = m_curves.GetHeadPosition(); pos;) {
    const RECT& r = m_curves.GetNext(pos)->m_head.m_rcBound;
    if (first)
      m_rcBound = r;
    else
      UnionBoundsRect(m_rcBound, r);
    first = false;
  }
}

int CCurveSet::HitTestLine(int x, int y, int* hitKind, const tagVIEW_XFORM* xform, tagHIT_TARGET* target, int filter,
                           POSITION* hitPos) {
  InitShapeHitTarget(*target, this);
  if (m_curves.IsEmpty() || IsEmptyBounds(m_rcBound)) return -1;
  const int mode = target->m_hit.m_nMode;
  const bool nearest = mode == 2 || mode == 3;
  tagHIT_TARGET best = *target;
  double bestDistance = -1.0;
  int result = -1;
  POSITION found = nullptr;
  for (POSITION pos = m_curves.GetHeadPosition(); pos;) {
    const POSITION here = pos;
    CCurve* curve = m_curves.GetNext(pos);
    // Each curve starts from the target as the curves before it left it.
    const int r = curve->HitTestLine(x, y, hitKind, xform, target, filter);
    if (r < 0) continue;
    if (!nearest) {
      found = here;
      result = r;
      break;
    }
    if (bestDistance < 0 || bestDistance > target->m_hit.m_dDistance) {
      found = here;
      best = *target;
      bestDistance = target->m_hit.m_dDistance;
      result = r;
    }
  }
  if (result >= 0 && nearest) *target = best;
  if (hitPos) *hitPos = found;
  return result;
}

int CCurveSet::MoveToFront(POSITION pos) {
  if (m_curves.IsEmpty() || !pos || pos == m_curves.GetHeadPosition()) return 0;
  CCurve* curve = m_curves.GetAt(pos);
  m_curves.RemoveAt(pos);
  m_curves.AddHead(curve);
  return 1;
}

POINT* CCurveSet::GetLinkSegments(int& count) {
  const int k = static_cast<int>(m_curves.GetCount());
  count = 0;
  if (k <= 1) return nullptr;
  const int n = 2 * k - 2;
  auto* points = new POINT[n]();
  POSITION pos = m_curves.GetHeadPosition();
  CCurve* head = m_curves.GetNext(pos);
  for (int i = 0; pos; i += 2) {
    CCurve* other = m_curves.GetNext(pos);
    if (!head->FindClosestPoints(other, &points[i], &points[i + 1])) {
      delete[] points;
      return nullptr;
    }
  }
  count = n;
  return points;
}

int CCurveSet::PtInside(int x, int y) const { return PtInCurveList(&m_curves, x, y); }

int PtInCurveList(const CCurveList* curves, int x, int y) {
  if (!curves || curves->IsEmpty()) return 0;
  std::vector<POINT> points;
  std::vector<int> counts;
  RECT bounds{0, 0, 0, 0};
  for (POSITION pos = curves->GetHeadPosition(); pos;) {
    CCurve* curve = curves->GetNext(pos);
    int count = 0;
    // The points lie in the curve's work buffer, which the next curve flattens into: copied at once.
    const POINT* flat = curve->GetFlattenedPoints(count, 1.0);
    if (!flat || count <= 0) continue;
    points.insert(points.end(), flat, flat + count);
    counts.push_back(count);
    UnionBoundsRect(bounds, curve->m_head.m_rcBound);
  }
  if (points.size() < 3 || !PtInRect(&bounds, POINT{x, y})) return 0;
  const int span = std::max(bounds.right - bounds.left, bounds.bottom - bounds.top);
  if (span > kRegionLimit) {
    const double scale = kRegionSpan / span;
    for (POINT& p : points) p = POINT{RoundToInt(p.x * scale), RoundToInt(p.y * scale)};
    x = RoundToInt(x * scale);
    y = RoundToInt(y * scale);
  }
  CRgn region;
  if (!region.CreatePolyPolygonRgn(points.data(), counts.data(), static_cast<int>(counts.size()), ALTERNATE))
    return 0;
  return region.PtInRegion(x, y) ? 1 : 0;
}

}  // namespace plintor
