// The column pieces of a centre-path satin column: its rib chains cut into plain stretches, with a corner piece
// wherever one chain meets the next (and where a closed column meets itself).
#pragma once

#include "kuv/geometry/columns/column_ribs.h"

namespace kuv {

// Field-by-field (deep) copy; returns the destination.
tagColumnPiece& CopyColumnPiece(tagColumnPiece& destination, const tagColumnPiece& source);

// Appends the plain and corner pieces of the chain set in stitching order.
// - A closed set (first and last centre points under 2.0 apart) whose closing junction runs almost straight on
//   (more than 160 degrees, written to `joinAngle`) has its last chain joined to the first: `chains` is rewritten
//   then, and left as it was otherwise.
// - `cornerAngleLimit` (degrees) decides how two corners competing for the ribs of one short chain share them;
//   `halfWidth` is the radius inserted ribs are pulled onto and the clamp of straight corners.
// - Any junction with a chain of fewer than 4 ribs gives no pieces at all.
void BuildColumnPieces(double cornerAngleLimit, double& joinAngle, double halfWidth, RibChainSet& chains,
                       ColumnPieceList& pieces);

}  // namespace kuv
