// Zigzag runs cut by leg regularity: every vertex of a run is scored against its neighbours on the same edge,
// and the run is cut into regular pieces (type 1) and the irregular stretches between them (type 12).
#include <cstring>

#include "plintor/geometry/recognizer/stitch_recognizer.h"

namespace plintor {

double* CStitchRecognizer::StepLengths(int first, int last, int& n) {
  n = last - first + 1;
  double* steps = AllocHighOf<double>(n);
  // The step out of the last point lies beyond the range and is never read: it stays 0.
  for (int k = 0; k < n; ++k) steps[k] = k < n - 1 ? PointDistance(m_pPoints, first + k, first + k + 1) : 0.0;
  return steps;
}

double* CStitchRecognizer::ChordLengths(int first, int last, int& n) {
  n = last - first + 1;
  double* chords = AllocHighOf<double>(n);
  for (int k = 0; k < n; ++k) chords[k] = k < n - 2 ? PointDistance(m_pPoints, first + k, first + k + 2) : 0.0;
  return chords;
}

tagLEG_RECORD* CStitchRecognizer::BuildLegRecords(int first, int last, int& q) {
  q = last - first - 1;
  auto* legs = reinterpret_cast<tagLEG_RECORD*>(AllocLow(q, static_cast<int>(sizeof(tagLEG_RECORD))));
  BYTE* mark = GetHighPtr();
  int n = 0;
  const double* steps = StepLengths(first, last, n);
  const double* chords = ChordLengths(first, last, n);
  for (int k = 0; k < q; ++k) {
    legs[k].nTurn = m_pTurns[first + 1 + k];
    legs[k].dInStep = steps[k];
    legs[k].dOutStep = steps[k + 1];
    legs[k].dChord = chords[k];
  }
  SetHighPtr(mark);
  return legs;
}

void CStitchRecognizer::ClassifyZigzagSides(const tagLEG_RECORD* legs, int q, int& evenTight, int& oddTight) {
  evenTight = oddTight = 0;
  if (q < 2) return;
  int turnSum[2] = {0, 0};
  double chordSum[2] = {0, 0};
  for (int k = 0; k < q; ++k) {
    turnSum[k & 1] += legs[k].nTurn;
    chordSum[k & 1] += legs[k].dChord;
  }
  const int count[2] = {(q + 1) / 2, q / 2};
  int tight[2];
  for (int e = 0; e < 2; ++e)
    tight[e] = LegAngle(turnSum[e] / count[e]) <= 40 && chordSum[e] / count[e] <= 4.0 ? 1 : 0;
  evenTight = tight[0];
  oddTight = tight[1];
}

double CStitchRecognizer::ScoreRecord(const tagLEG_RECORD* legs, int k, int a, int b, int afterIrregular,
                                      int tight) const {
  if (legs[k].dInStep == 0 || legs[k].dOutStep == 0) return 0.0;
  return ScoreLeg(legs[k], legs[a], legs[b], afterIrregular, tight);
}

double* CStitchRecognizer::ScoreZigzagLegs(int first, int last, int& m) {
  int q = 0;
  tagLEG_RECORD* legs = BuildLegRecords(first, last, q);
  int tight[2];
  ClassifyZigzagSides(legs, q, tight[0], tight[1]);
  m = q > 4 ? q - 4 : 0;
  double* scores = AllocHighOf<double>(m);
  std::memset(scores, 0, static_cast<std::size_t>(m) * sizeof(double));
  // From both ends inward, each up to the first vertex that could open a regular piece.
  int k = 2;
  for (bool met = false; k + 2 < q && !met; ++k) {
    scores[k - 2] = ScoreRecord(legs, k, k - 2, k + 2, 0, tight[k & 1]);
    met = scores[k - 2] > m_nOpenScore;
  }
  int j = q - 3;
  for (bool met = false; j > 1 && !met; --j) {
    scores[j - 2] = ScoreRecord(legs, j, j - 2, j + 2, 0, tight[j & 1]);
    met = scores[j - 2] > m_nOpenScore;
  }
  // Between them, a leg after an irregular one of its edge is judged against the two that follow it.
  int afterIrregular[2] = {0, 0};
  for (int i = k; i <= j; ++i) {
    const int edge = i & 1;
    const bool ahead = afterIrregular[edge] && i + 4 != q;
    const double score = ahead ? ScoreRecord(legs, i, i + 2, i + 4, afterIrregular[edge], tight[edge])
                               : ScoreRecord(legs, i, i - 2, i + 2, afterIrregular[edge], tight[edge]);
    scores[i - 2] = score;
    afterIrregular[edge] = score <= m_nGoodScore ? 1 : 0;
  }
  FreeLow(q * static_cast<int>(sizeof(tagLEG_RECORD)));
  return scores;
}

void CStitchRecognizer::CutZigzagRun(tagSTITCH_SEGMENT* list, int& count, const tagSTITCH_SEGMENT& run,
                                     const double* scores, int m) {
  const int first = run.nFirst;
  const int good = m_nGoodScore;
  // Opening: the first score above the open threshold followed by a good one; after a miss the threshold drops.
  int start = -1;
  for (int k = 0, threshold = m_nOpenScore; start < 0 && k < m - 1;) {
    while (k < m - 1 && scores[k] <= threshold) ++k;
    if (k >= m - 1) break;
    if (scores[k + 1] > good) {
      start = first + k;
    } else {
      k += 2;
      threshold = good;
    }
  }
  // Closing, the same from the other end.
  int end = -1;
  if (start >= 0) {
    for (int k = m - 1, threshold = m_nOpenScore; end < 0 && k > start - first;) {
      while (k > start - first && scores[k] <= threshold) --k;
      if (k <= start - first) break;
      if (scores[k - 1] > good) {
        end = first + k + 6;
      } else {
        k -= 2;
        threshold = good;
      }
    }
  }

  int lastOut = first;
  auto emit = [&](int a, int b) {
    if (b < a + m_nMinRun - 1) return;
    if (a > lastOut) AppendSegment(list, count, MakeSegment(SEG_IRREGULAR, lastOut, a));
    tagSTITCH_SEGMENT piece = run;
    piece.nType = SEG_ZIGZAG;
    piece.nFirst = a;
    piece.nLast = b;
    AppendSegment(list, count, piece);
    lastOut = b;
  };
  if (start >= 0 && end >= 0) {
    const int limit = end - first - 6;  // score index of the closing vertex
    for (;;) {
      int k = start - first + 1;
      while (k < limit && scores[k] > good) ++k;
      if (k == limit) {
        emit(start, end);
        break;
      }
      emit(start, first + k + 5);
      if (first + k + 5 > end - 7) break;
      // The next opening: two good scores in a row.
      start = end - 7;
      for (k += 3; k < limit;) {
        if (scores[k] > good && scores[k + 1] > good) {
          start = k == limit - 1 ? first + k : first + k + 2;
          break;
        }
        k += scores[k] > good ? 2 : 1;
      }
    }
  }
  if (run.nLast > lastOut) AppendSegment(list, count, MakeSegment(SEG_IRREGULAR, lastOut, run.nLast));
}

int CStitchRecognizer::SplitZigzagRuns() {
  if (m_nSegments <= 0) return m_nSegments;
  tagSTITCH_SEGMENT* list = OpenSegmentList();
  int count = 0;
  for (int i = 0; i < m_nSegments; ++i) {
    const tagSTITCH_SEGMENT run = m_pSegments[i];
    // Scoring needs two vertices beyond the four references: at least 8 points.
    if (run.nType != SEG_ZIGZAG || run.nLast - run.nFirst < 7) {
      AppendSegment(list, count, run);
      continue;
    }
    BYTE* mark = GetHighPtr();
    int m = 0;
    const double* scores = ScoreZigzagLegs(run.nFirst, run.nLast, m);
    CutZigzagRun(list, count, run, scores, m);
    SetHighPtr(mark);
  }
  return CommitSegmentList(list, count);
}

}  // namespace plintor
