// Row runs (fills): stretches of nearly straight rows joined at their ends by turns of a right angle or more,
// found in the gaps the zigzag passes left, then cut where they stop looking like one regular fill.
#include <algorithm>
#include <cstdlib>

#include "plintor/geometry/recognizer/stitch_recognizer.h"

namespace plintor {

namespace {

constexpr int kLargeTurn = 900;
constexpr int kUTurn = 1500;       // a row end made of one turn, or of two turns together
constexpr int kSharpSpike = 2200;  // a large turn between two small ones adding up to more than this is a spike
constexpr int kBentRowTenths = 10;

}  // namespace

int CStitchRecognizer::RefineRowRuns() {
  m_nSegments = FindRowRuns();
  m_nSegments = SplitRowRunsAtCorners();
  m_nSegments = TrimRowRunEnds();
  m_nSegments = SplitRowRunsAtBentRows();
  m_nSegments = SplitRowRunsByRowEnds();
  m_nSegments = TrimRowRunsByLength();
  m_nSegments = SplitRowRunsAtSpacingJumps();
  m_nSegments = TrimRowRunsByLength();
  m_nSegments = SplitRowRunsAtSharpTurns();
  m_nSegments = TrimRowRunEnds();
  return m_nSegments;
}

int CStitchRecognizer::FindRowRuns() {
  const int* turn = m_pTurns;
  auto large = [turn](int i) { return std::abs(turn[i]) >= kLargeTurn; };
  const int turns = m_nTurns;
  const int n = m_nSegments;
  const tagSTITCH_SEGMENT* old = m_pSegments;
  tagSTITCH_SEGMENT* list = OpenSegmentList();
  int count = 0;
  int j = 1;
  int i = 0;
  bool reachesEnd = false;
  while (j + m_nRowSpan < turns) {
    int a = 1;
    int g = turns - 1;
    if (n > 0) {
      if (i == 0) {
        g = old[0].nFirst;
      } else {
        a = old[std::min(i, n) - 1].nLast + 1;
        if (i < n) g = old[i].nFirst;
      }
    }
    j = a;
    while (g >= a + m_nRowSpan - 1) {
      while (j < g && large(j)) ++j;
      // A run starts one point before the last large turn in front of its first straight stretch.
      const int d = j > a ? j - 1 : j;
      int counted = 0;
      if (g - j >= m_nMinRowRun - 2) {
        ++j;
        while (j < g && !large(j)) ++j;
        bool open = large(j);
        if (open) counted = 1;
        while (g - d >= m_nMinRowRun - 2 && open && j < g) {
          ++j;
          while (j < g && !large(j)) ++j;
          if (j == turns - 1) {
            ++counted;
            reachesEnd = true;
          }
          if (large(j)) ++counted;
          else open = false;
        }
      }
      if (counted >= m_nMinRun) AppendSegment(list, count, MakeSegment(SEG_FILL, d - 1, reachesEnd ? j + 1 : j));
      a = j + 1;
    }
    if (i < n) AppendSegment(list, count, old[i]);
    ++i;
    j = g;
  }
  for (; i < n; ++i) AppendSegment(list, count, old[i]);
  return CommitSegmentList(list, count);
}

int CStitchRecognizer::SplitRowRunsAtCorners() {
  tagSTITCH_SEGMENT* list = OpenSegmentList();
  int count = 0;
  const int* turn = m_pTurns;
  for (int s = 0; s < m_nSegments; ++s) {
    const tagSTITCH_SEGMENT segment = m_pSegments[s];
    if (segment.nType != SEG_FILL) {
      AppendSegment(list, count, segment);
      continue;
    }
    const int end = segment.nLast;
    int b = segment.nFirst;
    int j = b + 1;
    while (j < end) {
      int counted = 1;
      for (j = b + 1; j < end; ++j) {
        const int t = turn[j];
        if (std::abs(t) >= kUTurn) {
          ++counted;
        } else if (std::abs(t) >= kLargeTurn) {
          // A turn that makes a U-turn together with a neighbour ends a row; alone it is a corner.
          if (std::abs(t + turn[j + 1]) > kUTurn || std::abs(t + turn[j - 1]) > kUTurn) ++counted;
          else break;
        }
      }
      if (counted >= m_nMinRun - 1) AppendSegment(list, count, MakeSegment(SEG_FILL, b, j));
      b = j;
    }
  }
  return CommitSegmentList(list, count);
}

int CStitchRecognizer::SplitRowRunsAtBentRows() {
  tagSTITCH_SEGMENT* list = OpenSegmentList();
  int count = 0;
  const tagCEED_POINT* points = m_pPoints;
  for (int s = 0; s < m_nSegments; ++s) {
    const tagSTITCH_SEGMENT segment = m_pSegments[s];
    if (segment.nType != SEG_FILL) {
      AppendSegment(list, count, segment);
      continue;
    }
    const int first = segment.nFirst;
    const int last = segment.nLast;
    BYTE* mark = GetHighPtr();
    int* rowMark = AllocHighOf<int>(last - first + 2);
    int c = 0;
    rowMark[c++] = 0;
    for (int j = first + 1; j < last; ++j)
      if (std::abs(m_pTurns[j]) >= kLargeTurn) rowMark[c++] = j - first;
    rowMark[c++] = last - first;

    int cutAt = 0;
    for (int l = 0; l < c; ++l) {
      const int rowStart = first + rowMark[l];
      const int rowEnd = l + 1 == c ? last : first + rowMark[l + 1];
      // Bent: a point off the chord by more than a tenth of its length spread over the row's steps.
      bool bent = false;
      if (rowEnd - rowStart > 1) {
        const double chord = PointDistance(points, rowStart, rowEnd);
        const double limit = chord * chord * kBentRowTenths / ((rowEnd - rowStart) * 100.0);
        for (int m = rowStart + 1; m < rowEnd && !bent; ++m) {
          const double d = PointLineDistance(points[m], points[rowStart], points[rowEnd]);
          bent = chord == 0 || d * d > limit;
        }
      }
      if (bent || l + 1 == c) {
        if (l + 1 > cutAt + m_nMinRun - 1)
          AppendSegment(list, count, MakeSegment(SEG_FILL, first + rowMark[cutAt], rowStart));
        cutAt = l + 1;
      }
    }
    SetHighPtr(mark);
  }
  return CommitSegmentList(list, count);
}

int CStitchRecognizer::SplitRowRunsAtSharpTurns() {
  tagSTITCH_SEGMENT* list = OpenSegmentList();
  int count = 0;
  const int* turn = m_pTurns;
  auto small = [turn](int i) { return std::abs(turn[i]) < kLargeTurn; };
  for (int s = 0; s < m_nSegments; ++s) {
    const tagSTITCH_SEGMENT segment = m_pSegments[s];
    if (segment.nType != SEG_FILL) {
      AppendSegment(list, count, segment);
      continue;
    }
    const int end = segment.nLast;
    int j = segment.nFirst;
    int k = j + 1;
    while (k < end) {
      int counted = 1;
      for (k = j + 1; k < end; ++k) {
        if (small(k)) continue;
        ++counted;
        // An isolated reversal between two straight stretches ends the piece.
        if (k - 1 > j && k + 1 < end && small(k - 1) && small(k + 1) &&
            std::abs(turn[k]) + std::abs(turn[k - 1]) + std::abs(turn[k + 1]) > kSharpSpike)
          break;
      }
      if (counted >= m_nMinRun - 1) AppendSegment(list, count, MakeSegment(SEG_FILL, j, k));
      j = k;
    }
  }
  return CommitSegmentList(list, count);
}

}  // namespace plintor
