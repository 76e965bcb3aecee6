// What the integer row fills (simple towel, sequin fill, boring holes) share: the contours of a region expanded
// into closed polylines on the integer grid of design units times 10, the crossings of straight rows with them,
// the pairing of crossings into segments, and the walk that sends rows with several segments to a block writer.
// Design coordinates become integers by rounding half away from zero.
#pragma once

#include <initializer_list>
#include <unordered_set>
#include <vector>

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/points/stitch_point.h"
#include "kuv/stitch/regionfill/engine_records.h"
#include "platform/base/geometry.h"
#include "platform/base/types.h"

namespace kuv {
struct tagGroupParamBlock;
}

namespace kuv::regionfill {

// The stored rows of a fill, in row order; each holds at least one segment.
using TowelDuanRows = std::vector<TowelDuanArray>;
using SequinFillDuanRows = std::vector<SequinFillDuanArray>;

// Internal codes these fills write: the start and end of a towel stretch (stored as function codes 13 and 14) and
// the sequin drop (stored as kind byte 3).
inline constexpr int kTowelStretchStart = 22;
inline constexpr int kTowelStretchEnd = 23;
inline constexpr int kSequinDropKind = 11;

// True when every value is a finite number.
bool AllFinite(std::initializer_list<double> values);

// Degrees into [0, 360): whole turns taken off when |A| >= 360; then a value below -90 becomes 180 + |A + 180|
// and any other negative value gets 360 added (so -100 gives 260 but -200 gives 200).
double NormalizeRowFillAngle(double degrees);

// The nodes of an outline, so that a group naming a node of some other list is told apart.
class OutlineNodes {
 public:
  explicit OutlineNodes(const DesignPointList& outline);
  bool Holds(const tagGROUP_INFO& group) const;

 private:
  std::unordered_set<POSITION> m_nodes;
};

// The group's points first..last expanded into a polyline, curves within 0.5, taken as closed.
DesignPointList ExpandGroupPolyline(const DesignPointList& outline, const tagGROUP_INFO& group);

// The expanded polyline of every group that is not a direction line and names two nodes of the outline, in group
// order.
std::vector<DesignPointList> ExpandFillContours(const DesignPointList& outline, const tagGroupParamBlock& groups);

// Minimum and maximum x and y; all zero until the first point.
struct RowFillBox {
  bool started = false;
  double minX = 0, minY = 0, maxX = 0, maxY = 0;

  void Add(double x, double y);
  void Add(const DesignPointList& points);
};

// Every group that is not a direction line and names two nodes of the outline, in group order, expanded and closed
// on its first point, in design units times 10; the box spans the expanded points in design units.
struct IntegerRowContours {
  std::vector<std::vector<CPoint>> contours;
  RowFillBox box;
};
IntegerRowContours GatherIntegerRowContours(const DesignPointList& outline, const tagGroupParamBlock& groups);

// Design units times 10, rounded.
CPoint ScaledPoint(double x, double y);

// A row as the integer segment from `start` to `end`.
struct IntegerRow {
  CPoint start;
  CPoint end;
};

// The box widened by half its width on both sides (and by half its height above and below when `widenY`), its
// corners turned about the box centre by `turn` radians and rounded to whole design units.
struct TurnedFrame {
  tagxypoint lowLeft, lowRight, highLeft, highRight;  // before the turn
};
TurnedFrame TurnFillFrame(const RowFillBox& box, double turn, bool widenY);

// Rows laid between two sides of a frame: n = round(|fromA toA| / pitch) rows (none below 1) at the pitch
// |fromA toA| / n; row k runs from the point k pitch from fromA towards toA to the point k pitch from fromB
// towards toB (distances in single precision), both ends in design units times 10, rounded.
std::vector<IntegerRow> LayFrameRows(const tagxypoint& fromA, const tagxypoint& toA, const tagxypoint& fromB,
                                     const tagxypoint& toB, double pitch);

// The crossings of a set of nearly parallel rows with the contour edges: every row meets every edge through
// FirstPolylineIntersection (row first, edge second), crossings kept in contour and edge order. Edges are filed
// beforehand under the rows they can reach, so a row only tries its neighbours.
class RowCrossingFinder {
 public:
  RowCrossingFinder(const std::vector<std::vector<CPoint>>& contours, const std::vector<IntegerRow>& rows);
  // Replaces `crossings` with those of row `index`.
  void Find(size_t index, std::vector<CPoint>& crossings) const;

