#include "kuv/stitch/regionfill/block_rows.h"

#include <memory>

#include "kuv/stitch/regionfill/block_refs.h"
#include "kuv/stitch/regionfill/fill_order.h"
#include "kuv/stitch/regionfill/owned_calc_list.h"
#include "kuv/stitch/regionfill/point_list_copies.h"
#include "kuv/stitch/regionfill/run_operations.h"

namespace kuv::regionfill {

namespace {

su_StitchRun& AddRun(su_CalcList& runs, su_CalcNode* first, su_CalcNode* last, INT kind) {
  auto run = std::make_unique<su_StitchRun>();
  run->first = first;
  run->last = last;
  run->kind = kind;
  CalcListAddTail(runs, run.get());
  return *run.release();
}

void AddTravelRun(const su_CalcList& travel, su_CalcList& points, su_CalcList& runs) {
  su_CalcNode* first = nullptr;
  su_CalcNode* last = nullptr;
  CopyPointListInto(travel, points, &first, &last, 0);
  AddRun(runs, first, last, kRunTravel);
}

// Copies of the row's points, first through last, at the end of the point list.
void CopyRowPoints(const su_CalcSpan& row, su_CalcList& points, su_CalcNode*& first, su_CalcNode*& last) {
  first = last = nullptr;
  for (const su_CalcNode* node = row.first; node; node = node->next) {
    last = AppendPointCopy(points, *PointOf(node));
    if (!first) first = last;
    if (node == row.last) break;
  }
}

// Visiting order of a block's rows.
su_CalcNode* FirstVisited(const su_FillBlock& block, bool atFirst) {
  return atFirst ? block.rows.head : block.rows.tail;
}
su_CalcNode* NextVisited(const su_CalcNode* row, bool atFirst) { return atFirst ? row->next : row->prev; }

// The path across the rows after the end row: from the end row's stitching end (`from`) over each row but the
// block's final one, at a growing share of its length, to the stitching start of the final row once the rows
// after the end row have been turned round.
void BuildEndTravel(const su_FillBlock& block, const su_CalcNode* endRow, bool atFirst, const su_CalcPoint& from,
                    BYTE forward, su_CalcList& travel) {
  AppendPointCopy(travel, from);
  // Sewn in turn, the final row would start at its last point when this is set.
  bool atLast = forward != 0;
  const double rows = block.rows.count;
  int crossed = 0;
  for (const su_CalcNode* node = NextVisited(endRow, atFirst); node; node = NextVisited(node, atFirst)) {
    const su_CalcSpan& row = SpanOf(node);
    if (!NextVisited(node, atFirst)) {
      AppendPointCopy(travel, atLast ? RowEnd(row) : RowStart(row));
      break;
    }
    const double share = crossed / rows;
    const su_CalcPoint& a = RowStart(row);
    const su_CalcPoint& b = RowEnd(row);
    AppendPointCopy(travel, CalcPointAt(a.x + share * (b.x - a.x), a.y + share * (b.y - a.y)));
    ++crossed;
    atLast = !atLast;
  }
}

void LayItem(const su_FillOrderItem& item, bool singleBlock, const su_RowEndChoice& end, su_CalcList& points,
             su_CalcList& runs) {
  if (item.travel.head) AddTravelRun(item.travel, points, runs);
  const su_FillBlock& block = BlockOf(item.block);
  const bool atFirst = item.enterAtFirst != 0;
  const bool endBlock = item.block == end.block;
  su_CalcNode* travelRun = nullptr;
  int i = 0;
  for (const su_CalcNode* node = FirstVisited(block, atFirst); node; node = NextVisited(node, atFirst), ++i) {
    const su_CalcSpan& row = SpanOf(node);
    su_CalcNode* first = nullptr;
    su_CalcNode* last = nullptr;
    CopyRowPoints(row, points, first, last);
    su_StitchRun& run = AddRun(runs, first, last, kRunRow);
    run.forward = ((i % 2 == 0) == (item.enterAtStart != 0)) ? 1 : 0;
    run.blockId = item.blockId;
    run.rowIndex = row.index;
    if (endBlock) {
      // The first visited row of a one-block fill is where the fill starts; it is the odd one out.
      const bool odd = singleBlock && i == 0;
      run.edgeRow = (atFirst != odd) ? 1 : 0;
    } else {
      run.edgeRow = (node == block.rows.head || node == block.rows.tail) ? 1 : 0;
    }
    if (endBlock && node == end.row) {
      OwnedCalcList<> travel;
      BuildEndTravel(block, node, atFirst, *PointOf(run.forward ? last : first), run.forward, travel.list);
      AddTravelRun(travel.list, points, runs);
      travelRun = runs.tail;
    }
  }
  if (travelRun && travelRun != runs.tail) ReverseTrailingRuns(points, runs, travelRun->next, runs.tail);
}

}  // namespace

void LayBlockRows(const su_CalcList& blocks, const su_RowEndChoice& end, const su_CalcList& order, su_CalcList& points,
                  su_CalcList& runs) {
  const bool singleBlock = blocks.count == 1;
  for (const su_CalcNode* node = order.head; node; node = node->next)
    LayItem(*static_cast<const su_FillOrderItem*>(node->data), singleBlock, end, points, runs);
}

}  // namespace kuv::regionfill
