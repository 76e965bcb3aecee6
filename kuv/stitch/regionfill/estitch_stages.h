// The stages of the E-stitch fill that the towel fill shares or that are its own: the E frame and the lines laid
// from its upper edge, the rows of the ordered blocks with midpoint travel, and the output of every row as a tooth
// of an E joined to the next by a run of stitches.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/stitch/regionfill/fill_frame.h"
#include "kuv/stitch/regionfill/fill_work.h"

namespace kuv {
struct tagGroupParamBlock;
struct tagStitchParamBlock;
}  // namespace kuv

namespace kuv::regionfill {

// The E frame: with the outer contour turned by minus the fill angle, corner 0 (min x, min y), corner 1 (min x,
// max y), corner 2 (max x, min y), corner 3 (max x, max y), then the centre, turned back. Corners 0 and 1 swap
// places with the fill frame's, and so do 2 and 3.
using EFrame = FillFrame;

// The fill angle and the E frame of the outer contour, and as the new direction line the frame's upper edge from
// corner 1 to corner 3 (its lower edge from corner 0 to corner 2 when the angle was folded), lengthened by 5 at each
// end. Nothing when either list is empty.
void MakeEStitchFrame(const su_CalcList& outer, su_CalcList& direction, EFrame& frame);
// Lines parallel to the direction line at 0, d, 2d, ... from corner 1 towards corner 0 while below their distance,
// each from the foot of the direction line's first point to the foot of its last; none for an empty direction line
// or a spacing that is not positive and finite.
void LayEStitchLines(const EFrame& frame, const su_CalcList& direction, su_CalcList& points, su_CalcList& spans,
                     double spacing);

// The region's contours without offset into the work set, indexed.
void GatherLineFillContours(const DesignPointList& outline, const tagGroupParamBlock& region, FillWorkSet& work);
// From the cut lines on: crossings numbered along their contours, blocks merged and outlined, start and end rows,
// the tree order linked in the satin form with its travel, and the rows laid with midpoint travel into the work
// set's points and runs.
void LayLineFillRows(FillWorkSet& work);

// Writes the runs as E-stitch: every row (kind 0 or 5) as the tooth P, Q, P (its first point, its last, its first
// again), followed, when the next run is also a row and the run stitch count a is 2 or more, by a - 1 points evenly
// towards the next row's first point; every other run point by point, a travel run's points as type 3.
void OutputEStitchRuns(StitchPointList& output, const su_CalcList& runs, const tagStitchParamBlock& block);

}  // namespace kuv::regionfill
