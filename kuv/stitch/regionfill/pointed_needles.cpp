#include "kuv/stitch/regionfill/pointed_needles.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/stitch/regionfill/fill_frame.h"
#include "kuv/stitch/regionfill/needle_grid.h"
#include "kuv/stitch/regionfill/owned_calc_list.h"
#include "kuv/stitch/regionfill/point_geometry.h"
#include "kuv/stitch/regionfill/point_list_copies.h"
#include "kuv/stitch/regionfill/random_needles.h"
#include "kuv/stitch/regionfill/row_geometry.h"
#include "kuv/stitch/regionfill/scan_lines.h"

namespace kuv::regionfill {

namespace {

constexpr double kAngleTolerance = 1e-6;
// Split angles below this (in radians) are taken as 170 degrees.
constexpr double kSmallestSplitAngle = 0.17364817766693036;
constexpr double kSmallSplitReplacement = 2.9670597283903604;
// The pattern's stitch length when the block gives none.
constexpr double kPatternFallbackLength = 40;

bool IsRowNode(const su_CalcNode* node) { return IsRow(*static_cast<const su_StitchRun*>(node->data)); }

double Distance(const su_CalcPoint& a, const su_CalcPoint& b) { return std::hypot(b.x - a.x, b.y - a.y); }

bool NearAngle(double angle, double target) { return std::fabs(angle - target) <= kAngleTolerance; }

// Whether the point lies on the row between its ends.
bool OnRow(const su_CalcPoint& p, const su_StitchRun& run) {
  return ClassifyCollinearPoint(p, *PointOf(run.first), *PointOf(run.last)) == 0;
}

// The scan lines of a fill laid over the outer contour in the frame of the direction line, from its base on.
struct PatternLines {
  OwnedCalcList<> points;
  OwnedCalcList<su_CalcSpan> lines;

