// Rhinestones along an E-stitch fill: on every tooth P, Q, P, stones from P towards Q, inserted between Q and the
// returning P. The stones come from the effect block's rhinestone list in its cyclic order, each tooth starting with
// its first entry, packed from P (placement mode 0), spread over the tooth (mode 1) or spread with a stone near Q
// (any other mode).
#pragma once

#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv {
struct tagEffectParamBlock;
struct tagGroupParamBlock;
}  // namespace kuv

namespace kuv::regionfill {

// Walks the needle points: the three type-6 points of a tooth in turn are its start P, its end Q and the returning
// P, before which the tooth's stones go in, the list then running Q, the farthest stone, ..., the first stone, P.
// Every needle point walked gets sub-kind 1 (not while machine data is being read). An empty rhinestone list
// changes nothing. A stone size that makes a step not positive and finite counts no further stone on the tooth.
void PlaceRegionRhinestones(const tagGroupParamBlock& region, const tagEffectParamBlock& effects,
                            StitchPointList& output);

}  // namespace kuv::regionfill
