#include "kuv/stitch/regionfill/inlay_runs.h"

#include <array>
#include <cmath>

#include "kuv/geometry/curves/curve_construction.h"
#include "kuv/geometry/curves/spline_runs.h"
#include "kuv/geometry/offsets/offset_sets.h"
#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/geometry/paths/stitch_length_division.h"
#include "kuv/geometry/points/design_distances.h"
#include "kuv/model/stitch_codes.h"
#include "kuv/stitch/regionfill/work_limits.h"

namespace kuv::regionfill {

namespace {

bool IsUsableStep(double step) { return step > 0 && std::isfinite(step); }

bool IsSplineKind(BYTE kind) { return kind == kPointSpline || kind == kPointSpline2; }

// Divides the piece at the step and appends it, its first point only to an empty output.
void AppendDividedPiece(const DesignPointList& piece, double step, StitchPointList& out) {
  if (piece.IsEmpty()) return;
  CheckAddedCount(PolylineLength(piece) / step);
  DesignPointList divided;
  DividePolylineByLength(piece, divided, step);
  AppendPointsAsStitches(divided, out);
}

// The walk round a closed stretch first..last of a path: after `last` comes `first` again.
class ClosedStretch {
 public:
  ClosedStretch(const DesignPointList& path, POSITION first, POSITION last) : path_(path), first_(first), last_(last) {}

  // The node after `at` on the ring; null where the list ends before `last` is met.
  POSITION Next(POSITION at) const {
    if (at == last_) return first_;
    path_.GetNext(at);
    return at;
  }
  // As Next, but once the ring is back at `first` it stays there: `first` stands in for points beyond `last`.
  POSITION NextOrFirst(POSITION at) const { return at == first_ ? first_ : Next(at); }

  const tagsu_dPOINT& At(POSITION at) const { return path_.GetAt(at); }
  POSITION First() const { return first_; }
  POSITION Last() const { return last_; }
  const DesignPointList& Path() const { return path_; }

