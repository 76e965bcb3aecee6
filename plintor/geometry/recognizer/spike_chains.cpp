// Spike chains: out-and-back excursions of the needle placed one after another stay machine stitches; a chain is
// cut where the spacing of its spikes jumps.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plintor/geometry/recognizer/stitch_recognizer.h"

namespace plintor {

namespace {

constexpr int kTipTurn = 1600;
constexpr int kLegTurn = 200;
constexpr int kLegSpread = 100;  // the two legs of a spike lie within 10 degrees
constexpr double kSpacingJump = 0.4;

}  // namespace

int CStitchRecognizer::FindSpikeChains() {
  m_nSegments = FindSpikeRuns();
  m_nSegments = SplitSpikeRuns();
  return m_nSegments;
}

int CStitchRecognizer::FindSpike(int from, int to, int& s, int& e) const {
  const int* t = m_pTurns;
  int p = from + 1;
  while (p < to && std::abs(t[p]) < kTipTurn) ++p;
  if (p >= to) return 0;
  int q = 1;
  while (p - q > from && p + q < to && std::abs(t[p - q]) < kLegTurn && std::abs(t[p + q]) < kLegTurn) ++q;
  const int o1 = LineOrientation(m_pPoints[p - q], m_pPoints[p]);
  const int o2 = LineOrientation(m_pPoints[p + q], m_pPoints[p]);
  int g = std::abs(o1 - o2);
  if (g > 1800) return 0;  // a leg without direction
  if (g > 900) g = 1800 - g;
  if (g > kLegSpread) return 0;
  s = p - q;
  e = p + q;
  return 1;
}

int CStitchRecognizer::FindSpikeRuns() {
  const int r = m_nMinSpikeRun;
  const int minSpikes = m_nMinSpikes;
  return WalkGaps(r, true, [&](int gs, int ge, int& pos, tagSTITCH_SEGMENT* list, int& count) {
    (void)gs;
    while (ge >= pos + r - 1) {
      int s = 0, e = 0;
      if (!FindSpike(pos, ge, s, e)) return;
      const int start = s;
      int spikes = 1;
      pos = e;
      while (ge >= pos + 2) {
        if (FindSpike(pos, ge, s, e)) {
          if (s == pos + 1) {
            pos = e;
            ++spikes;
            continue;
          }
          // A spike further on starts the next chain.
          if (spikes >= minSpikes) AppendSegment(list, count, MakeSegment(SEG_SPIKES, start, pos));
          spikes = 0;
          break;
        }
        if (spikes >= minSpikes) AppendSegment(list, count, MakeSegment(SEG_SPIKES, start, pos));
        spikes = 0;
        pos = ge;
        break;
      }
      if (spikes >= minSpikes) {
        AppendSegment(list, count, MakeSegment(SEG_SPIKES, start, pos));
        return;
      }
    }
  });
}

int CStitchRecognizer::SplitSpikeRuns() {
  const int n = m_nSegments;
  const tagSTITCH_SEGMENT* old = m_pSegments;
  tagSTITCH_SEGMENT* list = OpenSegmentList();
  int count = 0;
  const int* t = m_pTurns;
  for (int i = 0; i < n; ++i) {
    const tagSTITCH_SEGMENT& segment = old[i];
    if (segment.nType != SEG_SPIKES) {
      AppendSegment(list, count, segment);
      continue;
    }
    const int first = segment.nFirst;
    const int last = segment.nLast;
    // Every spike spans at least three points, so one base per three points is room enough.
    const int room = (last - first) / 3 + 1;
    BYTE* mark = GetHighPtr();
    double* ratio = AllocHighOf<double>(room);
    int* index = AllocHighOf<int>(room);
    tagCEED_POINT prev = m_pPoints[first];
    double prevLen = 0;
    int bases = 0;
    for (int pos = first + 1; pos < last && bases < room;) {
      const int turn = std::abs(t[pos]);
      ++pos;
      if (turn > kTipTurn || turn < kLegTurn) continue;
      index[bases] = pos;
      const tagCEED_POINT cur = m_pPoints[pos];
      const double len = Distance(prev, cur);
      ratio[bases] = prevLen == 0 ? 0 : std::fabs(len - prevLen) / std::max(len, prevLen);
      ++bases;
      prevLen = len;
      prev = cur;
      ++pos;  // the point after a base starts the next spike
    }
    int start = first;
    int lastCut = 0;
    for (int m = 0; m < bases; ++m) {
      if (!(ratio[m] > kSpacingJump)) continue;
      const int b = index[m] - 1;
      if (b > start + m_nMinSpikeRun - 1 && m > lastCut + m_nMinSpikes - 1)
        AppendSegment(list, count, MakeSegment(SEG_SPIKES, start, b));
      start = b + 1;
      lastCut = m;
    }
    if (last > start + m_nMinSpikeRun - 1 && bases > lastCut + m_nMinSpikes - 1)
      AppendSegment(list, count, MakeSegment(SEG_SPIKES, start, last));
    SetHighPtr(mark);
  }
  return CommitSegmentList(list, count);
}

}  // namespace plintor
