// Scan lines: straight two-point lines parallel to the fill direction, laid across the fill frame at chosen
// distances along its base edge (from corner 1 towards corner 0), long enough to cross the whole region. Each
// line's two points are appended to the scan point list and a su_CalcSpan over them (index = the line's number
// in this call, from 0) to the scan line list.
#pragma once

#include <span>

#include "kuv/stitch/regionfill/calc_span.h"
#include "kuv/stitch/regionfill/fill_frame.h"

namespace kuv::regionfill {

// Empties the output (points deleted) and, unless the direction line is empty, appends full copies of its first
// and last point moved onto the parallel through P, each to its foot.
void MakeScanLine(su_CalcList& out, const su_CalcList& direction, const su_CalcPoint& p);

// The uniform layouts: a line at every distance from the first one on by the step, while the distance is below
// the limit. A step that is not positive or not finite lays nothing. With L the base length:
// first 0.2 s, step s, below L.
void LayScanLines(const FillFrame& frame, const su_CalcList& direction, su_CalcList& scanPoints, su_CalcList& scanLines,
                  double spacing);
// The same, and nothing at all for an empty direction line.
void LayScanLinesChecked(const FillFrame& frame, const su_CalcList& direction, su_CalcList& scanPoints,
                         su_CalcList& scanLines, double spacing);
// First 0, step s, below L.
void LayScanLinesFromBase(const FillFrame& frame, const su_CalcList& direction, su_CalcList& scanPoints,
                          su_CalcList& scanLines, double spacing);
// First b, step a, below L + b.
void LayScanLinesShifted(const FillFrame& frame, const su_CalcList& direction, su_CalcList& scanPoints,
                         su_CalcList& scanLines, double step, double offset);
// First -(a + b), step a when `byStep` is set or b is 0 (else |b|), below L + a. An empty direction line still
// gives the spans, without points.
void LayScanLinesExtended(const FillFrame& frame, const su_CalcList& direction, su_CalcList& scanPoints,
                          su_CalcList& scanLines, BYTE byStep, double step, double offset);

// A line at `first`, then one at every position but the last, which only closes the list.
void LayScanLinesAt(const FillFrame& frame, std::span<const double> positions, const su_CalcList& direction,
                    su_CalcList& scanPoints, su_CalcList& scanLines, double first);

}  // namespace kuv::regionfill
