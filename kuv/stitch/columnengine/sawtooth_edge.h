// The sawtooth edge: the rung points of a column are moved along their rungs, on one rail or both, so that the
// column's edge becomes jagged, by a fixed pattern or at random. Only inner rungs move: never the first, never the
// last of the first rail. A moved point loses its role and kind bytes.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/model/parm/generation_blocks.h"

namespace kuv::columnengine {

// The simple scheme (the record's new-sawtooth value 0) moves the chosen rails' points along the rung by up to 40%
// of half the depth, outwards, inwards, in a random direction or alternating a jag with a small one against it;
// the per-side scheme sets each side's width to the rung's width times (1 + a pattern or random factor), measured
// from the opposite rail. Draws from the shared random generator.
void ApplyRailSawtooth(DesignPointList& firstRail, DesignPointList& secondRail, const tagEffectParamBlock& effects);

}  // namespace kuv::columnengine
