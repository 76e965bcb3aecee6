// Cleaning the lines a column is built from (edges and in-between lines, each laid next to a reference line),
// and the small intersection tests they rest on. Lines are read by x and y, the mark byte and the kind byte;
// points keep their own bytes when they move.
#pragma once

#include "kuv/geometry/points/design_point.h"

// Kept in a namespace of their own: other layers have segment and line tests of the same names that differ in
// their ranges and line forms.
namespace kuv::columnlines {

// True when segment P-Q meets segment R-S: the one solution of the two line equations lies in the closed x and y
// ranges of both segments (so touching ends meet). Only then is x and y of `out` written.
bool IntersectSegments(const tagsu_dPOINT& p, const tagsu_dPOINT& q, const tagsu_dPOINT& r, const tagsu_dPOINT& s,
                       tagsu_dPOINT& out);
// The crossing of the infinite lines C-D and B-A; false for parallel lines (exactly equal cross products), `out`
// then untouched.
bool IntersectLines(const tagsu_dPOINT& c, const tagsu_dPOINT& d, const tagsu_dPOINT& b, const tagsu_dPOINT& a,
                    tagsu_dPOINT& out);
// True when the infinite line A-B crosses segment C-D within its closed x range and then its y range. The x of
// `out` is written before the x test, the y only once the x test passed.
bool IntersectLineWithSegment(const tagsu_dPOINT& a, const tagsu_dPOINT& b, const tagsu_dPOINT& c,
                              const tagsu_dPOINT& d, tagsu_dPOINT& out);

// Takes the line as pieces of two points, (P1, P2), (P3, P4) ..., and closes the gap or trims the overshoot where
// each piece meets the next: pieces that already cross stay; otherwise, where their lines meet at X outside the
// first piece's x and y ranges, a meeting within 1 is left, one closer than g_dColumnWidthTwice moves both inner
// ends to X, and a farther one lengthens both pieces by 5 and joins them at the middle of the lengthened ends.
void JoinColumnLineCorners(DesignPointList& line);

// Walking both lines back from their tails, cuts out the small loops the line makes on itself (a segment meeting
// the segment 4, 6, ... 42 points on) where the reference has no loop at the same place: the points of the loop
// collapse onto the crossing.
void RemoveColumnLineLoops(DesignPointList& line, const DesignPointList& reference);

// Walking both lines back from their tails, a point whose rung (the segment to the reference's point of the same
// place) crosses the rung behind it takes that rung's position; the point after it follows when its rung crosses
// the same rung.
void CollapseCrossingRungs(DesignPointList& line, const DesignPointList& reference);

// Merges two consecutive points of kind 2: the later goes, the earlier loses its mark and kind (becomes kind 0) and
// cannot pair again.
void CollapseKindTwoPairs(DesignPointList& line);

// Marks on `second` where `first` crosses one dividing line (start-end): walking both lines in step, a segment of
// `first` whose kinds match those of the segment of `second` at the same place and that crosses the dividing line
// gives a point at the same fractions of the extents of that segment of `second`; the point is inserted twice
// there, with mark 1 and kind 1.
void TransferDividingCrossing(const tagsu_dPOINT& lineStart, const tagsu_dPOINT& lineEnd,
                              const DesignPointList& first, DesignPointList& second);

// TransferDividingCrossing for every dividing-line record in array order; `endsOf(record)` gives the record's
// line as a pair-like of its start and end design points (the records belong to the column object).
template <class Records, class EndsOf>
void TransferDividingCrossings(const Records& records, const DesignPointList& first, DesignPointList& second,
                               EndsOf endsOf) {
  for (const auto& record : records) {
    const auto& [start, end] = endsOf(record);
    TransferDividingCrossing(start, end, first, second);
  }
}

}  // namespace kuv::columnlines
