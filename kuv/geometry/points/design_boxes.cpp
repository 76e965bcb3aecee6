#include "kuv/geometry/points/design_boxes.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "kuv/geometry/points/design_distances.h"

namespace kuv {

namespace {

void SetCentre(tagsu_dBOX& box) {
  box.centre.x = (box.min.x + box.max.x) / 2;
  box.centre.y = (box.min.y + box.max.y) / 2;
}

void CopyCoordinates(tagsu_dBOX& to, const tagsu_dBOX& from) {
  to.min.x = from.min.x;
  to.min.y = from.min.y;
  to.max.x = from.max.x;
  to.max.y = from.max.y;
  to.centre.x = from.centre.x;
  to.centre.y = from.centre.y;
}

RECT Normalised(const RECT& r) {
  return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right), std::max(r.top, r.bottom)};
}

bool StrictlyInside(const RECT& inner, const RECT& outer) {
  return inner.left > outer.left && inner.top > outer.top && inner.right < outer.right && inner.bottom < outer.bottom;
}

bool IsRectAllEqual(const RECT& r) { return r.left == r.top && r.top == r.right && r.right == r.bottom; }

}  // namespace

bool PointsEqualWithKind(const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
  return std::fabs(a.x - b.x) < kPointEqualTolerance && std::fabs(a.y - b.y) < kPointEqualTolerance && a.kind == b.kind;
}

bool BoxesEqual(const tagsu_dBOX& a, const tagsu_dBOX& b) {
  return PointsEqualWithKind(a.min, b.min) && PointsEqualWithKind(a.max, b.max) &&
         PointsEqualWithKind(a.centre, b.centre);
}

bool IsBoxEmpty(const tagsu_dBOX& box) {
  return PointDistance(box.min, box.max) <= kEmptyBoxTolerance && box.min.x <= kEmptyBoxTolerance &&
         box.min.y <= kEmptyBoxTolerance;
}

void UnionDoubleBoxes(const tagsu_dBOX& first, const tagsu_dBOX& second, tagsu_dBOX& out) {
  const bool firstEmpty = IsBoxEmpty(first);
  const bool secondEmpty = IsBoxEmpty(second);
  if (firstEmpty && secondEmpty) {
    for (tagsu_dPOINT* slot : {&out.min, &out.max, &out.centre}) {
      slot->x = slot->y = 0;
      slot->mark = slot->kind = 0;
    }
    return;
  }
  if (firstEmpty) {
    CopyCoordinates(out, second);
    return;
  }
  if (secondEmpty) {
    CopyCoordinates(out, first);
    return;
  }
  const double minX = std::min(first.min.x, second.min.x), minY = std::min(first.min.y, second.min.y);
  const double maxX = std::max(first.max.x, second.max.x), maxY = std::max(first.max.y, second.max.y);
  out.min.x = minX;
  out.min.y = minY;
  out.max.x = maxX;
  out.max.y = maxY;
  SetCentre(out);
}

void ExtendBoxByPoint(tagsu_dBOX& box, const tagsu_dPOINT& point) {
  if (IsBoxEmpty(box)) {
    for (tagsu_dPOINT* corner : {&box.min, &box.max}) {
      corner->x = point.x;
      corner->y = point.y;
      corner->mark = point.mark;
      corner->kind = point.kind;
    }
  } else {
    if (point.x < box.min.x) {
      box.min.x = point.x;
    } else if (point.x > box.max.x) {
      box.max.x = point.x;
    }
    if (point.y < box.min.y) {
      box.min.y = point.y;
    } else if (point.y > box.max.y) {
      box.max.y = point.y;
    }
  }
  SetCentre(box);
}

int ClassifyBoxOverlap(const tagsu_dBOX& first, const tagsu_dBOX& second) {
  const auto inside = [](const tagsu_dBOX& inner, const tagsu_dBOX& outer) {
    return inner.min.x > outer.min.x && inner.min.y > outer.min.y && inner.max.x < outer.max.x &&
           inner.max.y < outer.max.y;
  };
  if (inside(first, second)) return 1;
  if (inside(second, first)) return -1;
  if (first.min.x == second.min.x && first.min.y == second.min.y && first.max.x == second.max.x &&
      first.max.y == second.max.y) {
    return 0;
  }
  if (first.max.x < second.min.x || first.max.y < second.min.y || first.min.x > second.max.x ||
      first.min.y > second.max.y) {
    return -2;
  }
  return 2;
}

void UnionIntRects(RECT& out, const RECT& first, const RECT& second) {
  const bool firstEmpty = IsRectAllEqual(first);
  const bool secondEmpty = IsRectAllEqual(second);
  if (firstEmpty && secondEmpty) {
    out = {0, 0, 0, 0};
  } else if (firstEmpty) {
    out = second;
  } else if (secondEmpty) {
    out = first;
  } else {
    out = {std::min(first.left, second.left), std::min(first.top, second.top), std::max(first.right, second.right),
           std::max(first.bottom, second.bottom)};
  }
}

int ClassifyRectOverlap(const RECT& first, const RECT& second) {
  const RECT f = Normalised(first);
  const RECT s = Normalised(second);
  if (f.right < s.left || s.right < f.left || f.bottom < s.top || s.bottom < f.top) return 0;
  if (StrictlyInside(s, f)) return 1;
  if (StrictlyInside(f, s)) return 2;
  return -1;
}

}  // namespace kuv
