#include "kuv/stitch/regionfill/order_rows.h"

#include "kuv/stitch/regionfill/contour_walks.h"
#include "kuv/stitch/regionfill/hole_aware_order.h"
#include "kuv/stitch/regionfill/hole_links.h"
#include "kuv/stitch/regionfill/owned_calc_list.h"
#include "kuv/stitch/regionfill/point_list_copies.h"
#include "kuv/stitch/regionfill/run_laying.h"

namespace kuv::regionfill {

namespace {

enum class RowForm { kGrid, kMotif };

// The motif form also records the row's place and the contours on which it begins and ends.
void LayRow(const su_CalcSpan& row, INT blockId, BYTE forward, RowForm form, INT startHole, INT endHole,
            su_CalcList& points, su_CalcList& runs) {
  su_CalcNode* first = nullptr;
  su_CalcNode* last = nullptr;
  CopyRowPoints(row, points, first, last);
  su_StitchRun& run = AppendStitchRun(runs, first, last, kRunRow);
  run.forward = forward;
  run.blockId = blockId;
  if (form == RowForm::kMotif) {
    run.rowIndex = row.index;
    run.segment = row.extra;
    run.startHole = startHole;
    run.endHole = endHole;
  }
}

// The item's block from its entry row on, `count` rows, alternating from the item's side; the motif holes run
// from `startHole` to `endHole` on the first row and swap from row to row.
void LayBlockRows(const su_FillOrderItem& item, INT count, RowForm form, INT startHole, INT endHole,
                  su_CalcList& points, su_CalcList& runs) {
  const su_FillBlock& block = BlockOf(item.block);
  const su_CalcNode* row = FirstVisitedRow(block, item.enterAtFirst);
  for (INT i = 0; i < count && row; ++i, row = NextVisitedRow(row, item.enterAtFirst)) {
    const bool even = i % 2 == 0;
    LayRow(SpanOf(row), item.blockId, BYTE(item.enterAtStart ? even : !even), form, even ? startHole : endHole,
           even ? endHole : startHole, points, runs);
  }
}

void LayOrder(const su_CalcList& order, su_CalcList& points, su_CalcList& runs, RowForm form) {
  const BlockVisits visits(order);
  for (const su_CalcNode* node = order.head; node; node = node->next) {
    const auto& item = *static_cast<const su_FillOrderItem*>(node->data);
    if (item.travel.head) AppendTravelRun(item.travel, points, runs);
    const su_FillBlock& block = BlockOf(item.block);
    if (!block.rows.head) continue;
    if (visits.IsSplit(item)) {
      if (const su_FillOrderItem* earlier = visits.FindEarlierItem(item)) {
        // The second visit: the exit row the first visit left out.
        const su_CalcSpan& exitRow = earlier->enterAtFirst ? LastRow(block) : FirstRow(block);
        LayRow(exitRow, item.blockId, BYTE(!earlier->enterAtStart), form, earlier->leftBy,
               OtherHoleOfBlockPair(block, earlier->leftBy), points, runs);
        continue;
      }
    }
    const INT count = visits.IsSplit(item) ? block.rows.count - 1 : block.rows.count;
    const INT endHole = item.leftBy == item.arrivedBy ? OtherHoleOfBlockPair(block, item.arrivedBy) : item.leftBy;
    LayBlockRows(item, count, form, item.arrivedBy, endHole, points, runs);
  }
}

}  // namespace

void LayOrderRows(const su_CalcList& order, su_CalcList& points, su_CalcList& runs) {
  LayOrder(order, points, runs, RowForm::kGrid);
}

void LayOrderRowsMotif(const su_CalcList& order, su_CalcList& points, su_CalcList& runs) {
  LayOrder(order, points, runs, RowForm::kMotif);
}

void RunToEndPoint(const su_CalcList& outline, su_CalcList& runs, std::span<const su_CalcList> holes,
                   const su_RowEndChoice& end, su_CalcList& points) {
  if (!runs.tail) return;
  const su_StitchRun& last = RunOf(runs.tail);
  if (!last.first || !last.last) return;
  OwnedCalcList<> walk;
  WalkContour(RunExit(last), 0, outline, holes, end.point, walk.list);
  if (!walk.list.head) return;
  su_CalcNode* first = nullptr;
  su_CalcNode* lastNode = nullptr;
  CopyPointListInto(walk.list, points, &first, &lastNode, 0);
  su_StitchRun& run = AppendStitchRun(runs, first, lastNode, kRunTravel);
  run.edgeRow = 1;
  run.blockId = 0;
}

}  // namespace kuv::regionfill
