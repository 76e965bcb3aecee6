#include "kuv/stitch/regionfill/satin_rows.h"

#include <algorithm>

#include "kuv/stitch/regionfill/fill_order.h"
#include "kuv/stitch/regionfill/owned_calc_list.h"
#include "kuv/stitch/regionfill/run_laying.h"
#include "kuv/stitch/regionfill/run_operations.h"

namespace kuv::regionfill {

namespace {

// The travel across the rows after the end row. Plain satin: each row, the final one included, at a growing share
// of its length, then the final row's first point. With returns: the rows' midpoints, then the point where the
// final row begins once the rows are turned round.
void BuildEndTravel(const su_FillBlock& block, const su_CalcNode* endRow, bool atFirst, bool withReturns,
                    su_CalcList& travel) {
  const double rows = block.rows.count;
  const su_CalcNode* finalRow = nullptr;
  int h = 0;
  for (const su_CalcNode* node = NextVisitedRow(endRow, atFirst); node; node = NextVisitedRow(node, atFirst), ++h) {
    const double share = withReturns ? 0.5 : std::min<double>(h, rows) / rows;
    AppendPointCopy(travel, PointAlongRow(SpanOf(node), share));
    finalRow = node;
  }
  if (!finalRow) return;
  const su_CalcSpan& row = SpanOf(finalRow);
  AppendPointCopy(travel, withReturns && !atFirst ? RowEnd(row) : RowStart(row));
}

// The two-point run from the point list's last point to the row's first point.
void AppendConnection(const su_CalcSpan& row, su_CalcList& points, su_CalcList& runs) {
  su_CalcNode* first = AppendPointCopy(points, *PointOf(points.tail));
  su_CalcNode* last = AppendPointCopy(points, RowStart(row));
  AppendStitchRun(runs, first, last, kRunTravel);
}

// The return from the row's last point R to the next row's first point S, stored in the order of the block's rows.
void AppendReturn(const su_CalcSpan& row, const su_CalcSpan& next, bool atFirst, INT blockId, su_CalcList& points,
                  su_CalcList& runs) {
  const su_CalcPoint& r = RowEnd(row);
  const su_CalcPoint& s = RowStart(next);
  su_CalcNode* first = AppendPointCopy(points, atFirst ? r : s);
  su_CalcNode* last = AppendPointCopy(points, atFirst ? s : r);
  su_StitchRun& run = AppendStitchRun(runs, first, last, kRunRow);
  run.forward = atFirst ? 1 : 0;
  run.blockId = blockId;
  run.rowIndex = row.index;
}

void LayItem(const su_FillOrderItem& item, const su_RowEndChoice& end, bool withReturns, su_CalcList& points,
             su_CalcList& runs) {
  if (item.travel.head) AppendTravelRun(item.travel, points, runs);
  if (!item.block) return;
  const su_FillBlock& block = BlockOf(item.block);
  const bool atFirst = item.enterAtFirst != 0;
  su_CalcNode* travelRun = nullptr;
  int i = 0;
  for (const su_CalcNode* node = FirstVisitedRow(block, atFirst); node; node = NextVisitedRow(node, atFirst), ++i) {
    const su_CalcSpan& row = SpanOf(node);
    if (!withReturns && i == 0 && points.tail) AppendConnection(row, points, runs);
    su_CalcNode* first = nullptr;
    su_CalcNode* last = nullptr;
    CopyRowPoints(row, points, first, last);
    su_StitchRun& run = AppendStitchRun(runs, first, last, kRunRow);
    run.blockId = item.blockId;
    run.rowIndex = row.index;
    const su_CalcNode* next = NextVisitedRow(node, atFirst);
    if (withReturns && next) AppendReturn(row, SpanOf(next), atFirst, item.blockId, points, runs);
    if (item.block == end.block && node == end.row) {
      OwnedCalcList<> travel;
      BuildEndTravel(block, node, atFirst, withReturns, travel.list);
      if (travel.list.head) {
        AppendTravelRun(travel.list, points, runs);
        travelRun = runs.tail;
      }
    }
  }
  if (travelRun && travelRun != runs.tail) ReverseTrailingRuns(points, runs, travelRun->next, runs.tail);
}

void LayAll(const su_RowEndChoice& end, const su_CalcList& order, bool withReturns, su_CalcList& points,
            su_CalcList& runs) {
  for (const su_CalcNode* node = order.head; node; node = node->next)
    LayItem(*static_cast<const su_FillOrderItem*>(node->data), end, withReturns, points, runs);
}

}  // namespace

void LaySatinRows(const su_RowEndChoice& end, const su_CalcList& order, su_CalcList& points, su_CalcList& runs) {
  LayAll(end, order, false, points, runs);
}

void LaySatinRowsWithReturns(const su_RowEndChoice& end, const su_CalcList& order, su_CalcList& points,
                             su_CalcList& runs) {
  LayAll(end, order, true, points, runs);
}

}  // namespace kuv::regionfill
