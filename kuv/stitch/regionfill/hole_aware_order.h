// The fill order of the motif and grid fills: instead of a spanning tree, the blocks are ordered so that the fill
// walks from block to block around the holes, since their rows are joined by running along a hole's contour. A
// block with an even number of rows ends on the side it began, so it is visited as an out-and-back excursion. Every
// item records the hole by which its block is reached (`arrivedBy`) and left (`leftBy`); 0 is the outer contour.
#pragma once

#include "kuv/stitch/regionfill/block_records.h"
#include "kuv/stitch/regionfill/fill_block.h"

namespace kuv::regionfill {

// Empties the order (travel points deleted) and fills it, the blocks' visited and visitCount serving as walk
// state. The open blocks (all but the through blocks) are taken by where their first row meets the outer contour,
// starting after the start block (which comes last; when it is no open block, the first open block comes last);
// from each, the walk runs around the holes it touches. Consecutive items of one block are merged. Nothing for an
// empty block list. Items get enterAtStart 1 where the walk gives them no side.
void BuildHoleAwareFillOrder(su_CalcList& blocks, su_CalcList& order, const su_RowEndChoice& start);

// Whether N, reached from B around hole h, turns the same way as B: true when the angle at B's first-row end
// between B's first-row start and N's first-row end is 0, a right angle or a straight one (within 1e-6); else
// whether the two first rows' other ends lie on opposite sides of the line through their ends on h.
bool IsSameTurnAroundHole(const su_FillBlock& n, const su_FillBlock& b, INT hole);
// The contour index of the block's first hole contact other than `hole`; 0 when it touches no hole or has none.
INT OtherHoleOfBlock(const su_FillBlock& block, INT hole);
// For a block with exactly two contacts for one hole, that hole; else OtherHoleOfBlock.
INT OtherHoleOfBlockPair(const su_FillBlock& block, INT hole);

// Appends copies of the items (their travel points copied): in order, or from the last to the first with
// enterAtStart inverted and arrivedBy and leftBy exchanged.
void CopyOrderItems(const su_CalcList& source, su_CalcList& destination, bool forward);
// Where an item is followed by an item of the same block, the later one takes the earlier's side and arrivedBy,
// and leftBy = the earlier's arrivedBy (an out-and-back by one hole); the earlier item goes.
void MergeRepeatedItems(su_CalcList& order);

}  // namespace kuv::regionfill
