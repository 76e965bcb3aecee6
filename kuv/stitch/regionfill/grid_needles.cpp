#include "kuv/stitch/regionfill/grid_needles.h"

#include <cmath>

#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/points/segment_tests.h"
#include "kuv/stitch/regionfill/needle_grid.h"
#include "kuv/stitch/regionfill/point_list_operations.h"

namespace kuv::regionfill {

namespace {

constexpr double kAngleTolerance = 1e-6;

double Distance(const su_CalcPoint& a, const su_CalcPoint& b) { return std::hypot(b.x - a.x, b.y - a.y); }

bool OnSegment(const su_CalcPoint& p, const su_CalcPoint& f, const su_CalcPoint& e) {
  return IsPointOnSegment(f.x, f.y, e.x, e.y, p.x, p.y) != 0;
}

// The split line's grid: each row shifted by `perRow` against the row before, every odd row moved back by `oddBack`.
struct SplitGrid {
  double perRow = 0;
  double oddBack = 0;
};

SplitGrid SplitGridOf(const NeedleValues& v) {
  const double degrees = v.angle * 180 / kPi;
  if (std::fabs(degrees) <= kAngleTolerance || std::fabs(degrees - 90) <= kAngleTolerance) return {0, 0.5 * v.length};
  const double g = v.halfSpacing / std::tan(v.angle);
  return {g, g == 0 ? 0.5 * v.length : 0.4 * v.length};
}

// The pattern value a row takes: the one before the row's place in the pattern, the last for the first place.
int PatternIndex(INT row, int count) {
  const int place = row % count;
  return place <= 0 ? count - 1 : place - 1;
}

// The parameter offset's shift of row j: rows move by s1 and s2 in turn, reduced to within one stitch.
double ParameterShift(const NeedleValues& v, INT row) {
  return ShiftWithinStep(std::trunc(row / 2.0) * (v.shift1 + v.shift2) + (row % 2 != 0 ? v.shift1 : 0), v.length);
}

// Carries the suspension of the split line and pattern boundary rules across the rows: near a turn of the row
// order or a change of block the rule waits for two rows.
class RuleSuspension {
 public:
  // Called once per row after its needles; whether the rule may change the row.
  bool Applies(const su_StitchRun& row, const su_StitchRun* next) {
    if (next && next->kind == kRunRow) m_ascending = next->rowIndex > row.rowIndex;
    if (next && next->blockId != row.blockId) m_lastAscending = !m_ascending;
    if (next && (next->rowIndex < 0 || m_ascending != m_lastAscending)) {
      if (++m_counter <= 2) return false;
      m_counter = 0;
    }
    m_lastAscending = m_ascending;
    return true;
  }

 private:
  bool m_ascending = true;
  bool m_lastAscending = true;
  int m_counter = 0;
};

class GridPlacement {
 public:
  GridPlacement(const NeedleValues& values, su_CalcList& points, su_CalcList& runs)
      : m_v(values), m_points(points), m_runs(runs) {
    if (m_v.offset == kOffsetSplitLine) m_split = SplitGridOf(m_v);
    // The split line and the notch pattern measure every row along the direction of the fill's first row.
    const bool oneDirection = m_v.offset == kOffsetSplitLine || (m_v.offset == kOffsetPattern && m_v.tip == kTipNotch);
    if (!oneDirection) return;
    for (su_CalcNode* node = runs.head; node; node = node->next) {
      if (!IsRow(RunAt(node))) continue;
      m_commonAngle = RowAngle(RunAt(node));
      m_hasCommonAngle = true;
      break;
    }
  }

  void Run() {
    const bool rows = HasUsableLength(m_v) && (m_v.offset != kOffsetPattern || m_v.patternCount > 0);
    DivideTravelAndVisitRows(m_v, m_points, m_runs, rows, [&](su_CalcNode* node, su_StitchRun& run) {
      const int placed = PlaceRow(run);
      if (m_v.tip != kTipNotch) return;
      const su_StitchRun* previous = node->prev ? &RunAt(node->prev) : nullptr;
      ApplyBoundaryRule(run, previous, node->next ? &RunAt(node->next) : nullptr, placed);
    });
  }

