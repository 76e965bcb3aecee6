// The fills of the underlay's contour layers: the region's contours, inset by the underlay's distance, sewn as
// runs before the main fill. The underlay hands each its own parameter block; no effect block, no option. Each
// appends to the output and brings the needle points from where it starts to even steps of the stitch length.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv {
struct tagGroupParamBlock;
struct tagStitchParamBlock;
}  // namespace kuv

namespace kuv::regionfill {

// The row spacing of the layers: the stitch spacing x 10, or 8 when it is 0 or less.
double UnderlayLayerSpacing(const tagStitchParamBlock& block);

// The contours gathered with the unchecked offset by the inset (the outer one shrunk, the holes grown), sewn one
// after the other without travel between them: the outer contour closed on its first point, then every hole. The
// texture layer and the direct contour layer lay the same runs.
void LayUnderlayTextureLayer(const DesignPointList& outline, const tagGroupParamBlock& region,
                             const tagStitchParamBlock& block, StitchPointList& output, double inset);
void LayUnderlayDirectContourLayer(const DesignPointList& outline, const tagGroupParamBlock& region,
                                   const tagStitchParamBlock& block, StitchPointList& output, double inset);
// The contours gathered with the tested offset by the inset; the outer contour closed on its first point, then each
// hole reached by travel through the region's blocks and sewn as a ring from its point nearest to the arrival.
void LayUnderlayContourLayer(const DesignPointList& outline, const tagGroupParamBlock& region,
                             const tagStitchParamBlock& block, StitchPointList& output, double inset);

}  // namespace kuv::regionfill
