#include "kuv/stitch/regionfill/pattern_placement.h"

#include <cmath>
#include <memory>

#include "kuv/stitch/regionfill/point_geometry.h"
#include "kuv/stitch/regionfill/run_laying.h"
#include "kuv/stitch/regionfill/run_operations.h"
#include "kuv/stitch/regionfill/work_limits.h"

namespace kuv::regionfill {

namespace {

constexpr double kEndClearance = 2;  // kept free at both ends of a row
constexpr double kTravelStep = 40;   // the step of the tatami pattern fill's travel runs
constexpr INT kMarkerKind = 11;      // sequin drop: the figure is sewn from the marker later
constexpr INT kPlainKind = -1;

double Distance(const su_CalcNode* a, const su_CalcNode* b) {
  return std::hypot(PointOf(b)->x - PointOf(a)->x, PointOf(b)->y - PointOf(a)->y);
}

// The shapes of the sequence taken cyclically from a position.
class ShapeCycle {
 public:
  ShapeCycle(std::span<const su_PatternShape> shapes, std::span<const int> sequence, int position)
      : m_shapes(shapes), m_sequence(sequence), m_position(size_t(position)) {}
  const su_PatternShape& operator[](size_t k) const {
    return m_shapes[size_t(m_sequence[(m_position + k) % m_sequence.size()])];
  }
  // From the anchor of shape k to the anchor of shape k + 1, without a gap.
  double Step(size_t k) const { return (*this)[k].afterExtent + (*this)[k + 1].beforeExtent; }

 private:
  std::span<const su_PatternShape> m_shapes;
  std::span<const int> m_sequence;
  size_t m_position;
};

su_CalcPoint Marker(const su_CalcNode* from, const su_CalcNode* to, double distance, INT type) {
  su_CalcPoint marker;
  PointAtDistance(marker, *PointOf(from), *PointOf(to), distance);
  marker.kindCode = kMarkerKind;
  marker.stitchValue = type;
  return marker;
}

// A copy of the node's point; a plain copy loses its kind and value.
su_CalcPoint CopyOf(const su_CalcNode* node, bool plain) {
  su_CalcPoint copy = *PointOf(node);
  if (plain) {
    copy.kindCode = kPlainKind;
    copy.stitchValue = 0;
  }
  return copy;
}

// Copies of the points from `from` through `to` inserted after `after` in their order; answers the last copy.
su_CalcNode* CopyStretchAfter(const su_CalcNode* from, const su_CalcNode* to, su_CalcNode* after, su_CalcList& points,
                              bool plain) {
  for (const su_CalcNode* node = from;; node = node->next) {
    after = InsertPointCopyAfter(after, points, CopyOf(node, plain));
    if (node == to) return after;
  }
}

// A copy of the run's points after its last point, covered by a new row run of block 0 on the same row.
std::unique_ptr<su_StitchRun> CopyRun(const su_StitchRun& run, su_CalcList& points, bool plain, BYTE forward) {
  auto copy = std::make_unique<su_StitchRun>();
  copy->first = InsertPointCopyAfter(run.last, points, CopyOf(run.first, plain));
  copy->last =
      run.first == run.last ? copy->first : CopyStretchAfter(run.first->next, run.last, copy->first, points, plain);
  copy->kind = kRunRow;
  copy->forward = forward;
  copy->blockId = 0;
  copy->rowIndex = run.rowIndex;
  return copy;
}

}  // namespace

int PlacePatternOnRun(const su_StitchRun& run, su_CalcList& points, std::span<const su_PatternShape> shapes,
                      std::span<const int> sequence, int& position) {
  if (sequence.empty() || !run.first || !run.last) return 1;
  const bool forward = run.forward != 0;
  su_CalcNode* const start = forward ? run.first : run.last;
  const su_CalcNode* const stop = forward ? run.last : run.first;
  double length = 0;
  for (const su_CalcNode* node = run.first; node != run.last && node->next; node = node->next)
    length += Distance(node, node->next);
  const double usable = length - kEndClearance;

  // Count the shapes that fit from the first anchor on.
  const ShapeCycle cycle(shapes, sequence, position);
  const double firstAnchor = cycle[0].beforeExtent + kEndClearance;
  if (!(usable > firstAnchor + cycle[0].afterExtent)) return 1;
  size_t count = 1;
  double lastAnchor = firstAnchor;
  for (;;) {
    const double step = cycle.Step(count - 1);
    if (!(step > 0) || !std::isfinite(step)) break;
    if (!(usable > lastAnchor + step + cycle[count].afterExtent)) break;
    lastAnchor += step;
    CheckAddedCount(double(++count));
  }
  double anchor = firstAnchor;
  double gap = 0;
  if (count >= 2)
    gap = (usable - (lastAnchor + cycle[count - 1].afterExtent)) / double(count - 1);
  else
    anchor = (usable - cycle[0].afterExtent) / 2 + cycle[0].beforeExtent + kEndClearance;

  // Walk the run from its stitching start and put each marker between the points that enclose its anchor.
  size_t placed = 0;
  double walked = 0;
  for (su_CalcNode* node = start; node != stop && placed < count;) {
    su_CalcNode* const next = forward ? node->next : node->prev;
    if (!next) break;
    const double d = Distance(node, next);
    while (placed < count && anchor <= walked + d) {
      const su_CalcPoint marker = Marker(node, next, anchor - walked, cycle[placed].type);
      if (forward)
        InsertPointCopyBefore(next, points, marker);
      else
        InsertPointCopyAfter(next, points, marker);
      position = int((size_t(position) + 1) % sequence.size());
      anchor += cycle.Step(placed) + gap;
      ++placed;
    }
    walked += d;
    node = next;
  }
  return 1;
}

void PlacePatternOnRows(su_CalcList& runs, su_CalcList& points, std::span<const su_PatternShape> shapes,
                        std::span<const int> sequence, const MidpointRegionTest* region) {
  int position = 0;
  for (su_CalcNode* node = runs.head; node; node = node->next) {
    su_StitchRun& run = RunOf(node);
    if (run.kind == kRunRow)
      PlacePatternOnRun(run, points, shapes, sequence, position);
    else
      ResampleRun(kTravelStep, run, points, region);
  }
}

void PlacePatternOnSatinRows(su_CalcList& points, su_CalcList& runs, std::span<const su_PatternShape> shapes,
                             std::span<const int> sequence) {
  int position = 0;
  for (su_CalcNode* node = runs.head; node; node = node->next) {
    su_StitchRun& row = RunOf(node);
    if (row.kind != kRunRow || !row.first || !row.last) continue;
    if (row.rowIndex % 2 == 0) {
      // The copy carries the markers; the row goes back through plain points at their places.
      std::unique_ptr<su_StitchRun> copy = CopyRun(row, points, false, 1);
      su_CalcNode* const copyNode = CalcListInsertAfter(node, runs, copy.get());
      const su_StitchRun& marked = *copy.release();
      PlacePatternOnRun(marked, points, shapes, sequence, position);
      row.forward = 0;
      if (marked.first != marked.last && marked.first->next != marked.last)
        CopyStretchAfter(marked.first->next, marked.last->prev, row.first, points, true);
      node = copyNode;
    } else {
      row.forward = 1;
      PlacePatternOnRun(row, points, shapes, sequence, position);
      std::unique_ptr<su_StitchRun> copy = CopyRun(row, points, true, 0);
      CalcListInsertBefore(node, runs, copy.get());
      copy.release();
    }
  }
}

}  // namespace kuv::regionfill
