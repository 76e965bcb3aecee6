// The running stitch entries: the run settings of the stitch block (millimetres) turned into design-unit lengths
// and handed to the walk that the design's generation and the object's settings call for.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/stitch/columnengine/running_walk.h"

namespace kuv {
class CDrawObject;
struct tagStitchParamBlock;
struct tagDocEditState;
using tagStitchObjectContext = tagDocEditState;
}  // namespace kuv

namespace kuv::columnengine {

// Designs of version 2.82 on: calculation points, the stitch length at least 1; with variable length, the minimum
// at least 1 and the curve tolerance at least 0.5. `adjustObject` is the adjust line asking for its division mode.
void ComputeRunningStitchPoints(CalPointList& out, const tagStitchParamBlock& params, const DesignPointList& path,
                                const PointCountList* counts, CDrawObject* adjustObject);
// Older designs: the lengths as they stand, each piece of the path divided on its own (or variable length).
void ComputeRunningStitchPointsLegacy(const tagStitchParamBlock& params, const DesignPointList& path,
                                      DesignPointList& out);
// Older designs with a per-point count list (not used with variable length).
void ComputeRunningStitchPointsCounted(const tagStitchParamBlock& params, const DesignPointList& path,
                                       DesignPointList& out, const PointCountList* counts);
// Lines with start or end stitch lengths, every version: the stitch length at least 1; with variable length, the
// minimum, stitch length and tolerance each at least 1.
void ComputeRunningStitchPointsWithEnds(DesignPointList& out, const tagStitchParamBlock& params,
                                        const DesignPointList& path, const tagStitchObjectContext* context);

}  // namespace kuv::columnengine
