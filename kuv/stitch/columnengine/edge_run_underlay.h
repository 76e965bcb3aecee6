// The edge-run underlay: a running-stitch loop just inside the column's outline, along the first working rail,
// across the far end with a dip into the column, back along the second rail and across the near end with a
// second dip, closing at the first rail's first point.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/effect_records.h"

namespace kuv::columnengine {

// Appends the loop over the working rails (equal length, point i of one facing point i of the other). With
// `curveSteps` (two-rail columns with the variable length on) the rails and end crossings are stepped shorter on
// curves, the dips always plainly. An edge-run length, minimum step or arc height that is not usable lays nothing.
void AppendEdgeRunUnderlay(const DesignPointList& railA, const DesignPointList& railB, const tagUnderlayParm& underlay,
                           bool curveSteps, StitchPointList& out);

// Where a dip of depth `depth` into the column lies: walking the centre line (the rung midpoints) from the far end
// (from the last rung) or the near end, at the first centre segment where the walked length reaches the depth,
// (walked length - depth) along that segment from its midpoint nearer the end; the last midpoint when the centre
// line is shorter. False for empty rails.
bool FindEdgeRunDip(const DesignPointList& railA, const DesignPointList& railB, double depth, bool fromFarEnd,
                    tagsu_dPOINT& dip);

}  // namespace kuv::columnengine
