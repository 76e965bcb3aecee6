// Seams between zigzag pieces and irregular stretches: two pieces of one column are merged across a short
// irregular stretch, and a boundary moves by a point when the point next to it fits the zigzag.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plintor/geometry/recognizer/stitch_recognizer.h"

namespace plintor {

namespace {

bool IsZigzagPiece(const tagSTITCH_SEGMENT& s) { return s.nType == SEG_ZIGZAG || s.nType == SEG_REGULAR_INSIDE; }

constexpr int kRepairRounds = 5;

}  // namespace

int CStitchRecognizer::IsCloseInt(int x, int y, int percent) {
  return std::abs(x - y) < std::max(x, y) * percent / 100 ? 1 : 0;
}

int CStitchRecognizer::IsCloseDouble(double x, double y, double percent) {
  return std::fabs(x - y) < std::max(x, y) * percent / 100 ? 1 : 0;
}

int CStitchRecognizer::SameSignOrZero(int t1, int t2) {
  return t1 == 0 || t2 == 0 || (t1 > 0) == (t2 > 0) ? 1 : 0;
}

int CStitchRecognizer::SideLegAngle(const tagSTITCH_SEGMENT& segment) const {
  const int first = segment.nFirst;
  const int last = segment.nLast;
  auto edgeAverage = [&](int from, int divisor) {
    if (divisor <= 0) return 0;
    int sum = 0;
    for (int i = from; i < last; i += 2) sum += LegAngleAt(i);
    return sum / divisor;
  };
  const int one = edgeAverage(first + 1, (last - first) / 2);
  if (last <= first + 2) return one;
  return std::max(one, edgeAverage(first + 2, (last - first - 1) / 2));
}

int CStitchRecognizer::MaxLegAngle(const tagSTITCH_SEGMENT& segment) const {
  // Only interior points have turns.
  const int from = std::max(segment.nFirst, 1);
  const int to = std::min(segment.nLast, m_nPoints - 2);
  int best = 0;
  for (int i = from; i <= to; ++i) best = std::max(best, LegAngleAt(i));
  return best;
}

double CStitchRecognizer::MeanStepLength(const tagSTITCH_SEGMENT& segment) const {
  if (segment.nLast <= segment.nFirst) return 0.0;
  return MeanStepBetween(segment.nFirst, segment.nLast);
}

double CStitchRecognizer::MaxStepLength(const tagSTITCH_SEGMENT& segment) const {
  double best = 0;
  for (int i = segment.nFirst + 1; i <= segment.nLast; ++i) best = std::max(best, PointDistance(m_pPoints, i - 1, i));
  return best;
}

int CStitchRecognizer::MergeAcrossShortIrregular() {
  const int n = m_nSegments;
  if (n < 3) return n;
  const tagSTITCH_SEGMENT* old = m_pSegments;
  tagSTITCH_SEGMENT* list = OpenSegmentList();
  int count = 0;
  int j = 1;
  while (j < n - 1) {
    const tagSTITCH_SEGMENT& prev = old[j - 1];
    const tagSTITCH_SEGMENT& cur = old[j];
    const tagSTITCH_SEGMENT& next = old[j + 1];
    bool merge = false;
    if (cur.nType == SEG_IRREGULAR && IsZigzagPiece(prev) && prev.nLast == cur.nFirst && IsZigzagPiece(next) &&
        next.nFirst == cur.nLast && cur.nLast < cur.nFirst + m_nMinRun - 1) {
      const int g = SideLegAngle(prev);
      const int h = SideLegAngle(next);
      const double sp = MeanStepLength(prev);
      const double sn = MeanStepLength(next);
      if (IsCloseInt(g, h, 15) && IsCloseDouble(sp, sn, 30)) {
        const int m = MaxLegAngle(cur);
        const double ms = MaxStepLength(cur);
        auto fits = [&](int anglePercent, double stepPercent) {
          return IsCloseInt(m, g, anglePercent) && IsCloseInt(m, h, anglePercent) &&
                 IsCloseDouble(ms, sp, stepPercent) && IsCloseDouble(ms, sn, stepPercent);
        };
        merge = fits(15, 70) || fits(50, 50);
      }
    }
    if (merge) {
      tagSTITCH_SEGMENT joined = cur;
      joined.nType = SEG_ZIGZAG;
      joined.nFirst = prev.nFirst;
      joined.nLast = next.nLast;
      AppendSegment(list, count, joined);
      j += 3;
    } else {
      AppendSegment(list, count, prev);
      ++j;
    }
  }
  for (int k = j - 1; k < n; ++k) AppendSegment(list, count, old[k]);
  return CommitSegmentList(list, count);
}

int CStitchRecognizer::ExtendZigzagBackward() {
  const int n = m_nSegments;
  if (n < 2) return n;
  const tagSTITCH_SEGMENT* old = m_pSegments;
  tagSTITCH_SEGMENT* list = OpenSegmentList();
  int count = 0;
  int i = 0;
  while (i < n - 1) {
    tagSTITCH_SEGMENT cur = old[i];
    tagSTITCH_SEGMENT next = old[i + 1];
    const int e = cur.nLast;
    bool move = false;
    // The test reads points e - 1 to e + 3.
    if (cur.nType == SEG_IRREGULAR && next.nType == SEG_ZIGZAG && e == next.nFirst && e >= 1 &&
        e + 3 <= m_nPoints - 1 && SameSignOrZero(m_pTurns[e], m_pTurns[e + 2])) {
      const double d1 = PointDistance(m_pPoints, e - 1, e + 1);
      const double d2 = PointDistance(m_pPoints, e, e + 2);
      const double d3 = PointDistance(m_pPoints, e + 1, e + 3);
      bool ok = true;
      if (d2 <= d1) {
        if (d3 <= 0 || d1 < 1) ok = false;
        else if (d1 > 3 && d3 > 3) ok = std::fabs(d3 / d1 - 1) <= 0.35;
        else ok = std::fabs(d1 - d3) <= 2;
      } else {
        if (d2 < 1) ok = false;
        else if (d2 > 2) ok = d3 / d2 <= 1.2;
        else ok = d3 - d2 <= 1;
      }
      if (ok) {
        const int a = LegAngleAt(e);
        const int b = LegAngleAt(e + 2);
        const int h = SideLegAngle(next);
        const double s1 = PointDistance(m_pPoints, e - 1, e);
        const double s2 = PointDistance(m_pPoints, e + 1, e + 2);
        move = ((IsCloseInt(a, b, 15) || IsCloseInt(a, h, 15)) && IsCloseDouble(s1, s2, 70)) ||
               ((IsCloseInt(a, b, 50) || IsCloseInt(a, h, 50)) && IsCloseDouble(s1, s2, 50));
      }
    }
    if (move) {
      cur.nLast = next.nFirst = e - 1;
      if (cur.nLast > cur.nFirst) AppendSegment(list, count, cur);
      AppendSegment(list, count, next);
      i += 2;
    } else {
      AppendSegment(list, count, cur);
      ++i;
    }
  }
  if (i == n - 1) AppendSegment(list, count, old[n - 1]);
  return CommitSegmentList(list, count);
}

int CStitchRecognizer::ExtendZigzagForward() {
  const int n = m_nSegments;
  if (n < 2) return n;
  const tagSTITCH_SEGMENT* old = m_pSegments;
  tagSTITCH_SEGMENT* list = OpenSegmentList();
  int count = 0;
  int i = 0;
  while (i < n - 1) {
    tagSTITCH_SEGMENT cur = old[i];
    tagSTITCH_SEGMENT next = old[i + 1];
    const int e = cur.nLast;
    bool move = false;
    // The test reads points e - 2 to e + 1.
    if (cur.nType == SEG_ZIGZAG && next.nType == SEG_IRREGULAR && e == next.nFirst && e >= 3 &&
        e + 1 <= m_nPoints - 1 && SameSignOrZero(m_pTurns[e], m_pTurns[e - 2])) {
      const int a = LegAngleAt(e);
      const int b = LegAngleAt(e - 2);
      const int h = SideLegAngle(cur);
      const double s1 = PointDistance(m_pPoints, e, e + 1);
      const double s2 = PointDistance(m_pPoints, e - 1, e);
      move = ((IsCloseInt(a, b, 15) || IsCloseInt(a, h, 15)) && IsCloseDouble(s1, s2, 70)) ||
             ((IsCloseInt(a, b, 50) || IsCloseInt(a, h, 50)) && IsCloseDouble(s1, s2, 50));
    }
    if (move) {
      cur.nLast = next.nFirst = e + 1;
      AppendSegment(list, count, cur);
      if (next.nLast > next.nFirst) AppendSegment(list, count, next);
      i += 2;
    } else {
      AppendSegment(list, count, cur);
      ++i;
    }
  }
  if (i == n - 1) AppendSegment(list, count, old[n - 1]);
  return CommitSegmentList(list, count);
}

int CStitchRecognizer::RepairZigzagBoundaries() {
  m_nSegments = MergeAcrossShortIrregular();
  for (int round = 0; round < kRepairRounds; ++round) {
    m_nSegments = ExtendZigzagBackward();
    m_nSegments = ExtendZigzagForward();
  }
  return m_nSegments;
}

}  // namespace plintor
