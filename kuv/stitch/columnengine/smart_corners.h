// Smart corners of single-path columns: at sharp corners the side rails get a cap (a cut line across the column
// with an overlap) or a mitre (arcs and end points that fold the stitches into a seam). Both only insert points and
// set role bytes (rail_roles.h), which the column fillers then read.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/columnengine/rail_roles.h"

namespace kuv::columnengine {

// The cap treatment when the cap switch of the corner settings is on, then the mitre treatment when the mitre
// switch is on, with the settings' angles and overlaps.
void ApplySmartCorners(DesignPointList& first, const tagEffectParamBlock& effects, DesignPointList& second,
                       const AngleList& angles);

// Caps every corner whose opening on the inner side is at most `threshold` (radians) and whose corner points on
// both rails are plain (roles below 2): the cut line through the inner corner, square to the rung across it, cuts
// the outer rail before and after the corner (role 6, inserted only when it meets both), the inner corner points
// become role 3, and an overlap of `overlap` past the first cut is marked on both rails (role 7).
void ApplyCapCorners(DesignPointList& first, DesignPointList& second, const AngleList& angles, double threshold,
                     double overlap);

// Mitres every corner but the first whose opening on the inner side is at most `threshold`: the inner corner
// points become role 4, the mitre's end points (role 9) and arcs (role 8, bulging by `overlap`) go in between them.
void ApplyMitreCorners(DesignPointList& first, DesignPointList& second, const AngleList& angles, double threshold,
                       double overlap);

}  // namespace kuv::columnengine
