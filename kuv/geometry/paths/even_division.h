// The even division walk shared by the stitch-length division routines: a length is cut into n equal steps close
// to a requested step, and points are placed at those arc-length steps along a polyline.
#pragma once

#include <cmath>
#include <cstdint>

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/planar_primitives.h"

namespace kuv {

// n = floor(length / step + 0.6667): a remainder of a third of a step or more adds a step; 0 becomes 1. Negative
// for a negative length (nothing to place). Zero when no usable count exists (a step that is not positive, a
// count beyond any list).
inline std::int64_t EvenStepCount(double length, double step) {
  if (!(step > 0)) return 0;
  const double n = std::floor(length / step + 0.1667 + 0.5);
  if (!(n < 9.0e18)) return 0;
  if (n < 0) return -1;
  return n < 1 ? 1 : std::int64_t(n);
}

struct EvenDivisionEnd {
  tagxypoint lastPlaced;  // the last point placed, or the start when none was
  tagxypoint segmentEnd;  // the end of the segment the walk stopped in
};

// Places the points of `length` divided at about `step`, starting at `start` with `next` the first vertex still
// ahead, handing each to emit(x, y). A step ends on a vertex exactly when it reaches it, unless `alongOnly` (then
// every point is computed along its segment).
template <class Emit>
EvenDivisionEnd WalkEvenDivision(const DesignPointList& path, POSITION next, tagxypoint start, double length,
                                 double step, bool alongOnly, Emit&& emit) {
  EvenDivisionEnd end{start, start};
  const std::int64_t n = EvenStepCount(length, step);
  if (n <= 0) return end;
  const double d = length / double(n);
  tagxypoint a = start;
  tagxypoint b = start;
  double rem = 0;  // of the current segment beyond a
  double need = d; // still to go to the next point
  for (std::int64_t i = 0; i < n; ++i) {
    while (rem < need && next != nullptr) {
      need -= rem;
      a = b;
      const tagsu_dPOINT& v = path.GetNext(next);
      b = {v.x, v.y};
      rem = GetDistance(a.x, a.y, b.x, b.y);
    }
    tagxypoint p = b;
    if (alongOnly || rem > need) {
      p = a;
      PointAlongSegment(a, b, need, p);
    }
    emit(p.x, p.y);
    rem -= need;
    need = d;
    a = p;
  }
  end.lastPlaced = a;
  end.segmentEnd = b;
  return end;
}

}  // namespace kuv
