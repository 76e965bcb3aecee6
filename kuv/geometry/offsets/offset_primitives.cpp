#include "kuv/geometry/offsets/offset_primitives.h"

#include <cmath>
#include <vector>

#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/geometry/points/segment_tests.h"

namespace kuv {

namespace {

// Cubic pieces are refined until every leg is at most this long before their crossings are searched.
constexpr double kCrossingLegLength = 1.0;
// The offset of a nearly folded control polygon can put a control point almost anywhere; refining such a piece
// into unit legs would exhaust memory, so a control polygon longer than any design reaches is not searched.
constexpr double kLongestSearchedPolygon = 1e5;

using Polyline = std::vector<tagxypoint>;

Polyline RefinedCubic(std::span<const tagsu_dPOINT> piece) {
  DesignPointList refined;
  SubdivideBezierPath(piece.data(), refined, 4, kCrossingLegLength);
  Polyline points;
  points.reserve(std::size_t(refined.GetCount()));
  for (const tagsu_dPOINT& p : refined) points.push_back({p.x, p.y});
  return points;
}

Polyline Segment(std::span<const tagsu_dPOINT> piece) { return {{piece[0].x, piece[0].y}, {piece[1].x, piece[1].y}}; }

bool IsSearchable(std::span<const tagsu_dPOINT> cubic) {
  double length = 0;
  for (std::size_t i = 1; i < cubic.size(); ++i) {
    length += GetDistance(cubic[i - 1].x, cubic[i - 1].y, cubic[i].x, cubic[i].y);
  }
  return length <= kLongestSearchedPolygon;  // false for non-finite points too
}

bool OnLeg(const tagxypoint& a, const tagxypoint& b, const tagxypoint& p) {
  return IsPointOnSegment(a.x, a.y, b.x, b.y, p.x, p.y) != 0;
}

// The first leg of `first` (outer) and `second` (inner) that meet in one point lying on both legs.
bool FirstCrossing(const Polyline& first, const Polyline& second, tagxypoint& out) {
  for (std::size_t i = 1; i < first.size(); ++i) {
    const tagxypoint &a1 = first[i - 1], &a2 = first[i];
    const LineEquation lineA = GetLineCoefficients(a1.x, a1.y, a2.x, a2.y);
    for (std::size_t j = 1; j < second.size(); ++j) {
      const tagxypoint &b1 = second[j - 1], &b2 = second[j];
      tagxypoint crossing;
      if (SolveLineIntersection(lineA, GetLineCoefficients(b1.x, b1.y, b2.x, b2.y), crossing) != 1) continue;
      if (OnLeg(a1, a2, crossing) && OnLeg(b1, b2, crossing)) {
        out = crossing;
        return true;
      }
    }
  }
  return false;
}

}  // namespace

void PerpendicularOffsetPoint(tagxypoint& out, int side, double ax, double ay, double bx, double by, double d) {
  // The quarter turn of B about A, written out: side 0 turns (dx, dy) into (dy, -dx).
  const double dx = bx - ax;
  const double dy = by - ay;
  const double nx = side == 0 ? dy : -dy;
  const double ny = side == 0 ? -dx : dx;
  const double length = std::sqrt(nx * nx + ny * ny);
  if (length == 0) {
    out = {ax, ay};
    return;
  }
  out = {ax + d * nx / length, ay + d * ny / length};
}

int IntersectOffsetLines(tagxypoint& out, const tagxypoint& p1, const tagxypoint& p2, const tagxypoint& p3,
                         const tagxypoint& p4) {
  const LineEquation first = GetLineCoefficients(p1.x, p1.y, p2.x, p2.y);
  const LineEquation second = GetLineCoefficients(p3.x, p3.y, p4.x, p4.y);
  const double determinant = first.a * second.b - second.a * first.b;
  if (std::fabs(determinant) <= kPlanarEpsilon) {
    out = {(p2.x + p3.x) / 2, (p2.y + p3.y) / 2};
    return 0;
  }
  out = {(first.b * second.c - second.b * first.c) / determinant,
         (second.a * first.c - first.a * second.c) / determinant};
  return 0;
}

int IntersectCurveSegments(int mode, tagxypoint& out, std::span<const tagsu_dPOINT> first,
                           std::span<const tagsu_dPOINT> second) {
  const bool firstIsCubic = mode == kCubicAgainstSegment || mode == kCubicAgainstCubic;
  const bool secondIsCubic = mode == kSegmentAgainstCubic || mode == kCubicAgainstCubic;
  if (!firstIsCubic && !secondIsCubic) return 0;
  const std::size_t firstSize = firstIsCubic ? 4 : 2;
  const std::size_t secondSize = secondIsCubic ? 4 : 2;
  if (first.size() < firstSize || second.size() < secondSize) return 0;
  first = first.first(firstSize);
  second = second.first(secondSize);
  if ((firstIsCubic && !IsSearchable(first)) || (secondIsCubic && !IsSearchable(second))) return 0;
  // Against a segment the cubic is the polyline walked, whichever place it has.
  if (!firstIsCubic) return FirstCrossing(RefinedCubic(second), Segment(first), out) ? 1 : 0;
  const Polyline other = secondIsCubic ? RefinedCubic(second) : Segment(second);
  return FirstCrossing(RefinedCubic(first), other, out) ? 1 : 0;
}

}  // namespace kuv
