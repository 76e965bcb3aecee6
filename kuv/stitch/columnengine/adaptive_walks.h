// The variable-length running walks of the current generation: stitches on curves shortened to follow the curve
// within a tolerance, never below a minimum, as calculation points or with start and end stitch lengths.
#pragma once

#include "kuv/geometry/points/design_point.h"

namespace kuv {
struct tagDocEditState;
using tagStitchObjectContext = tagDocEditState;
}  // namespace kuv

namespace kuv::columnengine {

// As StepPathAdaptive, but kind 12 starts a straight piece like kind 0, a straight piece whose next point is a
// spline point steps the expanded spline run as a curve, and a four-point curve is flattened at a tenth of the
// minimum and stepped as a curve. Every point appended carries the unset value (no direction).
void StepPathAdaptiveToCalPoints(CalPointList& out, const DesignPointList& path, double minimum, double step,
                                 double tolerance);

// As StepPathAdaptive, but the first piece of the walk, when straight, begins with the context's start stitch
// lengths, and the straight piece ending on the path's last point ends with its end stitch lengths; other straight
// pieces are divided evenly. A list holding a length that is not positive and finite makes nothing.
void StepPathAdaptiveWithEndLists(DesignPointList& out, const tagStitchObjectContext* context,
                                  const DesignPointList& path, double minimum, double step, double tolerance);

}  // namespace kuv::columnengine
