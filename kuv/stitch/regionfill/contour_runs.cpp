#include "kuv/stitch/regionfill/contour_runs.h"

#include <cmath>
#include <vector>

#include "kuv/stitch/regionfill/block_refs.h"
#include "kuv/stitch/regionfill/fill_order.h"
#include "kuv/stitch/regionfill/owned_calc_list.h"
#include "kuv/stitch/regionfill/point_list_copies.h"
#include "kuv/stitch/regionfill/point_list_operations.h"
#include "kuv/stitch/regionfill/run_laying.h"
#include "kuv/stitch/regionfill/start_end_rows.h"
#include "kuv/stitch/regionfill/travel_runs.h"

namespace kuv::regionfill {

namespace {

// Covers the points appended after `before` (the point list's tail before they came; null for an empty list).
void CoverAppended(const su_CalcNode* before, su_CalcList& points, su_CalcList& runs) {
  su_CalcNode* first = before ? before->next : points.head;
  if (!first) return;
  su_StitchRun& run = AppendStitchRun(runs, first, points.tail, kRunRow);
  run.edgeRow = 1;
}

void LayList(const su_CalcList& contour, su_CalcList& points, su_CalcList& runs) {
  const su_CalcNode* before = points.tail;
  CopyPointListInto(contour, points, nullptr, nullptr, 0);
  CoverAppended(before, points, runs);
}

// Closes the outer contour on a copy of its first point and lays it; answers that point.
su_CalcPoint LayOuterContour(su_CalcList& outer, su_CalcList& points, su_CalcList& runs) {
  const su_CalcPoint first = *PointOf(outer.head);
  AppendPointCopy(outer, first);
  LayList(outer, points, runs);
  return first;
}

// A travel list borrowed by the travel routines of the fill order, whose points go with it.
struct ScratchTravel {
  su_FillOrderItem item;
  ScratchTravel() = default;
  ScratchTravel(const ScratchTravel&) = delete;
  ScratchTravel& operator=(const ScratchTravel&) = delete;
  ~ScratchTravel() { CalcListDeleteAll(item.travel); }
};

}  // namespace

ContourTravel::ContourTravel(const su_CalcList& blocks, const su_RegionTREE& tree) : m_blocks(blocks), m_paths(tree) {}

void ContourTravel::Build(const su_CalcPoint& from, const su_CalcPoint& to, su_CalcList& travel) const {
  su_RowEndChoice fromRow;
  su_RowEndChoice toRow;
  FindStartEndRowsAny(m_blocks, from, to, fromRow, toRow);
  OwnedCalcList<su_CalcNode*> path;
  if (!fromRow.block || fromRow.block == toRow.block || !m_paths.Find(fromRow.block, toRow.block, path.list) ||
      path.list.count < 2) {
    if (std::hypot(to.x - from.x, to.y - from.y) > kTravelStepLength) AppendTravelSteps(from, to, travel);
    return;
  }
  std::vector<const su_FillBlock*> blocks;
  for (const su_CalcNode* cell = path.list.head; cell; cell = cell->next) blocks.push_back(&BlockOf(BlockOfCell(cell)));

  ScratchTravel scratch;
  su_CalcPoint current = from;
  if (blocks.size() == 2) {
    AppendPointCopy(scratch.item.travel, from);
    current = BridgePoint(*blocks[0], *blocks[1]);
  }
  for (size_t k = 0; k + 2 < blocks.size(); ++k)
    TravelThroughBlock(*blocks[k], *blocks[k + 1], *blocks[k + 2], nullptr, scratch.item, current, true);
  // Where the last section left the needle and the rest of the way to the target.
  OwnedCalcList<> rest;
  AppendTravelSteps(current, to, rest.list);
  const su_CalcPoint* tail = scratch.item.travel.tail ? PointOf(scratch.item.travel.tail) : nullptr;
  if (tail && rest.list.head && tail->x == current.x && tail->y == current.y) DeletePointAt(rest.list.head, rest.list);
  CalcListAppendNodes(scratch.item.travel, rest.list);
  CalcListAppendNodes(travel, scratch.item.travel);
}

void LayContourRunsDirect(su_CalcList& outerContour, std::span<const su_CalcList> holes, su_CalcList& points,
                          su_CalcList& runs) {
  if (!outerContour.head) return;
  LayOuterContour(outerContour, points, runs);
  for (const su_CalcList& hole : holes) LayList(hole, points, runs);
}

void LayContourRuns(su_CalcList& outerContour, std::span<const su_CalcList> holes, const ContourTravel& travel,
                    su_CalcList& points, su_CalcList& runs) {
  if (!outerContour.head) return;
  su_CalcPoint current = LayOuterContour(outerContour, points, runs);
  for (const su_CalcList& hole : holes) {
    if (!hole.head) continue;
    OwnedCalcList<> path;
    travel.Build(current, *PointOf(hole.head), path.list);
    LayList(path.list, points, runs);

    // The ring starts where the hole is nearest to the travel's end.
    const su_CalcPoint& arrival = path.list.tail ? *PointOf(path.list.tail) : current;
    su_CalcPoint nearest;
    su_CalcNode* start = hole.head;
    FindNearestInSpan(hole, hole.head, hole.tail, arrival, nearest, start);
    const su_CalcNode* before = points.tail;
    CopyRingFromNode(hole, start, points);
    CoverAppended(before, points, runs);
    current = *PointOf(start);
  }
}

}  // namespace kuv::regionfill
