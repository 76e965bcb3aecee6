// The five hit tests of a curve: by another object, by an enclosing rectangle, by a point with the view's pick
// parameters, inside the closed outline, and node or line under a point.
#include <cstdlib>

#include "plintor/base/distances.h"
#include "plintor/base/hit_tests.h"
#include "plintor/base/rect_tests.h"
#include "plintor/base/shape_hit.h"
#include "plintor/base/units.h"
#include "plintor/objects/curves/curve.h"
#include "plintor/objects/curves/polyline.h"
#include "plintor/stitch/object_dispatch.h"

namespace plintor {

namespace {

bool InInflatedRect(RECT r, int margin, int x, int y) {
  InflateRect(&r, margin, margin);
  return PtInRect(&r, POINT{x, y});
}

}  // namespace

int CCurve::GetPolyline(CPolyLine* target) {
  int count = 0;
  const POINT* flat = GetFlattenedPoints(count, 1.0);
  if (!flat || count == 0) return 0;
  for (int i = 0; i < count; ++i) target->m_points.AddTail(CCurvePoint(flat[i], NODE_STRAIGHT, 0));
  ClearPointFlags(target);
  if (m_byClosed) target->CloseCurve(nullptr);
  return 1;
}

int CCurve::HitTestObject(CObject* other, BOOL crossing, RECT* out, int mode) {
  if (!IsHeadSelectable(&m_head)) return 0;
  if (mode == SELECT_SET_WHEN_CLEAR && m_nSelected) return Select(1, out, mode);
  int hit = 0;
  RECT otherBounds;
  const CCurve* otherCurve = DYNAMIC_DOWNCAST(CCurve, other);
  if (otherCurve && GetObjectBounds(other, otherBounds) && IsRectsOverlap(otherBounds, m_head.m_rcBound)) {
    CPolyLine flat;
    if (GetPolyline(&flat)) hit = flat.IntersectsCurve(otherCurve, crossing);
  }
  return mode == SELECT_TEST_ONLY ? hit : Select(hit, out, mode);
}

int CCurve::HitTestInRect(const RECT& rect, RECT* out, int mode) {
  if (!IsHeadSelectable(&m_head)) return 0;
  if (mode == SELECT_SET_WHEN_CLEAR && m_nSelected) return Select(1, out, mode);
  const int hit = IsRectInsideRect(m_head.m_rcBound, rect);
  return mode == SELECT_TEST_ONLY ? hit : Select(hit, out, mode);
}

int CCurve::HitTestAt(int x, int y, RECT* out, int mode, tagOBJ_HIT* pick) {
  if (!IsHeadSelectable(&m_head)) return 0;
  if (mode == SELECT_SET_WHEN_CLEAR && m_nSelected) return Select(1, out, mode);
  int hit = 0;
  if (!pick || pick->m_nMode == PICK_BOUNDS) {
    hit = PtInRect(&m_head.m_rcBound, POINT{x, y});
  } else {
    const int tolerance = std::abs(RoundToInt(pick->m_target.m_hit.m_dHitW2));
    hit = InInflatedRect(m_head.m_rcBound, tolerance, x, y);
    if (hit && pick->m_nMode == PICK_INSIDE_ONLY) {
      hit = HitTestOutline(x, y);
    } else if (hit) {
      int kind = 0;
      const tagVIEW_XFORM* xform = pick->m_nFlag ? &pick->m_xform : nullptr;
      if (HitTestLine(x, y, &kind, xform, &pick->m_target, -1) != 0) {
        if (pick->m_nMode == PICK_LINE)
          hit = 0;
        else if (pick->m_nMode == 2 || pick->m_nMode == 3)
          hit = HitTestOutline(x, y);
      }
    }
  }
  return mode == SELECT_TEST_ONLY ? hit : Select(hit, out, mode);
}

int CCurve::HitTestOutline(int x, int y) {
  CPolyLine flat;
  if (!GetPolyline(&flat)) return 0;
  return flat.PtInPolygon(x, y);
}

int CCurve::HitTestLine(int x, int y, int* outKind, const tagVIEW_XFORM*, tagHIT_TARGET* target, int filter,
                        CWorkBuffer* owner) {
  *outKind = 0;
  if (!IsRoleHitEnabled(m_attr.m_nRole, filter)) return -1;
  // A nearest-node pick that finds nothing nearer leaves the earlier hit of another object as it was.
  const tagHIT_TARGET earlier = *target;
  InitShapeHitTarget(*target, this);
  tagSHAPE_HIT& hit = target->m_hit;
  const double tolerance = hit.m_nMode == 0 ? hit.m_dHandW2 : hit.m_dHitW2;
  if (m_points.IsEmpty()) return -1;
  const int margin = RoundToInt(tolerance) + 1;
  if (hit.m_nMode == 1 && !InInflatedRect(m_head.m_rcBound, margin, x, y)) return -1;

  const auto take = [&](const CCurvePoint& p, int index, double distance) {
    target->m_nPartKind = HIT_PART_NODE;
    target->m_nIndex = index;  // the node's list index stands for its position
    hit.m_nIndex1 = hit.m_nIndex2 = index;
    hit.m_ptHit = POINT{p.x, p.y};
    hit.m_dDistance = distance;
    hit.m_dT = 0.0;
  };
  const auto onCurve = [](const CCurvePoint& p) { return p.byType <= NODE_ARC; };

  if (hit.m_nMode == 0 || hit.m_nMode == 1) {
    int index = 0;
    for (const CCurvePoint& p : m_points) {
      if ((hit.m_nMode == 0 || onCurve(p)) && IsPointInRhombusOrRect(p.x, p.y, tolerance, tolerance, x, y, 0)) {
        take(p, index, IntPointDistanceXY(p.x, p.y, x, y));
        hit.m_byKind = 255;
        *outKind = 1;
        return 0;
      }
      ++index;
    }
  } else if (hit.m_nMode == 3) {
    bool found = false;
    int index = 0;
    for (const CCurvePoint& p : m_points) {
      const double d = IntPointDistanceXY(p.x, p.y, x, y);
      if (onCurve(p) && (hit.m_dDistance < 0 || d < hit.m_dDistance)) {
        take(p, index, d);
        found = true;
      }
      ++index;
    }
    if (!found) {
      *target = earlier;
      return -1;
    }
    hit.m_byKind = 255;
    *outKind = 1;
    return 0;
  }

  if (filter != -1 && (filter & ROLE_HIT_ALL)) return -1;
  if (hit.m_nMode == 0 && !InInflatedRect(m_head.m_rcBound, margin, x, y)) return -1;
  if (!HitTestFlatLine(x, y, &hit, owner)) return -1;
  target->m_nPartKind = HIT_PART_LINE;
  target->m_nIndex = x;
  target->m_nY = y;
  target->m_nLast = 2;
  *outKind = 2;
  return 0;
}

}  // namespace plintor
