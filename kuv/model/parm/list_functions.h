// Ranges, scaling and re-basing of design point lists, the union of two rectangles, and decimal values packed as
// byte pairs. Beside the whole-list copies of list_copies.h; none keeps state.
#pragma once

#include <memory>

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "kuv/model/parm/list_copies.h"
#include "platform/base/geometry.h"

namespace kuv {

// The one whole-list copy of design points.
inline void CopySuPointList(DesignPointList& target, const DesignPointList& source) { CopyPointList(target, source); }

// Appends copies of source points `first` through `last` (0-based); nothing when `first` is outside the list, to
// the end when `last` is outside it or before `first`.
void AppendSuPointRange(DesignPointList& target, const DesignPointList& source, INT first, INT last);
// Appends copies of the source points from `start` up to and including `end` (to the end when `end` is not met).
void AppendSuPointsUntil(DesignPointList& target, const DesignPointList& source, POSITION start, POSITION end);
// Moves every point of `points` to min + (point - min) x factor, min being the lower corner of the path's box
// (ordinal groups); flag bytes stay.
void ScaleSuPointList(const DesignPointList& pathPoints, const GroupIndexList& pathGroups, DesignPointList& points,
                      double factor);
// Appends copies of the source points and one group per source group (ordinal form) to a path in memory form:
// with a and b the target's point and group counts before, each point index i becomes the target point at a + i
// and each group reference j the target group at b + j, null where there is none.
void AppendPathWithSegments(const DesignPointList& sourcePoints, const GroupIndexList& sourceGroups,
                            DesignPointList& targetPoints, GroupIndexList& targetGroups);

// The smallest rectangle holding both; a rectangle whose four values are equal counts as empty and adds nothing
// (two empty ones give (0, 0, 0, 0)).
void UnionRectangles(const RECT& a, RECT& out, const RECT& b);

// Appends b0 + b1 / 100 for every pair of bytes (an odd last byte is left out).
void BytePairsToValues(const BYTE* bytes, ValueList& values, INT byteCount);
// Packs each value v, with k the integer part of v x 100, as k / 100 and k mod 100 (a value that is not finite
// as 0); `buffer` gets 2 x count + 1 bytes and `byteCount` 2 x count.
void ValuesToBytePairs(const ValueList& values, std::unique_ptr<BYTE[]>& buffer, INT& byteCount);

}  // namespace kuv
