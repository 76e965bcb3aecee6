// A rib chain cut into plain column pieces: where the centre line turns the other way for good, where it has
// turned by more than 40 degrees, and around long straight stretches.
#pragma once

#include "kuv/geometry/columns/column_ribs.h"

namespace kuv {

// Appends the plain pieces of the chain (rail 1 = the side-1 points, rail 2 = the side-2 points of the piece's ribs,
// every other field as constructed). A chain with fewer than 5 turns of either sign becomes one piece; a piece left
// over at the end of a run with 10 points or fewer is dropped.
void SplitChainIntoPieces(ColumnPieceList& pieces, RibChain chain);

}  // namespace kuv
