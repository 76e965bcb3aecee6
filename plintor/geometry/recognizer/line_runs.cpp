// Straight-line runs: chains of straight stretches with even stitch length (a run stitch along a polyline). The
// corners are marked on the points for the run builder; the turn that makes a corner adapts to how straight the
// stretch is.
#include <cmath>
#include <cstdlib>

#include "plintor/geometry/recognizer/stitch_recognizer.h"

namespace plintor {

namespace {

constexpr int kCornerTurn = 150;
constexpr int kStraightLimit = 50;
constexpr int kGentleTurn = 50;
constexpr double kChordSlack = 0.2;  // of a step
constexpr double kStepSpread = 0.2;  // of the mean step
constexpr double kStepsPerBreak = 2.0;

}  // namespace

int CStitchRecognizer::FindLineRuns() {
  m_nSegments = FindStraightRuns();
  m_nSegments = MarkLineBreaks();
  return m_nSegments;
}

int CStitchRecognizer::AdaptiveTurnLimit(int a, int c) const {
  if (c < a + 4) return kCornerTurn;
  int zeros = 0, gentle = 0, gentleSum = 0;
  for (int j = a + 1; j < c; ++j) {
    const int turn = std::abs(m_pTurns[j]);
    if (turn == 0) {
      ++zeros;
    } else if (turn < kGentleTurn) {
      ++gentle;
      gentleSum += turn;
    }
  }
  const int half = (c - a - 1) / 2;
  if (zeros > half) return kStraightLimit;
  if (zeros + gentle <= half) return kCornerTurn;
  const int limit = 4 * gentleSum / (zeros + gentle);
  if (limit < kStraightLimit) return kStraightLimit;
  if (limit >= kCornerTurn) return kCornerTurn;
  return limit;
}

int CStitchRecognizer::NextAdaptiveBreak(int a, int c) const {
  const int limit = AdaptiveTurnLimit(a, c);
  for (int j = a + 1; j < c; ++j)
    if (std::abs(m_pTurns[j]) > limit) return j;
  return c;
}

int CStitchRecognizer::NextLineBreak(int d, int end) const {
  int i = d + 1;
  while (i < end && std::abs(m_pTurns[i]) <= kCornerTurn) ++i;
  if (i < d + 4) return i;
  return NextAdaptiveBreak(d, i);
}

int CStitchRecognizer::IsStraightStretch(int s, int e) const {
  const tagCEED_POINT* p = m_pPoints;
  const double step = Distance(p[s], p[e]) / (e - s);
  for (int i = s + 1; i < e; ++i)
    if (PointLineDistance(p[i], p[s], p[e]) > kChordSlack * step) return 0;
  return 1;
}

int CStitchRecognizer::HasEvenSteps(int s, int e) {
  const int n = e - s;
  if (n <= 0) return 0;
  BYTE* mark = GetHighPtr();
  double* length = AllocHighOf<double>(n);
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    length[i] = PointDistance(m_pPoints, s + i, s + i + 1);
    sum += length[i];
  }
  const double mean = sum / n;
  double squares = 0;
  for (int i = 0; i < n; ++i) squares += (length[i] - mean) * (length[i] - mean);
  SetHighPtr(mark);
  return std::sqrt(squares) / n <= kStepSpread * mean ? 1 : 0;
}

int CStitchRecognizer::FindStraightRuns() {
  const int r = m_nMinLineRun;
  const int turns = m_nTurns;
  return WalkGaps(r, false, [&](int gs, int ge, int& pos, tagSTITCH_SEGMENT* list, int& count) {
    // A run may start on the point the segment before ends on, and end on the last point.
    if (gs > 0 && ge > 1) --gs;
    if (ge == turns - 1) ge = turns;
    int runStart = gs;
    for (int d = gs; d < ge;) {
      const int e = NextLineBreak(d, ge);
      const bool straight = e > d + 1 && (e == d + 2 || (IsStraightStretch(d, e) && HasEvenSteps(d, e)));
      if (straight) {
        if (e == ge) {
          if (ge > runStart + r - 1) AppendSegment(list, count, MakeSegment(SEG_LINE, runStart, ge));
          break;
        }
      } else {
        if (d > runStart + r - 1) AppendSegment(list, count, MakeSegment(SEG_LINE, runStart, d));
        runStart = e;
        if (e == ge) break;
      }
      d = e;
    }
    pos = runStart;
  });
}

int CStitchRecognizer::MarkLineBreaks() {
  const int n = m_nSegments;
  const tagSTITCH_SEGMENT* old = m_pSegments;
  tagSTITCH_SEGMENT* list = OpenSegmentList();
  int count = 0;
  for (int i = 0; i < n; ++i) {
    const tagSTITCH_SEGMENT& segment = old[i];
    if (segment.nType != SEG_LINE) {
      AppendSegment(list, count, segment);
      continue;
    }
    const int first = segment.nFirst;
    const int last = segment.nLast;
    BYTE* mark = GetHighPtr();
    int* breaks = nullptr;  // the breaks lie downward from here, one int taken per break
    int j = 0;
    for (int pos = first; pos < last; ++j) {
      pos = NextLineBreak(pos, last);
      int* slot = AllocHighOf<int>(1);
      if (!breaks) breaks = slot;
      *slot = pos;
    }
    if (j > 0 && static_cast<double>(last - first) / j > kStepsPerBreak) {
      AppendSegment(list, count, segment);
      for (int k = 0; k < j; ++k) m_pPoints[*(breaks - k)].byKind = RECOG_MARK_LINE_BREAK;
      m_pPoints[first].byKind = RECOG_MARK_LINE_BREAK;
      m_pPoints[last].byKind = RECOG_MARK_LINE_BREAK;
    }
    SetHighPtr(mark);
  }
  return CommitSegmentList(list, count);
}

}  // namespace plintor
