#include "kuv/stitch/columnengine/rail_resampling.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/geometry/points/design_distances.h"
#include "kuv/stitch/columnengine/path_stepping.h"
#include "kuv/stitch/columnengine/polyline_division.h"
#include "kuv/stitch/columnengine/run_limits.h"

namespace kuv::columnengine {

namespace {

constexpr BYTE kSectionBoundary = 4;
// Halving a stretch this often reaches any spacing from any design's size; deeper levels only follow rounding.
constexpr int kMaxHalvingDepth = 64;

double DirectionAngle(const tagsu_dPOINT& from, const tagsu_dPOINT& to) {
  return GetVectorAngleAcos(from.x, from.y, to.x, to.y);
}

// How far the segment's end lies from the line through its start in the rung direction.
double AxialAdvance(const tagsu_dPOINT& from, const tagsu_dPOINT& to, double cosT, double sinT) {
  return std::fabs((to.x - from.x) * sinT - (to.y - from.y) * cosT);
}

double StretchAdvance(const DesignPointList& rail, POSITION start, POSITION end, double cosT, double sinT) {
  double sum = 0;
  POSITION pos = start;
  const tagsu_dPOINT* from = &rail.GetNext(pos);
  while (pos != nullptr && from != &rail.GetAt(end)) {
    const tagsu_dPOINT& to = rail.GetNext(pos);
    sum += AxialAdvance(*from, to, cosT, sinT);
    from = &to;
  }
  return sum;
}

// Inserts a boundary point where the stretch has advanced by `half`, answering its position.
POSITION InsertAtAdvance(DesignPointList& rail, POSITION start, POSITION end, double half, double cosT, double sinT) {
  double remaining = half;
  POSITION pos = start;
  while (true) {
    const POSITION fromAt = pos;
    rail.GetNext(pos);
    const tagsu_dPOINT& from = rail.GetAt(fromAt);
    const tagsu_dPOINT& to = rail.GetAt(pos);
    const double advance = AxialAdvance(from, to, cosT, sinT);
    if (advance >= remaining || pos == end) {
      tagsu_dPOINT cut = from;
      cut.kind = kPointLine;
      if (advance > 0) {
        cut = tagsu_dPOINT{};
        const double fraction = std::min(remaining / advance, 1.0);
        PointAtDistanceTowards(from, to, fraction * PointDistance(from, to), cut);
      }
      cut.mark = kSectionBoundary;
      return rail.InsertBefore(pos, cut);
    }
    remaining -= advance;
  }
}

void MatchStretches(DesignPointList& railA, POSITION startA, POSITION endA, DesignPointList& railB, POSITION startB,
                    POSITION endB, double step, int depth) {
  while (startA != endA && startB != endB && depth < kMaxHalvingDepth) {
    const tagsu_dPOINT& a0 = railA.GetAt(startA);
    const tagsu_dPOINT& b0 = railB.GetAt(startB);
    const double t = (DirectionAngle(a0, b0) + DirectionAngle(railA.GetAt(endA), railB.GetAt(endB))) / 2;
    const double cosT = std::cos(t), sinT = std::sin(t);
    const double lengthA = StretchAdvance(railA, startA, endA, cosT, sinT);
    const double lengthB = StretchAdvance(railB, startB, endB, cosT, sinT);
    if (!(std::max(lengthA, lengthB) / step >= 2)) return;
    const POSITION cutA = InsertAtAdvance(railA, startA, endA, lengthA / 2, cosT, sinT);
    const POSITION cutB = InsertAtAdvance(railB, startB, endB, lengthB / 2, cosT, sinT);
    MatchStretches(railA, startA, cutA, railB, startB, cutB, step, depth + 1);
    startA = cutA;
    startB = cutB;
    ++depth;
  }
}

// The segments of a stretch with the advance of each across its section's rung direction.
struct AdvancedSegment {
  const tagsu_dPOINT* from;
  const tagsu_dPOINT* to;
  double advance;
};

// The first point of every section (the head, then every boundary before the tail).
std::vector<const tagsu_dPOINT*> SectionStarts(const DesignPointList& rail) {
  std::vector<const tagsu_dPOINT*> starts;
  POSITION pos = rail.GetHeadPosition();
  starts.push_back(&rail.GetNext(pos));
  while (pos != nullptr) {
    const tagsu_dPOINT& p = rail.GetNext(pos);
    if (p.mark == kSectionBoundary && pos != nullptr) starts.push_back(&p);
  }
  return starts;
}

double RecordAdvances(const DesignPointList& rail, const std::vector<const tagsu_dPOINT*>& ownStarts,
                      const std::vector<const tagsu_dPOINT*>& otherStarts, bool isA,
                      std::vector<AdvancedSegment>& segments) {
  double sum = 0;
  size_t section = 0;
  double cosT = 1, sinT = 0;
  const auto direct = [&](size_t k) {
    const size_t other = std::min(k, otherStarts.size() - 1);
    const tagsu_dPOINT& a = isA ? *ownStarts[k] : *otherStarts[other];
    const tagsu_dPOINT& b = isA ? *otherStarts[other] : *ownStarts[k];
    const double t = DirectionAngle(a, b);
    cosT = std::cos(t);
    sinT = std::sin(t);
  };
  direct(0);
  POSITION pos = rail.GetHeadPosition();
  const tagsu_dPOINT* from = &rail.GetNext(pos);
  while (pos != nullptr) {
    if (section + 1 < ownStarts.size() && from == ownStarts[section + 1]) direct(++section);
    const tagsu_dPOINT& to = rail.GetNext(pos);
    const double advance = AxialAdvance(*from, to, cosT, sinT);
    segments.push_back({from, &to, advance});
    sum += advance;
    from = &to;
  }
  return sum;
}

void StepByAdvance(const DesignPointList& rail, const std::vector<AdvancedSegment>& segments, double total, int steps,
                   DesignPointList& out) {
  out.AddTail(rail.GetHead());
  size_t seg = 0;
  double passed = 0;
  for (int j = 1; j <= steps; ++j) {
    if (j == steps || segments.empty()) {
      tagsu_dPOINT end = rail.GetTail();
      end.kind = kPointLine;
      out.AddTail(end);
      continue;
    }
    const double target = total * j / steps;
    while (seg + 1 < segments.size() && passed + segments[seg].advance < target) passed += segments[seg++].advance;
    const AdvancedSegment& s = segments[seg];
    const double remaining = target - passed;
    tagsu_dPOINT point = *s.to;
    point.kind = kPointLine;
    if (remaining < s.advance) {
      point = tagsu_dPOINT{};
      PointAtDistanceTowards(*s.from, *s.to, remaining / s.advance * PointDistance(*s.from, *s.to), point);
    }
    out.AddTail(point);
  }
}

// The piece of the polyline from `start` up to the next boundary or the tail; answers where it ended.
POSITION CopyPiece(const DesignPointList& polyline, POSITION start, DesignPointList& piece) {
  piece.RemoveAll();
  POSITION pos = start;
  piece.AddTail(polyline.GetNext(pos));
  POSITION last = start;
  while (pos != nullptr) {
    last = pos;
    const tagsu_dPOINT& p = polyline.GetNext(pos);
    piece.AddTail(p);
    if (p.mark == kSectionBoundary) break;
  }
  return last;
}

}  // namespace

void MatchRailSections(DesignPointList& railA, POSITION startA, POSITION endA, DesignPointList& railB, POSITION startB,
                       POSITION endB, double step) {
  if (startA == nullptr || endA == nullptr || startB == nullptr || endB == nullptr || !IsUsableLength(step)) return;
  // Every cut halves an advance of at least two steps, so the cuts stay below twice the lengths over the step.
  double lengthA = 0, lengthB = 0;
  GetPathLength(railA, lengthA);
  GetPathLength(railB, lengthB);
  if (!((lengthA + lengthB) / step <= kMaxRunStitches)) return;
  MatchStretches(railA, startA, endA, railB, startB, endB, step, 0);
}

void StepRailsMatched(const DesignPointList& railA, const DesignPointList& railB, DesignPointList& outA,
                      DesignPointList& outB, double step, bool doubled) {
  if (railA.IsEmpty() || railB.IsEmpty() || !IsUsableLength(step)) return;
  const std::vector<const tagsu_dPOINT*> startsA = SectionStarts(railA);
  const std::vector<const tagsu_dPOINT*> startsB = SectionStarts(railB);
  std::vector<AdvancedSegment> segmentsA, segmentsB;
  const double lengthA = RecordAdvances(railA, startsA, startsB, true, segmentsA);
  const double lengthB = RecordAdvances(railB, startsB, startsA, false, segmentsB);
  const double longer = std::max(lengthA, lengthB);
  if (!(longer >= kPlanarEpsilon)) {
    outA.AddTail(railA.GetTail());
    outB.AddTail(railB.GetTail());
    return;
  }
  const double n = std::floor(longer / step + 0.1667 + 0.5);
  if (n < 2) {
    outA.AddTail(railA.GetHead());
    outA.AddTail(railA.GetTail());
    outB.AddTail(railB.GetHead());
    outB.AddTail(railB.GetTail());
    return;
  }
  const double steps = doubled ? 2 * n : n;
  if (!(steps <= kMaxRunStitches)) return;
  StepByAdvance(railA, segmentsA, lengthA, int(steps), outA);
  StepByAdvance(railB, segmentsB, lengthB, int(steps), outB);
}

void ResampleRailsEqualCount(const DesignPointList& railA, const DesignPointList& railB, DesignPointList& outA,
                             DesignPointList& outB, double step) {
  if (!IsUsableLength(step)) return;
  double lengthA = 0, lengthB = 0;
  GetPathLength(railA, lengthA);
  GetPathLength(railB, lengthB);
  const double n = std::floor(std::max(lengthA, lengthB) / step + 0.5 + 0.5);
  if (!(n <= kMaxRunStitches)) return;
  DividePolylineEvenly(railA, outA, int(n), true, step, 0);
  DividePolylineEvenly(railB, outB, int(n), true, step, 0);
}

void ResampleRailPair(const DesignPointList& railP, DesignPointList& outQ, const DesignPointList& railQ,
                      DesignPointList& outP, bool matched, bool doubled, double step) {
  if (!IsUsableLength(step)) return;
  DesignPointList flatP, flatQ;
  FlattenPathToPolyline(flatP, railP, 0);
  FlattenPathToPolyline(flatQ, railQ, 0);
  POSITION startP = flatP.GetHeadPosition();
  POSITION startQ = flatQ.GetHeadPosition();
  DesignPointList pieceP, pieceQ, stepsP, stepsQ;
  while (startP != nullptr && startQ != nullptr && startP != flatP.GetTailPosition() &&
         startQ != flatQ.GetTailPosition()) {
    startP = CopyPiece(flatP, startP, pieceP);
    startQ = CopyPiece(flatQ, startQ, pieceQ);
    if (!outP.IsEmpty() && !outQ.IsEmpty()) {
      outP.RemoveTail();
      outQ.RemoveTail();
    }
    stepsP.RemoveAll();
    stepsQ.RemoveAll();
    if (matched) {
      MatchRailSections(pieceP, pieceP.GetHeadPosition(), pieceP.GetTailPosition(), pieceQ, pieceQ.GetHeadPosition(),
                        pieceQ.GetTailPosition(), step);
      StepRailsMatched(pieceP, pieceQ, stepsP, stepsQ, step, doubled);
    } else {
      ResampleRailsEqualCount(pieceP, pieceQ, stepsP, stepsQ, step);
    }
    outP.AddTail(&stepsP);
    outQ.AddTail(&stepsQ);
  }
}

}  // namespace kuv::columnengine