 private:
  struct Edge {
    CPoint from, to;
  };
  std::vector<IntegerRow> m_rows;
  std::vector<Edge> m_edges;
  std::vector<size_t> m_firstOfRow;  // CSR index into m_edgesOfRows, one more entry than rows
  std::vector<int> m_edgesOfRows;
};

// Of crossings equal to the one before them the first is removed, and the one after a removed crossing is kept
// without a test (of three equal neighbours two remain).
void RemoveRepeatedCrossings(std::vector<CPoint>& crossings);

// Orders the crossings of a row by the fill angle in [0, 360), keeping equal keys in the order found: 90 by y,
// largest first; 270 or more by y, smallest first; 180 by x, smallest first; any other by x, largest first.
void SortCrossingsForAngle(std::vector<CPoint>& crossings, double angle);

// A segment record from its first and second point.
template <class Segment>
Segment SegmentBetween(const CPoint& first, const CPoint& second) {
  Segment segment;
  segment.x1 = first.x;
  segment.y1 = first.y;
  segment.x2 = second.x;
  segment.y2 = second.y;
  return segment;
}

// Pairs crossings 0-1, 2-3, ... into segments with the point of smaller y first. A pair of equal points is passed
// over: by two points while `firstRow` is set, else by one point (the second starts the next pair). A last single
// crossing is left.
template <class Emit>
void PairRowCrossings(const std::vector<CPoint>& crossings, bool firstRow, Emit emit) {
  size_t i = 0;
  while (i + 1 < crossings.size()) {
    const CPoint& a = crossings[i];
    const CPoint& b = crossings[i + 1];
    if (a == b) {
      i += firstRow ? 2 : 1;
      continue;
    }
    if (b.y < a.y)
      emit(b, a);
    else
      emit(a, b);
    i += 2;
  }
}

// The rows of the towel and sequin fills: each row's crossings (repeats removed first when asked) ordered by the
// angle and paired into segments, a segment that keeps a row number getting the row's index. Rows without a
// segment are not kept.
template <class Segment>
std::vector<CArray<Segment, Segment>> PairedRows(const IntegerRowContours& region,
                                                 const std::vector<IntegerRow>& lines, double angle,
                                                 bool removeRepeats) {
  std::vector<CArray<Segment, Segment>> rows;
  const RowCrossingFinder finder(region.contours, lines);
  std::vector<CPoint> crossings;
  for (size_t k = 0; k < lines.size(); ++k) {
    finder.Find(k, crossings);
    if (removeRepeats) RemoveRepeatedCrossings(crossings);
    SortCrossingsForAngle(crossings, angle);
    CArray<Segment, Segment> row;
    PairRowCrossings(crossings, rows.empty(), [&](const CPoint& low, const CPoint& high) {
      Segment segment = SegmentBetween<Segment>(low, high);
      if constexpr (requires { segment.row; }) segment.row = INT(k);
      row.Add(segment);
    });
    if (row.GetSize() > 0) rows.push_back(std::move(row));
  }
  return rows;
}

// The stitching order of stored rows: runs of consecutive rows with two segments or more go to `block` (first,
// last) as one block; a row with one segment closes the open block and then goes to `single`.
template <class Rows, class Block, class Single>
void WalkRowBlocks(const Rows& rows, Block block, Single single) {
  const size_t count = rows.size();
  size_t first = 0;
  bool open = false;
  for (size_t k = 0; k < count; ++k) {
    if (rows[k].GetSize() >= 2) {
      if (!open) first = k;
      open = true;
      continue;
    }
    if (open) block(first, k - 1);
    open = false;
    single(k);
  }
  if (open) block(first, count - 1);
}

// A block of rows segment index by segment index: for index i the rows from first to last, then for i + 1 from
// last to first, and so on; `visit` (row, i) for every row that has a segment number i. Ends after a sweep that
// found none.
template <class Rows, class Visit>
void SweepRowBlock(const Rows& rows, size_t first, size_t last, Visit visit) {
  bool forward = true;
  for (INT_PTR i = 0;; ++i) {
    bool found = false;
    for (size_t step = 0; step <= last - first; ++step) {
      const size_t k = forward ? first + step : last - step;
      if (rows[k].GetSize() > i) {
        visit(k, i);
        found = true;
      }
    }
    if (!found) return;
    forward = !forward;
  }
}

// A needle point of these fills: x and y, every other field at its default.
inline tagSTITCH_PT NeedlePointAt(double x, double y) {
  tagSTITCH_PT point;
  point.x = x;
  point.y = y;
  return point;
}
// The same as a sequin drop of the size (the kind byte only while special codes may be written).
tagSTITCH_PT SequinDropAt(double x, double y, WORD size);

}  // namespace kuv::regionfill
