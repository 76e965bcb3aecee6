#include "kuv/geometry/shaping/shaping_outline.h"

#include <algorithm>
#include <cmath>

#include "kuv/geometry/curves/bezier_arc_helpers.h"
#include "kuv/geometry/points/point_extent.h"

namespace kuv {

namespace {

// How far the polygon may stray from a curve: a hundredth of a design unit, finer for small curves, so that the
// crossings found on the polygon lie on the curves for every practical purpose.
constexpr double kFlatness = 0.01;
constexpr double kRelativeFlatness = 1e-4;
constexpr int kMaxEdgesPerCurve = 4096;

double Length(double dx, double dy) { return std::hypot(dx, dy); }

// Edges for a uniform subdivision that keeps within the tolerance (the bound of the second differences).
int EdgesFor(const OutlinePiece& piece) {
  const auto& c = piece.points;
  const double second = std::max(Length(c[0]->x - 2 * c[1]->x + c[2]->x, c[0]->y - 2 * c[1]->y + c[2]->y),
                                 Length(c[1]->x - 2 * c[2]->x + c[3]->x, c[1]->y - 2 * c[2]->y + c[3]->y));
  PointExtent extent;
  for (const tagsu_dPOINT* p : c) extent.Add(*p);
  const double tolerance = std::min(kFlatness, kRelativeFlatness * extent.LongerSide());
  if (!(tolerance > 0) || !std::isfinite(second)) return 1;
  const double edges = std::ceil(std::sqrt(0.75 * second / tolerance));
  return int(std::clamp(edges, 1.0, double(kMaxEdgesPerCurve)));
}

}  // namespace

tagxypoint OutlinePiece::At(double t) const {
  if (!curve) {
    const tagxypoint a = Start(), b = End();
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  const double u = 1 - t;
  const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
  return {w0 * points[0]->x + w1 * points[1]->x + w2 * points[2]->x + w3 * points[3]->x,
          w0 * points[0]->y + w1 * points[1]->y + w2 * points[2]->y + w3 * points[3]->y};
}

tagxypoint OutlinePiece::Tangent(double t) const {
  if (!curve) {
    const tagxypoint a = Start(), b = End();
    return {b.x - a.x, b.y - a.y};
  }
  const double u = 1 - t;
  const double w0 = 3 * u * u, w1 = 6 * u * t, w2 = 3 * t * t;
  const auto& c = points;
  return {w0 * (c[1]->x - c[0]->x) + w1 * (c[2]->x - c[1]->x) + w2 * (c[3]->x - c[2]->x),
          w0 * (c[1]->y - c[0]->y) + w1 * (c[2]->y - c[1]->y) + w2 * (c[3]->y - c[2]->y)};
}

std::array<tagxypoint, 4> OutlinePiece::CurvePart(double t0, double t1) const {
  std::array<tagxypoint, 4> part;
  for (int i = 0; i < 4; ++i) part[i] = {points[i]->x, points[i]->y};
  std::array<tagxypoint, 7> split;
  if (t1 < 1) {
    SplitBezierAt(part, split, t1);
    part = {split[0], split[1], split[2], split[3]};
  }
  if (t0 > 0 && t1 > 0) {
    SplitBezierAt(part, split, t0 / t1);
    part = {split[3], split[4], split[5], split[6]};
  }
  return part;
}

ShapingOutline::ShapingOutline(const DesignPointList& path, const tagGROUP_INFO& group) {
  std::vector<const tagsu_dPOINT*> points;
  for (POSITION pos = group.first; pos != nullptr;) {
    const POSITION at = pos;
    points.push_back(&path.GetNext(pos));
    if (at == group.last) break;
  }
  const std::size_t n = points.size();
  for (std::size_t i = 0; i < n;) {
    const BYTE kind = points[i]->kind;
    OutlinePiece piece;
    if (kind == kPointBezierControl) {
      ++i;
      continue;
    }
    if (kind == kPointBezier || kind == kPointBezierInRun) {
      piece.curve = true;
      for (std::size_t k = 0; k < 4; ++k) piece.points[k] = points[(i + k) % n];
      i += 3;
    } else {
      piece.points[0] = points[i];
      piece.points[3] = points[(i + 1) % n];
      i += 1;
    }
    pieces_.push_back(piece);
  }
  for (int i = 0; i < int(pieces_.size()); ++i) Flatten(i);
}

void ShapingOutline::Flatten(int index) {
  const OutlinePiece& piece = pieces_[std::size_t(index)];
  const int edges = piece.curve ? EdgesFor(piece) : 1;
  for (int k = 0; k < edges; ++k) {
    const double t = double(k) / edges;
    vertices_.push_back(k == 0 ? piece.Start() : piece.At(t));
    piece_.push_back(index);
    t_.push_back(t);
  }
}

double ShapingOutline::EdgeEndParameter(std::size_t i) const {
  const std::size_t next = i + 1;
  return next < piece_.size() && piece_[next] == piece_[i] ? t_[next] : 1.0;
}

double ShapingOutline::SignedArea() const {
  double twice = 0;
  const std::size_t n = vertices_.size();
  if (n == 0) return 0;
  const tagxypoint& o = vertices_[0];  // measured from a vertex, so that far-off outlines keep their precision
  for (std::size_t i = 1; i + 1 < n; ++i) {
    const tagxypoint& p = vertices_[i];
    const tagxypoint& q = vertices_[i + 1];
    twice += (p.x - o.x) * (q.y - o.y) - (q.x - o.x) * (p.y - o.y);
  }
  return twice / 2;
}

}  // namespace kuv
