// The tatami region fill: the scan-line pipeline that every run-based driver follows, from the region's outline to
// needle points. Contours are gathered (inset when asked), scan lines laid across the fill frame and cut against
// the contours, the pieces grouped into blocks, the blocks ordered through a spanning tree and joined by travel,
// the rows laid as runs, their ends reshaped by the chosen passes and the needles placed.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/stitch/regionfill/fill_work.h"

namespace kuv {
struct tagEffectParamBlock;
struct tagStitchParamBlock;
}  // namespace kuv

namespace kuv::regionfill {

// The driver's values from the tatami record, in internal units.
struct TatamiDriverValues {
  double rowSpacing = 0;    // half the row spacing; a spacing below 0.001 counts as 0.4
  double travelStep = 0;    // the travel stitch length
  double minTravelEnd = 0;  // the shortest stitch kept beside travel
};
TatamiDriverValues ReadTatamiDriverValues(const tagStitchParamBlock& block);

// Appends the fill's needle points to the output, after the underlay when the effect block asks for one. With the
// offset flag the outer contours are inset and the holes outset by trunc(inset). The region and the effect block
// are handed to the underlay, which may change them for a while; they are as before when the call returns.
void FillTatamiRegion(DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& effects,
                      const tagStitchParamBlock& block, StitchPointList& output, BYTE offset, double inset);

// The pattern-sequence tatami fill: the tatami rows (at half the stitch spacing, no smallest spacing) with the
// markers of the effect block's pattern sequence in place of needles, travel cut into steps of 40. The needle
// points are brought to even steps only when an underlay left needle points, from its last one.
void FillTatamiRegionSequence(DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& effects,
                              const tagStitchParamBlock& block, StitchPointList& output);

// The pipeline without underlay and output: contours, scan lines, blocks, order, runs, run end passes and needles,
// into the work set (whose start point the underlay may have moved).
void LayTatamiRuns(const DesignPointList& outline, const tagGroupParamBlock& region, const tagEffectParamBlock& effects,
                   const tagStitchParamBlock& block, BYTE offset, double inset, FillWorkSet& work);

}  // namespace kuv::regionfill
