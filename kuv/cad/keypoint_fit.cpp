#include "kuv/cad/keypoint_fit.h"

#include <cmath>
#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

#include "kuv/cad/cad_constants.h"
#include "kuv/cad/keypoint_insertion.h"
#include "kuv/cad/line_distance.h"
#include "kuv/cad/point_math.h"
#include "kuv/cad/polyline_distance_grid.h"
#include "kuv/cad/polyline_cleanup.h"
#include "kuv/cad/polyline_measure.h"
#include "kuv/cad/polyline_walk.h"
#include "kuv/cad/round.h"
#include "kuv/cad/spline.h"

namespace kuv {

namespace {

// Points as hashable keys, for membership tests in O(1).
class PointSet {
 public:
  explicit PointSet(const IntPointList& points) {
    m_keys.reserve(std::size_t(points.GetCount()));
    for (const CPoint& point : points) m_keys.insert(Key(point));
  }
  bool Contains(CPoint point) const { return m_keys.count(Key(point)) != 0; }

 private:
  static std::uint64_t Key(CPoint point) {
    return (std::uint64_t(std::uint32_t(point.x)) << 32) | std::uint32_t(point.y);
  }
  std::unordered_set<std::uint64_t> m_keys;
};

bool IsClosed(const IntPointList& outline) { return !outline.IsEmpty() && outline.GetTail() == outline.GetHead(); }

// The keys start with the outline's first point and end with its last.
void EnsureEnds(IntPointList& keys, const IntPointList& outline) {
  if (keys.IsEmpty()) {
    keys.AddTail(outline.GetHead());
    keys.AddTail(outline.GetTail());
    return;
  }
  if (keys.GetHead() != outline.GetHead()) keys.AddHead(outline.GetHead());
  if (keys.GetTail() != outline.GetTail()) keys.AddTail(outline.GetTail());
}

IntPointList SplineThrough(const IntPointList& keys, bool closed, double splineTolerance) {
  IntPointList spline;
  FitSplineThroughPoints(keys, closed ? 1 : 0, spline, 1, splineTolerance);
  return spline;
}

// Every vertex of the outline lies within the tolerance of the spline through the keys.
bool FitsByVertices(const IntPointList& outline, const IntPointList& keys, bool closed, double splineTolerance,
                    double fitTolerance) {
  const PolylineDistanceGrid spline(SplineThrough(keys, closed, splineTolerance));
  for (const CPoint& vertex : outline) {
    if (!spline.IsWithin(vertex, fitTolerance)) return false;
  }
  return true;
}

// Keys of one piece: its two ends and k - 1 points at arc lengths i * length / k from its start. One walk along the
// piece finds them all, summing the segments as PointAtArcLength does, so the points are the ones it would give.
IntPointList EvenKeys(const IntPointList& piece, double length, INT_PTR k) {
  IntPointList keys;
  keys.AddTail(piece.GetHead());
  INT_PTR i = 1;
  // A target of (about) zero is the start itself.
  for (; i < k && std::fabs(double(i) * length / double(k)) <= kCadTinyDouble; ++i) keys.AddTail(piece.GetHead());
  POSITION pos = piece.GetHeadPosition();
  CPoint from = piece.GetNext(pos);
  double walked = 0.0;
  while (pos && i < k) {
    const CPoint to = piece.GetNext(pos);
    const double segment = cadmath::Distance(from, to);
    walked += segment;
    for (; i < k; ++i) {
      const double wanted = double(i) * length / double(k);
      if (walked < wanted) break;
      const double back = (walked - wanted) / segment;
      keys.AddTail(CPoint(to.x + RoundToInt(back * (double(from.x) - to.x)),
                          to.y + RoundToInt(back * (double(from.y) - to.y))));
    }
    from = to;
  }
  for (; i < k; ++i) keys.AddTail(from);  // past the end: the last vertex
  keys.AddTail(piece.GetTail());
  return keys;
}

}  // namespace

int FitOutlineByKeyPoints(IntPointList& keys, int unitFactor, IntPointList& outline, double splineTolerance,
                          double fitTolerance) {
  RemoveDuplicatePoints(keys);
  RemoveDuplicatePoints(outline);
  // When the caller passes one list for both, the outline must not change as the keys do.
  IntPointList ownCopy;
  if (&keys == &outline) ownCopy = outline;
  const IntPointList& shape = &keys == &outline ? ownCopy : outline;

  if (shape.GetCount() < 4) {
    keys = shape;
    return 0;
  }
  if (!keys.IsEmpty()) {
    const PointSet vertices(shape);
    for (POSITION pos = keys.GetHeadPosition(); pos;) {
      const POSITION here = pos;
      if (!vertices.Contains(keys.GetNext(pos))) keys.RemoveAt(here);
    }
  }
  EnsureEnds(keys, shape);

  const bool closed = IsClosed(shape);
  if (closed && keys.GetCount() < 3) {
    double length = 0.0;
    PolylineLength(shape, length);
    CPoint third, twoThirds;
    PointAtArcLength(shape, shape.GetHeadPosition(), length / 3.0, third);
    PointAtArcLength(shape, shape.GetHeadPosition(), 2.0 * length / 3.0, twoThirds);
    int distance = 0;
    keys.RemoveAll();
    keys.AddTail(shape.GetHead());
    keys.AddTail(NearestVertex(shape, third, distance));
    keys.AddTail(NearestVertex(shape, twoThirds, distance));
    keys.AddTail(shape.GetTail());
    RemoveDuplicatePoints(keys);
    if (keys.GetCount() < 3) return 0;
  }
  if (keys.GetCount() >= 3 && FitsByVertices(shape, keys, closed, splineTolerance, fitTolerance)) return 1;

  IntPointList refined(keys);
  if (RefineKeyPointsUniform(shape, refined, splineTolerance, fitTolerance, unitFactor * 10.0) &&
      refined.GetCount() <= shape.GetCount()) {
    keys = std::move(refined);
    return 1;
  }

  bool fastWay = true;
  while (keys.GetCount() <= shape.GetCount()) {
    // The same steps without their quadratic cost, where the outline and the keys allow.
    if (fastWay) {
      const KeyInsertion inserted = InsertKeyPointsUntilFit(shape, keys, closed, splineTolerance, fitTolerance);
      if (inserted == KeyInsertion::kFits) return 1;
      if (inserted == KeyInsertion::kFails) break;
      fastWay = inserted == KeyInsertion::kTooFewKeys;
    }
    if (FitsByVertices(shape, keys, closed, splineTolerance, fitTolerance)) return 1;
    if (!InsertFarthestKeyPoint(shape, keys)) break;
  }
  keys = shape;
  return 0;
}

int RefineKeyPointsUniform(const IntPointList& outline, IntPointList& keys, double splineTolerance,
                           double fitTolerance, double unitLength) {
  if (outline.GetCount() < 4) return 0;
  IntPointList combined(keys);
  EnsureEnds(combined, outline);
  const bool closed = IsClosed(outline);
  if (MaxDeviationFromPolyline(outline, SplineThrough(combined, closed, splineTolerance)) < fitTolerance) {
    keys = std::move(combined);
    return 1;
  }

  // The outline pieces stay those between the first keys; only the keys inside each piece change.
  const IntPointList cutKeys(combined);
  IntPolylineArray pieces;
  SplitPolylineAtKeyPoints(outline, cutKeys, pieces);
  const INT_PTR pieceCount = pieces.GetSize();
  std::vector<IntPointList> pieceKeys(static_cast<std::size_t>(pieceCount));
  std::vector<double> lengths(std::size_t(pieceCount), 0.0);
  for (INT_PTR i = 0; i < pieceCount; ++i) {
    pieceKeys[i].AddTail(pieces[i].GetHead());
    pieceKeys[i].AddTail(pieces[i].GetTail());
    PolylineLength(pieces[i], lengths[i]);
  }

  while (combined.GetCount() <= outline.GetCount()) {
    IntPolylineArray splinePieces;
    SplitPolylineAtKeyPoints(SplineThrough(combined, closed, splineTolerance), cutKeys, splinePieces);
    // A spline that meets a key point a second time cannot be matched piece by piece.
    if (splinePieces.GetSize() != pieceCount) return 0;

    INT_PTR worst = 0;
    double largest = -1.0;
    for (INT_PTR i = 0; i < pieceCount; ++i) {
      const double deviation = MaxDeviationFromPolyline(pieces[i], splinePieces[i]);
      if (i == 0 || deviation > largest) {
        largest = deviation;
        worst = i;
      }
    }
    if (largest < fitTolerance) {
      keys = std::move(combined);
      return 1;
    }

    const INT_PTR allowed = RoundToInt(lengths[worst] / unitLength);
    const INT_PTR k = pieceKeys[worst].GetCount();
    if (k >= allowed) return 0;
    pieceKeys[worst] = EvenKeys(pieces[worst], lengths[worst], k);

    combined = pieceKeys[0];
    for (INT_PTR i = 1; i < pieceCount; ++i) {
      POSITION pos = pieceKeys[i].GetHeadPosition();
      pieceKeys[i].GetNext(pos);
      while (pos) combined.AddTail(pieceKeys[i].GetNext(pos));
    }
  }
  return 0;
}

int InsertFarthestKeyPoint(const IntPointList& outline, IntPointList& keys) {
  if (keys.GetCount() < 2) return 0;
  IntPolylineArray pieces;
  SplitPolylineAtKeyPoints(outline, keys, pieces);
  INT_PTR best = -1;
  double bestDistance = 0.0;
  CPoint bestPoint;
  for (INT_PTR i = 0; i < pieces.GetSize(); ++i) {
    if (pieces[i].GetCount() <= 2) continue;
    CPoint point;
    const double distance = FarthestPointFromChord(pieces[i], point);
    if (best < 0 || distance > bestDistance) {
      best = i;
      bestDistance = distance;
      bestPoint = point;
    }
  }
  if (best < 0) return 0;
  const POSITION after = keys.FindIndex(best);
  if (!after) return 0;
  keys.InsertAfter(after, bestPoint);
  return 1;
}

void SplitPolylineAtKeyPoints(const IntPointList& polyline, const IntPointList& keys, IntPolylineArray& pieces) {
  pieces.RemoveAll();
  if (polyline.IsEmpty()) return;
  if (keys.IsEmpty()) {
    pieces.Add(polyline);
    return;
  }
  const PointSet cuts(keys);
  IntPointList current;
  POSITION pos = polyline.GetHeadPosition();
  current.AddTail(polyline.GetNext(pos));
  while (pos) {
    const CPoint vertex = polyline.GetNext(pos);
    current.AddTail(vertex);
    if (pos && cuts.Contains(vertex)) {
      pieces.Add(std::move(current));
      current.RemoveAll();
      current.AddTail(vertex);
    }
  }
  pieces.Add(std::move(current));
}

double FarthestPointFromChord(const IntPointList& piece, CPoint& farthest) {
  farthest = CPoint(0, 0);
  if (piece.GetCount() <= 2) return -1.0;
  const std::vector<CPoint> points(piece.begin(), piece.end());
  int index = -1;
  const double largest = FarthestFromChord(points.data(), 0, int(points.size()) - 1, index);
  farthest = points[std::size_t(index)];
  return largest;
}

}  // namespace kuv
