#include "kuv/stitch/regionfill/start_end_rows.h"

#include <cmath>

#include "kuv/stitch/regionfill/block_refs.h"
#include "kuv/stitch/regionfill/hole_contacts.h"

namespace kuv::regionfill {

namespace {

struct NearestRowEnd {
  const su_CalcPoint& target;
  su_RowEndChoice& choice;
  double best = 1e100;

  // Strictly nearer only: the first candidate met keeps a tie.
  void Offer(su_CalcNode* block, su_CalcNode* row, INT rowNumber, BYTE atFirst, const su_CalcPoint& point) {
    const double distance = std::hypot(point.x - target.x, point.y - target.y);
    if (!(distance < best)) return;
    best = distance;
    choice = {block, row, rowNumber, atFirst, point};
  }
};

void Find(const su_CalcList& blocks, const su_CalcPoint& startPoint, const su_CalcPoint& endPoint,
          su_RowEndChoice& start, su_RowEndChoice& end, bool passOverThroughBlocks) {
  NearestRowEnd nearestStart{startPoint, start};
  NearestRowEnd nearestEnd{endPoint, end};
  for (su_CalcNode* block = blocks.head; block; block = block->next) {
    if (passOverThroughBlocks && IsThroughBlock(BlockOf(block))) continue;
    INT n = 0;
    for (su_CalcNode* row = BlockOf(block).rows.head; row; row = row->next, ++n) {
      const su_CalcPoint& first = RowStart(SpanOf(row));
      const su_CalcPoint& last = RowEnd(SpanOf(row));
      nearestStart.Offer(block, row, n, 1, first);
      nearestEnd.Offer(block, row, n, 1, first);
      nearestStart.Offer(block, row, n, 0, last);
      nearestEnd.Offer(block, row, n, 0, last);
    }
  }
}

}  // namespace

void FindStartEndRows(const su_CalcList& blocks, const su_CalcPoint& startPoint, const su_CalcPoint& endPoint,
                      su_RowEndChoice& start, su_RowEndChoice& end) {
  Find(blocks, startPoint, endPoint, start, end, true);
}

void FindStartEndRowsAny(const su_CalcList& blocks, const su_CalcPoint& startPoint, const su_CalcPoint& endPoint,
                         su_RowEndChoice& start, su_RowEndChoice& end) {
  Find(blocks, startPoint, endPoint, start, end, false);
}

}  // namespace kuv::regionfill
