// Curve runs: stretches the other detectors left whose turns are all gentle, bend one way, follow a circle and
// keep an even stitch length; the run builder makes curved runs of them.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plintor/geometry/recognizer/stitch_recognizer.h"

namespace plintor {

namespace {

constexpr int kFlatTurn = 300;
constexpr int kLevelSum = 10;  // five-turn sums within this band neither bend nor flip the run
constexpr double kCurvatureSpread = 0.2;
constexpr double kStepSpread = 0.1;

bool Close(double x, double y) { return std::fabs(x - y) < kCurvatureSpread * std::min(x, y); }

}  // namespace

int CStitchRecognizer::FindCurveRuns() {
  m_nSegments = FindFlatRuns();
  m_nSegments = SplitAtInflections();
  m_nSegments = KeepConstantCurvature();
  m_nSegments = KeepEvenSteps();
  return m_nSegments;
}

int CStitchRecognizer::FindFlatRuns() {
  const int r = m_nMinCurveRun;
  const int turns = m_nTurns;
  const int* t = m_pTurns;
  int lastEnd = 0;
  return WalkGaps(r, false, [&](int gs, int ge, int& pos, tagSTITCH_SEGMENT* list, int& count) {
    (void)gs;
    while (ge >= pos + r - 1) {
      while (std::abs(t[pos]) >= kFlatTurn && pos < ge) ++pos;
      const int s = pos;
      int q = s + 1;
      if (q + r - 1 > ge) {
        pos = q;
        continue;
      }
      while (std::abs(t[q]) < kFlatTurn && q < ge) ++q;
      if (q - s >= r - 2) {
        const int first = (s == 1 || s > lastEnd) ? s - 1 : s;
        const int last = (ge == turns - 1 && q == ge) ? ge + 1 : q;
        if (last - first >= r - 1) AppendSegment(list, count, MakeSegment(SEG_CURVE, first, last));
        lastEnd = q;
      }
      pos = q;
    }
  });
}

int CStitchRecognizer::SplitAtInflections() {
  const int n = m_nSegments;
  const tagSTITCH_SEGMENT* old = m_pSegments;
  tagSTITCH_SEGMENT* list = OpenSegmentList();
  int count = 0;
  const int* t = m_pTurns;
  enum Side { kLevel, kUp, kDown };
  for (int i = 0; i < n; ++i) {
    const tagSTITCH_SEGMENT& segment = old[i];
    if (segment.nType != SEG_CURVE) {
      AppendSegment(list, count, segment);
      continue;
    }
    const int b = segment.nFirst;
    const int e = segment.nLast;
    BYTE* mark = GetHighPtr();
    int* sums = AllocHighOf<int>(e - b + 1);
    int k = 0;
    for (int j = b + 1; j < e - 4; ++j) sums[k++] = t[j] + t[j + 1] + t[j + 2] + t[j + 3] + t[j + 4];
    for (int l = 0; l < k;) {
      Side side = sums[l] > kLevelSum ? kUp : sums[l] < -kLevelSum ? kDown : kLevel;
      const int start = l;
      if (side != kLevel) {
        while (l < k) {
          const bool flip = (sums[l] > kLevelSum && side == kDown) || (sums[l] < -kLevelSum && side == kUp);
          ++l;
          if (flip) {
            side = kLevel;
            break;
          }
        }
      }
      const int newFirst = b + start;
      const int newLast = side == kLevel ? b + l + 3 : e;
      if (newLast >= newFirst + m_nMinCurveRun - 1) AppendSegment(list, count, MakeSegment(SEG_CURVE, newFirst, newLast));
      l += 3;
    }
    SetHighPtr(mark);
  }
  return CommitSegmentList(list, count);
}

int CStitchRecognizer::KeepConstantCurvature() {
  const int n = m_nSegments;
  const tagSTITCH_SEGMENT* old = m_pSegments;
  tagSTITCH_SEGMENT* list = OpenSegmentList();
  int count = 0;
  const tagCEED_POINT* p = m_pPoints;
  for (int i = 0; i < n; ++i) {
    const tagSTITCH_SEGMENT& segment = old[i];
    if (segment.nType == SEG_CURVE) {
      const int a = segment.nFirst;
      const int b = segment.nLast;
      const int mid = (a + b) / 2;
      const int q1 = (a + mid) / 2;
      const int q3 = (mid + b) / 2;
      const double c1 = Curvature3(p[a], p[mid], p[q1]);
      const double c2 = Curvature3(p[b], p[mid], p[q3]);
      const double c3 = Curvature3(p[q1], p[mid], p[q3]);
      // A curvature of 0 is never within a share of 0, so straight runs are left to the line detector.
      const bool constant = c1 >= 0 && c2 >= 0 && c3 >= 0 && Close(c1, c2) && Close(c2, c3) && Close(c3, c1);
      if (!constant) continue;
    }
    AppendSegment(list, count, segment);
  }
  return CommitSegmentList(list, count);
}

int CStitchRecognizer::KeepEvenSteps() {
  const int n = m_nSegments;
  const tagSTITCH_SEGMENT* old = m_pSegments;
  tagSTITCH_SEGMENT* list = OpenSegmentList();
  int count = 0;
  for (int i = 0; i < n; ++i) {
    const tagSTITCH_SEGMENT& segment = old[i];
    if (segment.nType == SEG_CURVE) {
      const int a = segment.nFirst;
      const int b = segment.nLast;
      const double mean = MeanStepBetween(a, b);
      double dev = 0;
      for (int j = a + 1; j <= b; ++j) dev += std::fabs(PointDistance(m_pPoints, j - 1, j) - mean);
      dev /= b - a;
      if (!(kStepSpread * mean > dev)) continue;
    }
    AppendSegment(list, count, segment);
  }
  return CommitSegmentList(list, count);
}

}  // namespace plintor
