// Pattern shapes placed along the rows of the pattern-sequence fills. Each placed shape is one marker point (kind
// 11, the shape's type as value) on the row; the markers of one row are spread so that the shapes fill it evenly,
// 2 units clear of either end, and the sequence of shapes runs on from row to row.
#pragma once

#include <span>

#include "kuv/stitch/regionfill/calc_span.h"
#include "kuv/stitch/regionfill/pattern_shapes.h"

namespace kuv::regionfill {

class MidpointRegionTest;

// Places the markers of one run, measured from its stitching start (its first point when `forward` is set, else its
// last), into the point list between the run points that enclose them. The shapes from sequence[position] on are
// taken while they fit; one fitting shape is centred, more are spread with equal gaps so the last ends at the usable
// end. `position` moves on by the number placed. Counting stops at a shape whose step to the next is not positive
// and finite. Answers 1.
int PlacePatternOnRun(const su_StitchRun& run, su_CalcList& points, std::span<const su_PatternShape> shapes,
                      std::span<const int> sequence, int& position);

// The tatami pattern fill: the markers of every row run, the sequence running on from the first; every other run
// resampled to a step of 40, inside the region when one is given.
void PlacePatternOnRows(su_CalcList& runs, su_CalcList& points, std::span<const su_PatternShape> shapes,
                        std::span<const int> sequence, const MidpointRegionTest* region = nullptr);

// The satin pattern fill sews every row twice: back from its last point to its first through plain points at the
// marker places, then forward with the markers. A row of even index gets a copy that carries the markers, laid
// after it; one of odd index carries them itself, after a plain copy laid before it. Copies follow the row's last
// point in the point list. Runs that are not rows stay as they are.
void PlacePatternOnSatinRows(su_CalcList& points, su_CalcList& runs, std::span<const su_PatternShape> shapes,
                             std::span<const int> sequence);

}  // namespace kuv::regionfill
