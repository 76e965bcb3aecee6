// The polyline's geometric tests: point in polygon, and crossing or lying inside another outline. The region
// tests scale coordinates down to at most 13000 units along the larger side of the reference bounds, so that the
// region code always works on small coordinates; smaller outlines are tested exactly.
#include <algorithm>
#include <vector>

#include "platform/gfx/region.h"
#include "plintor/base/intersections.h"
#include "plintor/base/rect_tests.h"
#include "plintor/base/units.h"
#include "plintor/objects/curves/polyline.h"

namespace plintor {

namespace {

constexpr int kRegionSide = 13000;

std::vector<POINT> PointsOf(const CCurve& curve) {
  std::vector<POINT> points;
  points.reserve(static_cast<size_t>(curve.m_points.GetCount()));
  for (const CCurvePoint& p : curve.m_points) points.push_back(POINT{p.x, p.y});
  return points;
}

// 13000 / S for S the larger side of `bounds` above 13000, else 0 (no scaling).
double RegionScale(const RECT& bounds) {
  const int side = std::max({bounds.right - bounds.left, bounds.bottom - bounds.top, 0});
  return side > kRegionSide ? double(kRegionSide) / side : 0.0;
}

void ScalePoints(std::vector<POINT>& points, double f) {
  for (POINT& p : points) p = POINT{RoundToInt(p.x * f), RoundToInt(p.y * f)};
}

CRgn EvenOddRegion(const std::vector<POINT>& points) {
  CRgn region;
  region.CreatePolygonRgn(points.data(), static_cast<int>(points.size()), ALTERNATE);
  return region;
}

bool AllInside(const CRgn& region, const std::vector<POINT>& points) {
  return std::all_of(points.begin(), points.end(), [&](POINT p) { return region.PtInRegion(p) != FALSE; });
}

// Whether any segment of `outer` meets a segment of `inner`; the outer segments are first tested against the
// bounds of the inner curve.
bool AnySegmentsCross(const std::vector<POINT>& outer, const std::vector<POINT>& inner, const RECT& innerBounds) {
  for (size_t i = 1; i < outer.size(); ++i) {
    const POINT a = outer[i - 1];
    const POINT b = outer[i];
    const RECT box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    if (!IsRectsOverlap(box, innerBounds)) continue;
    for (size_t j = 1; j < inner.size(); ++j)
      if (SegmentsIntersect(outer[i - 1], outer[i], inner[j - 1], inner[j])) return true;
  }
  return false;
}

// The curve with fewer points supplies the outer segments (the tested one on a tie); the bounds are those of the
// curve with more points.
bool Crosses(const CCurve& tested, const std::vector<POINT>& testedPoints, const CCurve& selecting,
             const std::vector<POINT>& selectingPoints) {
  if (testedPoints.size() < 2 || selectingPoints.size() < 2) return false;
  if (testedPoints.size() <= selectingPoints.size())
    return AnySegmentsCross(testedPoints, selectingPoints, selecting.m_head.m_rcBound);
  return AnySegmentsCross(selectingPoints, testedPoints, tested.m_head.m_rcBound);
}

}  // namespace

BOOL CPolyLine::PtInPolygon(int x, int y) const {
  if (m_points.GetCount() < 3) return FALSE;
  if (!PtInRect(&m_head.m_rcBound, POINT{x, y})) return FALSE;
  std::vector<POINT> points = PointsOf(*this);
  if (const double f = RegionScale(m_head.m_rcBound); f > 0) {
    ScalePoints(points, f);
    x = RoundToInt(x * f);
    y = RoundToInt(y * f);
  }
  return EvenOddRegion(points).PtInRegion(x, y);
}

BOOL CPolyLine::IntersectsCurve(const CCurve* pOther, BOOL bCrossing) const {
  if (!pOther) return FALSE;
  const INT_PTR nA = m_points.GetCount();
  const INT_PTR nB = pOther->m_points.GetCount();
  if (nA < 1 || nB < 2 || nA + nB < 4) return FALSE;
  std::vector<POINT> a = PointsOf(*this);
  std::vector<POINT> b = PointsOf(*pOther);
  // A crossing only counts when crossings were asked for.
  if (Crosses(*this, a, *pOther, b) && bCrossing) return TRUE;
  if (nB <= 2) return FALSE;
  if (const double f = RegionScale(pOther->m_head.m_rcBound); f > 0) {
    ScalePoints(a, f);
    ScalePoints(b, f);
  }
  return AllInside(EvenOddRegion(b), a);
}

BOOL CPolyLine::IntersectsCurvePair(const CCurve* pFirst, const CCurve* pSecond, BOOL bCrossing) const {
  if (!pFirst || !pSecond) return FALSE;
  const INT_PTR nP = pFirst->m_points.GetCount();
  const INT_PTR nQ = pSecond->m_points.GetCount();
  const INT_PTR nC = m_points.GetCount();
  if (nP < 1 || nQ < 1 || nC < 2 || nP + nQ + nC < 5) return FALSE;
  std::vector<POINT> c = PointsOf(*this);
  std::vector<POINT> p = PointsOf(*pFirst);
  std::vector<POINT> q = PointsOf(*pSecond);
  if ((Crosses(*pFirst, p, *this, c) || Crosses(*pSecond, q, *this, c)) && bCrossing) return TRUE;
  if (nC <= 2) return FALSE;
  if (const double f = RegionScale(m_head.m_rcBound); f > 0) {
    ScalePoints(c, f);
    ScalePoints(p, f);
    ScalePoints(q, f);
  }
  const CRgn region = EvenOddRegion(c);
  return AllInside(region, p) && AllInside(region, q);
}

}  // namespace plintor
