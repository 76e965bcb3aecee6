// A set of curves worked on together (the curves of a word, a run's outlines): owned curves in order, their bounds,
// the nearest curve to a point, and the pairs of points that link the curves to the first one.
//
// Only what the running-stitch word route needs is here so far; its bodies stand in until the curve set is built
// (plain point lists; no linking pairs yet).
#pragma once

#include "platform/base/geometry.h"
#include "platform/base/ptr_collections.h"

namespace plintor {

class CCurve;

class CCurveSet {
 public:
  CCurveSet() = default;
  ~CCurveSet() { RemoveAll(); }
  CCurveSet(const CCurveSet&) = delete;
  CCurveSet& operator=(const CCurveSet&) = delete;

  // Deletes every curve.
  void RemoveAll();
  // Takes the curve over.
  void AddCurve(CCurve* curve);
  int GetCount() const { return static_cast<int>(m_list.GetCount()); }
  bool IsEmpty() const { return m_list.IsEmpty(); }
  // The curve at place `index` (0 is the head), or null.
  CCurve* GetAt(int index) const;
  void RecalcBounds();
  const RECT& GetBounds() const { return m_rcBounds; }
  // The curve passing nearest to (x, y) within the tolerance, or null.
  CCurve* HitTestNearest(int x, int y, double tolerance) const;
  void MoveToHead(CCurve* curve);
  // For each curve after the head, the two points (on the head, on that curve) that link them, as a new[] array
  // of 2 * (count - 1) points; null when the curves cannot be linked.
  POINT* GetLinkPairs() const;

 private:
  CObList m_list{10};  // owned CCurve objects
  RECT m_rcBounds{0, 0, 0, 0};
};

}  // namespace plintor
