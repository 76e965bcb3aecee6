// Cubic Bezier chains inside engine point lists, halved at their middles until every piece is flat.
#pragma once

#include <span>

#include "kuv/geometry/points/design_point.h"
#include "kuv/stitch/regionfill/calc_list.h"

namespace kuv::regionfill {

// Inserts the five de Casteljau points of the halving at t = 0.5 (left handle, left inner handle, midpoint, right
// inner handle, right handle) after `after`, each after the one before; answers the node of the last. The caller
// removes the old handles.
su_CalcNode* SplitBezierAtHalf(su_CalcList& list, const su_CalcPoint& p0, const su_CalcPoint& p1,
                               const su_CalcPoint& p2, const su_CalcPoint& p3, su_CalcNode* after);

// Distance between the chord's midpoint and the curve's point at t = 0.5.
double BezierFlatness(const su_CalcPoint& p0, const su_CalcPoint& p1, const su_CalcPoint& p2, const su_CalcPoint& p3);
double DesignBezierFlatness(const tagsu_dPOINT& p0, const tagsu_dPOINT& p1, const tagsu_dPOINT& p2,
                            const tagsu_dPOINT& p3);

// Replaces the two handles after p0 by the five points of the piece's halving.
void HalvePieceAt(su_CalcList& list, su_CalcNode* p0);

// Walks the chain from `start` piece by piece (anchor, handle, handle, anchor) and halves each piece for as long as
// `needsHalving(p0, p1, p2, p3)` holds. A split leaves the pieces before it as they were, so the walk goes on
// from the split piece rather than from the start again: the same pieces are split. Points that do not complete a
// piece stay as they are; after 2^20 halvings the rest of the chain counts as done (absurd coordinates).
template <class NeedsHalving>
void HalveChainPieces(su_CalcList& list, su_CalcNode* start, NeedsHalving needsHalving) {
  int halvings = 0;
  for (su_CalcNode* p0 = start; p0;) {
    su_CalcNode* p1 = p0->next;
    su_CalcNode* p2 = p1 ? p1->next : nullptr;
    su_CalcNode* p3 = p2 ? p2->next : nullptr;
    if (!p3) return;
    if (halvings < (1 << 20) && needsHalving(*PointOf(p0), *PointOf(p1), *PointOf(p2), *PointOf(p3))) {
      ++halvings;
      HalvePieceAt(list, p0);
    } else {
      p0 = p3;
    }
  }
}

// Halves the pieces of the chain that starts at `start` (anchor, handle, handle, anchor, ...) until each is flat:
// both handles within the tolerance of the chord, or of the end anchor when the chord is shorter than 1. Points
// that do not complete a piece stay as they are.
void SubdivideBezierChain(su_CalcList& list, su_CalcNode* start, double tolerance);

// Appends a new point per design point (x, y, the mark as pointFlag) and subdivides them as a chain within the
// tolerance; answers 1. A point count below 4 or not of the form 3k + 1 appends nothing and answers 0.
int FlattenBezierChain(su_CalcList& out, std::span<const tagsu_dPOINT> points, double tolerance);

}  // namespace kuv::regionfill
