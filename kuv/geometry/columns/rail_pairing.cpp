#include "kuv/geometry/columns/rail_pairing.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace kuv::railgeom {

namespace {

double RailLength(const DesignPointVector& rail) {
  double length = 0;
  GetPointVectorLength(rail, length);
  return length;
}

}  // namespace

void FindTargetVertices(const DesignPointVector& rail, double length, int targets, int divisor,
                        std::vector<int>& indices) {
  if (targets <= 0) return;
  const int lastSegment = int(rail.size()) - 2;
  double running = 0;
  int used = 0;
  for (int i = 0; i <= lastSegment; ++i) {
    running += DistanceBetweenPoints(rail[std::size_t(i)], rail[std::size_t(i) + 1]);
    const bool last = i == lastSegment;
    if (last) indices.push_back(i + 1);
    if (used == targets) return;
    if ((used + 1) * length / divisor < running) {
      ++used;
      indices.push_back(last ? i + 1 : i);
    }
  }
}

int RailStepCount(double length, double step) {
  const double q = length / step;
  if (!(q > 0)) return 0;
  if (q >= double(INT_MAX / 2)) return INT_MAX / 2;
  const int n = int(q);
  return q - n > 0.3 ? n + 1 : n;
}

void DivideRailsAtEqualSteps(const DesignPointVector& railA, const DesignPointVector& railB, double step,
                             std::vector<tagRailDivision>& divisionsA, std::vector<tagRailDivision>& divisionsB) {
  if (railA.empty() || railB.empty()) return;
  const double lengthA = RailLength(railA);
  const double lengthB = RailLength(railB);
  const int n = RailStepCount(std::max(lengthA, lengthB), step);
  if (n < 2) {
    divisionsA.push_back({railA.front(), 0});
    divisionsB.push_back({railB.front(), 0});
    return;
  }
  const int stretches = n - 1;
  std::vector<int> indices;
  auto divide = [&](const DesignPointVector& rail, double length, std::vector<tagRailDivision>& out) {
    indices.clear();
    FindTargetVertices(rail, length, stretches, stretches, indices);
    for (int index : indices) out.push_back({rail[std::size_t(index)], index});
  };
  divide(railA, lengthA, divisionsA);
  divide(railB, lengthB, divisionsB);
}

void LocateDivisionPoints(const DesignPointVector& railA, const DesignPointVector& railB,
                          const DesignPointVector& divisionsA, const DesignPointVector& divisionsB,
                          std::vector<tagRailDivision>& foundA, std::vector<tagRailDivision>& foundB) {
  auto locate = [](const DesignPointVector& rail, const DesignPointVector& divisions,
                   std::vector<tagRailDivision>& found) {
    const std::size_t wanted = divisions.empty() ? 0 : divisions.size() - 1;
    std::size_t m = 0;
    for (std::size_t i = 0; i < rail.size() && m < wanted; ++i) {
      if (rail[i].x == divisions[m].x && rail[i].y == divisions[m].y) {
        found.push_back({rail[i], int(i)});
        ++m;
      }
    }
  };
  locate(railA, divisionsA, foundA);
  locate(railB, divisionsB, foundB);
}

void PairRailDivisions(const DesignPointVector& railA, const DesignPointVector& railB, double step,
                       std::vector<tagRailPair>& pairs) {
  std::vector<tagRailDivision> divisionsA;
  std::vector<tagRailDivision> divisionsB;
  DivideRailsAtEqualSteps(railA, railB, step, divisionsA, divisionsB);
  const std::size_t count = std::min(divisionsA.size(), divisionsB.size());
  pairs.reserve(pairs.size() + count);
  for (std::size_t i = 0; i < count; ++i) {
    tagRailPair& pair = pairs.emplace_back();
    pair.first = divisionsA[i].point;
    pair.second = divisionsB[i].point;
    pair.firstIndex = divisionsA[i].index;
    pair.secondIndex = divisionsB[i].index;
    GetLineInclination(pair.first, pair.second, pair.angle);
  }
}

void PairRailWithChord(const DesignPointVector& railA, const DesignPointVector& railB, double step,
                       DesignPointVector& outLong, DesignPointVector& outChord) {
  if (railA.size() < 2 || railB.size() < 2) return;
  const double lengthA = RailLength(railA);
  const double lengthB = RailLength(railB);
  const double longest = std::max(lengthA, lengthB);
  const double ratio = longest / step + 1;
  if (!(ratio >= 1)) return;  // a step that is not positive divides nothing
  const int f = ratio >= double(INT_MAX / 2) ? INT_MAX / 2 : int(ratio);
  const double t = longest / f;
  const DesignPointVector& walked = lengthA > lengthB ? railA : railB;
  const DesignPointVector& chord = lengthA > lengthB ? railB : railA;
  const tagsu_dPOINT& chordStart = chord.front();
  const double dx = chord.back().x - chordStart.x;
  const double dy = chord.back().y - chordStart.y;
  auto chordPoint = [&](int k) {
    tagsu_dPOINT p = chordStart;
    p.x = chordStart.x + dx * k / f;
    p.y = chordStart.y + dy * k / f;
    return p;
  };
  int k = 1;
  double running = 0;
  for (std::size_t i = 1; i < walked.size(); ++i) {
    running += DistanceBetweenPoints(walked[i - 1], walked[i]);
    if (running > t) {
      running = 0;
      outLong.push_back(walked[i]);
      outChord.push_back(chordPoint(k));
      ++k;
    }
  }
  if (outLong.size() >= 2 && DistanceBetweenPoints(walked.back(), outLong.back()) > 1) {
    outLong.push_back(walked.back());
    outChord.push_back(chordPoint(k));
  }
}

