#include "kuv/stitch/regionfill/row_choice.h"

#include <cmath>
#include <memory>

#include "kuv/stitch/regionfill/owned_calc_list.h"
#include "kuv/stitch/regionfill/scan_crossings.h"
#include "kuv/stitch/regionfill/span_operations.h"

namespace kuv::regionfill {

namespace {

// Moves the points' nodes to the tail of the destination and appends a run over them.
void TakeLine(su_CalcList& from, su_CalcList& points, su_CalcList& runs, INT flag, INT line) {
  auto run = std::make_unique<su_CalcSpan>(su_CalcSpan{from.head, from.tail, flag, line, 0});
  CalcListAddTail(runs, run.get());
  run.release();
  CalcListAppendNodes(points, from);
}

}  // namespace

double PairedLength(const su_CalcList& crossings) {
  double length = 0;
  for (const su_CalcNode* node = crossings.head; node && node->next; node = node->next->next)
    length += std::hypot(PointOf(node->next)->x - PointOf(node)->x, PointOf(node->next)->y - PointOf(node)->y);
  return length;
}

void ChooseRowSet(const su_CalcList& runsA, const su_CalcList& runsB, su_CalcList& outer, std::span<su_CalcList> holes,
                  su_CalcList& crossings, su_CalcList& crossingRuns, su_CalcList& rowPoints, su_CalcList& rowRuns) {
  OwnedCalcList<> rowA;
  OwnedCalcList<> rowB;
  OwnedCalcList<> crossedA;
  OwnedCalcList<> crossedB;
  INT line = 0;
  for (const su_CalcNode *a = runsA.head, *b = runsB.head; a && b; a = a->next, b = b->next, ++line) {
    const su_CalcSpan& spanA = *static_cast<const su_CalcSpan*>(a->data);
    const su_CalcSpan& spanB = *static_cast<const su_CalcSpan*>(b->data);
    CopySpanPoints(spanA, rowA.list);
    CopySpanPoints(spanB, rowB.list);
    CalcListDeleteAll(crossedA.list);
    CalcListDeleteAll(crossedB.list);
    CrossPolylineRow(outer, holes, spanA, line, rowA.list, crossedA.list);
    CrossPolylineRow(outer, holes, spanB, line, rowB.list, crossedB.list);
    const INT countA = crossedA.list.count;
    const INT countB = crossedB.list.count;
    if (countA == 0 && countB == 0) continue;
    const bool takeB =
        countB > countA || (countB == countA && PairedLength(crossedB.list) > PairedLength(crossedA.list));
    const INT flag = takeB ? 0 : 1;
    TakeLine(takeB ? crossedB.list : crossedA.list, crossings, crossingRuns, flag, line);
    TakeLine(takeB ? rowB.list : rowA.list, rowPoints, rowRuns, flag, line);
  }
}

}  // namespace kuv::regionfill
