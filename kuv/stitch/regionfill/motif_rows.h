// The rows of the motif fill: anchors laid along every row at the column spacing, the rows cut into segments, one
// per part of the row inside the region, and a copy of the motif on every anchor of a segment, clipped to the
// region, the copies of one segment joined along the contour where they leave it far apart. The texture fill lays
// its anchors and copies on its lattice rows the same way.
#pragma once

#include <span>

#include "kuv/geometry/points/design_point.h"
#include "kuv/stitch/regionfill/calc_span.h"

namespace kuv {
struct tagGroupParamBlock;
struct tagStitchParamBlock;
}  // namespace kuv

namespace kuv::regionfill {

// An anchor: where a motif copy goes. Its point kind tells even rows (254) from odd ones (1).
inline constexpr INT kAnchorStitchType = 9;
inline constexpr BYTE kEvenRowAnchorKind = 254;
inline constexpr BYTE kOddRowAnchorKind = 1;
// The flag of the points that bound a row's segments.
inline constexpr BYTE kSegmentBoundFlag = 10;
// Copies whose ends on one contour lie farther apart than this are joined along the contour.
inline constexpr double kDirectJoinReach = 35;

// Moves the motif so that its first point lies at the origin, then turns it about the origin by the direction of
// the direction line (its first point to its last) when that has a direction.
void NormaliseMotif(const su_CalcList& direction, su_CalcList& motif);

// Keeps the row's first point P and drops the rest of it (its last point Q), putting anchors after P at the
// distances -|offset|, -|offset| + spacing x factor, ... along P-Q while they stay below |PQ| + spacing (all at P
// when P and Q coincide). A spacing or step that is not positive and finite lays no anchor and leaves the row.
void LayRowAnchors(double spacing, su_CalcList& row, BYTE evenRow, double offset, double factor);
// LayRowAnchors on every row (su_CalcSpan runs over the point list, rebuilt with their flag, index and extra): the
// factor is 1 without a stagger, else spacing / |stagger|; row i is offset by (offset + spacing) i only when the
// factor is not 1.
void LayAnchorsOnRows(double spacing, su_CalcList& points, su_CalcList& rows, double offset, double stagger);

// For n of 1 or less the node before `node` (the node itself at the head); otherwise the node (n / 2 rounded up)
// - 1 steps after it, or the last one met.
su_CalcNode* MiddleAnchorNode(const su_CalcList& row, su_CalcNode* node, int n);
// Flags every row's first and last point as segment bounds and, between the end of each part of the row inside
// the region (every second crossing) and the next crossing, puts a bound at their midpoint, after the middle one
// of the anchors between them.
void MarkRowSegments(su_CalcList& points, const su_CalcList& rows);

// After every anchor of every row, a copy of the motif moved by the anchor's coordinates (after the copies put in
// before), into the row's point list.
void PlaceMotifAtAnchors(su_CalcList& points, const su_CalcList& rows, const su_CalcList& motif);

// The region the motif copies are clipped to and joined along.
struct MotifRegion {
  const su_CalcList& outer;
  std::span<const su_CalcList> holes;
};

// For every row run (su_StitchRun of kind 0) of `orderRuns`: the anchors of its segment (its `segment`-th part
// between segment bounds) of its row (the row at the run's rowIndex among the rows, which number the lines that
// kept crossings), each with a motif copy clipped to the region; consecutive copies whose ends lie on one contour
// farther apart than 35 are joined along it. The copies go to `points` and one run per order run to `runs`, with
// the order run's fields; a run without copies, or for an order run of another kind, has no nodes.
void PlaceMotifsOnRuns(const su_CalcList& rows, const su_CalcList& orderRuns, const su_CalcList& motif,
                       const MotifRegion& region, su_CalcList& points, su_CalcList& runs);

// The motif rows: the motif normalised to the direction line, anchors laid on the rows (su_CalcSpan runs over
// `rowPoints`) at the column spacing x 10, the rows cut at their crossings with the region's contours and marked
// into segments, then the copies placed for the order's row runs (PlaceMotifsOnRuns) against the region's contours
// gathered afresh and densified.
void LayMotifRows(const su_CalcList& direction, const DesignPointList& outline, const tagGroupParamBlock& region,
                  su_CalcList& motif, su_CalcList& outer, std::span<su_CalcList> holes, su_CalcList& rowPoints,
                  su_CalcList& rows, const su_CalcList& orderRuns, su_CalcList& points, su_CalcList& runs,
                  const tagStitchParamBlock& block);

}  // namespace kuv::regionfill
