#include "kuv/stitch/regionfill/contour_walks.h"

#include <memory>

#include "kuv/stitch/regionfill/owned_calc_list.h"
#include "kuv/stitch/regionfill/point_list_copies.h"
#include "kuv/stitch/regionfill/point_list_operations.h"
#include "kuv/stitch/regionfill/run_laying.h"

namespace kuv::regionfill {

namespace {

// The contour's vertex nearest to the point, null when there is none to choose.
su_CalcNode* NearestVertex(const su_CalcList& contour, const su_CalcPoint& point) {
  su_CalcPoint nearest;
  su_CalcNode* node = nullptr;
  FindNearestInSpan(contour, contour.head, contour.tail, point, nearest, node);
  return node;
}

bool HasNodes(const su_StitchRun& run) { return run.first && run.last; }

void AddLeadRun(su_CalcList& runs, su_CalcNode* first, su_CalcNode* last, bool atHead) {
  auto run = std::make_unique<su_StitchRun>(su_StitchRun{first, last, kRunTravel, 1, 0});
  run->edgeRow = 1;
  if (atHead)
    CalcListAddHead(runs, run.get());
  else
    CalcListAddTail(runs, run.get());
  run.release();
}

}  // namespace

void WalkAlongContour(const su_CalcList& contour, const su_CalcPoint& from, const su_CalcPoint& to,
                      su_CalcList& output) {
  su_CalcNode* const start = NearestVertex(contour, from);
  su_CalcNode* const target = NearestVertex(contour, to);
  if (!start || !target) return;
  OwnedCalcList<> path;
  ShortestRingPath(contour, start, path.list, PointOf(target)->x, PointOf(target)->y);
  CalcListAppendNodes(output, path.list);
}

void WalkContour(const su_CalcPoint& start, INT contour, const su_CalcList& outer, std::span<const su_CalcList> holes,
                 const su_CalcPoint& target, su_CalcList& output) {
  if (!outer.head || contour < 0 || size_t(contour) > holes.size()) return;
  if (contour > 0) {
    WalkAlongContour(holes[size_t(contour) - 1], start, target, output);
    return;
  }
  if (const su_CalcNode* vertex = NearestVertex(outer, start)) AppendPointCopy(output, *PointOf(vertex));
}

void JoinRunsAlongContours(su_CalcList& runs, const su_CalcList& outer, std::span<const su_CalcList> holes,
                           const su_CalcList& orderRuns, su_CalcList& points) {
  if (!outer.head || !runs.head || !points.head) return;
  OwnedCalcList<> path;
  const su_CalcNode* order = orderRuns.head;
  for (su_CalcNode* node = runs.head; node && order; node = node->next, order = order->next) {
    su_StitchRun& row = RunOf(node);
    if (row.kind != kRunRow || !HasNodes(row)) continue;
    const su_CalcNode* following = node->next;
    while (following && !HasNodes(RunOf(following))) following = following->next;
    if (!following || RunOf(following).kind != kRunRow) continue;

    CalcListDeleteAll(path.list);
    WalkContour(RunExit(row), RunOf(order).endHole, outer, holes, RunEntry(RunOf(following)), path.list);
    // The walk's points follow the exit in sewing order.
    for (const su_CalcNode* at = path.list.head; at; at = at->next) {
      if (row.forward)
        row.last = InsertPointCopyAfter(row.last, points, *PointOf(at));
      else
        row.first = InsertPointCopyBefore(row.first, points, *PointOf(at));
    }
  }
}

void AddLeadRuns(su_CalcList& runs, const su_CalcList& outer, std::span<const su_CalcList> holes,
                 const su_RowEndChoice& start, const su_RowEndChoice& end, su_CalcList& points) {
  if (!outer.head || !points.head || !runs.head) return;
  const su_StitchRun& firstRun = RunOf(runs.head);
  const su_StitchRun& lastRun = RunOf(runs.tail);
  OwnedCalcList<> leadIn;
  OwnedCalcList<> leadOut;
  if (HasNodes(firstRun)) WalkContour(start.point, 0, outer, holes, RunEntry(firstRun), leadIn.list);
  if (HasNodes(lastRun)) WalkContour(RunExit(lastRun), 0, outer, holes, end.point, leadOut.list);
  su_CalcNode* first = nullptr;
  su_CalcNode* last = nullptr;
  if (leadIn.list.head) {
    CopyPointListInto(leadIn.list, points, &first, &last, 1);
    AddLeadRun(runs, first, last, true);
  }
  if (leadOut.list.head) {
    CopyPointListInto(leadOut.list, points, &first, &last, 0);
    AddLeadRun(runs, first, last, false);
  }
}

}  // namespace kuv::regionfill
