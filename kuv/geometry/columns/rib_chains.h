// Turn angles of a rib chain and its densification, which make a joined chain ready for column building.
#pragma once

#include "kuv/geometry/columns/column_ribs.h"

namespace kuv {

// Turn of the centre line from direction a to direction b (degrees in [-180, 180), as GetDirectionAngle gives).
// Same signs: b - a; b > 0 > a: -b - a; b < 0 < a: 360 + b - a. No wrap into +-180 is applied: column building
// later drops turns above 20 degrees.
double RibTurnAngle(double a, double b);

// Chains of more than 3 ribs get dTurn 0 on ribs 0 and 1 and, on rib j, the turn at rib j - 1; shorter chains keep
// their turns. Either way the chain is then densified.
void ComputeRibTurns(RibChain& chain, double halfWidth);

// Rebuilds the chain from rib 1 on (rib 0 is dropped; a chain of fewer than 2 ribs ends empty). A rib whose sides
// both moved at most 0.1 from the previous one is kept; otherwise ribs are interpolated in steps of at most about
// 0.15 on the longer side, ending on the rib, each taking its share of the rib's turn and with its longer-side
// point pulled onto the half width.
void DensifyRibChain(double halfWidth, RibChain& chain);

}  // namespace kuv