void DensifyPointVector(DesignPointVector& rail, DesignPointVector& all) { DensifyPointVectorBy(rail, all, 0.1); }

void DensifyPointVectorBy(DesignPointVector& rail, DesignPointVector& all, double gap) {
  if (rail.empty()) return;
  DesignPointVector dense;
  dense.reserve(rail.size());
  dense.push_back(rail.front());
  for (std::size_t i = 1; i < rail.size(); ++i) {
    const tagsu_dPOINT& start = rail[i - 1];
    const tagsu_dPOINT& end = rail[i];
    const double length = DistanceBetweenPoints(start, end);
    if (gap > 0 && length > gap) {
      const double extra = std::floor(length / gap);
      const int parts = int(extra) + 1;
      const double stepX = (end.x - start.x) / parts;
      const double stepY = (end.y - start.y) / parts;
      for (int k = 1; k < parts; ++k) {
        tagsu_dPOINT p = start;
        p.x = start.x + stepX * k;
        p.y = start.y + stepY * k;
        dense.push_back(p);
      }
    }
    dense.push_back(end);
  }
  all.insert(all.end(), dense.begin(), dense.end());
  rail = std::move(dense);
}

void DensifyPieces(std::vector<tagPathPiece>& pieces, DesignPointVector& all) {
  for (tagPathPiece& piece : pieces) {
    DensifyPointVector(piece.points, all);
    piece.mark = 1;
  }
}

void PullPointFromNeighbourLines(double w, const tagsu_dPOINT& p0, tagsu_dPOINT& p, const tagsu_dPOINT& q,
                                 const tagsu_dPOINT& q0, const tagsu_dPOINT& p1, const tagsu_dPOINT& q1) {
  tagLineEquation before;
  tagLineEquation after;
  MakeLineEquation(q0, p0, before);
  MakeLineEquation(q1, p1, after);
  const double h = w / 1.9;
  const double u = DistanceToLineEquation(before, p);
  const double v = DistanceToLineEquation(before, q);
  const double g = DistanceToLineEquation(after, q);
  const double f = DistanceToLineEquation(after, p);
  const bool partnerClear = v > h && g > h;
  double t = (h - f) / (g - f);
  if (u < h && f < h) {
    const double fromBefore = (h - u) / (v - u);
    if (!(partnerClear && t <= fromBefore)) t = fromBefore;
  } else if (!partnerClear) {
    return;
  }
  // NaN fractions (a partner exactly as far as the point) fail here too.
  if (!(t >= 0 && t < 1)) return;
  const double x = p.x + t * (q.x - p.x);
  const double y = p.y + t * (q.y - p.y);
  p.x = x;
  p.y = y;
}

void RelieveTightRange(int first, int last, double w, DesignPointVector& railA, DesignPointVector& railB, BYTE side) {
  const int n = last - first + 1;
  if (first < 0 || n < 3 || std::size_t(last) >= std::min(railA.size(), railB.size())) return;
  std::vector<int> order;
  GetFillOrder(n, order);
  if (order.empty()) return;
  DesignPointVector& moved = side == 1 ? railA : railB;
  const DesignPointVector& partner = side == 1 ? railB : railA;
  std::vector<bool> visited(std::size_t(n), false);
  for (int k : order) {
    int below = 0;
    for (int i = k - 1; i > 0; --i) {
      if (visited[std::size_t(i)]) {
        below = i;
        break;
      }
    }
    int above = n - 1;
    for (int i = k + 1; i < n - 1; ++i) {
      if (visited[std::size_t(i)]) {
        above = i;
        break;
      }
    }
    const std::size_t at = std::size_t(first + k);
    const std::size_t lo = std::size_t(first + below);
    const std::size_t hi = std::size_t(first + above);
    PullPointFromNeighbourLines(w, moved[lo], moved[at], partner[at], partner[lo], moved[hi], partner[hi]);
    visited[std::size_t(k)] = true;
  }
}

void RelieveTightTurns(double w, DesignPointVector& railA, DesignPointVector& railB) {
  const int n = int(railA.size());
  if (n != int(railB.size()) || n < 2) return;
  const double h = 0.6 * w;
  double sumA = 0;
  double sumB = 0;
  int i = 0;
  while (i < n) {
    tagLineEquation line;
    MakeLineEquation(railA[std::size_t(i)], railB[std::size_t(i)], line);
    auto add = [&](int j) {
      sumA += DistanceToLineEquation(line, railA[std::size_t(j)]);
      sumB += DistanceToLineEquation(line, railB[std::size_t(j)]);
    };
    int m = 0;
    int next = i + 1;
    for (int j = i + 1; j < n; ++j) {
      add(j);
      ++m;
      if (sumA < h || sumB < h || m > 2) {
        if (j + 1 < n) add(j + 1);
        if ((sumA > h && sumB > h && m > 2) || m == 9) {
          RelieveTightRange(i, j - 1, w, railA, railB, sumA < sumB ? 1 : 0);
          sumA = 0;
          sumB = 0;
          // j - 1 >= i + 2 here (m > 2 needs three pairs), so the walk always moves on.
          next = j - 1;
          break;
        }
        ++m;  // the pair j + 1 counts as taken
        ++j;
      }
    }
    i = next;
  }
}

}  // namespace kuv::railgeom
