#include "kuv/stitch/regionfill/motif_rows.h"

#include <cmath>
#include <memory>
#include <vector>

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/contour_gathering.h"
#include "kuv/stitch/regionfill/contour_walks.h"
#include "kuv/stitch/regionfill/driver_routines.h"
#include "kuv/stitch/regionfill/motif_clipping.h"
#include "kuv/stitch/regionfill/owned_calc_list.h"
#include "kuv/stitch/regionfill/point_geometry.h"
#include "kuv/stitch/regionfill/point_list_copies.h"
#include "kuv/stitch/regionfill/run_laying.h"
#include "kuv/stitch/regionfill/scan_crossings.h"
#include "kuv/stitch/regionfill/span_operations.h"
#include "kuv/stitch/regionfill/work_limits.h"

namespace kuv::regionfill {

namespace {

bool IsAnchor(const su_CalcNode* node) { return PointOf(node)->stitchType == kAnchorStitchType; }
bool IsCrossing(const su_CalcNode* node) { return PointOf(node)->stitchType == kCrossingStitchType; }
bool IsBound(const su_CalcNode* node) { return PointOf(node)->pointFlag == kSegmentBoundFlag; }

su_CalcSpan& SpanAt(const su_CalcNode* node) { return *static_cast<su_CalcSpan*>(node->data); }

// A copy of the point moved by the anchor's coordinates.
su_CalcPoint Moved(const su_CalcPoint& point, const su_CalcPoint& anchor) {
  su_CalcPoint moved = point;
  moved.x += anchor.x;
  moved.y += anchor.y;
  return moved;
}

// The region's outer contour and holes gathered afresh: the contours the copies are clipped to carry none of the
// crossing vertices the rows marked into the driver's.
struct FreshContours {
  su_CalcList outer;
  std::unique_ptr<su_CalcList[]> holeLists;
  std::span<su_CalcList> holes;

  FreshContours(const DesignPointList& outline, const tagGroupParamBlock& region) {
    const int count = CountHoleGroups(region);
    if (count > 0) holeLists.reset(new su_CalcList[size_t(count)]);
    holes = {holeLists.get(), size_t(count > 0 ? count : 0)};
    GatherClosedContours(outline, region, outer, holes);
    DensifyContoursForRuns(outer, holes);
  }
  ~FreshContours() {
    CalcListDeleteAll(outer);
    DeleteHoleLists(holes);
  }
  FreshContours(const FreshContours&) = delete;
  FreshContours& operator=(const FreshContours&) = delete;
};

// The anchors of the segment-th stretch of the row between segment bounds, both bounds included.
std::vector<const su_CalcPoint*> SegmentAnchors(const su_CalcSpan& row, INT segment) {
  std::vector<const su_CalcPoint*> anchors;
  INT bounds = 0;
  for (const su_CalcNode* node = row.first; node; node = node->next) {
    const bool bound = IsBound(node);
    if (bound) ++bounds;
    if (bounds > segment && IsAnchor(node)) anchors.push_back(PointOf(node));
    if (node == row.last || (bound && bounds > segment + 1)) break;
  }
  return anchors;
}

class SegmentPlacer {
 public:
  SegmentPlacer(const su_CalcList& motif, const MotifRegion& region) : m_motif(motif), m_region(region) {
    GetPointListBox(motif, m_motifBox);
    GetPointListBox(region.outer, m_regionBox);
  }

  // The copies of the anchors, joined, into the point list, and the run for them.
  void Place(const std::vector<const su_CalcPoint*>& anchors, const su_StitchRun& orderRun, su_CalcList& points,
             su_CalcList& runs) const {
    OwnedCalcList<> output;
    OwnedCalcList<> copy;
    OwnedCalcList<> clipped;
    OwnedCalcList<> walk;
    su_CalcPoint end;  // where the last copy left off
    bool hasEnd = false;
    for (const su_CalcPoint* anchor : anchors) {
      if (MissesRegion(*anchor)) continue;
      CalcListDeleteAll(copy.list);
      CalcListDeleteAll(clipped.list);
      for (const su_CalcNode* node = m_motif.head; node; node = node->next)
        AppendPointCopy(copy.list, Moved(*PointOf(node), *anchor));
      ClipPathToRegion(copy.list, m_region.outer, m_region.holes, clipped.list);
      if (!clipped.list.head) continue;
      const su_CalcPoint& first = *PointOf(clipped.list.head);
      if (hasEnd && end.contourIndex >= 0 && first.contourIndex == end.contourIndex &&
          std::hypot(first.x - end.x, first.y - end.y) > kDirectJoinReach) {
        CalcListDeleteAll(walk.list);
        WalkContour(end, end.contourIndex, m_region.outer, m_region.holes, first, walk.list);
        CalcListAppendNodes(output.list, walk.list);
      }
      end = *PointOf(clipped.list.tail);
      hasEnd = true;
      CalcListAppendNodes(output.list, clipped.list);
    }
    su_CalcNode* first = nullptr;
    su_CalcNode* last = nullptr;
    CopyPointListInto(output.list, points, &first, &last, 0);
    AppendRunLike(orderRun, first, last, runs);
  }

