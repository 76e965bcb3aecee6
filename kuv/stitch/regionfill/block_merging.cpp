#include "kuv/stitch/regionfill/block_merging.h"

#include "kuv/stitch/regionfill/block_refs.h"
#include "kuv/stitch/regionfill/hole_contacts.h"
#include "kuv/stitch/regionfill/list_release.h"
#include "kuv/stitch/regionfill/point_list_copies.h"
#include "kuv/stitch/regionfill/span_operations.h"

namespace kuv::regionfill {

namespace {

bool HaveSameContourPair(const su_FillBlock& p, const su_FillBlock& q) {
  INT ps = -1;
  INT pe = -1;
  INT qs = -1;
  INT qe = -1;
  FirstRowHoleEnds(p, ps, pe);
  FirstRowHoleEnds(q, qs, qe);
  return (ps == qs && pe == qe) || (ps == qe && pe == qs);
}

// Q (at upper) takes P's rows and P's neighbours below; P goes.
void MergeIntoUpper(su_CalcList& blocks, su_CalcNode* lower, su_CalcNode* upper) {
  su_FillBlock& p = BlockOf(lower);
  su_FillBlock& q = BlockOf(upper);
  AppendSpanPoints(p.rows, q.points, q.rows);
  CopyBlockCells(q.below, p.below);
  for (const su_CalcNode* cell = p.below.head; cell; cell = cell->next) {
    su_FillBlock& r = BlockOf(BlockOfCell(cell));
    for (su_CalcNode* back = r.above.head; back; back = back->next) {
      if (BlockOfCell(back) != lower) continue;
      SetCellBlock(back, upper);
      break;
    }
  }
  RemoveFillBlock(lower, blocks);
}

void Merge(su_CalcList& blocks, bool sameContoursOnly) {
  for (su_CalcNode* node = blocks.tail; node;) {
    su_CalcNode* const before = node->prev;  // the walk goes on there, whether this block stays or not
    const su_FillBlock& p = BlockOf(node);
    if (p.above.count == 1) {
      su_CalcNode* const upper = BlockOfCell(p.above.head);
      if (BlockOf(upper).below.count == 1 && (!sameContoursOnly || HaveSameContourPair(p, BlockOf(upper))))
        MergeIntoUpper(blocks, node, upper);
    }
    node = before;
  }
}

}  // namespace

void MergeStackedBlocks(su_CalcList& blocks) { Merge(blocks, true); }

void MergeStackedBlocksAny(su_CalcList& blocks) { Merge(blocks, false); }

}  // namespace kuv::regionfill
