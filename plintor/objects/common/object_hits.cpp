#include "plintor/objects/common/object_hits.h"

#include <algorithm>
#include <cmath>

#include "plintor/base/shape_hit.h"
#include "plintor/stitch/object_dispatch.h"

namespace plintor {

namespace {

// Distance from (x, y) to the border of r when the point lies outside it.
double DistanceOutside(const RECT& r, int x, int y) {
  const double dx = std::max({double(r.left) - x, 0.0, double(x) - r.right});
  const double dy = std::max({double(r.top) - y, 0.0, double(y) - r.bottom});
  return std::hypot(dx, dy);
}

}  // namespace

int HitTestObjectArray(const CPtrArray& objects, int x, int y, const tagVIEW_XFORM* xform, int* outKind,
                       tagHIT_TARGET* target, int* index, int filter) {
  *index = -1;
  const INT_PTR n = objects.GetSize();
  int result = -1;
  INT_PTR first = 0;
  for (; first < n; ++first) {
    result = HitTestLineByKind(static_cast<CObject*>(objects[first]), x, y, outKind, xform, target, filter);
    if (result >= 0) break;
  }
  if (first == n) return result;
  *index = static_cast<int>(first);
  if ((*outKind != 2 && *outKind != 3) || first == n - 1) return result;

  for (INT_PTR i = first + 1; i < n; ++i) {
    auto* object = static_cast<CObject*>(objects[i]);
    RECT bounds{};
    if (!GetObjectBounds(object, bounds)) continue;
    const double best = target->m_hit.m_dDistance;
    if (best >= 0 && !PtInRect(&bounds, POINT{x, y}) && !(best > DistanceOutside(bounds, x, y))) continue;
    tagHIT_TARGET trial = *target;
    int kind = 0;
    if (HitTestLineByKind(object, x, y, &kind, xform, &trial, filter) >= 0 &&
        (best < 0 || best > trial.m_hit.m_dDistance)) {
      *target = trial;
      *index = static_cast<int>(i);
    }
  }
  return result;
}

}  // namespace plintor
