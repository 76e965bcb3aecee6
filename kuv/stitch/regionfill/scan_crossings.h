// Scan lines and polyline rows cut against a region: the crossings with the outer contour (contour index 0) and
// the holes (index i + 1 for the hole at position i), ordered along the line and cleaned so that crossings 1-2,
// 3-4, ... are exactly the pieces of the line inside the region. Crossings carry stitch type 6, the line's number
// in lineIndex and the contour crossed in contourIndex; both copies of a crossing shared by two inside pieces carry
// pointFlag 7.
#pragma once

#include <span>

#include "kuv/stitch/regionfill/calc_span.h"

namespace kuv::regionfill {

inline constexpr INT kCrossingStitchType = 6;
inline constexpr BYTE kDoubledCrossingFlag = 7;

// Brings the position index of the outer contour and of every non-empty hole up to date; nothing for an empty outer
// contour.
void IndexContours(su_CalcList& outer, std::span<su_CalcList> holes);

// Replaces the scan lines (spans over the scan points) by their crossings: one run per line that kept crossings,
// numbered 0, 1, ... without gaps, the line's crossings in the scan point list. A line that misses the outer
// contour is dropped before its holes are tried and uses no number. The contours gain a crossing vertex (point
// kind 6, lineIndex = the number) for every crossing found, kept or not.
void CrossScanLines(su_CalcList& outer, std::span<su_CalcList> holes, su_CalcList& scanPoints,
                    su_CalcList& scanLines);
// The same, every line's doubled crossings deleted whatever their count (SortPathCrossingsDedup): the lines of the
// E-stitch and towel fills.
void CrossEStitchLines(su_CalcList& outer, std::span<su_CalcList> holes, su_CalcList& scanPoints,
                       su_CalcList& scanLines);

// Cuts one polyline row (its points, where points of stitch type 9 are passed over) into `crossings`, cleaned as a
// row: the contour vertices take the row run's index, the crossings lineIndex = `number`. A row that misses the
// outer contour leaves `crossings` empty.
void CrossPolylineRow(su_CalcList& outer, std::span<su_CalcList> holes, const su_CalcSpan& rowRun, INT number,
                      const su_CalcList& rowPoints, su_CalcList& crossings);

// Splices each row run's cleaned crossings into the row itself, in the shared row point list; each crossing goes
// after the row point that begins its piece. The contours are not marked.
void SpliceRowCrossings(su_CalcList& outer, std::span<su_CalcList> holes, su_CalcList& rowPoints,
                        su_CalcList& rowRuns);

// The clean-up of one line's crossings, ordered along it: coincident neighbours become one, the parity is
// repaired, pairs whose midpoint lies outside the region go, and a single crossing left at the end goes.
void CleanCrossings(su_CalcList& crossings, const su_CalcList& outer, std::span<const su_CalcList> holes);
// The same with the row form of the parity repair.
void CleanRowCrossings(su_CalcList& crossings, const su_CalcList& outer, std::span<const su_CalcList> holes);

// Makes every stretch between consecutive crossings that lies inside the region a pair of its own: a crossing
// shared by two inside stretches is doubled (both copies pointFlag 7). A single crossing is removed.
void RepairCrossingParity(su_CalcList& crossings, const su_CalcList& outer, std::span<const su_CalcList> holes);
// The same; a copy's position is one more than the crossing's.
void RepairRowCrossingParity(su_CalcList& crossings, const su_CalcList& outer, std::span<const su_CalcList> holes);

}  // namespace kuv::regionfill
