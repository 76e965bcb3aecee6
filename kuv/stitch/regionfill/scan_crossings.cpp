#include "kuv/stitch/regionfill/scan_crossings.h"

#include <cmath>
#include <memory>
#include <vector>

#include "kuv/stitch/regionfill/contour_crossings.h"
#include "kuv/stitch/regionfill/crossing_order.h"
#include "kuv/stitch/regionfill/owned_calc_list.h"
#include "kuv/stitch/regionfill/point_list_operations.h"
#include "kuv/stitch/regionfill/span_operations.h"

namespace kuv::regionfill {

namespace {

constexpr double kCoincident = 1e-6;

enum class Parity { kLine, kRow };
// How a line's crossings are put in order: doubled crossings deleted only for an odd count, or always.
enum class Ordering { kPlain, kDedup };

// The crossing routine of the outer contour (first) and of each hole, for all lines of one stage.
std::vector<ContourCrosser> Crossers(su_CalcList& outer, std::span<su_CalcList> holes, bool mark) {
  std::vector<ContourCrosser> crossers;
  crossers.reserve(holes.size() + 1);
  crossers.emplace_back(outer, mark ? &outer : nullptr);
  for (su_CalcList& hole : holes) crossers.emplace_back(hole, mark ? &hole : nullptr);
  return crossers;
}

// Marks the crossings from `from` (the whole list when null) as crossings of the contour on the line.
void StampCrossings(su_CalcList& crossings, su_CalcNode* from, INT lineNumber, INT contour) {
  for (su_CalcNode* node = from ? from : crossings.head; node; node = node->next) {
    su_CalcPoint& crossing = *PointOf(node);
    crossing.stitchType = kCrossingStitchType;
    crossing.lineIndex = lineNumber;
    crossing.contourIndex = contour;
  }
}

void RepairParity(su_CalcList& crossings, const su_CalcList& outer, const MidpointRegionTest& region,
                  Parity parity) {
  if (!crossings.head || !outer.head) return;
  if (crossings.count == 1) {
    CalcListDeleteAll(crossings);
    return;
  }
  bool expectInside = true;
  // A copy inserted behind a crossing is not visited: the walk goes on at the crossing's old successor.
  for (su_CalcNode* node = crossings.head; node && node->next;) {
    su_CalcNode* const successor = node->next;
    const bool inside = region.Classify(*PointOf(node), *PointOf(successor)) == 0;
    if (!inside) {
      expectInside = !expectInside;
    } else if (expectInside) {
      expectInside = false;
    } else {
      // Two inside stretches meet here: the crossing ends the one and its copy begins the other.
      su_CalcPoint& crossing = *PointOf(node);
      crossing.pointFlag = kDoubledCrossingFlag;
      su_CalcPoint copy = crossing;
      if (parity == Parity::kRow) copy.position = crossing.position + 1;
      InsertPointCopyAfter(node, crossings, copy);
    }
    node = successor;
  }
}

void RemoveCoincidentNeighbours(su_CalcList& crossings) {
  for (su_CalcNode* node = crossings.head; node && node->next;) {
    const su_CalcPoint& a = *PointOf(node);
    const su_CalcPoint& b = *PointOf(node->next);
    if (std::fabs(a.x - b.x) <= kCoincident && std::fabs(a.y - b.y) <= kCoincident) {
      // Everything before stays checked, so the walk looks again from the crossing before.
      su_CalcNode* const back = node->prev;
      DeletePointAt(node, crossings);
      node = back ? back : crossings.head;
    } else {
      node = node->next;
    }
  }
}

void RemoveOutsidePairs(su_CalcList& crossings, const MidpointRegionTest& region) {
  su_CalcNode* node = crossings.head;
  while (node && node->next) {
    su_CalcNode* const second = node->next;
    su_CalcNode* const after = second->next;
    if (region.Classify(*PointOf(node), *PointOf(second)) == 1) {
      DeletePointAt(node, crossings);
      DeletePointAt(second, crossings);
    }
    node = after;
  }
  if (node) DeletePointAt(node, crossings);
}

void Clean(su_CalcList& crossings, const su_CalcList& outer, const MidpointRegionTest& region, Parity parity) {
  RemoveCoincidentNeighbours(crossings);
  RepairParity(crossings, outer, region, parity);
  RemoveOutsidePairs(crossings, region);
}

// Appends to `crossings` (empty on entry) the line's crossings with every contour, stamped, ordered along the line
// and cleaned. False, with nothing added, when the line misses the outer contour. `region` tests the contours as
// they are apart from their crossing vertices, which every line adds to.
bool CutLine(Parity parity, std::vector<ContourCrosser>& crossers, const su_CalcList& outer,
             const MidpointRegionTest& region, const su_CalcList& line, INT vertexNumber, INT lineNumber,
             bool skipMarked, su_CalcList& crossings, Ordering ordering = Ordering::kPlain) {
  if (!crossers[0].Cross(crossings, line, vertexNumber, skipMarked)) return false;
  StampCrossings(crossings, nullptr, lineNumber, 0);
  for (size_t i = 1; i < crossers.size(); ++i) {
    su_CalcNode* const before = crossings.tail;
    if (crossers[i].Cross(crossings, line, vertexNumber, skipMarked))
      StampCrossings(crossings, before ? before->next : crossings.head, lineNumber, INT(i));
  }
  if (ordering == Ordering::kDedup)
    SortPathCrossingsDedup(line, crossings);
  else
    SortPathCrossings(line, crossings);
  Clean(crossings, outer, region, parity);
  return true;
}

// CrossScanLines with the ordering of its choice.
void CrossLines(su_CalcList& outer, std::span<su_CalcList> holes, su_CalcList& scanPoints, su_CalcList& scanLines,
                Ordering ordering) {
  OwnedCalcList<> keptPoints;
  OwnedCalcList<su_CalcSpan> keptRuns;
  OwnedCalcList<> line;
  OwnedCalcList<> crossings;
  const MidpointRegionTest region(outer, holes);
  std::vector<ContourCrosser> crossers = Crossers(outer, holes, true);
  INT number = 0;
  for (const su_CalcNode* node = scanLines.head; node; node = node->next) {
    CopySpanPoints(*static_cast<const su_CalcSpan*>(node->data), line.list);
    CalcListDeleteAll(crossings.list);
    if (!CutLine(Parity::kLine, crossers, outer, region, line.list, number, number, false, crossings.list, ordering))
      continue;
    if (!crossings.list.head) continue;
    auto run = std::make_unique<su_CalcSpan>(su_CalcSpan{crossings.list.head, crossings.list.tail, 0, number, 0});
    CalcListAddTail(keptRuns.list, run.get());
    run.release();
    // The crossings' nodes move over as they are; the run keeps naming them.
    CalcListAppendNodes(keptPoints.list, crossings.list);
    ++number;
  }
  IndexContours(outer, holes);
  CalcListDeleteAll(scanPoints);
  CalcListDeleteAll<su_CalcSpan>(scanLines);
  CalcListAppendNodes(scanPoints, keptPoints.list);
  CalcListAppendNodes(scanLines, keptRuns.list);
}

}  // namespace

void IndexContours(su_CalcList& outer, std::span<su_CalcList> holes) {
  if (!outer.head) return;
  // A valid index still names every node where it stands.
  if (!outer.indexValid) CalcListBuildIndex(outer);
  for (su_CalcList& hole : holes) {
    if (hole.head && !hole.indexValid) CalcListBuildIndex(hole);
  }
}

void CrossScanLines(su_CalcList& outer, std::span<su_CalcList> holes, su_CalcList& scanPoints, su_CalcList& scanLines) {
  CrossLines(outer, holes, scanPoints, scanLines, Ordering::kPlain);
}

void CrossEStitchLines(su_CalcList& outer, std::span<su_CalcList> holes, su_CalcList& scanPoints,
                       su_CalcList& scanLines) {
  CrossLines(outer, holes, scanPoints, scanLines, Ordering::kDedup);
}

void CrossPolylineRow(su_CalcList& outer, std::span<su_CalcList> holes, const su_CalcSpan& rowRun, INT number,
                      const su_CalcList& rowPoints, su_CalcList& crossings) {
  std::vector<ContourCrosser> crossers = Crossers(outer, holes, true);
  if (!CutLine(Parity::kRow, crossers, outer, MidpointRegionTest(outer, holes), rowPoints, rowRun.index, number, true,
               crossings)) {
    CalcListDeleteAll(crossings);
  }
  IndexContours(outer, holes);
}

void SpliceRowCrossings(su_CalcList& outer, std::span<su_CalcList> holes, su_CalcList& rowPoints,
                        su_CalcList& rowRuns) {
  OwnedCalcList<> row;
  OwnedCalcList<> crossings;
  const MidpointRegionTest region(outer, holes);
  std::vector<ContourCrosser> crossers = Crossers(outer, holes, false);
  for (const su_CalcNode* node = rowRuns.head; node; node = node->next) {
    const auto& run = *static_cast<const su_CalcSpan*>(node->data);
    CopySpanPoints(run, row.list);
    CalcListDeleteAll(crossings.list);
    if (!CutLine(Parity::kRow, crossers, outer, region, row.list, run.index, run.index, false, crossings.list) ||
        !crossings.list.head) {
      continue;
    }
    // The parity repair moved the positions of the copies.
    SortPathCrossings(row.list, crossings.list);
    ReplaceSpanInterior(row.list, crossings.list, run, run.last, rowPoints);
  }
}

void CleanCrossings(su_CalcList& crossings, const su_CalcList& outer, std::span<const su_CalcList> holes) {
  Clean(crossings, outer, MidpointRegionTest(outer, holes), Parity::kLine);
}

void CleanRowCrossings(su_CalcList& crossings, const su_CalcList& outer, std::span<const su_CalcList> holes) {
  Clean(crossings, outer, MidpointRegionTest(outer, holes), Parity::kRow);
}

void RepairCrossingParity(su_CalcList& crossings, const su_CalcList& outer, std::span<const su_CalcList> holes) {
  RepairParity(crossings, outer, MidpointRegionTest(outer, holes), Parity::kLine);
}

void RepairRowCrossingParity(su_CalcList& crossings, const su_CalcList& outer, std::span<const su_CalcList> holes) {
  RepairParity(crossings, outer, MidpointRegionTest(outer, holes), Parity::kRow);
}

}  // namespace kuv::regionfill
