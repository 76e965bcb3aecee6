// Regular satin found again inside irregular stretches of zigzag runs: legs that agree with robust averages of
// their own edge over the stretch (a narrower or wider column, another density) are marked type 13.
#include "plintor/geometry/recognizer/stitch_recognizer.h"

namespace plintor {

int CStitchRecognizer::InBand(double x, double r, double f) { return r / (2.5 * f) < x && x < r * f ? 1 : 0; }

int CStitchRecognizer::SideStats(const tagLEG_RECORD* legs, int q, int& angleEven, int& angleOdd, double& stepEven,
                                 double& stepOdd) const {
  // Even records form one edge, odd records the other; the first and last legs are left out.
  const int size[2] = {q / 2, (q - 1) / 2};
  // The other legs of the even edge number one less than the odd edge's for the same rejections.
  const int others[2] = {2, 1};
  int angleSum[2] = {0, 0};
  double stepSum[2] = {0, 0};
  for (int r = 1; r <= q - 2; ++r) {
    angleSum[r & 1] += LegAngle(legs[r].nTurn);
    stepSum[r & 1] += legs[r].dOutStep;
  }
  int angleRejected[2] = {0, 0};
  int stepRejected[2] = {0, 0};
  for (int r = 1; r <= q - 2; ++r) {
    const int e = r & 1;
    const int la = LegAngle(legs[r].nTurn);
    const int angleDivisor = size[e] - angleRejected[e] - others[e];
    const int stepDivisor = size[e] - stepRejected[e] - others[e];
    if (angleDivisor < 1 || stepDivisor < 1) return 0;
    const int angleRef = (angleSum[e] - la) / angleDivisor;
    if (!InBand(la, angleRef, 4.0)) {
      if (8 * la > angleRef) {
        // A too-open vertex is left out.
        angleSum[e] -= la;
        ++angleRejected[e];
      } else {
        // A very sharp vertex counts as average.
        angleSum[e] += angleRef - la;
      }
    }
    const double out = legs[r].dOutStep;
    const double stepRef = (stepSum[e] - out) / stepDivisor;
    if (!InBand(out, stepRef, 6.0)) {
      stepSum[e] -= out;
      ++stepRejected[e];
    }
    for (int c : {angleRejected[0], angleRejected[1], stepRejected[0], stepRejected[1]})
      if (q < m_nMinRun + 2 * c - 2) return 0;
  }
  angleEven = angleSum[0] / (size[0] - angleRejected[0] - 1);
  stepEven = stepSum[0] / (size[0] - stepRejected[0] - 1);
  angleOdd = angleSum[1] / (size[1] - angleRejected[1]);
  stepOdd = stepSum[1] / (size[1] - stepRejected[1]);
  return 1;
}

int CStitchRecognizer::FindRegularStretch(int a, int b, int& s, int& e) {
  if (b < a + m_nMinRun - 1) return 0;
  int q = 0;
  tagLEG_RECORD* legs = BuildLegRecords(a, b, q);
  int angle[2] = {0, 0};
  double step[2] = {0, 0};
  int found = 0;
  if (SideStats(legs, q, angle[0], angle[1], step[0], step[1])) {
    const double factor[2] = {angle[0] > 80 ? 2.0 : 3.0, angle[1] > 80 ? 2.0 : 3.0};
    for (int k = 0; k < q && !found;) {
      int edge = k & 1;
      if (!InBand(legs[k].dInStep, step[edge], factor[edge]) ||
          !InBand(LegAngle(legs[k].nTurn), angle[edge], factor[edge])) {
        ++k;
        continue;
      }
      const int first = k;
      for (; k < q; ++k) {
        edge = k & 1;
        const tagLEG_RECORD& leg = legs[k];
        const int la = LegAngle(leg.nTurn);
        const int average = angle[edge];
        if (!InBand(leg.dInStep, step[edge], factor[edge])) break;
        const bool sharper = 8 * la < average;
        const bool usual = InBand(la, average, factor[edge]) != 0;
        const bool closed = la < 20;
        const bool evenStitches =
            la < average && InBand(leg.dInStep, step[edge], 1.5) && InBand(leg.dOutStep, step[edge], 1.5);
        if (!sharper && !usual && !closed && !evenStitches) break;
      }
      if (k >= first + m_nMinRun - 2) {
        s = a + first;
        e = a + k + 1;
        found = 1;
      } else {
        ++k;
      }
    }
  }
  FreeLow(q * static_cast<int>(sizeof(tagLEG_RECORD)));
  return found;
}

int CStitchRecognizer::SplitIrregularStretches() {
  if (m_nSegments <= 0) return 0;
  tagSTITCH_SEGMENT* list = OpenSegmentList();
  int count = 0;
  for (int i = 0; i < m_nSegments; ++i) {
    const tagSTITCH_SEGMENT stretch = m_pSegments[i];
    if (stretch.nType != SEG_IRREGULAR || stretch.nLast < stretch.nFirst + m_nMinRun - 1) {
      AppendSegment(list, count, stretch);
      continue;
    }
    auto piece = [&](int type, int first, int last) {
      tagSTITCH_SEGMENT segment = stretch;
      segment.nType = type;
      segment.nFirst = first;
      segment.nLast = last;
      AppendSegment(list, count, segment);
    };
    int cursor = stretch.nFirst;
    int s = 0;
    int e = 0;
    while (FindRegularStretch(cursor, stretch.nLast, s, e)) {
      if (s > cursor) piece(SEG_IRREGULAR, cursor, s);
      piece(SEG_REGULAR_INSIDE, s, e);
      cursor = e;
    }
    if (stretch.nLast > cursor) piece(SEG_IRREGULAR, cursor, stretch.nLast);
  }
  return CommitSegmentList(list, count);
}

}  // namespace plintor
