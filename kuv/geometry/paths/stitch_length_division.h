// Needle positions along polylines at an even spacing close to a requested stitch length, with given stitch
// lengths at the start and the end of a line.
#pragma once

#include <vector>

#include "kuv/geometry/points/design_point.h"

namespace kuv {

// The start and end stitch lengths of a running line, in parameter units (10 design units); each list counts only
// while its switch is on.
struct StitchLengthLists {
  BYTE startOn = 0;
  std::vector<float> start;
  BYTE endOn = 0;
  std::vector<float> end;
};

// Appends the first point, then n points at equal arc-length steps of L / n, n = floor(L / step + 0.6667) and at
// least 1, the last on the last vertex. A vertex is taken only where a step ends exactly on it. An empty polyline
// appends nothing; a length of 0 or a step that is not positive only the first point. Appended points have zero
// bytes.
void DividePolylineByLength(const DesignPointList& polyline, DesignPointList& out, double step);

// For polylines of two points or more: the first point, then a point at each accumulated start length from it
// towards the second point, then the rest of the length divided evenly from the last of them. Without lengths
// (no record, the switch off, an empty list) as DividePolylineByLength; nothing more is placed when the start
// lengths exceed the line.
void DivideWithStartLengths(DesignPointList& out, const StitchLengthLists* lengths, const DesignPointList& polyline,
                            double step);
// The first point, the length less the end lengths divided evenly, then the end points at each accumulated end
// length from the last divided point along the segment where the division stopped.
void DivideWithEndLengths(DesignPointList& out, const StitchLengthLists* lengths, const DesignPointList& polyline,
                          double step);
// Start points, the even division between, then end points.
void DivideWithStartAndEndLengths(DesignPointList& out, const StitchLengthLists* lengths,
                                  const DesignPointList& polyline, double step);

}  // namespace kuv
