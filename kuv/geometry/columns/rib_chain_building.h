// Rib chains of the centre-path satin column: the flattened path pieces become runs of ribs that can be stitched
// without a break, then the chains are cleaned of crossing ribs, given turn angles, pivoted at inner corners and
// filtered for chains that fold back onto the one before.
#pragma once

#include <vector>

#include "kuv/geometry/columns/column_ribs.h"
#include "kuv/geometry/columns/column_vectors.h"

namespace kuv {

// Appends to chainSet the chains built along the pieces (straight pieces of two points, curve pieces already
// flattened). A sharp junction between pieces starts a new chain; along a smooth one a rib is kept only when it
// neither crosses nor crowds the last kept rib. A rib at the path's first point may be put in front of the first
// chain when the chain starts away from it.
void BuildRibChains(double halfWidth, const std::vector<railgeom::tagPathPiece>& pieces, RibChainSet& chainSet);

// Prunes crossing ribs, records the turn of every rib, pivots the ribs around inner corners and drops the chains
// that fold back onto the last chain kept.
void RefineRibChains(double halfWidth, RibChainSet& chainSet);

// Rebuilds every chain without the ribs that fold a side back, splitting a chain where its ribs cross. A chain
// split off mid-way is kept whatever its length; the last part of a chain only with more than 3 ribs.
void PruneChainRibs(RibChainSet& chainSet);

// Rebuilds every chain of more than 2 ribs with interpolated ribs between its ribs, swinging the outer side around
// the inner one where only one side moves; then trims a loop at the start of the first chain and extends the last
// chain to the rib it ended with.
void PivotInnerCornerRibs(double halfWidth, RibChainSet& chainSet);

// Appends ribs from the "from" rib (excluded) to the "to" rib (included) in steps of at most about 0.15 on the side
// that moves further; that side is put at the full width (2 * halfWidth) from the other. Each rib carries
// value / count as its turn.
void InterpolateRibs(double halfWidth, const tagsu_dPOINT& toSide2, const tagsu_dPOINT& toSide1, RibChain& chain,
                     double value, const tagsu_dPOINT& fromSide1, const tagsu_dPOINT& fromCentre,
                     const tagsu_dPOINT& fromSide2, const tagsu_dPOINT& toCentre);

}  // namespace kuv