  // A run with the order run's fields over first..last.
  static void AppendRunLike(const su_StitchRun& orderRun, su_CalcNode* first, su_CalcNode* last, su_CalcList& runs) {
    su_StitchRun& run = AppendStitchRun(runs, first, last, orderRun.kind);
    run = orderRun;
    run.first = first;
    run.last = last;
  }

 private:
  // A copy whose box stays clear of the region's has nothing inside it.
  bool MissesRegion(const su_CalcPoint& anchor) const {
    return m_motifBox.max.x + anchor.x < m_regionBox.min.x || m_motifBox.min.x + anchor.x > m_regionBox.max.x ||
           m_motifBox.max.y + anchor.y < m_regionBox.min.y || m_motifBox.min.y + anchor.y > m_regionBox.max.y;
  }

  const su_CalcList& m_motif;
  const MotifRegion& m_region;
  su_CalcBox m_motifBox;
  su_CalcBox m_regionBox;
};

}  // namespace

void NormaliseMotif(const su_CalcList& direction, su_CalcList& motif) {
  if (!motif.head) return;
  const su_CalcPoint origin = *PointOf(motif.head);
  for (su_CalcNode* node = motif.head; node; node = node->next) {
    PointOf(node)->x -= origin.x;
    PointOf(node)->y -= origin.y;
  }
  if (direction.count >= 2) RotatePointListBySegment(motif, *PointOf(direction.head), *PointOf(direction.tail));
}

void LayRowAnchors(double spacing, su_CalcList& row, BYTE evenRow, double offset, double factor) {
  const double step = spacing * factor;
  const double back = std::fabs(offset);
  if (!row.head || !(spacing > 0) || !std::isfinite(spacing) || !(step > 0) || !std::isfinite(step) ||
      !std::isfinite(back)) {
    return;
  }
  const su_CalcPoint p = *PointOf(row.head);
  const su_CalcPoint q = *PointOf(row.tail);
  const double length = std::hypot(q.x - p.x, q.y - p.y);
  CheckAddedCount((length + spacing + back) / step);
  if (row.tail != row.head) DeletePointAt(row.tail, row);

  su_CalcNode* after = row.head;
  for (long k = 0;; ++k) {
    const double t = -back + double(k) * step;
    if (!(t < length + spacing)) break;
    su_CalcPoint anchor;
    PointAtDistance(anchor, p, q, t);
    anchor.stitchType = kAnchorStitchType;
    anchor.pointKind = evenRow ? kEvenRowAnchorKind : kOddRowAnchorKind;
    after = InsertPointCopyAfter(after, row, anchor);
  }
}

void LayAnchorsOnRows(double spacing, su_CalcList& points, su_CalcList& rows, double offset, double stagger) {
  const double factor = stagger == 0 ? 1 : spacing / std::fabs(stagger);
  OwnedCalcList<> newPoints;
  OwnedCalcList<su_CalcSpan> newRows;
  OwnedCalcList<> row;
  INT i = 0;
  for (const su_CalcNode* node = rows.head; node; node = node->next, ++i) {
    const su_CalcSpan& old = SpanAt(node);
    CopySpanPoints(old, row.list);
    const double rowOffset = factor != 1 ? (offset + spacing) * i : 0;
    LayRowAnchors(spacing, row.list, BYTE(i % 2 == 0), rowOffset, factor);
    auto span =
        std::make_unique<su_CalcSpan>(su_CalcSpan{row.list.head, row.list.tail, old.flag, old.index, old.extra});
    CalcListAppendNodes(newPoints.list, row.list);
    CalcListAddTail(newRows.list, span.release());
  }
  CalcListDeleteAll(points);
  CalcListDeleteAll<su_CalcSpan>(rows);
  CalcListAppendNodes(points, newPoints.list);
  CalcListAppendNodes(rows, newRows.list);
}

su_CalcNode* MiddleAnchorNode(const su_CalcList& row, su_CalcNode* node, int n) {
  if (!node) return nullptr;
  if (n <= 1) return node == row.head ? node : node->prev;
  for (int steps = (n + 1) / 2 - 1; steps > 0 && node->next; --steps) node = node->next;
  return node;
}

void MarkRowSegments(su_CalcList& points, const su_CalcList& rows) {
  for (const su_CalcNode* rowNode = rows.head; rowNode; rowNode = rowNode->next) {
    const su_CalcSpan& row = SpanAt(rowNode);
    if (!row.first) continue;
    PointOf(row.first)->pointFlag = kSegmentBoundFlag;
    PointOf(row.last)->pointFlag = kSegmentBoundFlag;
    int crossings = 0;
    for (su_CalcNode* node = row.first; node && node != row.last;) {
      if (!IsCrossing(node) || ++crossings % 2 != 0) {
        node = node->next;
        continue;
      }
      // The end of a part inside: the bound goes between it and the next crossing, amid the anchors there.
      int anchors = 0;
      su_CalcNode* next = node->next;
      for (; next && !IsCrossing(next); next = next == row.last ? nullptr : next->next) anchors += IsAnchor(next);
      if (!next) break;
      su_CalcPoint bound =
          CalcPointAt((PointOf(node)->x + PointOf(next)->x) / 2, (PointOf(node)->y + PointOf(next)->y) / 2);
      bound.pointFlag = kSegmentBoundFlag;
      InsertPointCopyAfter(MiddleAnchorNode(points, node->next, anchors), points, bound);
      node = next;
    }
  }
}

void PlaceMotifAtAnchors(su_CalcList& points, const su_CalcList& rows, const su_CalcList& motif) {
  for (const su_CalcNode* rowNode = rows.head; rowNode; rowNode = rowNode->next) {
    su_CalcSpan& row = SpanAt(rowNode);
    for (su_CalcNode* node = row.first; node;) {
      const bool last = node == row.last;
      su_CalcNode* const next = node->next;
      if (IsAnchor(node)) {
        su_CalcNode* after = node;
        for (const su_CalcNode* m = motif.head; m; m = m->next)
          after = InsertPointCopyAfter(after, points, Moved(*PointOf(m), *PointOf(node)));
        if (last) row.last = after;
      }
      if (last) break;
      node = next;
    }
  }
}

void PlaceMotifsOnRuns(const su_CalcList& rows, const su_CalcList& orderRuns, const su_CalcList& motif,
                       const MotifRegion& region, su_CalcList& points, su_CalcList& runs) {
  // The order's rows name their line by its place among the lines that kept crossings.
  std::vector<const su_CalcSpan*> rowAt;
  rowAt.reserve(size_t(rows.count));
  for (const su_CalcNode* node = rows.head; node; node = node->next) rowAt.push_back(&SpanAt(node));
  const SegmentPlacer placer(motif, region);
  for (const su_CalcNode* node = orderRuns.head; node; node = node->next) {
    const su_StitchRun& orderRun = RunOf(node);
    if (orderRun.kind != kRunRow || orderRun.rowIndex < 0 || size_t(orderRun.rowIndex) >= rowAt.size()) {
      SegmentPlacer::AppendRunLike(orderRun, nullptr, nullptr, runs);
      continue;
    }
    placer.Place(SegmentAnchors(*rowAt[size_t(orderRun.rowIndex)], orderRun.segment), orderRun, points, runs);
  }
}

void LayMotifRows(const su_CalcList& direction, const DesignPointList& outline, const tagGroupParamBlock& region,
                  su_CalcList& motif, su_CalcList& outer, std::span<su_CalcList> holes, su_CalcList& rowPoints,
                  su_CalcList& rows, const su_CalcList& orderRuns, su_CalcList& points, su_CalcList& runs,
                  const tagStitchParamBlock& block) {
  NormaliseMotif(direction, motif);
  LayAnchorsOnRows(block.m_Motif.m_dColumnSpacing * 10, rowPoints, rows, 0, 0);
  SpliceRowCrossings(outer, holes, rowPoints, rows);
  MarkRowSegments(rowPoints, rows);
  const FreshContours contours(outline, region);
  PlaceMotifsOnRuns(rows, orderRuns, motif, {contours.outer, contours.holes}, points, runs);
}

}  // namespace kuv::regionfill
