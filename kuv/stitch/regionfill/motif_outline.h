// The motif drawing of the motif fill made ready for placing: its closed groups closed by a repeat of their first
// point, its Bezier groups flattened, and the flat motif fitted to the motif size.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "platform/base/geometry.h"

namespace kuv {
struct tagStitchParamBlock;
}

namespace kuv::regionfill {

// The tolerance of the motif's Bezier groups, in the units of the drawing.
inline constexpr double kMotifFlatness = 0.5;

// The motif drawing as one flat polyline appended to `flat`: the points copied (third attribute byte 0), each group
// whose low flag byte is 1 closed by a copy of its first point after its last, then flattened.
void BuildMotifOutline(const tagStitchParamBlock& parm, DesignPointList& flat);

// Appends the points of kind 0 as they are, and for each point of kind 1 or 2 with three more after it the
// flattened group without its end point; the walk goes on after the group. A group cut short ends the walk; points
// of other kinds are passed over.
void FlattenMotifOutline(const DesignPointList& points, DesignPointList& flat, double tolerance);

// Halves the pieces of the four-point group at their middles until each is flat within the tolerance, then appends
// the points on the curve, both ends included.
void FlattenBezierGroup(DesignPointList& group, DesignPointList& flat, double tolerance);

// The box of the rounded coordinates (a rest above 0.5 rounds away from zero, anything else toward it). An empty
// list gives the all-zero rectangle.
RECT GetStitchListBoxRounded(const StitchPointList& stitches);

// Scales the stitches about the lower corner of their rounded box so that it becomes width x height, moved one
// unit down and left, and clears their kind byte (255). An axis on which the box has no extent keeps its scale and
// is centred in the size instead.
void FitStitchListToBox(int width, int height, StitchPointList& stitches);

}  // namespace kuv::regionfill
