// Fill blocks: the inside pieces of consecutive scan lines grouped into stacks of rows that follow each other along
// both contour sides. A block begins wherever the region begins, branches or merges; it names the blocks it
// touches on the line before in `above`, and they name it in `below`.
#pragma once

#include <span>
#include <vector>

#include "kuv/stitch/regionfill/block_records.h"
#include "kuv/stitch/regionfill/fill_block.h"

namespace kuv::regionfill {

// One inside piece of a line: its start and end point as the line holds them.
struct LinePiece {
  const su_CalcPoint* start = nullptr;
  const su_CalcPoint* end = nullptr;
};

enum class PieceRule {
  kPairs,          // crossings 1-2, 3-4, ...; a trailing single one is ignored
  kFromCrossings,  // from a point of stitch type 6 to the next one, or to the row's last point
};

std::vector<LinePiece> LinePieces(const su_CalcList& line, PieceRule rule);

// Builds the blocks of the crossing runs (straight pipelines) into the empty block list: ids 0 for every block
// of the first line, then 1, 2, ... in the order later blocks begin.
void BuildFillBlocks(const su_CalcList& runs, su_CalcList& blocks);
// The same for rows that may hold other points than crossings; each row's `extra` is its piece number.
void BuildFillBlocksFromRows(const su_CalcList& runs, su_CalcList& blocks);

// One new block per piece of the first line, all with the counter's value.
void StartBlocks(const su_CalcList& line, su_CalcList& lineRecords, su_CalcList& blocks, INT& counter);
void StartBlocksFromRow(const su_CalcList& line, su_CalcList& lineRecords, su_CalcList& blocks, INT& counter);
// Line `number` (1 and up): each piece continues a block of the line before or begins a new one.
void ExtendBlocks(const su_CalcList& previous, const su_CalcList& line, su_CalcList& lineRecords,
                  su_CalcList& blocks, INT number, INT& counter);
void ExtendBlocksFromRow(const su_CalcList& previous, const su_CalcList& line, su_CalcList& lineRecords,
                         su_CalcList& blocks, INT number, INT& counter);

// The block the piece s-e continues: the one that took a piece of the line before whose ends lie one crossing
// along the same contours from s and e. None when both s and e are doubled crossings.
su_CalcNode* FindContinuedBlock(const su_CalcPoint& s, const su_CalcPoint& e, std::span<const LinePiece> previous,
                                const su_LineBlocks* previousRecord);
// Links the last block of the list, just begun with piece s-e, to every block of the line before whose piece
// overlaps it or has an end adjacent to it.
void LinkNewBlock(su_CalcList& blocks, const su_CalcPoint& s, const su_CalcPoint& e,
                  std::span<const LinePiece> previous, const su_LineBlocks* previousRecord);
// Whether s and p, or e and q, lie on one contour one crossing apart.
bool AreEndsAdjacent(const su_CalcPoint& s, const su_CalcPoint& e, const su_CalcPoint& p, const su_CalcPoint& q);

// From the last block back, removes blocks with no neighbour above or below while two or more blocks remain.
void DropIsolatedBlocks(su_CalcList& blocks);

// Frees the line records with their cells.
void DeleteLineBlockIndex(su_CalcList& lineRecords);

}  // namespace kuv::regionfill