 private:
  const DesignPointList& path_;
  POSITION first_;
  POSITION last_;
};

// The piece that starts at a straight or spline point: the segment to the next point, or the curve through the
// spline run that the next point begins. Answers where the walk goes on.
POSITION StraightOrSplinePiece(const ClosedStretch& ring, POSITION at, DesignPointList& piece) {
  const POSITION next = ring.Next(at);
  if (!next) return nullptr;
  const tagsu_dPOINT& start = ring.At(at);
  const BYTE nextKind = ring.At(next).kind;
  if (!IsSplineKind(nextKind)) {
    piece.AddTail(start);
    piece.AddTail(ring.At(next));
    return next;
  }
  if (next == ring.First()) {
    // The closing point begins no run of this stretch.
    piece.AddTail(start);
    piece.AddTail(ring.At(next));
    return next;
  }
  POSITION afterLast = ring.Last();
  ring.Path().GetNext(afterLast);
  POSITION position = next;
  ExpandSplineRun(position, ring.Path(), piece, start, ring.Last(), 0, nextKind == kPointSpline2 ? 1 : 0);
  if (position != afterLast) return position;
  // The run took the stretch's last point: the piece closes straight back to the first.
  piece.AddTail(ring.At(ring.First()));
  return ring.First();
}

// The cubic Bezier from `at` with the next three points (the first point standing in beyond the last).
POSITION BezierPiece(const ClosedStretch& ring, POSITION at, DesignPointList& piece) {
  const POSITION c1 = ring.Next(at);
  const POSITION c2 = c1 ? ring.NextOrFirst(c1) : nullptr;
  const POSITION end = c2 ? ring.NextOrFirst(c2) : nullptr;
  if (!end) return nullptr;
  DesignPointList chain;
  for (POSITION p : {at, c1, c2, end}) chain.AddTail(ring.At(p));
  FlattenBezierPath(chain, kFlatteningTolerance, piece);
  return end;
}

// The three-point curve from `at` through the next point to the one after.
POSITION ArcPiece(const ClosedStretch& ring, POSITION at, DesignPointList& piece) {
  const POSITION middle = ring.Next(at);
  const POSITION end = middle ? ring.NextOrFirst(middle) : nullptr;
  if (!end) return nullptr;
  const std::array<tagsu_dPOINT, 3> arc{ring.At(at), ring.At(middle), ring.At(end)};
  DesignPointList outline;
  ShapeRecordToOutline(arc, outline);
  FlattenBezierPath(outline, kFlatteningTolerance, piece);
  return end;
}

}  // namespace

void AppendStitchRing(StitchPointList& destination, const StitchPointList& source, POSITION start) {
  if (!start) {
    for (POSITION at = source.GetHeadPosition(); at;) destination.AddTail(source.GetNext(at));
    return;
  }
  for (POSITION at = start; at;) destination.AddTail(source.GetNext(at));
  for (POSITION at = source.GetHeadPosition(); at;) {
    const POSITION here = at;
    destination.AddTail(source.GetNext(at));
    if (here == start) break;
  }
}

void AppendTravelPoints(const tagsu_dPOINT& from, const tagsu_dPOINT& to, StitchPointList& out, double step) {
  if (!IsUsableStep(step)) return;
  const double length = std::hypot(to.x - from.x, to.y - from.y);
  if (!(length > 0)) return;
  CheckAddedCount(length / step);
  DesignPointList line;
  line.AddTail(from);
  line.AddTail(to);
  DesignPointList divided;
  DividePolylineByLength(line, divided, step);
  AppendInteriorTravelPoints(divided, out);
}

void AppendTravelPoints(const tagSTITCH_PT& from, const tagSTITCH_PT& to, StitchPointList& out, double step) {
  tagsu_dPOINT a, b;
  a.x = from.x;
  a.y = from.y;
  b.x = to.x;
  b.y = to.y;
  AppendTravelPoints(a, b, out, step);
}

POSITION FindNearestStitch(const StitchPointList& list, POSITION first, POSITION last, double x, double y) {
  if (list.IsEmpty() || !first || !last || first == last) return nullptr;
  double best = 1e100;
  POSITION nearest = nullptr;
  for (POSITION at = first; at;) {
    const POSITION here = at;
    const tagSTITCH_PT& s = list.GetNext(at);
    const double d = std::hypot(s.x - x, s.y - y);
    if (d < best) {
      best = d;
      nearest = here;
    }
    if (here == last) break;
  }
  return nearest;
}

POSITION PathToRunningStitches(const DesignPointList& path, POSITION first, POSITION last, double step,
                               StitchPointList& out) {
  if (path.IsEmpty() || !first || !last || first == last || !IsUsableStep(step)) return out.GetTailPosition();
  const ClosedStretch ring(path, first, last);
  for (POSITION at = first; at;) {
    DesignPointList piece;
    POSITION next = nullptr;
    switch (ring.At(at).kind) {
      case kPointLine:
      case kPointSpline:
      case kPointSpline2: next = StraightOrSplinePiece(ring, at, piece); break;
      case kPointBezier:
      case kPointBezierInRun: next = BezierPiece(ring, at, piece); break;
      case kPointArcStart: next = ArcPiece(ring, at, piece); break;
      default: next = ring.Next(at); break;
    }
    AppendDividedPiece(piece, step, out);
    if (next == first) break;
    at = next;
  }
  return out.GetTailPosition();
}

POSITION AppendPointsAsStitches(const DesignPointList& points, StitchPointList& out) {
  POSITION at = points.GetHeadPosition();
  if (at && !out.IsEmpty()) points.GetNext(at);
  while (at) {
    const tagsu_dPOINT& p = points.GetNext(at);
    out.AddTail(StitchPointAt(p.x, p.y));
  }
  return out.GetTailPosition();
}

void AppendOffsetCopy(const DesignPointList& path, BYTE closed, int side, double distance, DesignPointList& out) {
  DesignPointList source(path);  // the offset rewrites curves in place
  if (closed && source.GetCount() > 1) {
    const tagsu_dPOINT& head = source.GetHead();
    const tagsu_dPOINT& tail = source.GetTail();
    if (std::fabs(head.x - tail.x) < 1e-6 && std::fabs(head.y - tail.y) < 1e-6) source.RemoveTail();
  }
  GroupIndexList groups;
  OffsetPathWithCaps(source, closed, out, groups, distance, side == 0 ? 1 : 0, distance, side == 1 ? 1 : 0, 0, 0, 0.0);
}

void AppendAllPointsAsStitches(const DesignPointList& points, StitchPointList& out) {
  for (const tagsu_dPOINT& p : points) out.AddTail(StitchPointAt(p.x, p.y));
}

void AppendInteriorTravelPoints(const DesignPointList& points, StitchPointList& out) {
  if (points.GetCount() < 3) return;
  POSITION at = points.GetHeadPosition();
  points.GetNext(at);
  const POSITION last = points.GetTailPosition();
  while (at != last) {
    const tagsu_dPOINT& p = points.GetNext(at);
    tagSTITCH_PT travel = StitchPointAt(p.x, p.y);
    SetStitchSubCode(&travel, kInlayTravelSubKind);
    out.AddTail(travel);
  }
}

}  // namespace kuv::regionfill
