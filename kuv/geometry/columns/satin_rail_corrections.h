// The last touches on the two stitch rails of a centre-path satin column. Rail A holds the needle points at even
// positions of the stitch sequence and rail B those at odd positions, so (A[i], B[i]) is one stitch across the
// column and the sequence runs A[0], B[0], A[1], B[1] ... These routines even out the spacing of the pairs where the
// inner side of a tight curve bunches up, move or drop points in place, and keep both rails equally long.
// s is the stitch spacing in design units. Empty rails, rails of one pair and rails of different lengths are left
// as they are.
#pragma once

#include "kuv/geometry/columns/column_ribs.h"
#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

// For a column that closes on itself: both rails are rotated so that they start at the pair whose point (on either
// rail) lies nearest `start`. Only a strictly nearer point moves the choice, starting from A[0].
void RotateRailsToStart(const tagsu_dPOINT& start, ColumnRail& railA, ColumnRail& railB);

// Drops every pair after the first whose points moved no more than 1.0 on both rails from the pair before it (as
// the rails were before anything was dropped).
void DropCloseStitchPairs(ColumnRail& railA, ColumnRail& railB);

// Splits a single step longer than 1.2 s evenly with its shorter neighbour when either neighbouring step is shorter
// than s: the point between them moves to the midpoint of its own neighbours, and the point after is not looked at.
void SmoothShortSteps(double s, ColumnRail& rail);

// Finds the runs of pairs whose steps (carried over from short steps before) stay under 0.8 s on either rail, and
// re-places the inner points of each run on the rail that moved less (RedistributeRunPoints). Every re-placement
// reads unchanged copies of the rails taken on entry.
void EvenOutShortStitchRuns(ColumnRail& railA, ColumnRail& railB, double s);

// Re-places the points first + 1 .. last - 1 of one rail (B when `side` is 1, A when it is 0) by halving: the
// middle of the first gap between placed points (the lower middle of an even gap) is placed next, with the run's
// ends placed from the start. A point moves to the midpoint of its two own-rail neighbours, each first pulled
// towards its partner across the column by the fraction RunSplitFraction finds against the placed points around
// the gap (0 when none). Positions are read from the copies only; only x and y of the moved points change. Spans
// that do not lie within all four rails are left alone.
void RedistributeRunPoints(BYTE side, int first, int last, ColumnRail& railA, ColumnRail& railB,
                           const ColumnRail& copyA, const ColumnRail& copyB, double s);

// How far a point of the moving rail must be pulled towards the fixed rail to clear the stitch lines that open and
// close its run (fixOpen-movOpen and fixClose-movClose) by s / 1.9. `fraction` is written only with a value in
// [0, 1) and otherwise keeps what the caller put in.
void RunSplitFraction(double s, const tagsu_dPOINT& movOpen, const tagsu_dPOINT& movMid, const tagsu_dPOINT& fixMid,
                      const tagsu_dPOINT& fixOpen, const tagsu_dPOINT& movClose, const tagsu_dPOINT& fixClose,
                      double& fraction);

}  // namespace kuv
