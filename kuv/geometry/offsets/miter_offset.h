// The line parallel to an open integer polyline on one side: segments moved sideways, joined at their miter points,
// inner corners clamped where the miter point would run past a neighbouring segment, and the small loops of tight
// inner corners cut out.
#pragma once

#include <vector>

#include "kuv/geometry/offsets/grid_segment_index.h"
#include "kuv/geometry/offsets/int_offset_geometry.h"
#include "platform/base/list.h"
#include "platform/base/types.h"

namespace kuv {

using CurvePointList = CList<CCurvePoint, CCurvePoint>;

// Passed through from the caller; only the low byte of `options` is read: set, the loop removal leaves the first
// three points alone when more than 10 points remain. The program's own callers pass zeros.
struct OffsetControl {
  INT options = 0;
  INT reserved = 0;
};

// Side 0 moves each segment to the angle theta + pi/2 of its direction theta, side 1 to theta - pi/2 (with the
// grid's y axis reversed: a polyline running towards +x moves to smaller y on side 0).
inline constexpr INT kOffsetSideLeft = 0;
inline constexpr INT kOffsetSideRight = 1;

// Kind bytes of the working points. Kind 2 points are never removed by the clean-up and keep their kind.
inline constexpr BYTE kOffsetKeptKind = 2;
inline constexpr BYTE kOffsetInputCrossing = 4;  // the input crosses itself here: its offset loop stays
inline constexpr BYTE kOffsetRemoved = 255;

// Replaces the nodes of `list` by the offset of input[0 .. n-1] (x, y, kind byte; the further bytes 0) and
// returns 1; an empty offset empties the list and returns 0.
INT OffsetCurvePointList(CurvePointList& list, INT n, INT side, const OffsetControl& control,
                         const CCurvePoint* input, double distance);

// The offset of input[0 .. n-1] by `distance` to `side`; empty for a side other than 0 or 1 or fewer than two
// points (with a non-zero distance). Distance 0 returns the input. A negative distance inverts the side and is
// used signed from then on.
std::vector<CCurvePoint> OffsetGridPolyline(const OffsetControl& control, const CCurvePoint* input, INT n, INT side,
                                            double distance);

// The segment a-b moved by `distance` to `side`; returns 2.
INT OffsetSingleSegment(INT side, double distance, const CCurvePoint& a, const CCurvePoint& b, CCurvePoint out[2]);

// The corner at p1: the offset of p0 along the first segment, the miter point and the offset of p2 along the
// second; an inner corner past a segment's limit repeats the miter point instead. Returns 3.
INT JoinOffsetCorner(INT side, double distance, CCurvePoint out[3], const CCurvePoint& p0, const CCurvePoint& p1,
                     const CCurvePoint& p2);

// Looks for an earlier segment of `points` that the segment ending before index `last` crosses. Mode 0 tests
// the single segment points[last-2]-points[last-1]; another mode tests the 19 segments before index `last` and
// stops at a zero-length one. On success `earlier` is the index of the crossed segment's first point.
bool FindEarlierCrossing(INT last, const CCurvePoint* points, INT mode, INT& earlier, CCurvePoint& crossing);
// The same search through an index of the points' segments: the same answer without walking every segment.
bool FindEarlierCrossing(INT last, const CCurvePoint* points, INT mode, INT& earlier, CCurvePoint& crossing,
                         GridSegmentIndex& index);

// The clean-up steps work in place and return the new count.

// Keeps the first point of each run of equal points (x and y compared).
INT RemoveRepeatedPoints(CCurvePoint* points, INT count);

// Removes vertices where the line turns back (inner angle below 0.1 radian), unless a kind 2 point takes part.
INT RemoveSpikes(INT count, CCurvePoint* points);

// Links the crossing pairs of segments, marks the loops between them and removes the marked points.
INT RemoveOffsetLoops(const OffsetControl& control, CCurvePoint* points, INT count);

}  // namespace kuv
