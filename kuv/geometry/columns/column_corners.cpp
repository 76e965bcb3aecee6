#include "kuv/geometry/columns/column_corners.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "kuv/geometry/columns/column_vectors.h"
#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/geometry/columns/rail_pairing.h"

namespace kuv {

using railgeom::DistanceBetweenPoints;
using railgeom::tagLineEquation;

namespace {

constexpr std::size_t kInnerRailMin = 8;
constexpr double kNoMeeting = 100;
constexpr double kMeetingReach = 0.5;
constexpr int kFallbackRailMin = 10;
constexpr double kZeroLength = 1e-6;
constexpr double kArcFlatness = 0.0001;

tagsu_dPOINT At(const ColumnRail& rail, int index) { return rail[std::size_t(index)]; }

tagsu_dPOINT NewPoint(double x, double y) {
  tagsu_dPOINT p;  // kind and flag bytes stay 0 on points of our own
  p.x = x;
  p.y = y;
  return p;
}

// A run of consecutive rail points in one integer x column.
struct ColumnRun {
  int column;
  int first;
  int last;
};

std::vector<ColumnRun> ColumnRuns(const ColumnRail& rail) {
  std::vector<ColumnRun> runs;
  for (int i = 0; i < int(rail.size()); ++i) {
    const int column = int(std::trunc(At(rail, i).x));
    if (!runs.empty() && runs.back().column == column)
      runs.back().last = i;
    else
      runs.push_back({column, i, i});
  }
  return runs;
}

// The y ranges of the two runs touch (within the product limit of 1).
bool RunsOverlap(const ColumnRail& railA, const ColumnRun& a, const ColumnRail& railB, const ColumnRun& b) {
  const double af = At(railA, a.first).y, al = At(railA, a.last).y;
  const double bf = At(railB, b.first).y, bl = At(railB, b.last).y;
  return (af - bf) * (af - bl) <= 1 || (al - bf) * (al - bl) <= 1 || (bf - af) * (bf - al) <= 1 ||
         (bl - af) * (bl - al) <= 1;
}

tagLineEquation LineThrough(const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
  tagLineEquation line;
  line.slope = 0;  // a zeroed record, as the line builder expects
  railgeom::MakeLineEquation(a, b, line);
  return line;
}

// Moves p toward `anchor` until it lies within `reach` of it.
tagsu_dPOINT ClampToward(const tagsu_dPOINT& p, const tagsu_dPOINT& anchor, double reach) {
  const double gap = DistanceBetweenPoints(p, anchor);
  if (gap <= reach) return p;
  tagsu_dPOINT q = p;
  const double keep = reach / gap;
  q.x = anchor.x + (p.x - anchor.x) * keep;
  q.y = anchor.y + (p.y - anchor.y) * keep;
  return q;
}

ColumnRail Densified(ColumnRail& rail) {
  ColumnRail out;
  railgeom::DensifyPointVector(rail, out);
  return out;
}

// The arc point at `s` along one axis: of the two points on the circle, the one farther from the inner point (the
// minus one on a tie). An abscissa the arc does not reach gives the point on the centre's line.
tagsu_dPOINT ArcPoint(double s, const tagsu_dPOINT& centre, double radius, const tagsu_dPOINT& inner, bool alongX) {
  const double offset = alongX ? s - centre.x : s - centre.y;
  const double root = std::sqrt(std::max(0.0, radius * radius - offset * offset));
  const tagsu_dPOINT plus = alongX ? NewPoint(s, centre.y + root) : NewPoint(centre.x + root, s);
  const tagsu_dPOINT minus = alongX ? NewPoint(s, centre.y - root) : NewPoint(centre.x - root, s);
  return DistanceBetweenPoints(plus, inner) > DistanceBetweenPoints(minus, inner) ? plus : minus;
}

// Flattens one cubic group and appends its polyline, less its first `skip` points, to `out`.
void AppendFlattenedGroup(const tagsu_dPOINT (&group)[4], std::size_t skip, ColumnRail& out) {
  DesignPointList chain;
  for (const tagsu_dPOINT& p : group) chain.AddTail(p);
  DesignPointList flat;
  FlattenBezierPath(chain, kArcFlatness, flat);
  std::size_t index = 0;
  for (POSITION pos = flat.GetHeadPosition(); pos != nullptr; ++index) {
    const tagsu_dPOINT& p = flat.GetNext(pos);
    if (index >= skip) out.push_back(p);
  }
}

}  // namespace

void FindInnerCrossing(const ColumnRail& tailSide1, const ColumnRail& tailSide2, const ColumnRail& headSide1,
                       const ColumnRail& headSide2, int& tailIndex, int& headIndex, tagsu_dPOINT& innerPoint,
                       BYTE& innerIsSide1, double& smallestDistance) {
  for (const ColumnRail* rail : {&tailSide1, &tailSide2, &headSide1, &headSide2})
    if (rail->size() < kInnerRailMin) return;
  const double atEnds = DistanceBetweenPoints(headSide1[1], tailSide1.back());
  const double fourIn = DistanceBetweenPoints(headSide1[4], tailSide1[tailSide1.size() - 4]);
  innerIsSide1 = fourIn < atEnds ? 1 : 0;
  if (innerIsSide1)
    FindClosestRailPoints(tailSide1, headSide1, tailIndex, headIndex, smallestDistance, innerPoint);
  else
    FindClosestRailPoints(tailSide2, headSide2, tailIndex, headIndex, smallestDistance, innerPoint);
}

void FindClosestRailPoints(const ColumnRail& railA, const ColumnRail& railB, int& indexA, int& indexB,
                           double& smallestDistance, tagsu_dPOINT& meetingPoint) {
  const std::vector<ColumnRun> runsA = ColumnRuns(railA);
  const std::vector<ColumnRun> runsB = ColumnRuns(railB);
  // B's runs by column, in rail order, so that only runs of the same column meet.
  std::unordered_map<int, std::vector<std::size_t>> runsBByColumn;
  for (std::size_t k = 0; k < runsB.size(); ++k) runsBByColumn[runsB[k].column].push_back(k);

  double best = kNoMeeting;
  for (const ColumnRun& a : runsA) {
    const auto found = runsBByColumn.find(a.column);
    if (found == runsBByColumn.end()) continue;
    for (const std::size_t k : found->second) {
      const ColumnRun& b = runsB[k];
      if (!RunsOverlap(railA, a, railB, b)) continue;
      for (int i = a.first; i <= a.last; ++i) {
        for (int j = b.first; j <= b.last; ++j) {
          const double gap = DistanceBetweenPoints(At(railA, i), At(railB, j));
          if (gap < best) {
            best = gap;
            indexA = i;
            indexB = j;
            meetingPoint = At(railA, i);
          }
        }
      }
    }
  }
  smallestDistance = best;
  if (best <= kMeetingReach) return;

  // No close pair: meet where the end line of the shorter rail reaches the other rail, or where the two end lines
  // cross. A hit on the searched rail's first point counts as none.
  const int nA = int(railA.size());
  const int nB = int(railB.size());
  if (nA < nB) {
    if (nA < kFallbackRailMin) {
      indexA = indexB = 0;
      meetingPoint = railB.front();
      return;
    }
    int hit = 0;
    tagsu_dPOINT hitPoint;
    railgeom::FindPointNearLineFrom(LineThrough(At(railA, nA - 5), At(railA, nA - 1)), railB, 0, hitPoint, hit);
    indexA = 0;
    if (hit != 0) {
      indexB = hit;
      meetingPoint = At(railB, hit);
    } else {
      indexB = nB - 1;
      railgeom::IntersectLineWithSegment(At(railB, nB - 5), At(railB, nB - 1), At(railA, nA - 5), meetingPoint,
                                         At(railA, nA - 1));
    }
  } else {
    if (nB < kFallbackRailMin) {
      indexA = indexB = 0;
      meetingPoint = railA.front();
      return;
    }
    int hit = 0;
    tagsu_dPOINT hitPoint;
    railgeom::FindPointNearLineFrom(LineThrough(At(railB, nB - 5), At(railB, nB - 1)), railA, 0, hitPoint, hit);
    indexB = nB - 1;
    if (hit != 0) {
      indexA = hit;
      meetingPoint = At(railA, hit);
    } else {
      indexA = 0;
      railgeom::IntersectLineWithSegment(At(railB, nB - 5), At(railB, nB - 1), At(railA, nA - 5), meetingPoint,
                                         At(railA, nA - 1));
    }
  }
}

void BuildStraightCorner(tagsu_dPOINT& outerPoint, const ColumnRail& head, double halfWidth, ColumnRail& tail,
                         ColumnRail& rail1, ColumnRail& rail2) {
  rail1.clear();
  rail2.clear();
  const std::size_t nT = tail.size();
  const std::size_t nH = head.size();
  if (nT >= 3 && nH >= 3) {
    // The crossing is written only for lines that are not parallel; a coordinate left at 0 means it was not.
    tagsu_dPOINT corner = outerPoint;
    railgeom::IntersectLineWithSegment(head[nH / 2], head.front(), tail[nT / 2], corner, tail.back());
    if (corner.x == 0 || corner.y == 0)
      railgeom::IntersectLineWithSegment(head[2], head.front(), tail[nT - 3], corner, tail.back());
    const double reach = 3 * halfWidth;
    const tagsu_dPOINT a = ClampToward(corner, tail.back(), reach);
    const tagsu_dPOINT b = ClampToward(corner, head.front(), reach);
    corner.x = (a.x + b.x) / 2;
    corner.y = (a.y + b.y) / 2;
    outerPoint = corner;

    tail.push_back(corner);
    rail1 = Densified(tail);
    ColumnRail joined;
    joined.reserve(nH + 1);
    joined.push_back(corner);
    joined.insert(joined.end(), head.begin(), head.end());
    rail2 = Densified(joined);
  } else if (nT >= 1 && nT <= 2 && nH > 3) {
    tail.insert(tail.end(), head.begin(), head.end());
    rail1 = Densified(tail);
  } else if (nH >= 1 && nH <= 2 && nT > 3) {
    tail.push_back(head.front());
    rail1 = Densified(tail);
  } else {
    rail1 = tail;
    rail2 = head;
  }
}

void BuildRoundCorner(const tagsu_dPOINT& referencePoint, const tagsu_dPOINT& innerPoint, const ColumnRail& tail,
                      const ColumnRail& head, ColumnRail& rail1, ColumnRail& rail2) {
  rail1.clear();
  rail2.clear();
  if (tail.size() < 3 || head.size() < 3) return;
  const tagsu_dPOINT& m = tail.back();
  const tagsu_dPOINT& k = head.front();
  const double r0 = DistanceBetweenPoints(referencePoint, k);
  const double q = DistanceBetweenPoints(m, k);
  const double o = DistanceBetweenPoints(m, referencePoint);
  // The tail end on the line from the reference point to the head leaves the arc without a centre.
  const double spread = o + q - r0;
  if (std::fabs(spread) < kZeroLength) return;
  const double f = q / spread;
  const tagsu_dPOINT centre = NewPoint(m.x + f * (referencePoint.x - m.x), m.y + f * (referencePoint.y - m.y));
  const double radius = DistanceBetweenPoints(m, centre);

  const bool alongX = std::fabs(m.y - k.y) < std::fabs(m.x - k.x);
  const double from = alongX ? m.x : m.y;
  const double to = alongX ? k.x : k.y;
  const double mid = (from + to) / 2;
  const double steps[5] = {from + 0.33 * (mid - from), from + 0.66 * (mid - from), mid, mid + 0.33 * (to - mid),
                           mid + 0.66 * (to - mid)};
  tagsu_dPOINT arc[5];
  for (int i = 0; i < 5; ++i) arc[i] = ArcPoint(steps[i], centre, radius, innerPoint, alongX);

  ColumnRail outer(tail);
  const tagsu_dPOINT first[4] = {m, arc[0], arc[1], arc[2]};
  const tagsu_dPOINT second[4] = {arc[2], arc[3], arc[4], k};
  AppendFlattenedGroup(first, 5, outer);
  AppendFlattenedGroup(second, 4, outer);
  outer.insert(outer.end(), head.begin(), head.end());
  const ColumnRail dense = Densified(outer);

  const tagsu_dPOINT across =
      NewPoint((tail.front().x + head.back().x) / 2, (tail.front().y + head.back().y) / 2);
  tagsu_dPOINT found;
  int split = 0;
  if (!railgeom::FindPointNearLine(LineThrough(innerPoint, across), dense, found, split))
    split = int(dense.size() / 2);
  rail1.assign(dense.begin(), dense.begin() + split);
  rail2.assign(dense.begin() + split, dense.end());
}

}  // namespace kuv
