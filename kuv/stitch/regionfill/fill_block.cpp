#include "kuv/stitch/regionfill/fill_block.h"

#include <memory>

namespace kuv::regionfill {

namespace {

void BuildBlockOutline(su_FillBlock& block) {
  CalcListDeleteAll(block.outline);
  const INT rowCount = block.rows.count;
  INT fromLast = 0;
  for (const su_CalcNode* row = block.rows.tail; row; row = row->prev, ++fromLast) {
    const auto* span = static_cast<const su_CalcSpan*>(row->data);
    const su_CalcPoint& start = *PointOf(span->first);
    const su_CalcPoint& end = *PointOf(span->last);
    PrependPointCopy(block.outline, start);
    AppendPointCopy(block.outline, end);

    auto mid = std::make_unique<su_CalcPoint>();
    mid->x = (start.x + end.x) / 2;
    mid->y = (start.y + end.y) / 2;
    const su_CalcPoint& midpoint = *mid;
    CalcListAddTail(block.spine, mid.get());
    mid.release();

    if (fromLast == 0) {
      block.lastStart = start;
      block.lastEnd = end;
      block.midLast = midpoint;
    }
    if (fromLast == rowCount - 1) {
      block.firstStart = start;
      block.firstEnd = end;
      block.midFirst = midpoint;
    }
    if (fromLast == rowCount / 2) block.midMiddle = midpoint;
  }
  if (block.outline.head) AppendPointCopy(block.outline, *PointOf(block.outline.head));
}

}  // namespace

void InitFillBlock(su_FillBlock& block) {
  DestroyFillBlock(block);
  for (su_CalcPoint* point : {&block.midMiddle, &block.midFirst, &block.midLast, &block.firstStart, &block.firstEnd,
                              &block.lastStart, &block.lastEnd}) {
    point->x = point->y = 0;
    point->pointFlag = point->pointKind = 0;
  }
}

void DestroyFillBlock(su_FillBlock& block) {
  for (su_CalcList* list :
       {&block.points, &block.rows, &block.outline, &block.spine, &block.above, &block.below, &block.holeContacts}) {
    CalcListDestroy(*list);
  }
}

void DeleteFillBlocks(su_CalcList& blocks) { CalcListDeleteAll<su_FillBlock>(blocks); }

void BuildPairOutlines(su_CalcList& blocks) {
  for (su_CalcNode* node = blocks.head; node; node = node->next)
    BuildBlockOutline(*static_cast<su_FillBlock*>(node->data));
}

}  // namespace kuv::regionfill
