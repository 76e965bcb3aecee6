// Row runs seen as sequences of row ends: only the stretches whose row-end polygon turns alternately one way and
// the other are kept, and runs are cut where the spacing between rows jumps.
#include <cmath>
#include <cstdlib>

#include "plintor/geometry/recognizer/stitch_recognizer.h"

namespace plintor {

namespace {

constexpr int kLargeTurn = 900;
constexpr int kNearReversal = 1797;  // a row-end turn this sharp alternates whichever way it goes
constexpr int kToleratedLeg = 20;    // a same-way row-end turn this close to a reversal is tolerated once placed
constexpr int kRhythmMargin = 4;
constexpr double kSpacingJump = 3.0;

// Offsets from first of the corners of a row run: its first point, every large turn inside and its last point.
int CollectCorners(const int* turn, int first, int last, int* offsets) {
  int c = 0;
  offsets[c++] = 0;
  for (int j = first + 1; j < last; ++j)
    if (std::abs(turn[j]) >= kLargeTurn) offsets[c++] = j - first;
  offsets[c++] = last - first;
  return c;
}

}  // namespace

int CStitchRecognizer::SplitRowRunsByRowEnds() {
  tagSTITCH_SEGMENT* list = OpenSegmentList();
  int count = 0;
  const int minRun = m_nMinRun;
  const int wild = m_nWildTurn;
  for (int seg = 0; seg < m_nSegments; ++seg) {
    const tagSTITCH_SEGMENT segment = m_pSegments[seg];
    if (segment.nType != SEG_FILL) {
      AppendSegment(list, count, segment);
      continue;
    }
    const int first = segment.nFirst;
    const int last = segment.nLast;
    BYTE* mark = GetHighPtr();
    const int room = last - first + 2;
    auto* corners = AllocHighOf<tagCEED_POINT>(room);
    int* offset = AllocHighOf<int>(room);
    const int c = CollectCorners(m_pTurns, first, last, offset);
    for (int i = 0; i < c; ++i) corners[i] = m_pPoints[first + offset[i]];
    // Turns of the row-end polygon at its inner corners: R(i) is the turn at corner i + 1.
    BYTE* low = GetLowPtr();
    int turnCount = 0;
    const int* polygon = ComputeTurnAngles(corners, c, turnCount);
    int* r = AllocHighOf<int>(c);
    const int t = c - 2;
    for (int i = 0; i < t; ++i) r[i] = polygon[i + 1];
    FreeLow(static_cast<int>(GetLowPtr() - low));

    int s = 0;
    int k = 1;
    while (k + minRun - 2 <= t) {
      k = s + 1;
      int side = 0;  // +1 positive, -1 negative, 0 none
      if (r[s] > 0 && r[s] != wild) side = 1;
      else if (r[s] < 0 && r[s] != wild) side = -1;
      while (k < t && side != 0) {
        const int e = r[k];
        const bool agrees = (0 < e && e < kNearReversal && side > 0) || (-kNearReversal < e && e < 0 && side < 0) ||
                            e == wild;
        if (!agrees) {
          side = -side;
        } else {
          const bool placed = (kRhythmMargin <= k - s && k - s <= minRun - 1) ||
                              (k + kRhythmMargin <= t && t <= k + minRun);
          if (!placed || LegAngle(e) >= kToleratedLeg) {
            if (k - s >= minRun - 1) break;
            s = k;
          }
        }
        ++k;
      }
      if (side != 0 && k - s > minRun - 2)
        AppendSegment(list, count, MakeSegment(SEG_FILL, first + offset[s], first + offset[k + 1]));
      s = side != 0 ? k + 1 : k;
    }
    SetHighPtr(mark);
  }
  return CommitSegmentList(list, count);
}

int CStitchRecognizer::IsSpacingBroken(const double* w, int n) {
  if (n <= 0) return 0;
  double max = w[0];
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    if (w[i] > max) max = w[i];
    sum += w[i];
  }
  const double mean = sum / n;
  double deviation = 0;
  for (int i = 0; i < n; ++i) deviation += std::fabs(mean - w[i]);
  deviation /= n;
  const bool irregular = max >= 2 && mean >= 2 ? max / mean > 2.5 : max - mean > 3;
  const bool uneven = mean > 0 && deviation / mean > 0.35;
  return irregular || uneven ? 1 : 0;
}

void CStitchRecognizer::CutAtSpacingJumps(tagSTITCH_SEGMENT* list, int& count, const tagSTITCH_SEGMENT& segment,
                                          const int* offset, int c, const double* w) {
  const int first = segment.nFirst;
  const int n = c - 3;
  int start = 0;
  for (int i = 0; i < n - 2;) {
    const double a = w[i];
    const double b = w[i + 1];
    const bool cut = std::fabs(a - b) >= kSpacingJump && (!(a > 2 && b > 2) || a / b > 2 || b / a > 2);
    if (!cut) {
      ++i;
      continue;
    }
    if (i - start > m_nMinRun - 2)
      AppendSegment(list, count, MakeSegment(SEG_FILL, first + offset[start], first + offset[i + 2]));
    start = i + 2;
    i += 2;
  }
  if (c > start + m_nMinRun - 1) {
    tagSTITCH_SEGMENT rest = segment;
    rest.nFirst = first + offset[start];
    AppendSegment(list, count, rest);
  }
}

int CStitchRecognizer::SplitRowRunsAtSpacingJumps() {
  tagSTITCH_SEGMENT* list = OpenSegmentList();
  int count = 0;
  const tagCEED_POINT* points = m_pPoints;
  for (int seg = 0; seg < m_nSegments; ++seg) {
    const tagSTITCH_SEGMENT segment = m_pSegments[seg];
    if (segment.nType != SEG_FILL) {
      AppendSegment(list, count, segment);
      continue;
    }
    const int first = segment.nFirst;
    const int last = segment.nLast;
    BYTE* mark = GetHighPtr();
    int* offset = AllocHighOf<int>(last - first + 2);
    const int c = CollectCorners(m_pTurns, first, last, offset);
    double* w = AllocHighOf<double>(c + 2);
    auto corner = [&](int i) { return points[first + offset[i]]; };
    // The spacing at a row: the mean distance of the two row ends before it from the line of the next row.
    const int n = c - 3;
    for (int i = 0; i < n; ++i)
      w[i] = (PointLineDistance(corner(i), corner(i + 2), corner(i + 3)) +
              PointLineDistance(corner(i + 1), corner(i + 2), corner(i + 3))) /
             2;
    if (!IsSpacingBroken(w, n)) {
      AppendSegment(list, count, segment);
      SetHighPtr(mark);
      continue;
    }
    CutAtSpacingJumps(list, count, segment, offset, c, w);
    SetHighPtr(mark);
  }
  return CommitSegmentList(list, count);
}

}  // namespace plintor
