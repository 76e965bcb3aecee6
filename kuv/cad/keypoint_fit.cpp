#include "kuv/cad/keypoint_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "kuv/cad/cad_constants.h"
#include "kuv/cad/keypoint_insertion.h"
#include "kuv/cad/line_distance.h"
#include "kuv/cad/point_math.h"
#include "kuv/cad/polyline_deviation.h"
#include "kuv/cad/polyline_distance_grid.h"
#include "kuv/cad/polyline_cleanup.h"
#include "kuv/cad/polyline_measure.h"
#include "kuv/cad/polyline_walk.h"
#include "kuv/cad/round.h"
#include "kuv/cad/spline.h"

namespace kuv {

namespace {

// Points as sorted 64-bit keys, for membership tests by binary search.
class PointSet {
 public:
  explicit PointSet(const IntPointList& points) {
    m_keys.reserve(std::size_t(points.GetCount()));
    for (const CPoint& point : points) m_keys.push_back(Key(point));
    std::sort(m_keys.begin(), m_keys.end());
  }
  bool Contains(CPoint point) const { return std::binary_search(m_keys.begin(), m_keys.end(), Key(point)); }

 private:
  static std::uint64_t Key(CPoint point) {
    return (std::uint64_t(std::uint32_t(point.x)) << 32) | std::uint32_t(point.y);
  }
  std::vector<std::uint64_t> m_keys;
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
std::vector<CPoint> EvenKeys(const std::vector<CPoint>& piece, double length, std::size_t k) {
  std::vector<CPoint> keys;
  keys.reserve(k + 1);
  keys.push_back(piece.front());
  std::size_t i = 1;
  // A target of (about) zero is the start itself.
  for (; i < k && std::fabs(double(i) * length / double(k)) <= kCadTinyDouble; ++i) keys.push_back(piece.front());
  CPoint from = piece.front();
  double walked = 0.0;
  for (std::size_t next = 1; next < piece.size() && i < k; ++next) {
    const CPoint to = piece[next];
    const double segment = cadmath::Distance(from, to);
    walked += segment;
    for (; i < k; ++i) {
      const double wanted = double(i) * length / double(k);
      if (walked < wanted) break;
      const double back = (walked - wanted) / segment;
      keys.emplace_back(to.x + RoundToInt(back * (double(from.x) - to.x)),
                        to.y + RoundToInt(back * (double(from.y) - to.y)));
    }
    from = to;
  }
  for (; i < k; ++i) keys.push_back(from);  // past the end: the last vertex
  keys.push_back(piece.back());
  return keys;
}

// The vertex ranges [first, last] of the pieces of `polyline` cut as SplitPolylineAtKeyPoints cuts it.
void CutRanges(const std::vector<CPoint>& polyline, const PointSet& cuts,
               std::vector<std::pair<std::size_t, std::size_t>>& ranges) {
  ranges.clear();
  if (polyline.empty()) return;
  std::size_t first = 0;
  for (std::size_t i = 1; i + 1 < polyline.size(); ++i) {
    if (cuts.Contains(polyline[i])) {
      ranges.emplace_back(first, i);
      first = i;
    }
  }
  ranges.emplace_back(first, polyline.size() - 1);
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
  IntPointList firstKeys(keys);
  EnsureEnds(firstKeys, outline);
  const bool closed = IsClosed(outline);
  // Each round changes the keys of one piece only: the fitter flattens again only the spline pieces whose keys or
  // tangents changed, and the deviation of each outline piece is measured again only where its spline changed.
  SplineFitter fitter(closed, true, splineTolerance);
  std::vector<CPoint> combined(firstKeys.begin(), firstKeys.end()), spline;
  const std::vector<CPoint> outlinePoints(outline.begin(), outline.end());
  const auto answer = [&](int fits) {
    if (fits) {
      keys.RemoveAll();
      for (const CPoint& key : combined) keys.AddTail(key);
    }
    return fits;
  };
  fitter.Fit(combined, spline);
  if (MaxDeviationFromPolyline(std::span<const CPoint>(outlinePoints), std::span<const CPoint>(spline)) <
      fitTolerance) {
    return answer(1);
  }

  // The outline pieces stay those between the first keys; only the keys inside each piece change.
  const PointSet cuts(firstKeys);
  std::vector<std::pair<std::size_t, std::size_t>> ranges;
  CutRanges(outlinePoints, cuts, ranges);
  const std::size_t pieceCount = ranges.size();
  std::vector<std::vector<CPoint>> pieces(pieceCount), pieceKeys(pieceCount);
  std::vector<double> lengths(pieceCount, 0.0);
  for (std::size_t i = 0; i < pieceCount; ++i) {
    pieces[i].assign(outlinePoints.begin() + std::ptrdiff_t(ranges[i].first),
                     outlinePoints.begin() + std::ptrdiff_t(ranges[i].second) + 1);
    pieceKeys[i] = {pieces[i].front(), pieces[i].back()};
    for (std::size_t v = 1; v < pieces[i].size(); ++v) lengths[i] += cadmath::Distance(pieces[i][v - 1], pieces[i][v]);
  }
  std::vector<PolylineDeviation> deviations;
  deviations.reserve(pieceCount);
  for (const std::vector<CPoint>& piece : pieces) deviations.emplace_back(piece);

  while (combined.size() <= std::size_t(outline.GetCount())) {
    fitter.Fit(combined, spline);
    CutRanges(spline, cuts, ranges);
    // A spline that meets a key point a second time cannot be matched piece by piece.
    if (ranges.size() != pieceCount) return 0;

    std::size_t worst = 0;
    double largest = -1.0;
    for (std::size_t i = 0; i < pieceCount; ++i) {
      const double deviation = deviations[i].To(std::span<const CPoint>(spline.data() + ranges[i].first,
                                                                        ranges[i].second - ranges[i].first + 1));
      if (i == 0 || deviation > largest) {
        largest = deviation;
        worst = i;
      }
    }
    if (largest < fitTolerance) return answer(1);

    const INT_PTR allowed = RoundToInt(lengths[worst] / unitLength);
    const std::size_t k = pieceKeys[worst].size();
    if (INT_PTR(k) >= allowed) return 0;
    pieceKeys[worst] = EvenKeys(pieces[worst], lengths[worst], k);

    combined = pieceKeys[0];
    for (std::size_t i = 1; i < pieceCount; ++i) {
      combined.insert(combined.end(), pieceKeys[i].begin() + 1, pieceKeys[i].end());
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