  PatternLines(const su_CalcList& outer, su_CalcList& direction, double spacing) {
    FillFrame frame{};
    ComputeFillFrame(outer, direction, frame, 1);
    LayScanLinesFromBase(frame, direction, points.list, lines.list, spacing);
  }
};

// The first needle of the row sewn next to the odd row `node` (after it, or before it), when that row is a neighbour
// on the next scan line and its needles are the marked ones of an even row.
const su_CalcNode* MarkedNeedleOfNeighbour(const su_StitchRun& odd, su_CalcNode* node, bool after) {
  su_CalcNode* other = after ? node->next : node->prev;
  while (other && !IsRowNode(other)) other = after ? other->next : other->prev;
  if (!other) return nullptr;
  const su_StitchRun& b = RunAt(other);
  if (std::abs(b.rowIndex - odd.rowIndex) != 1) return nullptr;
  const su_CalcNode* n = b.first->next;
  return n && PointOf(n)->pointKind == kEvenRowNeedleKind ? n : nullptr;
}

// Even rows on the grid of the parameter offset, marked; odd rows from the needles of the row that follows.
void PlaceParameterOffset(const NeedleValues& v, su_CalcList& points, su_CalcList& runs) {
  const double step = v.length;
  for (su_CalcNode* node = runs.head; node; node = node->next) {
    su_StitchRun& run = RunAt(node);
    if (!IsRow(run) || run.rowIndex % 2 != 0) continue;
    const RowFrame frame(*PointOf(run.first), *PointOf(run.last), RowAngle(run), v.origin);
    const double shift = ShiftWithinStep(std::trunc(run.rowIndex / 2.0) * (v.shift1 + v.shift2) + v.shift1, step);
    const bool upwards = frame.l2 > frame.l1;
    const double w = run.forward ? frame.w2 : frame.w1;
    WalkGrid(GridStart(frame.l1, shift, step, upwards), frame.l2, step, upwards, [&](double b) {
      su_CalcPoint needle = frame.At(b, w);
      needle.pointKind = kEvenRowNeedleKind;
      InsertNeedleBeforeLast(run, points, needle);
    });
  }

  // s1 turns into L - s1 for the odd rows, which sit L - (L - s1) = s1 on from a neighbour's first needle.
  const double oddShift = v.shift1;
  for (su_CalcNode* node = runs.head; node; node = node->next) {
    su_StitchRun& a = RunAt(node);
    if (!IsRow(a) || a.rowIndex % 2 == 0) continue;
    // The row sewn after it; at the end of a block, where none follows, the one sewn before (else the row would
    // get no needle at all).
    const su_CalcNode* n = MarkedNeedleOfNeighbour(a, node, true);
    if (!n) n = MarkedNeedleOfNeighbour(a, node, false);
    if (!n) continue;

    const su_CalcPoint f = *PointOf(a.first);
    const su_CalcPoint e = *PointOf(a.last);
    su_CalcPoint shifted;
    PointAtDistance(shifted, *PointOf(n), e, oddShift);
    su_CalcPoint anchor;
    FootOfPerpendicular(anchor, f, e, shifted);
    // From the anchor a stitch apart towards each end, as far as the anchor lies from it.
    const auto walk = [&](const su_CalcPoint& end, long firstStep, auto insert) {
      const double bound = Distance(anchor, end);
      CheckGridWalk(0, bound, step);
      for (long k = firstStep; k * step <= bound; ++k) {
        su_CalcPoint needle;
        PointAtDistance(needle, anchor, end, k * step);
        if (OnRow(needle, a)) insert(needle);
      }
    };
    su_CalcNode* const firstNode = a.first;
    walk(f, 0, [&](const su_CalcPoint& needle) { InsertPointCopyAfter(firstNode, points, needle); });
    walk(e, 1, [&](const su_CalcPoint& needle) { InsertNeedleBeforeLast(a, points, needle); });
  }
}

// Needles where the rows cross slanted lines a stitch apart along the rows.
int PlaceSplitLine(const su_CalcList& directionLine, const su_CalcList& outer, su_CalcList& points, su_CalcList& runs,
                   const NeedleValues& v) {
  double phi = v.angle;
  double spacing = 0;
  if (NearAngle(phi, 0) || NearAngle(phi, kHalfPi) || NearAngle(phi, kPi)) {
    spacing = v.length;
  } else {
    if (phi < kSmallestSplitAngle) phi = kSmallSplitReplacement;
    spacing = std::fabs(std::sin(phi)) * v.length;
  }
  const double slant = NearAngle(phi, 0) || NearAngle(phi, kPi) ? kHalfPi : phi;
  OwnedCalcList<> slantLine;
  AppendRotatedSegment(slantLine.list, slant, directionLine);
  const PatternLines lines(outer, slantLine.list, HasUsableLength(v) ? spacing : 0);

  std::vector<su_CalcPoint> crossings;
  DivideTravelAndVisitRows(v, points, runs, true, [&](su_CalcNode*, su_StitchRun& run) {
    const su_CalcPoint f = *PointOf(run.first);
    const su_CalcPoint e = *PointOf(run.last);
    crossings.clear();
    for (const su_CalcNode* line = lines.lines.list.head; line; line = line->next) {
      const auto& span = *static_cast<const su_CalcSpan*>(line->data);
      su_CalcPoint crossing;
      if (IntersectSegments(f, e, *PointOf(span.first), *PointOf(span.last), crossing)) crossings.push_back(crossing);
    }
    // In order from F, so the row's stitches never turn back.
    std::sort(crossings.begin(), crossings.end(),
              [&](const su_CalcPoint& p, const su_CalcPoint& q) { return Distance(f, p) < Distance(f, q); });
    for (const su_CalcPoint& crossing : crossings) InsertNeedleBeforeLast(run, points, crossing);
  });
  return 1;
}

// Needles where each row meets the divisions of its own pattern line.
int PlacePattern(const su_CalcList& directionLine, const su_CalcList& outer, su_CalcList& points, su_CalcList& runs,
                 const NeedleValues& v) {
  const double step = v.length > 0 ? v.length : kPatternFallbackLength;
  OwnedCalcList<> direction;
  CopyPointList(direction.list, directionLine);
  const PatternLines lines(outer, direction.list, v.halfSpacing);
  std::vector<const su_CalcSpan*> lineOfIndex;
  for (const su_CalcNode* line = lines.lines.list.head; line; line = line->next) {
    const auto* span = static_cast<const su_CalcSpan*>(line->data);
    if (span->index >= 0 && size_t(span->index) >= lineOfIndex.size()) lineOfIndex.resize(size_t(span->index) + 1);
    if (span->index >= 0 && !lineOfIndex[size_t(span->index)]) lineOfIndex[size_t(span->index)] = span;
  }

  OwnedCalcList<> division;
  DivideTravelAndVisitRows(v, points, runs, true, [&](su_CalcNode*, su_StitchRun& run) {
    if (run.rowIndex < 0 || size_t(run.rowIndex) >= lineOfIndex.size()) return;
    const su_CalcSpan* line = lineOfIndex[size_t(run.rowIndex)];
    if (!line) return;
    CalcListDeleteAll(division.list);
    AppendPointCopy(division.list, *PointOf(line->first));
    AppendPointCopy(division.list, *PointOf(line->last));
    SubdivideSegment(step, step * v.pattern[run.rowIndex % v.patternCount], division.list);
    const su_CalcPoint f = *PointOf(run.first);
    const su_CalcPoint e = *PointOf(run.last);
    for (const su_CalcNode* at = division.list.head->next; at != division.list.tail; at = at->next) {
      su_CalcPoint needle;
      FootOfPerpendicular(needle, f, e, *PointOf(at));
      if (OnRow(needle, run)) InsertNeedleBeforeLast(run, points, needle);
    }
  });
  return 1;
}

}  // namespace

int PairPointedRows(su_CalcList& runs) {
  su_CalcNode* node = runs.head;
  while (node) {
    if (!IsRowNode(node) || RunAt(node).rowIndex % 2 != 0) {
      node = node->next;
      continue;
    }
    su_StitchRun& a = RunAt(node);
    // A run between two rows is passed over with the run after it.
    su_CalcNode* bNode = node->next;
    while (bNode && !IsRowNode(bNode)) bNode = bNode->next ? bNode->next->next : nullptr;
    if (!bNode) break;
    su_CalcNode* cNode = bNode->next;
    while (cNode && !IsRowNode(cNode)) cNode = cNode->next;
    if (!cNode) break;
    su_StitchRun& b = RunAt(bNode);
    const su_StitchRun& c = RunAt(cNode);
    const bool paired = std::abs(a.rowIndex - b.rowIndex) == 1 && std::abs(b.rowIndex - c.rowIndex) == 1 &&
                        std::abs(c.rowIndex - a.rowIndex) == 2 && a.forward == c.forward;
    if (!paired) {
      node = cNode->next;
      continue;
    }
    su_CalcPoint& bStart = StitchingStart(b);
    su_CalcPoint& bEnd = StitchingEnd(b);
    bStart.x = StitchingEnd(a).x;
    bStart.y = StitchingEnd(a).y;
    bEnd.x = StitchingStart(c).x;
    bEnd.y = StitchingStart(c).y;
    node = cNode;
  }
  return 1;
}

int PlacePointedNeedles(const su_CalcList& directionLine, const su_CalcList& outerContour, su_CalcList& points,
                        su_CalcList& runs, const NeedleValues& values) {
  if (values.offset == kOffsetRandom) {
    PlaceRandomNeedles(values, points, runs, true);
    return 1;
  }
  if (values.suppress) return 1;
  switch (values.offset) {
    case kOffsetParameter:
      if (HasUsableLength(values)) PlaceParameterOffset(values, points, runs);
      return 1;
    case kOffsetSplitLine:
      if (!outerContour.head || !directionLine.head || !points.head || !runs.head) return -1;
      return PlaceSplitLine(directionLine, outerContour, points, runs, values);
    case kOffsetPattern:
      if (!outerContour.head || !directionLine.head || !points.head || !runs.head || values.patternCount <= 0)
        return -1;
      return PlacePattern(directionLine, outerContour, points, runs, values);
    default: return 1;
  }
}

}  // namespace kuv::regionfill
