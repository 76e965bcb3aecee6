// Small operations on engine point lists that several fill stages share: densifying a contour, the nearest point
// of a stretch, removing and inserting by point, whether a midpoint leaves the region, and whether two row pieces
// of neighbouring scan lines overlap.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/stitch/regionfill/calc_list.h"

namespace kuv::regionfill {

// Cuts every gap d longer than the step at the multiples of d / (d / step + 1) with new default points; the
// points that were there keep all their values. A step that is not positive or not finite inserts nothing.
void DensifyContour(su_CalcList& list, double step);
// The same over the stretch first..last of the list (both stay where they are); nothing for a null end.
void DensifySpan(su_CalcList& list, su_CalcNode* first, su_CalcNode* last, double step);

// The point of the stretch first..last (or to the end of the list) nearest to the query: its node and a copy of
// it; the first met wins ties. Nothing is written for an empty list, a null end or first equal to last.
void FindNearestInSpan(const su_CalcList& list, su_CalcNode* first, su_CalcNode* last, const su_CalcPoint& query,
                       su_CalcPoint& nearest, su_CalcNode*& nearestNode);

// Removes the node holding the point and deletes the point; nothing when no node holds it.
void CalcListDeletePoint(su_CalcPoint* point, su_CalcList& list);
// Inserts the new point after the node holding the point; null (nothing inserted) when no node holds it.
su_CalcNode* CalcListInsertAfterPoint(const su_CalcPoint* point, su_CalcList& list, su_CalcPoint* newPoint);

// 1 when the midpoint of a and b lies outside the outer contour or inside or on a hole, 0 when it lies inside the
// region; -1 for an empty outer contour, -2 when the work array cannot be had. Crossing vertices (point kind 6)
// are left out of the contours.
int IsMidpointOutsideRegion(const su_CalcList& outer, std::span<const su_CalcList> holes, const su_CalcPoint& a,
                            const su_CalcPoint& b);

// The same test for many midpoints while the contours keep their shape: the contours are read once.
class MidpointRegionTest {
 public:
  MidpointRegionTest(const su_CalcList& outer, std::span<const su_CalcList> holes);
  // The answers of IsMidpointOutsideRegion.
  int Classify(const su_CalcPoint& a, const su_CalcPoint& b) const;
  // Whether the stitch a-b stays in the region: no contour edge crosses it between its ends and its midpoint lies
  // inside. True when there is no region to test against.
  bool IsSegmentInside(const su_CalcPoint& a, const su_CalcPoint& b) const;

 private:
  int m_unusable = 0;  // -1 without an outer contour, -2 without memory
  // A hole's bounding box: a point or stitch clear of it cannot touch the hole.
  struct Box {
    tagxypoint min{1e300, 1e300};
    tagxypoint max{-1e300, -1e300};
    bool Clear(double x1, double y1, double x2, double y2) const {
      return std::max(x1, x2) < min.x || std::min(x1, x2) > max.x || std::max(y1, y2) < min.y ||
             std::min(y1, y2) > max.y;
    }
  };
  std::vector<tagxypoint> m_outer;
  std::vector<std::vector<tagxypoint>> m_holes;
  std::vector<Box> m_holeBoxes;
};

// Whether piece p1-p2 of one scan line and piece p3-p4 of the next overlap across the lines: 1 or 0. Pieces
// whose near ends are crossings of one contour less than 5 crossings apart count as not overlapping.
int DoRowPiecesOverlap(const su_CalcPoint& p1, const su_CalcPoint& p2, const su_CalcPoint& p3, const su_CalcPoint& p4);

}  // namespace kuv::regionfill
