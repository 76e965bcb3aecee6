#include "kuv/stitch/regionfill/run_laying.h"

#include <memory>

#include "kuv/stitch/regionfill/point_list_copies.h"

namespace kuv::regionfill {

su_StitchRun& AppendStitchRun(su_CalcList& runs, su_CalcNode* first, su_CalcNode* last, INT kind) {
  auto run = std::make_unique<su_StitchRun>();
  run->first = first;
  run->last = last;
  run->kind = kind;
  CalcListAddTail(runs, run.get());
  return *run.release();
}

void AppendTravelRun(const su_CalcList& travel, su_CalcList& points, su_CalcList& runs) {
  su_CalcNode* first = nullptr;
  su_CalcNode* last = nullptr;
  CopyPointListInto(travel, points, &first, &last, 0);
  AppendStitchRun(runs, first, last, kRunTravel);
}

void CopyRowPoints(const su_CalcSpan& row, su_CalcList& points, su_CalcNode*& first, su_CalcNode*& last) {
  first = last = nullptr;
  for (const su_CalcNode* node = row.first; node; node = node->next) {
    last = AppendPointCopy(points, *PointOf(node));
    if (!first) first = last;
    if (node == row.last) break;
  }
}

}  // namespace kuv::regionfill