  // Fills one row; answers the number of needles put in.
  int PlaceRow(su_StitchRun& run) {
    const su_CalcPoint f = *PointOf(run.first);
    const su_CalcPoint e = *PointOf(run.last);
    const double theta = m_hasCommonAngle ? m_commonAngle : RowAngle(run);
    const RowFrame frame(f, e, theta, m_v.origin);
    const double w = run.forward ? frame.w2 : frame.w1;
    const double step = m_v.length;
    const bool upwards = frame.l2 > frame.l1;

    double start = 0;
    switch (m_v.offset) {
      case kOffsetParameter: start = GridStart(frame.l1, ParameterShift(m_v, run.rowIndex), step, upwards); break;
      case kOffsetSplitLine:
        if (!upwards) return 0;
        start = GridStart(frame.l1, run.rowIndex * m_split.perRow, step, true);
        if (run.rowIndex % 2 != 0) start -= m_split.oddBack;
        break;
      case kOffsetPattern:
        start = GridStart(frame.l1, m_v.pattern[PatternIndex(run.rowIndex, m_v.patternCount)] * step, step, upwards);
        break;
      default: return 0;
    }
    const su_CalcPoint& stitchEnd = run.forward ? e : f;
    int placed = 0;
    WalkGrid(start, frame.l2, step, upwards, [&](double b) {
      su_CalcPoint needle = frame.At(b, w);
      if (!Keep(needle, f, e, stitchEnd)) return;
      InsertNeedleBeforeLast(run, m_points, needle);
      ++placed;
    });
    return placed;
  }

  // Whether a candidate stays; a square tip candidate near the stitching end becomes a copy of that end.
  bool Keep(su_CalcPoint& needle, const su_CalcPoint& f, const su_CalcPoint& e, const su_CalcPoint& stitchEnd) const {
    const bool notch = m_v.tip == kTipNotch;
    switch (m_v.offset) {
      case kOffsetParameter:
        if (notch) return Distance(needle, f) > kRowEndClearance && Distance(needle, e) > kRowEndClearance;
        if (Distance(needle, stitchEnd) <= kRowEndClearance) needle = stitchEnd;
        return true;
      case kOffsetSplitLine: return OnSegment(needle, f, e) && (!notch || Distance(needle, e) > kRowEndClearance);
      case kOffsetPattern: return !notch || Distance(needle, e) > kRowEndClearance;
      default: return false;
    }
  }

  void ApplyBoundaryRule(su_StitchRun& run, const su_StitchRun* previous, const su_StitchRun* next, int placed) {
    // Every row of the split line and pattern offsets counts for the suspension.
    const bool suspended = m_v.offset != kOffsetParameter && !m_suspension.Applies(run, next);
    switch (m_v.offset) {
      case kOffsetParameter:
        // A backward row gives up the ends beside its needles, so that the stitches to the runs before and after
        // it go straight to a needle.
        if (run.forward) return;
        if (run.first->next != run.last) DropFirst(run, previous, next);
        if (run.last->prev != run.first) DropLast(run, previous, next);
        return;
      case kOffsetSplitLine: {
        const bool eligible = run.rowIndex % 2 == 0 && next && placed > 0 && PointsBetweenEnds(run) > 0;
        if (!eligible || suspended) return;
        if (!run.edgeRow) {
          DropFirst(run, previous, next);
          DropLast(run, previous, next);
        } else if (run.rowIndex != 0) {
          if (run.forward)
            DropFirst(run, previous, next);
          else
            DropLast(run, previous, next);
        }
        return;
      }
      case kOffsetPattern: {
        const bool eligible = !run.edgeRow && PatternIndex(run.rowIndex, m_v.patternCount) % 2 != 0 && placed > 0 &&
                              PointsBetweenEnds(run) > 0;
        if (!eligible || suspended) return;
        DropFirst(run, previous, next);
        DropLast(run, previous, next);
        return;
      }
      default: return;
    }
  }

  // Removes the row's first (last) point, unless the stitch that then joins the point beside it to the run sewn
  // before or after the row would leave the region, cutting across a hole or the outside.
  void DropFirst(su_StitchRun& run, const su_StitchRun* previous, const su_StitchRun* next) {
    const bool startsRow = run.forward != 0;
    if (StaysInside(*PointOf(run.first->next), startsRow ? previous : next, startsRow)) RemoveFirstPoint(run, m_points);
  }
  void DropLast(su_StitchRun& run, const su_StitchRun* previous, const su_StitchRun* next) {
    const bool startsRow = run.forward == 0;
    if (StaysInside(*PointOf(run.last->prev), startsRow ? previous : next, startsRow)) RemoveLastPoint(run, m_points);
  }

  // Whether the stitch between the needle and the other run (sewn before it, or after) stays in the region.
  bool StaysInside(const su_CalcPoint& needle, const su_StitchRun* other, bool otherBefore) const {
    if (!other || !other->first || !m_v.region) return true;
    return m_v.region->IsSegmentInside(otherBefore ? StitchingEnd(*other) : StitchingStart(*other), needle);
  }

  const NeedleValues& m_v;
  su_CalcList& m_points;
  su_CalcList& m_runs;
  SplitGrid m_split;
  double m_commonAngle = 0;
  bool m_hasCommonAngle = false;
  RuleSuspension m_suspension;
};

}  // namespace

void PlaceGridNeedles(const NeedleValues& values, su_CalcList& points, su_CalcList& runs) {
  if (values.suppress) return;
  GridPlacement(values, points, runs).Run();
}

}  // namespace kuv::regionfill
