// The rings of the screw-thread fill: the outline, then polygons offset inward step by step, where a ring that
// turns concave is cut along a chord into parts that are offset on their own.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/stitch/regions/screw_records.h"

namespace kuv {

// The work of one decomposition: every pass over the work stack and every offset draws one unit, so that no
// outline offsets without end. Once the units are spent it has ended and the rings found so far stand.
struct ScrewRingBudget {
  static constexpr int kPasses = 1000;
  int left = kPasses;

  bool Take() {
    if (left <= 0) return false;
    --left;
    return true;
  }
};

// Fills `rings` with the outline (ring 0, oriented), the ring dThreadHeight - 2 dOverlap inside it (ring 1), and
// the rings found from ring 1 on with the step dThreadHeight - dOverlap.
void BuildScrewRings(const DesignPointList& outline, ScrewRingArray& rings, double dThreadHeight, double dOverlap);

// One pass: records `polygon` (unless it equals the last ring), then offsets it as a convex ring (and takes it off
// the stack) or hands it to the concave decomposition.
void ProcessRingWorkItem(const ScrewPointList& polygon, ScrewRingArray& workStack, ScrewRingArray& rings,
                         double step, ScrewRingBudget& budget);
// Offsets `polygon` by `step` again and again, recording every result, while the polygon is wide enough and the
// offset still gives a ring.
void OffsetConvexRing(const ScrewPointList& polygon, ScrewRingArray& rings, double step, ScrewRingBudget& budget);
// Offsets `polygon` until its best chord is shorter than 3 x step, then cuts it there. Answers false when the
// polygon is done without a cut (it turned convex and went the convex way, grew too narrow, or its offset gave no
// ring), so the caller takes it off the stack.
bool OffsetConcaveRing(const ScrewPointList& polygon, ScrewRingArray& workStack, ScrewRingArray& rings,
                       double step, ScrewRingBudget& budget);
// Cuts `polygon` along `division`: the top of the stack becomes the second part, the first part is pushed, and
// the last ring (the polygon cut) leaves the ring array.
void SplitRingAtDivision(const ScrewPointList& polygon, ScrewRingArray& workStack, ScrewRingArray& rings,
                         const tagdividePT& division);

// Offsets the closed ring inward by `step` into `result` (its duplicate closing point dropped). False when the
// offset has collapsed to fewer than three points.
bool OffsetRingInward(const ScrewPointList& ring, double step, ScrewPointList& result);

// Orients the ring so that its interior lies on the side (dy, -dx) of every edge, keeping the first vertex first.
void OrientRing(ScrewPointList& ring);
// True when the turn at the leftmost vertex (the lowest of smallest x, the first of those) is negative.
bool HasNegativeTurnAtLeftmost(const ScrewPointList& ring);
// Replaces `corners` with every vertex whose turn is zero or positive (straight-through vertices count).
void CollectConcavePoints(ConcaveCornerList& corners, const ScrewPointList& ring);
// True when some vertex lies at least 4 x step from the longest edge (truncated coordinates).
bool IsRingWideEnough(const ScrewPointList& ring, double step);

}  // namespace kuv
