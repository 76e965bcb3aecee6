#include "kuv/cad/polyline_cleanup.h"

#include <cmath>
#include <utility>

namespace kuv {

void RemoveDuplicatePoints(IntPointList& list) {
  POSITION pos = list.GetHeadPosition();
  if (!pos) return;
  CPoint previous = list.GetNext(pos);
  while (pos) {
    const POSITION here = pos;
    const CPoint point = list.GetNext(pos);
    if (point == previous) {
      list.RemoveAt(here);
    } else {
      previous = point;
    }
  }
}

void RemoveDuplicateAndClosingPoint(IntPointList& list) {
  RemoveDuplicatePoints(list);
  if (list.GetCount() >= 2 && list.GetTail() == list.GetHead()) list.RemoveTail();
}

void ReversePolyline(IntPointList& out, const IntPointList& in) {
  if (in.IsEmpty()) return;
  IntPointList reversed;
  for (const CPoint& point : in) reversed.AddHead(point);
  out = std::move(reversed);
}

void RemoveCollinearPoints(IntPointList& list) {
  if (list.GetCount() < 3) return;
  POSITION posA = list.GetHeadPosition();
  POSITION posB = posA;
  list.GetNext(posB);
  POSITION posC = posB;
  list.GetNext(posC);
  while (posC) {
    const CPoint a = list.GetAt(posA), b = list.GetAt(posB), c = list.GetAt(posC);
    const double cross = (double(c.x) - a.x) * (double(b.y) - a.y) - (double(b.x) - a.x) * (double(c.y) - a.y);
    if (a == b || c == a || std::fabs(cross) < 1.0) {
      // The next triple keeps A and starts its middle at C.
      list.RemoveAt(posB);
      posB = posC;
    } else {
      posA = posB;
      posB = posC;
    }
    list.GetNext(posC);
  }
}

}  // namespace kuv
