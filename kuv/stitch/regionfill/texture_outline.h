// A texture's outline, stored as design points with straight and curved parts, as a plain sequence of points about
// one step apart, closed back to its first point.
#pragma once

#include "kuv/geometry/points/design_point.h"

namespace kuv::regionfill {

// The spacing of the flattened outline, in internal units.
inline constexpr double kTextureOutlineStep = 4.0;

// Appends the outline from `first` to `last` (points of kind 0 lie on straight parts, every other kind on a Bezier
// group) to the output: each straight segment and each Bezier group divided into equal steps of about 4, the
// point shared by two pieces appended twice. A closing straight segment from `last` back to `first` follows when
// the walk ended on a straight point; a group that runs past `last` takes `first` as its end and closes the outline
// itself. Nothing for an empty list, a missing node or `first` equal to `last`.
void FlattenOutline(const DesignPointList& outline, POSITION first, POSITION last, DesignPointList& output);

}  // namespace kuv::regionfill
