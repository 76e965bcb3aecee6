// A working set of curves that make one shape together: the outer contour and the holes of a region, or the
// contours of a letter. The set answers the nearest hit over all its curves, even-odd containment and the
// segments that link the first curve to every other. It is built, used and deleted by its caller and never stored.
#pragma once

#include "platform/base/geometry.h"
#include "platform/base/object.h"
#include "platform/base/ptr_collections.h"

namespace plintor {

class CCurve;
struct tagHIT_TARGET;
struct tagVIEW_XFORM;

using CCurveList = CTypedPtrList<CObList, CCurve*>;

class CCurveSet : public CObject {
 public:
  CCurveSet() = default;
  // A set holding `curve` (owned from now on) with its bounds.
  explicit CCurveSet(CCurve* curve);
  // Deletes every curve.
  ~CCurveSet() override;
  CCurveSet(const CCurveSet&) = delete;
  CCurveSet& operator=(const CCurveSet&) = delete;

  void RemoveAll();
  // The union of the curves' bounds.
  void RecalcBounds();
  // Each curve's line pick in list order: pick modes 0 and 1 take the first curve hit, 2 and 3 the nearest (the
  // target then holds that hit). 0 for a hit, -1 none; `hitPos` (when given) receives the hit curve's position.
  int HitTestLine(int x, int y, int* hitKind, const tagVIEW_XFORM* xform, tagHIT_TARGET* target, int filter,
                  POSITION* hitPos = nullptr);
  // 1 when the curve at `pos` became the head; 0 for an empty set or the head itself.
  int MoveToFront(POSITION pos);
  // 2k - 2 points for k curves: for each curve after the first, the closest point on the first curve and then on
  // that curve. Null (count 0) for fewer than two curves or when a pair cannot be found. Freed with delete[].
  POINT* GetLinkSegments(int& count);
  // Nonzero when (x, y) lies inside the curves by the even-odd rule.
  int PtInside(int x, int y) const;

  RECT m_rcBound{0, 0, 0, 0};
  CCurveList m_curves{10};  // owned; the first is the main contour
};

// Nonzero when (x, y) lies inside the curves of the list by the even-odd rule; curves that cannot be flattened (no
// work buffer) add no contour.
int PtInCurveList(const CCurveList* curves, int x, int y);

}  // namespace plintor
