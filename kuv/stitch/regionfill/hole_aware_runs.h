// The two drivers of the hole-aware order, which hand their caller a point list and a run list (su_StitchRun)
// instead of needle points: the motif fill's rows of motif copies, and one layer of the grid fill. Their blocks are
// ordered around the holes, and consecutive blocks are joined along the contours.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/stitch/regionfill/calc_span.h"

namespace kuv {
struct tagEffectParamBlock;
struct tagGroupParamBlock;
struct tagStitchParamBlock;
}  // namespace kuv

namespace kuv::regionfill {

// Two row sets at the motif's row spacing x 10, the second shifted by the motif's height x 10, the better row of
// each line kept; the rows' blocks in the hole-aware order; a motif copy (the motif outline, normalised to the
// direction line) at every anchor of the rows, clipped to the region; the rows joined along the contours, led in
// from the fill's start and out to its end, and extended when the effect block asks for it. Appends to `points`
// and `runs`. A negative row spacing lays nothing.
void LayMotifRegionRuns(const DesignPointList& outline, su_CalcList& motif, const tagGroupParamBlock& region,
                        const tagEffectParamBlock& effects, const tagStitchParamBlock& block, su_CalcList& direction,
                        su_CalcList& points, su_CalcList& runs);

// One layer of the grid fill.
struct GridLayer {
  const tagEffectParamBlock& effects;
  const tagStitchParamBlock& block;
  BYTE fromGivenStart = 0;  // start at `start` (where the layer before ended) instead of the region's start point
  BYTE toEndPoint = 0;      // finish with the run along the outer contour to the region's end point
  su_CalcPoint start;
  su_CalcList& direction;  // the layer's direction line; replaced by the fill frame's
  su_CalcList& points;
  su_CalcList& runs;
};

// The grid rows at the grid spacing x 10, their blocks in the hole-aware order joined along the contours, then the
// run to the end point when asked for, and the extension when the effect block asks for it. Appends to the layer's
// points and runs. A negative row spacing lays nothing.
void LayGridLayerRuns(const DesignPointList& outline, const tagGroupParamBlock& region, GridLayer& layer);

}  // namespace kuv::regionfill
