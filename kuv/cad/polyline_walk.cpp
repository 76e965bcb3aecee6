#include "kuv/cad/polyline_walk.h"

#include <cmath>

#include "kuv/cad/cad_constants.h"
#include "kuv/cad/point_math.h"
#include "kuv/cad/polyline_locate.h"
#include "kuv/cad/round.h"

namespace kuv {

namespace {

constexpr double kVertexSearchRadius = 5.0;

// The neighbour in the walking direction, or null at the end.
POSITION Step(const IntPointList& list, POSITION pos, bool forward) {
  if (forward) {
    list.GetNext(pos);
  } else {
    list.GetPrev(pos);
  }
  return pos;
}

}  // namespace

int PointAtArcLength(const IntPointList& list, POSITION start, double length, CPoint& point) {
  if (list.GetCount() < 2) return 0;
  CPoint from = list.GetAt(start);
  if (std::fabs(length) <= kCadTinyDouble) {
    point = from;
    return 1;
  }
  const bool forward = length > 0;
  const double wanted = std::fabs(length);
  double walked = 0.0;
  for (POSITION pos = Step(list, start, forward); pos; pos = Step(list, pos, forward)) {
    const CPoint to = list.GetAt(pos);
    const double segment = cadmath::Distance(from, to);
    walked += segment;
    if (walked >= wanted) {
      // Back from the segment's end by what was walked too far.
      const double back = (walked - wanted) / segment;
      point = CPoint(to.x + RoundToInt(back * (double(from.x) - to.x)), to.y + RoundToInt(back * (double(from.y) - to.y)));
      return 1;
    }
    from = to;
  }
  point = from;
  return 0;
}

int VertexAtArcLengthFrom(const IntPointList& list, CPoint p, double length, CPoint& vertex) {
  IntPointList work(list);
  PolylineLocation location;
  if (!LocatePointOnPolyline(work, p, kVertexSearchRadius, location)) return 0;
  const POSITION node = location.vertex ? location.vertex : work.InsertAfter(location.segmentStart, location.point);
  if (std::fabs(length) <= kCadTinyDouble) {
    vertex = p;
    return 1;
  }
  const bool forward = length >= 0;
  const double wanted = std::fabs(length);
  double walked = 0.0;
  CPoint current = work.GetAt(node);
  for (POSITION pos = Step(work, node, forward); pos && walked < wanted; pos = Step(work, pos, forward)) {
    const CPoint next = work.GetAt(pos);
    walked += cadmath::Distance(current, next);
    current = next;
  }
  vertex = current;
  return walked >= wanted ? 1 : 0;
}

}  // namespace kuv
