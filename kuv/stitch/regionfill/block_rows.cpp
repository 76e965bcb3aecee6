#include "kuv/stitch/regionfill/block_rows.h"

#include "kuv/stitch/regionfill/block_refs.h"
#include "kuv/stitch/regionfill/fill_order.h"
#include "kuv/stitch/regionfill/owned_calc_list.h"
#include "kuv/stitch/regionfill/run_laying.h"
#include "kuv/stitch/regionfill/run_operations.h"

namespace kuv::regionfill {

namespace {

enum class RowsForm {
  kTatami,
  kTexture,    // the end travel crosses the rows at their midpoints; no row is marked as an edge row
  kMidpoints,  // the end travel crosses the rows at their midpoints without starting at the end row; in the end
               // block only a one-block fill's first row is an edge row
};

// The path across the rows after the end row: from the end row's stitching end (`from`; not in the midpoint form)
// over each row but the block's final one, at a growing share of its length (at its midpoint in the texture and
// midpoint forms), to the stitching start of the final row once the rows after the end row have been turned round.
void BuildEndTravel(const su_FillBlock& block, const su_CalcNode* endRow, bool atFirst, const su_CalcPoint& from,
                    BYTE forward, RowsForm form, su_CalcList& travel) {
  if (form != RowsForm::kMidpoints) AppendPointCopy(travel, from);
  // Sewn in turn, the final row would start at its last point when this is set.
  bool atLast = form == RowsForm::kMidpoints || forward != 0;
  const double rows = block.rows.count;
  int crossed = 0;
  for (const su_CalcNode* node = NextVisitedRow(endRow, atFirst); node; node = NextVisitedRow(node, atFirst)) {
    const su_CalcSpan& row = SpanOf(node);
    if (!NextVisitedRow(node, atFirst)) {
      AppendPointCopy(travel, atLast ? RowEnd(row) : RowStart(row));
      break;
    }
    AppendPointCopy(travel, PointAlongRow(row, form == RowsForm::kTatami ? crossed / rows : 0.5));
    ++crossed;
    atLast = !atLast;
  }
}

void LayItem(const su_FillOrderItem& item, bool singleBlock, const su_RowEndChoice& end, RowsForm form,
             su_CalcList& points, su_CalcList& runs) {
  if (item.travel.head) AppendTravelRun(item.travel, points, runs);
  const su_FillBlock& block = BlockOf(item.block);
  const bool atFirst = item.enterAtFirst != 0;
  const bool endBlock = item.block == end.block;
  su_CalcNode* travelRun = nullptr;
  int i = 0;
  for (const su_CalcNode* node = FirstVisitedRow(block, atFirst); node; node = NextVisitedRow(node, atFirst), ++i) {
    const su_CalcSpan& row = SpanOf(node);
    su_CalcNode* first = nullptr;
    su_CalcNode* last = nullptr;
    CopyRowPoints(row, points, first, last);
    su_StitchRun& run = AppendStitchRun(runs, first, last, kRunRow);
    run.forward = ((i % 2 == 0) == (item.enterAtStart != 0)) ? 1 : 0;
    run.blockId = item.blockId;
    run.rowIndex = row.index;
    if (form == RowsForm::kTexture) {
      run.edgeRow = 0;
    } else if (endBlock) {
      // The first visited row of a one-block fill is where the fill starts; it is the odd one out.
      const bool odd = singleBlock && i == 0;
      run.edgeRow = (form == RowsForm::kMidpoints ? odd : atFirst != odd) ? 1 : 0;
    } else {
      run.edgeRow = (node == block.rows.head || node == block.rows.tail) ? 1 : 0;
    }
    if (endBlock && node == end.row) {
      OwnedCalcList<> travel;
      BuildEndTravel(block, node, atFirst, *PointOf(run.forward ? last : first), run.forward, form, travel.list);
      if (travel.list.head) {
        AppendTravelRun(travel.list, points, runs);
        travelRun = runs.tail;
      }
    }
  }
  if (travelRun && travelRun != runs.tail) ReverseTrailingRuns(points, runs, travelRun->next, runs.tail);
}

void LayAll(bool singleBlock, const su_RowEndChoice& end, const su_CalcList& order, RowsForm form,
            su_CalcList& points, su_CalcList& runs) {
  for (const su_CalcNode* node = order.head; node; node = node->next)
    LayItem(*static_cast<const su_FillOrderItem*>(node->data), singleBlock, end, form, points, runs);
}

}  // namespace

void LayBlockRows(const su_CalcList& blocks, const su_RowEndChoice& end, const su_CalcList& order, su_CalcList& points,
                  su_CalcList& runs) {
  LayAll(blocks.count == 1, end, order, RowsForm::kTatami, points, runs);
}

void LayBlockRowsByMidpoints(const su_CalcList& blocks, const su_RowEndChoice& end, const su_CalcList& order,
                             su_CalcList& points, su_CalcList& runs) {
  LayAll(blocks.count == 1, end, order, RowsForm::kMidpoints, points, runs);
}

void LayTextureBlockRows(const su_RowEndChoice& end, const su_CalcList& order, su_CalcList& points,
                         su_CalcList& runs) {
  // No row is marked, so a one-block fill needs no telling apart.
  LayAll(false, end, order, RowsForm::kTexture, points, runs);
}

}  // namespace kuv::regionfill
