#include "kuv/geometry/columns/satin_walker.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "kuv/geometry/columns/rail_pairing.h"

namespace kuv::railgeom {

namespace {

constexpr double kDenseGap = 0.02;
constexpr double kSmallestAdvance = 0.001;

double RailLength(const DesignPointVector& rail) {
  double length = 0;
  GetPointVectorLength(rail, length);
  return length;
}

// Length of the rail from point `from` to point `to`.
double LengthBetween(const DesignPointVector& rail, std::size_t from, std::size_t to) {
  double length = 0;
  for (std::size_t i = from; i < to && i + 1 < rail.size(); ++i) length += DistanceBetweenPoints(rail[i], rail[i + 1]);
  return length;
}

// For each stretch m the position grows by stretches[m] + extra; the first point from point 1 on (resuming after
// the previous output) whose length from the rail's start exceeds it is appended. A position at or beyond the end
// takes the last point, so that both rails of a column always give the same number of points.
void AppendPointsAtPositions(const DesignPointVector& rail, const std::vector<double>& stretches, double extra,
                             DesignPointVector& out) {
  if (rail.empty()) return;
  double position = 0;
  std::size_t j = 1;
  double reached = rail.size() > 1 ? DistanceBetweenPoints(rail[0], rail[1]) : 0;
  for (double stretch : stretches) {
    position += stretch + extra;
    while (j < rail.size() && !(reached > position)) {
      ++j;
      if (j < rail.size()) reached += DistanceBetweenPoints(rail[j - 1], rail[j]);
    }
    if (j >= rail.size()) {
      out.push_back(rail.back());
      continue;
    }
    out.push_back(rail[j]);
    ++j;
    if (j < rail.size()) reached += DistanceBetweenPoints(rail[j - 1], rail[j]);
  }
}

// The division list of a dense rail: its first point, then the points of the walk to the targets k * length / n,
// k = 1 .. n - 1.
DesignPointVector DenseDivisions(const DesignPointVector& rail, double length, int n) {
  std::vector<int> indices;
  FindTargetVertices(rail, length, n - 1, n, indices);
  DesignPointVector divisions;
  divisions.reserve(indices.size() + 1);
  divisions.push_back(rail.front());
  for (int index : indices) divisions.push_back(rail[std::size_t(index)]);
  return divisions;
}

// Drops m points spread evenly over the list: those at floor(k * N / (m + 1)), k = 1 .. m, of the list as it is.
void DropSpreadPoints(DesignPointVector& list, std::size_t m) {
  const std::size_t count = list.size();
  DesignPointVector kept;
  kept.reserve(count);
  std::size_t k = 1;
  std::size_t previous = 0;
  auto nextDrop = [&]() {
    if (k > m) return count;
    std::size_t position = std::size_t(std::floor(double(k) * double(count) / double(m + 1)));
    if (k > 1 && position <= previous) position = previous + 1;
    previous = position;
    ++k;
    return position;
  };
  std::size_t drop = nextDrop();
  for (std::size_t i = 0; i < count; ++i) {
    if (i == drop) {
      drop = nextDrop();
      continue;
    }
    kept.push_back(list[i]);
  }
  list = std::move(kept);
}

// Lengths of the stretches that end at the given points of the rail, found in order by exact x and y from point 1
// on; the segment that ends at a found point belongs to no stretch.
std::vector<double> StretchLengths(const DesignPointVector& rail, const DesignPointVector& ends) {
  std::vector<double> lengths;
  std::size_t next = 0;
  double running = 0;
  for (std::size_t j = 1; j < rail.size() && next < ends.size(); ++j) {
    if (rail[j].x == ends[next].x && rail[j].y == ends[next].y) {
      lengths.push_back(running);
      running = 0;
      ++next;
    } else {
      running += DistanceBetweenPoints(rail[j - 1], rail[j]);
    }
  }
  return lengths;
}

double Wrapped(double degrees) {
  if (degrees > 180) return degrees - 360;
  if (degrees < -180) return degrees + 360;
  return degrees;
}

// |direction - target|, counted the short way round once it exceeds 170 degrees.
double DirectionGap(double direction, double target) {
  const double gap = std::fabs(direction - target);
  return gap > 170 ? 360 - gap : gap;
}

void AppendDenseDivision(DesignPointVector& rail1, DesignPointVector& rail2, double spacing, DesignPointVector& out1,
                         DesignPointVector& out2) {
  DesignPointVector points1;
  DesignPointVector points2;
  DivideRailsDense(rail1, rail2, spacing / 10, points1, points2);
  if (points1.size() != points2.size()) return;
  out1.insert(out1.end(), points1.begin(), points1.end());
  out2.insert(out2.end(), points2.begin(), points2.end());
}

}  // namespace

void DivideRailsDense(DesignPointVector& railA, DesignPointVector& railB, double step, DesignPointVector& outA,
                      DesignPointVector& outB) {
  if (railA.empty() || railB.empty()) return;
  const double gapLimit = 10 * step;
  DesignPointVector scratch;
  DensifyPointVectorBy(railA, scratch, kDenseGap);
  scratch.clear();
  DensifyPointVectorBy(railB, scratch, kDenseGap);
  const double lengthA = RailLength(railA);
  const double lengthB = RailLength(railB);
  const int n = RailStepCount(std::max(lengthA, lengthB), step);
  if (n < 2) {
    outA.push_back(railA.back());
    outB.push_back(railB.back());
    return;
  }

  DesignPointVector divisionsA = DenseDivisions(railA, lengthA, n);
  DesignPointVector divisionsB = DenseDivisions(railB, lengthB, n);
  if (divisionsA.size() > divisionsB.size()) DropSpreadPoints(divisionsA, divisionsA.size() - divisionsB.size());
  if (divisionsB.size() > divisionsA.size()) DropSpreadPoints(divisionsB, divisionsB.size() - divisionsA.size());
  if (divisionsA.size() < divisionsB.size()) divisionsB.resize(divisionsA.size());
  if (divisionsA.size() < 3 || divisionsA.size() != divisionsB.size()) return;

  // A stitch line is laid at the last division line before the next division points run farther than the gap
  // limit from the stitch line before it (the first division line to begin with). Measured from the neighbouring
  // division line instead, no gap could ever open on division points a step apart, and the column would keep only
  // its end pair.
  DesignPointVector gapsA;
  DesignPointVector gapsB;
  tagLineEquation line;
  MakeLineEquation(divisionsB[0], divisionsA[0], line);
  for (std::size_t i = 0; i + 1 < divisionsA.size(); ++i) {
    if (DistanceToLineEquation(line, divisionsA[i + 1]) > gapLimit ||
        DistanceToLineEquation(line, divisionsB[i + 1]) > gapLimit) {
      gapsA.push_back(divisionsA[i]);
      gapsB.push_back(divisionsB[i]);
      MakeLineEquation(divisionsB[i], divisionsA[i], line);
    }
  }
  if (!gapsA.empty()) {
    const std::vector<double> stretchesA = StretchLengths(railA, gapsA);
    const std::vector<double> stretchesB = StretchLengths(railB, gapsB);
    if (stretchesA.size() != stretchesB.size()) return;
    // Gap points that were never found leave no stretches: then only the last points follow.
    if (const std::size_t k = stretchesA.size(); k > 0) {
      const double sumA = std::accumulate(stretchesA.begin(), stretchesA.end(), 0.0);
      const double sumB = std::accumulate(stretchesB.begin(), stretchesB.end(), 0.0);
      const double extraA = (lengthA - sumA - stretchesA[k - 1]) / double(k + 1);
      const double extraB = (lengthB - sumB - stretchesB[k - 1]) / double(k + 1);
      AppendPointsAtPositions(railA, stretchesA, extraA, outA);
      AppendPointsAtPositions(railB, stretchesB, extraB, outB);
    }
  }
  outA.push_back(railA.back());
  outB.push_back(railB.back());
}

void PairRailsForSatin(BYTE dense, double factor, DesignPointVector& rail1, DesignPointVector& rail2, double spacing,
                       DesignPointVector& out1, DesignPointVector& out2) {
  if (rail2.size() < 2 || rail1.empty()) return;
  const double length1 = RailLength(rail1);
  const double length2 = RailLength(rail2);
  const bool firstIsRail1 = !dense && length1 >= length2;
  const DesignPointVector& work1 = firstIsRail1 ? rail1 : rail2;
  const DesignPointVector& work2 = firstIsRail1 ? rail2 : rail1;
  double remaining1 = firstIsRail1 ? length1 : length2;
  double remaining2 = firstIsRail1 ? length2 : length1;
  const double s = spacing;

  // The end line's direction, and which perpendicular point lies towards the column's course.
  const double endDirection = GetDirectionAngle(work2.back(), work1.back());
  tagsu_dPOINT left;
  tagsu_dPOINT right;
  PerpendicularPairAt(s, work1[0], work2[0], left, right);
  std::size_t course = 1;
  while (course < work1.size() && std::fabs(work1[course].x - work1[0].x) < 0.0001 &&
         std::fabs(work1[course].y - work1[0].y) < 0.0001) {
    ++course;
  }
  if (course >= work1.size()) return;
  double angle = 0;
  GetVertexAngle(right, work1[0], work1[course], angle);
  const bool forwardIsRight = angle < 90;

  if (dense) {
    AppendDenseDivision(rail1, rail2, s, out1, out2);
    return;
  }

  tagsu_dPOINT pointP = work1[0];
  tagsu_dPOINT pointQ = work2[0];
  int p = 0;
  int q = 0;
  std::vector<double> advances1;
  std::vector<double> advances2;
  bool toDense = false;
  for (;;) {
    PerpendicularPairAt(s, pointP, pointQ, left, right);
    const tagsu_dPOINT& ahead = forwardIsRight ? right : left;
    tagLineEquation search;
    MakeLineEquation(pointP, pointQ, search);
    search.first = ahead;
    search.second = ahead;
    search.intercept = ahead.y - ahead.x * search.slope;

    tagsu_dPOINT found;
    int f = p;
    if (!FindPointNearLineFrom(search, work1, p, found, f)) {
      toDense = s < remaining1 && s < remaining2;
      break;
    }
    if (f <= p) break;
    const double advance1 = LengthBetween(work1, std::size_t(p), std::size_t(f));
    if (advance1 == 0) break;
    p = f;

    // Turn the stitch direction towards the end line in proportion to the advance.
    const double direction = GetDirectionAngle(pointQ, pointP);
    double d = direction - endDirection;
    if (d > 180) {
      d -= 360;
    } else if (d < -170) {
      d += 360;
    }
    const double target = Wrapped(direction - advance1 / remaining1 * d);

    int partner = q;
    double advance2 = 0;
    bool confirmed = false;
    const tagsu_dPOINT& reached = work1[std::size_t(f)];
    for (int k = q + 1; k < int(work2.size()) - 1; ++k) {
      const double before = DirectionGap(GetDirectionAngle(work2[std::size_t(k) - 1], reached), target);
      const double here = DirectionGap(GetDirectionAngle(work2[std::size_t(k)], reached), target);
      if (here > before) {
        partner = k - 1;
        advance2 = LengthBetween(work2, std::size_t(q), std::size_t(partner));
        confirmed = true;
        break;
      }
    }
    // The search above confirms a partner only by a worse point after it, so it can never choose the last point it
    // looks at. When the directions improve all the way, that last point is the partner: without it the step would
    // record no advance on W2 and hand the whole column to the dense division, which on an even column keeps only
    // the end pair.
    const int lastCandidate = int(work2.size()) - 2;
    if (!confirmed && q < lastCandidate) {
      partner = lastCandidate;
      advance2 = LengthBetween(work2, std::size_t(q), std::size_t(partner));
    }

    pointP = reached;
    pointQ = work2[std::size_t(partner)];
    q = partner;
    remaining1 -= advance1;
    remaining2 -= advance2;
    advances1.push_back(advance1);
    advances2.push_back(advance2);
    if (s > remaining1 && s > remaining2) break;
    if (advance1 > s * factor || advance2 > s * factor || advance1 < kSmallestAdvance ||
        advance2 < kSmallestAdvance) {
      toDense = true;
      break;
    }
  }
  if (toDense) {
    AppendDenseDivision(rail1, rail2, s, out1, out2);
    return;
  }

  if (advances1.empty()) {
    out1.push_back(rail1.back());
    out2.push_back(rail2.back());
    return;
  }
  // Spread what is left after the last pair evenly over the steps, on the caller's rails.
  const std::vector<double>& steps1 = firstIsRail1 ? advances1 : advances2;
  const std::vector<double>& steps2 = firstIsRail1 ? advances2 : advances1;
  const std::size_t index1 = std::size_t(firstIsRail1 ? p : q);
  const std::size_t index2 = std::size_t(firstIsRail1 ? q : p);
  const double tail1 = LengthBetween(rail1, index1, rail1.size() - 1);
  const double tail2 = LengthBetween(rail2, index2, rail2.size() - 1);
  const double n = double(steps1.size());
  AppendPointsAtPositions(rail1, steps1, (tail1 - steps1.back()) / (n + 1), out1);
  AppendPointsAtPositions(rail2, steps2, (tail2 - steps2.back()) / (n + 1), out2);
  out1.push_back(rail1.back());
  out2.push_back(rail2.back());
}

}  // namespace kuv::railgeom
