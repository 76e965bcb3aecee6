// The fixed-length running walks on point lists that the user can shape: per-point needle counts on straight
// pieces (designs older than 2.82), and start and end stitch lengths at the ends of the line.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/stitch/columnengine/running_walk.h"

namespace kuv {
struct tagDocEditState;
using tagStitchObjectContext = tagDocEditState;
}  // namespace kuv

namespace kuv::columnengine {

// As StepPathAtLength mode 0, but a straight piece P, N is made only while the count list has an element for N,
// and is divided into the v(N) - 1 equal steps that element asks for (at `step` when v is below 2 or the piece has
// no length); four-point curves are flattened at `step`. No list makes no straight pieces.
void StepPathCounted(DesignPointList& out, const DesignPointList& path, const PointCountList* counts, double step);

// As StepPathAtLength mode 0 without spline expansion (a line kind always gives the straight piece P, N): the first
// piece that yields points, when straight, begins with the context's start stitch lengths, and the straight piece
// ending on the path's last point ends with its end stitch lengths. A list counts only while its switch is on; a
// list holding a length that is not positive and finite makes nothing.
void StepPathWithEndLists(DesignPointList& out, const tagStitchObjectContext* context, const DesignPointList& path,
                          double step);

}  // namespace kuv::columnengine
