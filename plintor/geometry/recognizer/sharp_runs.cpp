// Sharp-turn runs: stretches the zigzag detector left although the needle turns back sharply at every point; they
// are built as columns, after cutting off far too long steps and far too open points. Short ones that mostly turn
// one way are curls, not columns.
#include <algorithm>
#include <cstdlib>

#include "plintor/geometry/recognizer/stitch_recognizer.h"

namespace plintor {

namespace {

constexpr int kSharpTurn = 1350;
constexpr double kOutlier = 6.0;  // a step or leg angle this many times the mean of the others does not belong
constexpr int kCurlSpan = 15;     // segments of at most this many steps are checked for curls
constexpr int kCurlTurn = 150;
constexpr double kOneWayShare = 0.8;

}  // namespace

int CStitchRecognizer::FindSharpRuns() {
  m_nSegments = FindSharpTurnRuns();
  m_nSegments = SplitAtLongSteps();
  m_nSegments = SplitAtOpenPoints();
  return m_nSegments;
}

int CStitchRecognizer::FindSharpTurnRuns() {
  const int r = m_nMinSharpRun;
  const int* t = m_pTurns;
  return WalkGaps(r, false, [&](int gs, int ge, int& pos, tagSTITCH_SEGMENT* list, int& count) {
    int lastEnd = gs - 1;
    while (ge >= pos + r - 1) {
      while (std::abs(t[pos]) < kSharpTurn && pos < ge) ++pos;
      const int s = pos;
      int q = s + 1;
      if (s + r - 2 > ge) {
        pos = q;
        continue;
      }
      while (std::abs(t[q]) >= kSharpTurn && q < ge) ++q;
      if (q - s >= r - 2) {
        const int first = (s == 1 || s > lastEnd) ? s - 1 : s;
        if (q - first >= r - 1) AppendSegment(list, count, MakeSegment(SEG_SHARP, first, q));
        lastEnd = q;
      }
      pos = q;
    }
  });
}

int CStitchRecognizer::SplitAtLongSteps() {
  const int n = m_nSegments;
  const tagSTITCH_SEGMENT* old = m_pSegments;
  tagSTITCH_SEGMENT* list = OpenSegmentList();
  int count = 0;
  const int r = m_nMinSharpRun;
  auto piece = [&](const tagSTITCH_SEGMENT& from, int first, int last) {
    tagSTITCH_SEGMENT cut = from;
    cut.nFirst = first;
    cut.nLast = last;
    AppendSegment(list, count, cut);
  };
  for (int i = 0; i < n; ++i) {
    const tagSTITCH_SEGMENT& segment = old[i];
    const int a = segment.nFirst;
    const int b = segment.nLast;
    if (segment.nType != SEG_SHARP || b - a <= 2) {
      AppendSegment(list, count, segment);
      continue;
    }
    double sum = 0, max1 = 0, max2 = 0;
    int g = a, h = a;
    for (int j = a + 1; j <= b; ++j) {
      const double len = PointDistance(m_pPoints, j - 1, j);
      sum += len;
      if (len > max1) {
        max2 = max1;
        g = h;
        max1 = len;
        h = j - 1;
      } else if (len > max2) {
        max2 = len;
        g = j - 1;
      }
    }
    const double mean = (sum - max1 - max2) / (b - a - 2);
    if (max2 > kOutlier * mean) {
      const int lo = std::min(g, h);
      const int hi = std::max(g, h);
      if (lo >= a + r - 1) piece(segment, a, lo);
      if (hi >= lo + r) piece(segment, lo + 1, hi);
      if (b >= hi + r) piece(segment, hi + 1, b);
    } else if (max1 > kOutlier * mean) {
      if (h >= a + r - 1) piece(segment, a, h);
      if (b >= h + r) piece(segment, h + 1, b);
    } else {
      AppendSegment(list, count, segment);
    }
  }
  return CommitSegmentList(list, count);
}

int CStitchRecognizer::SplitAtOpenPoints() {
  const int n = m_nSegments;
  const tagSTITCH_SEGMENT* old = m_pSegments;
  tagSTITCH_SEGMENT* list = OpenSegmentList();
  int count = 0;
  const int r = m_nMinSharpRun;
  auto piece = [&](const tagSTITCH_SEGMENT& from, int first, int last) {
    tagSTITCH_SEGMENT cut = from;
    cut.nFirst = first;
    cut.nLast = last;
    AppendSegment(list, count, cut);
  };
  for (int i = 0; i < n; ++i) {
    const tagSTITCH_SEGMENT& segment = old[i];
    const int a = segment.nFirst;
    const int b = segment.nLast;
    if (segment.nType != SEG_SHARP || b - a <= 3) {
      AppendSegment(list, count, segment);
      continue;
    }
    int sum = 0, max1 = 0, max2 = 0;
    int e = a + 1, h = a + 1;
    for (int j = a + 1; j < b; ++j) {
      const int o = LegAngleAt(j);
      sum += o;
      if (o > max1) {
        max2 = max1;
        e = h;
        max1 = o;
        h = j;
      } else if (o > max2) {
        max2 = o;
        e = j;
      }
    }
    const double mean = static_cast<double>(sum - max1 - max2) / (b - a - 3);
    if (max2 > kOutlier * mean) {
      const int lo = std::min(e, h);
      const int hi = std::max(e, h);
      if (lo >= a + r - 1) piece(segment, a, lo);
      if (hi >= lo + r - 1) piece(segment, lo, hi);
      if (b >= hi + r - 1) piece(segment, hi, b);
    } else if (max1 > kOutlier * mean) {
      if (h >= a + r - 1) piece(segment, a, h);
      if (b >= h + r - 1) piece(segment, h, b);
    } else {
      AppendSegment(list, count, segment);
    }
  }
  return CommitSegmentList(list, count);
}

int CStitchRecognizer::DropShortCurls() {
  const int n = m_nSegments;
  const tagSTITCH_SEGMENT* old = m_pSegments;
  tagSTITCH_SEGMENT* list = OpenSegmentList();
  int count = 0;
  for (int i = 0; i < n; ++i) {
    const tagSTITCH_SEGMENT& segment = old[i];
    const bool sharp = segment.nType == SEG_BRIDGE || segment.nType == SEG_SHARP;
    const int interior = segment.nLast - segment.nFirst - 1;
    if (sharp && segment.nLast <= segment.nFirst + kCurlSpan && interior > 0) {
      int pos = 0, neg = 0, sum = 0;
      for (int k = segment.nFirst + 1; k < segment.nLast; ++k) {
        const int turn = m_pTurns[k];
        if (turn > 0) ++pos;
        if (turn < 0) ++neg;
        sum += std::abs(turn);
      }
      const bool oneWay = pos > kOneWayShare * interior || neg > kOneWayShare * interior;
      if (sum / interior > kCurlTurn && oneWay) continue;
    }
    AppendSegment(list, count, segment);
  }
  return CommitSegmentList(list, count);
}

}  // namespace plintor
