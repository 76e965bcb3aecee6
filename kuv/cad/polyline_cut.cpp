#include "kuv/cad/polyline_cut.h"

#include <utility>

#include "kuv/cad/polyline_cleanup.h"
#include "kuv/cad/polyline_locate.h"

namespace kuv {

namespace {

constexpr double kCutSearchRadius = 500.0;

// The node of the located point, inserting it after its segment's first node when it is not a vertex yet.
POSITION NodeOf(IntPointList& list, const PolylineLocation& location) {
  if (location.vertex) return location.vertex;
  return list.InsertAfter(location.segmentStart, location.point);
}

}  // namespace

int CutClosedPolylineBetween(IntPointList& out, const IntPointList& closed, CPoint p1, CPoint p2) {
  IntPointList work(closed);
  PolylineLocation first, second;
  if (!LocatePointOnClosedPolyline(work, p1, kCutSearchRadius, first)) return 0;
  const POSITION start = NodeOf(work, first);
  if (!LocatePointOnClosedPolyline(work, p2, kCutSearchRadius, second)) return 0;
  const POSITION stop = NodeOf(work, second);

  IntPointList piece;
  POSITION pos = start;
  piece.AddTail(work.GetAt(pos));
  do {
    work.GetNext(pos);
    if (!pos) pos = work.GetHeadPosition();
    piece.AddTail(work.GetAt(pos));
  } while (pos != stop);
  RemoveDuplicatePoints(piece);
  out = std::move(piece);
  return 1;
}

int CutPolylineBetween(IntPointList& out, const IntPointList& open, CPoint p1, CPoint p2) {
  IntPointList work(open);
  out.RemoveAll();
  PolylineLocation first, second;
  if (!LocatePointOnPolyline(work, p1, kCutSearchRadius, first)) return 0;
  const POSITION start = NodeOf(work, first);
  if (!LocatePointOnPolyline(work, p2, kCutSearchRadius, second)) return 0;
  const POSITION stop = NodeOf(work, second);

  // Which of the two comes first along the list decides the direction.
  bool forward = true;
  for (POSITION pos = work.GetHeadPosition(); pos;) {
    const POSITION here = pos;
    work.GetNext(pos);
    if (here == start) break;
    if (here == stop) {
      forward = false;
      break;
    }
  }
  for (POSITION pos = start; pos && pos != stop;) {
    out.AddTail(forward ? work.GetNext(pos) : work.GetPrev(pos));
  }
  out.AddTail(second.point);
  RemoveDuplicatePoints(out);
  return 1;
}

}  // namespace kuv
